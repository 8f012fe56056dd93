/*
 * Picks text colours, row colours and row order for lists of entries. Row colours come from the
 * file that owns the stack, while the order comes from whichever mode the caller passes.
 */
#include "model/color_mode_grid.h"

#include "model/color_mode.h"
#include "model/level_stack.h"
#include "model/stack_file.h"

#include <algorithm>
#include <numeric>

COLORREF ContrastTextColor(COLORREF background)
{
    // The channels are tested separately, not as a brightness sum: 0x400000 has only blue 64 and
    // gets white text.
    const COLORREF red = background & 0xFFu;
    const COLORREF green = (background >> 8) & 0xFFu;
    const COLORREF blue = (background >> 16) & 0xFFu;
    return red >= 112 || green >= 112 || blue >= 112 ? 0x000000u : 0xFFFFFFu;
}

COLORREF GridCellBkColor(const CLevelStack* stack, const CStackEntry& entry)
{
    const CStackFile* file = stack != nullptr ? stack->GetFile() : nullptr;
    return file != nullptr ? file->GetEntryColor(&entry) : 0xFFFFFFu;
}

// Rows must not be null. Each value is computed once and only indices are sorted: values 5, 9, 5
// in descending order give 1, 0, 2.
std::vector<int> OrderByColorMode(const std::vector<const CStackEntry*>& rows, const CColorMode& mode, bool descending)
{
    std::vector<int> values;
    values.reserve(rows.size());
    for (const CStackEntry* entry : rows) values.push_back(mode.GetSortValue(*entry, 1));
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&values, descending](int a, int b) {
        const int va = values[static_cast<std::size_t>(a)];
        const int vb = values[static_cast<std::size_t>(b)];
        return descending ? va > vb : va < vb;
    });
    return order;
}
