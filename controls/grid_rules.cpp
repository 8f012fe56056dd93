/*
 * Works out what a key or header click does from the values passed in, keeping no state; the
 * caller applies the returned result.
 */
#include "controls/grid_rules.h"

#include <algorithm>

namespace tessra {

GridKeyResult OnGridKey(const GridKeyState& state, GridKey key, bool shift)
{
    GridKeyResult result;
    result.currentColumn = state.currentColumn;
    if (key == GridKey::Tab) {
        if (!state.tabMovesColumn) return result;
        key = GridKey::Right;
    }
    switch (key) {
    case GridKey::Return:
    case GridKey::F2:
        result.beginEdit = state.currentColumn != -1 && state.hasFocusedRow;
        // Return stays with the grid; F2 goes on as usual.
        result.swallow = key == GridKey::Return;
        break;
    case GridKey::Left:
        result.swallow = true;
        // Left may step from column 0 to -1, no current column; from -1 it stays there and asks
        // for no scrolling.
        if (state.currentColumn - 1 < -1) {
            result.currentColumn = -1;
        } else {
            result.currentColumn = state.currentColumn - 1;
            result.showColumn = true;
        }
        break;
    case GridKey::Right:
        // Shift turns the step around but stops at 0, unlike Left. Without columns the unshifted
        // step gives -1.
        result.currentColumn = shift ? std::max(state.currentColumn - 1, 0)
                                     : std::min(state.currentColumn + 1, state.columnCount - 1);
        result.showColumn = true;
        result.swallow = true;
        break;
    case GridKey::Up:
    case GridKey::Down:
        break;
    default:
        result.forward = state.forwardKeys;
        break;
    }
    return result;
}

// Repeated clicks on one column go 0, 1, 2, 3 and back to 0; another column starts at 0.
int NextSortState(int sortColumn, int sortState, int clickedColumn)
{
    // Only the two low bits count, so the state stays within them.
    return clickedColumn == sortColumn ? (sortState + 1) & 3 : 0;
}

}  // namespace tessra
