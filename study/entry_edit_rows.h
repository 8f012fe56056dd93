#pragma once
// What the entry editor's bookkeeping asks of the list that shows its rows: the rows' texts, the
// selection, the focused row and the current column. The editor's grid answers it; tests answer
// it with a table in memory.

#include "study/entry_row.h"

#include <string>

class CStackEntry;

class IEntryEditRows {
public:
    virtual ~IEntryEditRows() = default;

    virtual int GetRowCount() const = 0;
    virtual std::string GetText(int row, int column) const = 0;
    virtual void SetText(int row, int column, const std::string& text) = 0;
    // Appends a row with the texts; the entry is the row's item data (its colour).
    virtual void AppendRow(const EntryRowTexts& texts, CStackEntry* entry) = 0;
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

// The seven texts of a row.
EntryRowTexts ReadEntryRow(const IEntryEditRows& rows, int row);
