/*
 * Builds one stack card per kanji and collects the exported lines in a single string, looking each
 * kanji up through the caller's reader.
 */
#include "dictionary/kanji_cards.h"

#include "dictionary/kanjidic_file.h"
#include "model/stack_entry.h"

#include <sstream>

namespace tessra {

std::string KanjiCardLines(const std::vector<std::string>& kanji, CKanjidicFile& reader)
{
    std::ostringstream lines;
    for (std::size_t i = 0; i < kanji.size() && i < kMaxCardKanji; ++i) {
        CKanjidicRecord record;
        // The look-up takes EUC while the cards hold Shift-JIS, hence the conversions both ways.
        // The record is new in each round, so a kanji not found cannot show the previous one's
        // data.
        reader.GetKanjiRecord(CJString(kanji[i], kEncodingSjis).ToEuc(), record);
        CStackEntry card;
        card.SetAttr1(kanji[i]);
        if (!record.IsEmpty()) {
            card.SetAttr2(record.GetReadingsText(2).ToSjis().GetText());
            card.SetAttr3(record.GetMeaningsShort(5).ToSjis().GetText());
        }
        card.ExportLine(lines, 5);
    }
    return lines.str();
}

}  // namespace tessra
