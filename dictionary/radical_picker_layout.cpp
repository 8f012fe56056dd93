/*
 * Converts between radical numbers, grid cells and client points by integer arithmetic, and
 * chooses the picker's corner.
 */
#include "dictionary/radical_picker_layout.h"

#include <algorithm>

namespace tessra {

CellSize PickerCellSize(int clientWidth, int clientHeight)
{
    return {std::max(1, clientWidth / kPickerColumns), std::max(1, clientHeight / kPickerRows)};
}

Rect RadicalCell(int radical, CellSize cell)
{
    // Radical 214 gives 213 % 16 = column 5 and 213 / 16 = row 13.
    const int column = (radical - 1) % kPickerColumns;
    const int row = (radical - 1) / kPickerColumns;
    return {column * cell.width, row * cell.height, (column + 1) * cell.width, (row + 1) * cell.height};
}

int RadicalAtPoint(int x, int y, CellSize cell)
{
    // Division truncates towards zero, so without this test x = -3 would land in column 0.
    if (x < 0 || y < 0 || cell.width <= 0 || cell.height <= 0) return 0;
    const int column = x / cell.width;
    const int row = y / cell.height;
    if (column >= kPickerColumns || row >= kPickerRows) return 0;
    const int radical = row * kPickerColumns + column + 1;
    // The last row is only partly filled: row 13, column 6 gives 215, hence 0.
    return radical <= kRadicalCount ? radical : 0;
}

Point PickerPosition(Point buttonCentre, int width, int height, const Rect& workArea, Point current)
{
    Point position = current;
    // Each axis is decided on its own, and room exactly equal to the size does not count.
    if (buttonCentre.x - workArea.left > width) {
        position.x = buttonCentre.x - width;
    } else if (workArea.right - buttonCentre.x > width) {
        position.x = buttonCentre.x;
    }
    if (workArea.bottom - buttonCentre.y > height) {
        position.y = buttonCentre.y;
    } else if (buttonCentre.y - workArea.top > height) {
        position.y = buttonCentre.y - height;
    }
    return position;
}

}  // namespace tessra
