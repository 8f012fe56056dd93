/*
 * Passes the calls of the row interface on to the grid and keeps nothing but a reference to it, so
 * the grid must outlive this object. Keys go in as item data with AppendRow and come back through
 * GetRowKey, which ties a row to its entry whatever its position.
 */
#include "study/wx/entry_grid_rows.h"

#include "study/wx/color_mode_grid_ctrl.h"

void CEntryGridRows::SetRowTexts(const IEntryRowTexts* texts)
{
    m_grid.SetRowTexts(texts);
}

int CEntryGridRows::GetRowCount() const
{
    return m_grid.GetItemCount();
}

std::uintptr_t CEntryGridRows::GetRowKey(int row) const
{
    return m_grid.GetItemData(row);
}

void CEntryGridRows::AppendRow(std::uintptr_t key)
{
    // The row count is the next free index: with three rows, 0 to 2, the new one is inserted at 3.
    m_grid.InsertItem(m_grid.GetItemCount(), key);
}

void CEntryGridRows::RowChanged(int row)
{
    m_grid.RefreshItem(row);
}

void CEntryGridRows::DeleteSelectedRows()
{
    m_grid.DeleteSelectedItems();
}

int CEntryGridRows::GetNextSelected(int after) const
{
    return m_grid.GetNextSelected(after);
}

void CEntryGridRows::SelectRow(int row, bool select)
{
    m_grid.SelectItem(row, select);
}

int CEntryGridRows::GetFocusedRow() const
{
    return m_grid.GetFocusedItem();
}

void CEntryGridRows::FocusRow(int row)
{
    m_grid.SetFocusRow(row);
    m_grid.EnsureVisible(row);
}

void CEntryGridRows::EnsureVisible(int row)
{
    m_grid.EnsureVisible(row);
}

int CEntryGridRows::GetCurrentColumn() const
{
    return m_grid.GetCurrentColumn();
}

void CEntryGridRows::SetCurrentColumn(int column)
{
    m_grid.SetCurrentColumn(column);
}

void CEntryGridRows::SortByFirstColumn()
{
    m_grid.SortByColumn(0, 0, true);
}

bool CEntryGridRows::IsSortedByFirstColumn() const
{
    return m_grid.IsSortColumn(0);
}
