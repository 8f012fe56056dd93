#pragma once
// The radical picker's grid without a window: the 214 classical radicals in 16 columns and 14 rows,
// radical n in column (n - 1) % 16 of row (n - 1) / 16; which radical a point hits; and where the
// picker opens beside the button that calls it.

#include "base/rect.h"

namespace tessra {

inline constexpr int kPickerColumns = 16;
inline constexpr int kPickerRows = 14;
inline constexpr int kRadicalCount = 214;

struct CellSize {
    int width = 1;
    int height = 1;
    bool operator==(const CellSize&) const = default;
};

// The cell size of a client area split into the grid (integer division); at least 1 by 1, so that
// a tiny window never divides by zero.
CellSize PickerCellSize(int clientWidth, int clientHeight);

// The cell of radical n (1 to 214) in client coordinates.
Rect RadicalCell(int radical, CellSize cell);

// The radical under the client point, or 0 beyond radical 214 and outside the grid.
int RadicalAtPoint(int x, int y, CellSize cell);

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// The picker's new top-left corner when it opens with a corner at the button's centre: to the left
// when there is room left of the centre, else to the right when there is room there; downwards when
// there is room below, else upwards when there is room above. Where neither side has room, the
// picker keeps that coordinate of its current position.
Point PickerPosition(Point buttonCentre, int width, int height, const Rect& workArea, Point current);

}  // namespace tessra
