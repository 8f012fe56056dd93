/*
 * Searches KANJIDIC for kanji by text, radical and a number range, and returns them in Shift-JIS.
 * RunKanjiSearch first prepares the text and then takes one of two ways. An empty text with an
 * index restriction goes to IndexRows, which has the reader find the range in that index.
 * Otherwise TextRows steps through the reader's query and keeps the records that PassesRestriction
 * accepts. The remaining functions supply names, ranges and titles for the search.
 */
#include "dictionary/kanji_restriction.h"

#include "base/classic_scan.h"
#include "dictionary/kanjidic_file.h"

#include <array>
#include <cstdint>
#include <limits>

namespace tessra {

namespace {

// The restriction's value is the position in this array, so the names must stand in the order of
// the constants. Too many names do not compile, but missing ones would leave empty names at the
// end.
constexpr std::array<std::string_view, kRestrictionCount> kNames = {
    "No Restriction", "Jouyou Grade", "Stroke count", "Radical range", "Kanji & Kana",
    "New Nelson",     "Halpern",      "Haig",         "De Roo"};

bool IsRestriction(int restriction)
{
    return restriction >= 0 && restriction < kRestrictionCount;
}

// The field of the record that the restriction tests.
CJString TestedField(const CKanjidicRecord& record, int restriction)
{
    switch (restriction) {
    case kRestrictGrade: return record.GetGrade();
    case kRestrictStrokes: return record.GetStrokes();
    case kRestrictRadicalRange: return record.GetRadical();
    case kRestrictKanjiAndKana: return record.GetIN();
    case kRestrictNewNelson: return record.GetNewNelson();
    case kRestrictHalpern: return record.GetHalpern();
    case kRestrictHaig: return record.GetHaig();
    case kRestrictDeRoo: return record.GetDeRoo();
    default: return CJString();
    }
}

std::string KanjiOf(const CKanjidicRecord& record)
{
    return record.FirstCharacter().ToSjis().GetText();
}

std::vector<std::string> IndexRows(CKanjidicFile& reader, const KanjiSearch& search)
{
    const std::optional<std::int64_t> from = ScanInteger(search.filter.rangeFrom);
    const std::optional<std::int64_t> to = ScanInteger(search.filter.rangeTo);
    std::vector<std::string> rows;
    // A bound that cannot be read as a number gives no rows here, whereas PassesRestriction then
    // lets the record through.
    if (!from || !to || *from < std::numeric_limits<int>::min() || *to > std::numeric_limits<int>::max()) return rows;
    for (const CKanjidicRecord& record : reader.FindIndexRange(IndexFieldCode(search.filter.restriction),
                                                               static_cast<int>(*from), static_cast<int>(*to))) {
        rows.push_back(KanjiOf(record));
    }
    return rows;
}

std::vector<std::string> TextRows(CKanjidicFile& reader, const KanjiSearch& search, const std::string& text)
{
    std::vector<std::string> rows;
    const CJString euc = CJString(text, kEncodingSjis).ToEuc();
    // An empty text never asks for whole words; it runs through all records and leaves the choice
    // to the filter.
    for (CKanjidicRecord record = reader.BeginQuery(euc, !text.empty() && search.wholeWord, search.exactEnding);
         !record.IsEmpty(); record = reader.QueryNext()) {
        if (PassesRestriction(record, search.filter)) rows.push_back(KanjiOf(record));
    }
    return rows;
}

}  // namespace

std::string_view RestrictionName(int restriction)
{
    return IsRestriction(restriction) ? kNames[static_cast<std::size_t>(restriction)] : std::string_view();
}

std::optional<KanjiRange> RangeOfRestriction(int restriction)
{
    // A restriction with a range gives a KanjiRange even where no bounds are named here. No value
    // is left for "no restriction" and unknown numbers.
    switch (restriction) {
    case kRestrictGrade: return KanjiRange{"1", "8"};
    case kRestrictStrokes: return KanjiRange{"1", "20"};
    case kRestrictKanjiAndKana: return KanjiRange{"1", "1945"};
    case kRestrictRadicalRange:
    case kRestrictNewNelson:
    case kRestrictHalpern:
    case kRestrictHaig:
    case kRestrictDeRoo: return KanjiRange{};
    default: return std::nullopt;
    }
}

bool IsIndexRestriction(int restriction)
{
    // Holds only while the constants of the index restrictions follow one another without a gap; a
    // new one placed outside these two needs its own test here and a code in IndexFieldCode.
    return restriction >= kRestrictKanjiAndKana && restriction <= kRestrictDeRoo;
}

std::string_view IndexFieldCode(int restriction)
{
    switch (restriction) {
    case kRestrictKanjiAndKana: return "IN";
    case kRestrictNewNelson:
    case kRestrictHaig: return "V";
    case kRestrictHalpern: return "H";
    case kRestrictDeRoo: return "DR";
    default: return {};
    }
}

bool PassesRestriction(const CKanjidicRecord& record, const KanjiFilter& filter)
{
    // The radical is compared as text, character by character, and independently of the
    // restriction: a record must pass both tests.
    if (filter.useRadical && record.GetRadical().GetText() != filter.radicalText) return false;
    if (!IsRestriction(filter.restriction) || filter.restriction == kNoRestriction) return true;
    const std::optional<std::int64_t> from = ScanInteger(filter.rangeFrom);
    const std::optional<std::int64_t> to = ScanInteger(filter.rangeTo);
    // An unreadable bound switches the range test off, so a half-filled range does not hide every
    // kanji.
    if (!from || !to) return true;
    const std::optional<std::int64_t> value = ScanInteger(TestedField(record, filter.restriction).GetText());
    // Both bounds belong to the range: with 1 to 8, a grade of 8 passes and 9 does not. A record
    // whose field holds no readable number fails, and a range of 8 to 1 lets nothing through.
    return value && *from <= *value && *value <= *to;
}

std::string SearchTextOf(std::string text, bool exactEnding)
{
    if (!exactEnding) {
        // Only the first dot goes: "a.b.c" becomes "ab.c". With exactEnding the text stays as
        // typed.
        const std::size_t dot = text.find('.');
        if (dot != std::string::npos) text.erase(dot, 1);
    }
    return text;
}

std::string SelectionTitle(int matches)
{
    return "Kanji Selection (" + std::to_string(matches) + (matches == 1 ? " match)" : " matches)");
}

std::vector<std::string> RunKanjiSearch(CKanjidicFile& reader, const KanjiSearch& search)
{
    const std::string text = SearchTextOf(search.text, search.exactEnding);
    // The test uses the prepared text, so a lone "." without exactEnding counts as empty and can
    // still lead to the index search.
    if (text.empty() && IsIndexRestriction(search.filter.restriction)) return IndexRows(reader, search);
    return TextRows(reader, search, text);
}

}  // namespace tessra
