/*
 * Connects the grid to the editor's row bookkeeping: a row's item data is the key that yields its
 * cell texts and its entry. The entry, together with the stack's file, then decides the background
 * colour and the order when the test-state column is sorted. Without row texts, cells are empty,
 * rows have no entry and sorting falls back to the base grid.
 */
#include "study/wx/color_mode_grid_ctrl.h"

#include "controls/grid_rules.h"
#include "model/color_mode_grid.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "study/entry_edit_rows.h"

#include <vector>

void CColorModeGridCtrl::SetRowTexts(const IEntryRowTexts* texts)
{
    m_rowTexts = texts;
    // The grid is its own cell source, and only while there are texts to answer from.
    SetCellSource(texts != nullptr ? this : nullptr);
}

std::string_view CColorModeGridCtrl::GetCellText(std::uintptr_t itemData, int column) const
{
    return m_rowTexts != nullptr ? m_rowTexts->GetRowText(itemData, column) : std::string_view();
}

const CStackEntry* CColorModeGridCtrl::GetRowEntry(int row) const
{
    return m_rowTexts != nullptr && row >= 0 && row < GetItemCount() ? m_rowTexts->GetRowEntry(GetItemData(row)) : nullptr;
}

void CColorModeGridCtrl::SortByColumn(int column, int state, bool showArrow)
{
    const CStackFile* file = m_colorStack != nullptr ? m_colorStack->GetFile() : nullptr;
    // Ordering by colour mode needs the file for its active mode and the row texts for the
    // entries; otherwise the base class sorts.
    if (column != kColorColumn || file == nullptr || m_rowTexts == nullptr) {
        CGridListCtrl::SortByColumn(column, state, showArrow);
        return;
    }
    std::vector<const CStackEntry*> entries;
    entries.reserve(static_cast<std::size_t>(GetItemCount()));
    // Index i of this list is row i, so the indices that come back name current rows.
    for (int row = 0; row < GetItemCount(); ++row) entries.push_back(GetRowEntry(row));
    // Larger values first unless the state says descending: the value's natural order is "most
    // urgent first".
    const bool largerFirst = !tessra::IsSortDescending(state);
    std::vector<tessra::CGridSortItem> order;
    order.reserve(entries.size());
    for (const int row : OrderByColorMode(entries, file->GetActiveColorMode(), largerFirst)) {
        order.emplace_back(static_cast<std::size_t>(row), 0);
    }
    // The test-state column has no length order.
    SetSortColumnState(column, state & ~2);
    ApplyOrder(order);
    UpdateSortArrows(showArrow);
}

// Depends on the background alone, so the row is ignored.
COLORREF CColorModeGridCtrl::GetCellTextColor(int, COLORREF background)
{
    return ContrastTextColor(background);
}

COLORREF CColorModeGridCtrl::GetCellBkColor(int row)
{
    const CStackEntry* entry = GetRowEntry(row);
    if (entry == nullptr) return 0xFFFFFF;
    return GridCellBkColor(m_colorStack, *entry);
}
