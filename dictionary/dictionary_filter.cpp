/*
 * Decides whether a dictionary hit is shown, testing its EUC texts against the options.
 * PassesFilter goes from the query match down to the word class, and the first failed test ends
 * it. MatchesQuery picks the texts to compare and MatchesMode puts each to the term reader. The
 * kanji restriction looks up the entry's kanji one by one and compares one KANJIDIC field with the
 * parsed bounds. The options are held by reference, so a changed setting counts from the next
 * call.
 */
#include "dictionary/dictionary_filter.h"

#include "base/classic_scan.h"
#include "dictionary/edict_entry.h"

#include <algorithm>

namespace {

// On failure bound keeps its old value, which the callers here rely on, as they ignore the result.
// The range is symmetric, so -2147483648 is refused although an int can hold it.
bool ParseBound(const std::string& text, int& bound)
{
    const std::optional<std::int64_t> number = tessra::ScanInteger(text);
    if (!number || *number < -0x7FFFFFFFLL || *number > 0x7FFFFFFFLL) return false;
    bound = static_cast<int>(*number);
    return true;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

// analyze is left alone too: while it is set, PassesFilter still demands a query match, even with
// the match mode back at kNoRestriction.
void DictionaryFilterOptions::ResetFilters()
{
    showAdjectives = showCompounds = showOthers = showVerbs = true;
    noKatakana = onlyKanjiHiragana = filterShown = false;
    scheme = kAllKanji;
    matchMode = kNoRestriction;
}

void DictionaryFilterOptions::SelectScheme(int newScheme)
{
    scheme = newScheme;
    if (scheme == kJouyouGrade) {
        lowerBoundText = "1";
        upperBoundText = "8";
    } else if (scheme == kKanjiAndKana) {
        lowerBoundText = "1";
        upperBoundText = "1945";
    } else {
        // Old numbers left in the indexes do no harm here, since PassesKanjiRestriction compares
        // nothing while either bound text is empty.
        lowerBoundText.clear();
        upperBoundText.clear();
    }
    ParseBound(lowerBoundText, lowerIndex);
    ParseBound(upperBoundText, upperIndex);
}

void DictionaryFilterOptions::SetLowerBoundText(const std::string& text)
{
    // The text is stored even when it does not parse: after "12", typing "x" leaves lowerIndex at
    // 12, and the restriction stays on because the text is not empty.
    lowerBoundText = text;
    ParseBound(text, lowerIndex);
}

void DictionaryFilterOptions::SetUpperBoundText(const std::string& text)
{
    upperBoundText = text;
    ParseBound(text, upperIndex);
}

void DictionaryFilterOptions::SetMatchPosition(int position)
{
    matchPosition = std::clamp(position, 1, 40);
}

// The options, the terms and a kanjidic passed in must outlive the filter, which owns none of
// them.
CDictionaryFilter::CDictionaryFilter(const DictionaryFilterOptions& options, const CEdictFile& terms,
                                     CKanjidicFile* kanjidic)
    : m_options(options), m_terms(terms), m_kanjidic(kanjidic)
{
}

CDictionaryFilter::~CDictionaryFilter() = default;

bool CDictionaryFilter::PassesFilter(const CStackEntry& entry) const
{
    if ((m_options.matchMode != DictionaryFilterOptions::kNoRestriction || m_options.analyze) && !MatchesQuery(entry)) {
        return false;
    }
    const CJString text(entry.GetAttr1(), kEncodingEuc);
    if (entry.IsCommon() ? !m_options.showCommon : !m_options.showNotCommon) return false;
    if (m_options.scheme != DictionaryFilterOptions::kAllKanji && !PassesKanjiRestriction(text)) return false;
    if (m_options.noKatakana && text.ContainsKatakanaEuc()) return false;
    if (m_options.onlyKanjiHiragana && !text.IsKanjiWithOkurigana()) return false;
    // The form of the entry text alone picks the class, not the stored word type. The first match
    // decides, so a text that passes EndsWithI never reaches the verb switch, and compounds are
    // what remains without kana.
    if (text.EndsWithI()) return m_options.showAdjectives;
    if (text.EndsWithVerbEnding()) return m_options.showVerbs;
    if (text.ContainsKanaEuc()) return m_options.showOthers;
    return m_options.showCompounds;
}

bool CDictionaryFilter::MatchesQuery(const CStackEntry& entry) const
{
    const int n = m_options.matchPosition;
    // Offsets are in bytes. Reading and entry count two bytes a character, the meanings one, so
    // position 3 gives offset 4 here and 2 below.
    if (MatchesMode(entry.GetAttr2(), 2 * n - 2) || MatchesMode(entry.GetAttr1(), 2 * n - 2)) return true;
    const std::string meaning = entry.GetAttr3();
    std::size_t start = 0;
    // With <= an empty meaning is still tested once, as an empty piece. The last piece sets start
    // to size + 1, which ends the loop.
    while (start <= meaning.size()) {
        std::size_t end = meaning.find(';', start);
        if (end == std::string::npos) end = meaning.size();
        std::size_t first = start;
        while (first < end && IsSpace(meaning[first])) ++first;
        CEdictEntry piece(meaning.substr(first, end - first));
        const std::string cleaned = piece.RemoveOwnTags().GetText();
        if (MatchesMode(cleaned, n - 1)) return true;
        // Verbs are tried again without their "to ", so "to eat" also matches the term "eat" at
        // its head or as a whole.
        if (cleaned.size() > 3 && cleaned.compare(0, 3, "to ") == 0 && MatchesMode(std::string_view(cleaned).substr(3), n - 1)) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool CDictionaryFilter::MatchesMode(std::string_view text, int position) const
{
    if (m_options.analyze) return m_terms.IsTerm(text);
    switch (m_options.matchMode) {
    case DictionaryFilterOptions::kMatchHead: return m_terms.TermAt(text, 0);
    case DictionaryFilterOptions::kMatchTail: return m_terms.TermAtEnd(text);
    case DictionaryFilterOptions::kMatchAt: return m_terms.TermAt(text, position);
    // Exact match lands here, and so does kNoRestriction when MatchesQuery is called directly.
    default: return m_terms.IsTerm(text);
    }
}

CJString CDictionaryFilter::SchemeField(const CKanjidicRecord& record) const
{
    switch (m_options.scheme) {
    case DictionaryFilterOptions::kJouyouGrade: return record.GetGrade();
    case DictionaryFilterOptions::kKanjiAndKana: return record.GetIN();
    case DictionaryFilterOptions::kNewNelson: return record.GetNewNelson();
    case DictionaryFilterOptions::kHalpern: return record.GetHalpern();
    case DictionaryFilterOptions::kHaig: return record.GetHaig();
    case DictionaryFilterOptions::kDeRoo: return record.GetDeRoo();
    default: return CJString();
    }
}

bool CDictionaryFilter::PassesKanjiRestriction(const CJString& text) const
{
    if (m_options.scheme == DictionaryFilterOptions::kAllKanji || m_options.lowerBoundText.empty() ||
        m_options.upperBoundText.empty()) {
        return true;
    }
    CKanjidicFile* kanjidic = m_kanjidic;
    if (kanjidic == nullptr) {
        // Made at the first restricted text that needs it and kept for the filter's lifetime; the
        // member is mutable because this method is const.
        if (!m_ownKanjidic) m_ownKanjidic = std::make_unique<CKanjidicFile>();
        kanjidic = m_ownKanjidic.get();
    }
    const CJString euc(text.GetText(), kEncodingEuc);
    for (int i = 0; i + 1 < euc.GetLength(); i += 2) {
        if (!euc.IsKanjiAtEuc(i)) continue;
        // A new record for each kanji keeps the fields of the previous one out of the comparison.
        // A text without kanji never gets here and passes.
        CKanjidicRecord record;
        kanjidic->GetKanjiRecord(euc.Mid(i, 2), record);
        // A field value that does not start with a number has nothing to compare: the kanji fails.
        const std::optional<std::int64_t> value = tessra::ScanInteger(SchemeField(record).GetText());
        if (!value || *value < m_options.lowerIndex || *value > m_options.upperIndex) return false;
    }
    return true;
}
