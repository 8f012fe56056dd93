#pragma once
// The entry editor's rows as its grid holds them: the bookkeeping reads and changes the rows
// through this, the grid keeps the texts, the selection and the focus.

#include "study/entry_edit_rows.h"

class CGridListCtrl;

class CEntryGridRows final : public IEntryEditRows {
public:
    explicit CEntryGridRows(CGridListCtrl& grid) : m_grid(grid) {}

    int GetRowCount() const override;
    std::string GetText(int row, int column) const override;
    void SetText(int row, int column, const std::string& text) override;
    void AppendRow(const EntryRowTexts& texts, CStackEntry* entry) override;
    void DeleteSelectedRows() override;
    int GetNextSelected(int after) const override;
    void SelectRow(int row, bool select) override;
    int GetFocusedRow() const override;
    void FocusRow(int row) override;
    void EnsureVisible(int row) override;
    int GetCurrentColumn() const override;
    void SetCurrentColumn(int column) override;
    void SortByFirstColumn() override;
    bool IsSortedByFirstColumn() const override;

private:
    CGridListCtrl& m_grid;
};
