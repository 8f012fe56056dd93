#pragma once
// The rules of the grid list control that need no window: how the keyboard moves the current
// column and starts edits, how header clicks cycle the sort state, and the cell tool ids of the
// hover tip.

#include <cstdint>

namespace tessra {

// The keys the grid acts on.
enum class GridKey { Left, Right, Tab, Return, F2, Up, Down, Other };

struct GridKeyState {
    int currentColumn = 0;  // display position; -1 for none
    int columnCount = 0;
    bool hasFocusedRow = false;
    bool tabMovesColumn = false;
    bool forwardKeys = false;
};

struct GridKeyResult {
    int currentColumn = 0;
    bool swallow = false;     // the key goes no further
    bool beginEdit = false;   // the focused row's current cell is to be edited
    bool showColumn = false;  // scroll the current column into view and repaint the focused row
    bool forward = false;     // the key goes to the grid's parent as well
};

// What a key does to the grid (Shift held or not).
GridKeyResult OnGridKey(const GridKeyState& state, GridKey key, bool shift);

// Sort state: bit 0 descending, bit 1 by text length; the two bits are also the header image
// (0 ascending, 1 descending, 2 ascending by length, 3 descending by length).
constexpr bool IsSortDescending(int state) { return (state & 1) != 0; }
constexpr bool IsSortByLength(int state) { return (state & 2) != 0; }
constexpr int SortImage(int state) { return state & 3; }
// The sort state after a click on the header of clickedColumn: the next state for the column that
// is sorted now, the first state for another one.
int NextSortState(int sortColumn, int sortState, int clickedColumn);

// The id of a cell for the hover tip: (row x 1024) + (column & 0x3FF) + 1; 0 is no cell.
constexpr std::int64_t CellToolId(std::int64_t row, int column) { return row * 1024 + (column & 0x3FF) + 1; }
constexpr std::int64_t ToolIdRow(std::int64_t id) { return (id - 1) / 1024; }
constexpr int ToolIdColumn(std::int64_t id) { return static_cast<int>((id - 1) % 1024); }

}  // namespace tessra
