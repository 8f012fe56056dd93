#include "dictionary/popup_lookup.h"

#include "base/task_pump.h"
#include "dictionary/edict_file.h"
#include "dictionary/kanjidic_file.h"
#include "japanese/jstring.h"

#include <set>

namespace {

constexpr const char* kGap = "   ";

}  // namespace

int RunPopupLookup(const std::string& sjisText, CKanjidicFile& kanjidic, CEdictFile& edict, const PopupLookupSink& sink)
{
    const CJString euc = CJString(sjisText, kEncodingSjis).ToEuc();
    std::set<std::string> listed;  // Shift-JIS words, in byte order
    int count = 0;

    // The whole-word query over the words of KANJIDIC held in memory: no pass over the file.
    for (const CKanjidicRecord& record : kanjidic.FindWholeWord(euc, false)) {
        const CKanjidicRecord sjis(record.ToSjis());
        const std::string kanji = sjis.FirstCharacter().GetText();
        if (!listed.insert(kanji).second) continue;
        ++count;
        sink.addLine(kanji + kGap + sjis.GetMeaningsText().GetText());
    }

    // The exact search: only lines whose headword or reading is the text become entries. Every hit
    // is read: the index keys every character of a line, so the words read as the text do not come
    // together (their keys sort among the readings that end in the text).
    const int files = GetEdictFileCount();
    for (int n = 0; n < files && !tessra::IsTaskStopRequested(); ++n) {
        if (sink.stillWanted && !sink.stillWanted()) return count;
        if (!edict.Open(euc, n, 1)) continue;
        while (std::unique_ptr<CStackEntry> hit = edict.Search()) {
            if (sink.stillWanted && !sink.stillWanted()) {
                edict.Close();
                return count;
            }
            if (hit->GetAttr2() != euc.GetText()) continue;
            const std::string word = CJString(hit->GetAttr1(), kEncodingEuc).ToSjis().GetText();
            // A word goes into the set only when it is listed, so a line of the same word read
            // otherwise never hides it.
            if (!listed.insert(word).second) continue;
            ++count;
            const std::string translation = CJString(hit->GetAttr3(), kEncodingEuc).ToSjis().GetText();
            sink.addLine(word + kGap + "[" + translation + "]");
        }
        edict.Close();
    }
    return count;
}

std::string PopupChoiceText(const std::string& line)
{
    return line.substr(0, line.find(kGap));
}
