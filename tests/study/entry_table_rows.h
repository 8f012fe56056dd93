#pragma once
// The rows of the entry editor kept in a table in memory, in place of the editor's grid, for the
// headless tests of the editor's bookkeeping: each row keeps its key, and its texts and entry are
// asked of the bookkeeping, as the grid asks them.

#include "study/entry_edit_rows.h"
#include "study/entry_row.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tessra::test {

class EntryTableRows final : public IEntryEditRows {
public:
    struct Row {
        std::uintptr_t key = 0;
        bool selected = false;
    };

    void SetRowTexts(const IEntryRowTexts* texts) override { source = texts; }
    int GetRowCount() const override { return static_cast<int>(rows.size()); }
    std::uintptr_t GetRowKey(int row) const override { return rows[static_cast<std::size_t>(row)].key; }
    void AppendRow(std::uintptr_t key) override { rows.push_back({key, false}); }
    void RowChanged(int row) override { changed.push_back(row); }
    void DeleteSelectedRows() override
    {
        const auto isSelected = [](const Row& row) { return row.selected; };
        if (focused >= 0) focused -= static_cast<int>(std::count_if(rows.begin(), rows.begin() + focused, isSelected));
        std::erase_if(rows, isSelected);
        focused = std::min(focused, GetRowCount() - 1);
    }
    int GetNextSelected(int after) const override
    {
        for (int row = after + 1; row < GetRowCount(); ++row) {
            if (rows[static_cast<std::size_t>(row)].selected) return row;
        }
        return -1;
    }
    void SelectRow(int row, bool select) override { rows[static_cast<std::size_t>(row)].selected = select; }
    int GetFocusedRow() const override { return focused; }
    void FocusRow(int row) override { focused = row; }
    void EnsureVisible(int) override {}
    int GetCurrentColumn() const override { return currentColumn; }
    void SetCurrentColumn(int value) override { currentColumn = value; }
    void SortByFirstColumn() override
    {
        std::stable_sort(rows.begin(), rows.end(),
                         [this](const Row& a, const Row& b) { return Text(a.key, 0) < Text(b.key, 0); });
        sortedByFirstColumn = true;
    }
    bool IsSortedByFirstColumn() const override { return sortedByFirstColumn; }

    // The texts of a row, as the bookkeeping answers for them.
    std::string Text(int row, int column) const { return Text(GetRowKey(row), column); }
    EntryRowTexts Texts(int row) const
    {
        EntryRowTexts texts;
        for (int column = 0; column < kEntryRowColumns; ++column) texts[static_cast<std::size_t>(column)] = Text(row, column);
        return texts;
    }
    // The entry the row was written for.
    const CStackEntry* Entry(int row) const { return source != nullptr ? source->GetRowEntry(GetRowKey(row)) : nullptr; }

    // Selects exactly the given rows.
    void Select(std::initializer_list<int> selection)
    {
        for (Row& row : rows) row.selected = false;
        for (int row : selection) rows[static_cast<std::size_t>(row)].selected = true;
    }
    std::vector<int> Selected() const
    {
        std::vector<int> selected;
        for (int row = GetNextSelected(-1); row >= 0; row = GetNextSelected(row)) selected.push_back(row);
        return selected;
    }
    std::vector<std::string> FirstTexts() const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < GetRowCount(); ++row) texts.push_back(Text(row, 0));
        return texts;
    }

    const IEntryRowTexts* source = nullptr;
    std::vector<Row> rows;
    std::vector<int> changed;  // the rows whose texts changed, in turn
    int focused = -1;
    int currentColumn = 0;
    bool sortedByFirstColumn = false;

private:
    std::string Text(std::uintptr_t key, int column) const
    {
        return source != nullptr ? std::string(source->GetRowText(key, column)) : std::string();
    }
};

}  // namespace tessra::test
