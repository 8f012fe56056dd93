#pragma once
// The kanji list of the kanji information window without the window: the kanji (Shift-JIS) of the
// texts shown so far, each once, in the order they were met, until Clear; and which of them a new
// text shows.

#include "dictionary/kanjidic_record.h"

#include <string>
#include <unordered_map>
#include <vector>

class CKanjidicFile;

class CKanjiInfoList {
public:
    // The kanji to select and the record to show after a text was added.
    struct Choice {
        int index = 0;
        CKanjidicRecord record;  // empty when KANJIDIC knows none of the text's kanji
    };

    const std::vector<std::string>& GetKanji() const { return m_kanji; }
    int GetCount() const { return static_cast<int>(m_kanji.size()); }
    void Clear();

    // The index of the kanji, appended at the end when it is not listed yet.
    int AddKanji(const std::string& kanji);

    // Adds every kanji of the Shift-JIS text (single-byte characters between them are passed over)
    // and chooses the first kanji that KANJIDIC knows; while none is known, the last kanji met. A
    // text without kanji chooses index 0 and no record. A kanji that KANJIDIC lacks is listed all
    // the same, as it stands in the text. The records come from the reader in one go (the kanji
    // cache, then one pass over the file under the reader's progress window); when the user
    // presses Stop, every kanji is still listed and the choice is made among those found.
    Choice AddKanjiOfText(const std::string& text, CKanjidicFile& reader);

private:
    std::vector<std::string> m_kanji;
    std::unordered_map<std::string, int> m_indexes;  // of every listed kanji
};
