#pragma once
// The rows of the entry editor kept in a table in memory, in place of the editor's grid, for the
// headless tests of the editor's bookkeeping.

#include "study/entry_edit_rows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tessra::test {

class EntryTableRows final : public IEntryEditRows {
public:
    struct Row {
        EntryRowTexts texts;
        CStackEntry* entry = nullptr;
        bool selected = false;
    };

    int GetRowCount() const override { return static_cast<int>(rows.size()); }
    std::string GetText(int row, int column) const override
    {
        return rows[static_cast<std::size_t>(row)].texts[static_cast<std::size_t>(column)];
    }
    void SetText(int row, int column, const std::string& text) override
    {
        rows[static_cast<std::size_t>(row)].texts[static_cast<std::size_t>(column)] = text;
    }
    void AppendRow(const EntryRowTexts& texts, CStackEntry* entry) override { rows.push_back({texts, entry, false}); }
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
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.texts[0] < b.texts[0]; });
        sortedByFirstColumn = true;
    }
    bool IsSortedByFirstColumn() const override { return sortedByFirstColumn; }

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
        for (const Row& row : rows) texts.push_back(row.texts[0]);
        return texts;
    }

    std::vector<Row> rows;
    int focused = -1;
    int currentColumn = 0;
    bool sortedByFirstColumn = false;
};

}  // namespace tessra::test
