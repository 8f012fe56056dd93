#pragma once
// The kanji selection's search rules without a window: the restrictions of the "Restriction" combo
// (school grade, stroke count, radical range, or a range of the index numbers of one of five kanji
// dictionaries), the optional single radical, the query text as it is searched, and the search
// itself: a text query over KANJIDIC filtered by the restriction, or, for an index restriction with
// an empty query, one row per index number.

#include "dictionary/kanjidic_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CKanjidicFile;

namespace tessra {

// The restriction combo's entries, in order.
enum KanjiRestriction : int {
    kNoRestriction = 0,
    kRestrictGrade,
    kRestrictStrokes,
    kRestrictRadicalRange,
    kRestrictKanjiAndKana,
    kRestrictNewNelson,
    kRestrictHalpern,
    kRestrictHaig,
    kRestrictDeRoo,
    kRestrictionCount
};

// The combo text of a restriction ("No Restriction", "Jouyou Grade", ...); empty outside the range.
std::string_view RestrictionName(int restriction);

struct KanjiRange {
    std::string from;
    std::string to;
    bool operator==(const KanjiRange&) const = default;
};
// The range that choosing the restriction puts into "from" and "to"; nothing for "No Restriction"
// (the fields keep their texts).
std::optional<KanjiRange> RangeOfRestriction(int restriction);

// The index restrictions (Kanji & Kana, New Nelson, Halpern, Haig, De Roo) list one row per index
// number when the query is empty.
bool IsIndexRestriction(int restriction);
// The KANJIDIC field code that an index restriction numbers ("IN", "V", "H", "V", "DR"); empty for
// the others.
std::string_view IndexFieldCode(int restriction);

// What restricts the hits of a search.
struct KanjiFilter {
    int restriction = kRestrictGrade;
    bool useRadical = false;
    std::string radicalText = "1";  // the radical number that "Radical" asks for
    std::string rangeFrom = "1";
    std::string rangeTo = "8";
};

// True when the record passes the filter: its radical ("B") equals the chosen one when the radical
// is used, and the tested field lies within from..to when a restriction with both bounds is set.
// A record without the tested field lies in no range.
bool PassesRestriction(const CKanjidicRecord& record, const KanjiFilter& filter);

// The query text as it is searched: without exactEnding the first "." goes (the reader tries the
// okurigana dot in every place itself).
std::string SearchTextOf(std::string text, bool exactEnding);

// The window title: "Kanji Selection (N matches)", "(1 match)".
std::string SelectionTitle(int matches);

// A search as the window runs it: the query text (Shift-JIS), the two check boxes and the filter.
struct KanjiSearch {
    std::string text;
    bool wholeWord = false;
    bool exactEnding = true;
    KanjiFilter filter;
};
// The kanji (Shift-JIS) of the search's result rows, in order. An index restriction with an empty
// query gives one row per number of the range (an empty row for a number no record holds; no rows
// when a bound is empty); the rows found before the user pressed Stop stay.
std::vector<std::string> RunKanjiSearch(CKanjidicFile& reader, const KanjiSearch& search);

}  // namespace tessra
