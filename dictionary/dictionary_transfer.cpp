/*
 * Turns picked dictionary rows into text or into card entries, in the order given. The stack text
 * and the print entries both go through one helper that copies columns into a fresh entry, while
 * the Textpad and entry texts are joined straight from the columns. The row pointers are followed
 * unchecked, so none may be null.
 */
#include "dictionary/dictionary_transfer.h"

#include "model/exchange_text.h"

#include <sstream>

namespace {

// A card entry of the row's first three columns; with the type as attribute 3 when asked.
std::unique_ptr<CStackEntry> RowEntry(const DictionaryHit& hit, bool withType)
{
    auto entry = std::make_unique<CStackEntry>();
    // The column number doubles as the attribute number: DictionaryHit's constants must stay in
    // step with the entry's attributes and run without a gap.
    for (int column = DictionaryHit::kEntry; column <= (withType ? DictionaryHit::kType : DictionaryHit::kMeaning);
         ++column) {
        entry->SetAttribute(column, hit.texts[column]);
    }
    return entry;
}

}  // namespace

std::string HitsToStackText(const std::vector<const DictionaryHit*>& hits)
{
    std::ostringstream text;
    for (const DictionaryHit* hit : hits) RowEntry(*hit, false)->ExportLine(text, kStackExchangeExport);
    return text.str();
}

std::string HitsToTextpadText(const std::vector<const DictionaryHit*>& hits)
{
    std::string text;
    for (const DictionaryHit* hit : hits) {
        // A row adds at least " [] ", so even a row of empty columns leaves text for the next
        // separator to follow.
        if (!text.empty()) text += "\r\n";
        text += hit->texts[DictionaryHit::kEntry] + " [" + hit->texts[DictionaryHit::kReading] + "] " +
                hit->texts[DictionaryHit::kMeaning];
    }
    return text;
}

std::string HitsEntryTexts(const std::vector<const DictionaryHit*>& hits)
{
    std::string text;
    for (const DictionaryHit* hit : hits) text += hit->texts[DictionaryHit::kEntry];
    return text;
}

std::vector<std::unique_ptr<CStackEntry>> HitsToPrintEntries(const std::vector<const DictionaryHit*>& hits,
                                                            bool withType)
{
    std::vector<std::unique_ptr<CStackEntry>> entries;
    entries.reserve(hits.size());
    for (const DictionaryHit* hit : hits) entries.push_back(RowEntry(*hit, withType));
    return entries;
}
