#pragma once
// The KANJIDIC reader: the configured kanji dictionary (profile "DictFiles"/"Kanjidic", EUC-JP, one
// line per kanji, "#" comment lines). It finds a kanji's record (through the kanji cache), the
// first record that holds an index number, and streams the records that match a text query.
// Lines are read whole; a line that is no record (one that does not begin with a kanji and a blank,
// BeginsWithKanjiAndBlank) is passed over by every search.

#include "dictionary/dict_file.h"
#include "dictionary/kanjidic_record.h"
#include "dictionary/line_reader.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CKanjidicFile : public CDictFile {
public:
    static constexpr int kMaxPatterns = 5;

    CKanjidicFile();
    ~CKanjidicFile() override;

    // The configured file opened for reading through the guarded open, or null (also for a FIFO
    // or a device in its place).
    std::unique_ptr<std::FILE, FileCloser> OpenKanjidic() const;

    // The record of a two-byte EUC kanji (from the cache, else from the file, then cached); an
    // empty record when the file has none. A kanji that is not two bytes long, or a file that
    // cannot be opened, leaves record unchanged.
    void GetKanjiRecord(const CJString& kanji, CKanjidicRecord& record);
    // The records of many kanji (two-byte EUC each), in their order: those in the kanji cache from
    // there, all others from one pass over the file under the progress window, which ends once
    // every one is found; each record found is cached. A kanji that the file lacks (or that is not
    // two bytes long) gets an empty record, and so does every kanji not yet found when the user
    // pressed Stop (answered false) or when the file cannot be read.
    bool GetKanjiRecords(const std::vector<CJString>& kanji, std::vector<CKanjidicRecord>& records);
    // The first record holding the text (starting on a character boundary), cached; empty when
    // there is none.
    CKanjidicRecord FindByField(const std::string& fieldText);
    CKanjidicRecord FindByIN(int n) { return FindByField(" IN" + std::to_string(n) + " "); }
    CKanjidicRecord FindByNewNelson(int n) { return FindByField(" V" + std::to_string(n) + " "); }
    CKanjidicRecord FindByFrequency(int n) { return FindByField(" F" + std::to_string(n) + " "); }
    CKanjidicRecord FindByHalpern(int n) { return FindByField(" H" + std::to_string(n) + " "); }
    CKanjidicRecord FindByHaig(int n) { return FindByField(" V" + std::to_string(n) + " "); }
    CKanjidicRecord FindByDeRoo(int n) { return FindByField(" DR" + std::to_string(n) + " "); }
    // For every number from..to in order, the first record holding the field code followed by that
    // number as a blank-delimited word (as FindByField would find it), or an empty record; read in
    // one pass under the progress window. When the user presses Stop, the records of the numbers
    // found in an unbroken run from the first one stay. At most kMaxIndexRows numbers are taken.
    static constexpr int kMaxIndexRows = 100000;
    std::vector<CKanjidicRecord> FindIndexRange(std::string_view code, int from, int to);

    // Starts a text query (EUC) under the progress window and returns its first record; QueryNext
    // returns the next. An empty record ends the query (no more matches, or Stop pressed).
    // Without exactEnding a kana text also matches with the okurigana dot before its last one to
    // four characters; wholeWord matches a whole meaning "{...}" (text without kana) or a whole
    // blank-delimited reading. A match inside a romanisation field (after "W" or "Y") does not count.
    CKanjidicRecord BeginQuery(const CJString& text, bool wholeWord, bool exactEnding);
    CKanjidicRecord QueryNext();
    // The records that a whole-word query (BeginQuery with wholeWord) returns, in file order, from
    // the words of the file kept in memory: one pass when the file is first asked or has changed,
    // none afterwards. Empty when the file cannot be read.
    std::vector<CKanjidicRecord> FindWholeWord(const CJString& text, bool exactEnding);
    bool IsQueryRunning() const { return m_queryFile != nullptr; }
    int GetPatternCount() const { return m_patternCount; }
    const std::string& GetPattern(int i) const { return m_patterns[i]; }

    // The radical of number n (1 to 214) in Shift-JIS; empty for the six radicals drawn from
    // pictures and for other numbers.
    static CJString GetRadicalName(std::string_view numberText);
    // The picture id of those six radicals (170 to 175), 0 for every other number.
    int GetRadicalId(const std::string& numberText) const;

private:
    // The query's patterns of a text (see BeginQuery), and whether a record holds one of them.
    static std::vector<std::string> MakePatterns(const std::string& word, bool wholeWord, bool exactEnding);
    static bool MatchesPatterns(std::string_view line, const std::vector<std::string>& patterns);

    std::map<std::string, int> m_radicalVariants;
    std::unique_ptr<std::FILE, FileCloser> m_queryFile;
    int m_patternCount = 0;
    std::string m_patterns[kMaxPatterns];
    std::vector<std::string> m_queryPatterns;
};

// The process-wide KANJIDIC reader of the lookup popup, made on first use.
CKanjidicFile& GetProcessKanjidicFile();
