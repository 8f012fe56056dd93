#include "study/wx/entry_grid_rows.h"

#include "japanese/wx/grid_list_ctrl.h"

#include <vector>

int CEntryGridRows::GetRowCount() const
{
    return m_grid.GetItemCount();
}

std::string CEntryGridRows::GetText(int row, int column) const
{
    return std::string(m_grid.GetItemText(row, column));
}

void CEntryGridRows::SetText(int row, int column, const std::string& text)
{
    m_grid.SetItemText(row, column, text);
}

void CEntryGridRows::AppendRow(const EntryRowTexts& texts, CStackEntry* entry)
{
    m_grid.InsertItem(m_grid.GetItemCount(), std::vector<std::string>(texts.begin(), texts.end()),
                      reinterpret_cast<std::uintptr_t>(entry));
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
