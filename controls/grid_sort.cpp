/*
 * Orders grid rows by their text or by how often a text occurs. CompareTextNoCase supplies the
 * three-way order that SortByText turns into a stable sort, with an optional second pass by
 * length. SortByFrequency does not use that order: it counts exact copies, writes the count into
 * each record and sorts on it, leaving rows of equal count as they arrived.
 */
#include "controls/grid_sort.h"

#include "base/lead_bytes.h"

#include <algorithm>
#include <unordered_map>

namespace tessra {
namespace {

constexpr unsigned char FoldAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

int CompareTextNoCase(std::string_view a, std::string_view b, int codePage)
{
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    std::size_t boundary = 0;  // a character starts here; both texts agree up to i
    for (;;) {
        // Jumps over the run of identical bytes, so the character work below is done only where
        // the texts differ.
        i = static_cast<std::size_t>(std::mismatch(a.begin() + static_cast<std::ptrdiff_t>(i),
                                                   a.begin() + static_cast<std::ptrdiff_t>(common),
                                                   b.begin() + static_cast<std::ptrdiff_t>(i))
                                         .first -
                                     a.begin());
        if (i == common) break;
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        // Folding changes nothing unless an upper-case letter is involved.
        if (FoldAscii(ca) == ca && FoldAscii(cb) == cb) return ca < cb ? -1 : 1;
        // Is the byte at i the second half of a double-byte character?
        while (boundary < i) boundary += IsLeadByte(codePage, static_cast<unsigned char>(a[boundary])) ? 2 : 1;
        // Stepping from a known character start passes i only when the byte before i is a lead
        // byte. A second byte can have a letter's value: in Shift-JIS 0x83 0x41 and 0x83 0x61 are
        // different characters, and folding 0x41 to 0x61 would make them equal.
        const bool trail = boundary > i;
        if (trail || IsLeadByte(codePage, ca) || IsLeadByte(codePage, cb)) return ca < cb ? -1 : 1;
        const unsigned char fa = FoldAscii(ca);
        const unsigned char fb = FoldAscii(cb);
        if (fa != fb) return fa < fb ? -1 : 1;
        // The same letter in another case: two single-byte characters, go on after them.
        boundary = ++i;
    }
    // No difference within the common length: the shorter text goes first, "ab" before "abc".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void SortByText(std::vector<CGridSortItem>& items, int state, int codePage)
{
    const bool descending = (state & 1) != 0;
    std::stable_sort(items.begin(), items.end(), [&](const CGridSortItem& x, const CGridSortItem& y) {
        const int order = CompareTextNoCase(x.text, y.text, codePage);
        // Turning the test round, rather than reversing the result, keeps equal rows in arrival
        // order when descending too.
        return descending ? order > 0 : order < 0;
    });
    if ((state & 2) != 0) {
        std::stable_sort(items.begin(), items.end(), [&](const CGridSortItem& x, const CGridSortItem& y) {
            return descending ? x.text.size() > y.text.size() : x.text.size() < y.text.size();
        });
    }
}

void SortByFrequency(std::vector<CGridSortItem>& items)
{
    // The keys view the records' texts without copying them; texts that differ only in case are
    // counted apart.
    std::unordered_map<std::string_view, int> counts;
    counts.reserve(items.size());
    for (const CGridSortItem& item : items) ++counts[item.text];
    // Needs the finished counts, hence a second loop.
    for (CGridSortItem& item : items) item.value = counts[item.text];
    std::stable_sort(items.begin(), items.end(),
                     [](const CGridSortItem& x, const CGridSortItem& y) { return x.value > y.value; });
}

}  // namespace tessra
