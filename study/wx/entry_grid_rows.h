#pragma once
// The entry editor's rows as its grid holds them: each grid row keeps the row's key as its item
// data, the bookkeeping answers for the texts and the entry under that key, and the grid keeps the
// selection and the focus.

#include "study/entry_edit_rows.h"

class CColorModeGridCtrl;

class CEntryGridRows final : public IEntryEditRows {
public:
    explicit CEntryGridRows(CColorModeGridCtrl& grid) : m_grid(grid) {}

    void SetRowTexts(const IEntryRowTexts* texts) override;
    int GetRowCount() const override;
    std::uintptr_t GetRowKey(int row) const override;
    void AppendRow(std::uintptr_t key) override;
    void RowChanged(int row) override;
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
    CColorModeGridCtrl& m_grid;
};
