/*
 * Searches the columns of an entry for one text, converted once per column into that column's code
 * page, so that matching compares stored bytes without converting each entry.
 */
#include "model/entry_filter.h"

#include "base/lead_bytes.h"
#include "model/stack_entry.h"

CEntryFilter::CEntryFilter() : CEntryFilter({}, kShiftJisColumns) {}

CEntryFilter::CEntryFilter(std::string_view utf8, const ColumnCodePages& codePages)
{
    for (std::size_t i = 0; i < m_patterns.size(); ++i) {
        m_patterns[i].codePage = codePages[i];
        m_patterns[i].text = tessra::Utf8ToCodePageExactly(codePages[i], utf8);
    }
}

bool CEntryFilter::Matches(const CStackEntry& entry) const
{
    for (std::size_t i = 0; i < m_patterns.size(); ++i) {
        const Pattern& pattern = m_patterns[i];
        // A column whose pattern holds no converted text is passed over; the others can still
        // match.
        if (!pattern.text) continue;
        const std::string_view attribute = entry.ViewAttribute(static_cast<int>(i));
        // The code page goes along because the second byte of a Shift-JIS character can equal an
        // ASCII letter.
        if (tessra::FindOnBoundary(pattern.codePage, attribute, *pattern.text) != std::string_view::npos) return true;
    }
    return false;
}
