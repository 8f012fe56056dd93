#pragma once
// What the entry editor's bookkeeping asks of the list that shows its rows: rows under the keys it
// gives them, the selection, the focused row and the current column. The bookkeeping answers for
// the rows' texts and entries by their keys (IEntryRowTexts). The editor's grid shows the rows;
// tests keep them in a table in memory.

#include <cstdint>
#include <string_view>

class CStackEntry;

// The texts of the rows, found by the key of a row.
class IEntryRowTexts {
public:
    virtual ~IEntryRowTexts() = default;
    // The text of a column (0 to 6); valid until the row's texts change.
    virtual std::string_view GetRowText(std::uintptr_t key, int column) const = 0;
    // The entry the row was written for, which colours it.
    virtual const CStackEntry* GetRowEntry(std::uintptr_t key) const = 0;
};

class IEntryEditRows {
public:
    virtual ~IEntryEditRows() = default;

    // Where the rows find their texts (null: nowhere, every text is empty).
    virtual void SetRowTexts(const IEntryRowTexts* texts) = 0;
    virtual int GetRowCount() const = 0;
    virtual std::uintptr_t GetRowKey(int row) const = 0;
    // Appends a row under the key.
    virtual void AppendRow(std::uintptr_t key) = 0;
    // The texts of the row changed: it is drawn again.
    virtual void RowChanged(int row) = 0;
    // Deletes every selected row at once; the others keep their order and nothing stays selected.
    // The focus stays on its row or goes to the row that followed a deleted one.
    virtual void DeleteSelectedRows() = 0;

    // The first selected row after the given one (-1: from the top); -1 when there is none.
    virtual int GetNextSelected(int after) const = 0;
    virtual void SelectRow(int row, bool select) = 0;
    // -1 when no row has the focus.
    virtual int GetFocusedRow() const = 0;
    // The row gets the focus and is scrolled into view; the selection stays as it is.
    virtual void FocusRow(int row) = 0;
    virtual void EnsureVisible(int row) = 0;
    // The column that the keyboard works on (0 to 6).
    virtual int GetCurrentColumn() const = 0;
    virtual void SetCurrentColumn(int column) = 0;

    // Sorts the rows by their first column, ascending.
    virtual void SortByFirstColumn() = 0;
    virtual bool IsSortedByFirstColumn() const = 0;
};
