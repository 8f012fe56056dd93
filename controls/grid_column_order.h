#pragma once
// The order in which a grid shows its columns, apart from their indexes. The owners address the
// columns by index (column 1 stays the reading wherever it stands); the header draws them, the
// mouse finds them and the keys move between them in display order, which the user changes by
// dragging a header to another place.

#include <vector>

namespace tessra {

class CGridColumnOrder {
public:
    int Count() const { return static_cast<int>(m_order.size()); }
    // A column inserted at an index: the indexes from there on move up by one, and the new column
    // shows where its index says (the end of the order when it is the last index).
    void Insert(int column);
    // The index of the column shown at a display position; -1 outside.
    int ColumnAt(int position) const;
    // The display position of a column index; -1 outside.
    int PositionOf(int column) const;
    // The column shown at position `from` moves to position `to`; the others close up. False when
    // nothing moved.
    bool Move(int from, int to);
    // The column indexes in display order.
    const std::vector<int>& Order() const { return m_order; }

private:
    std::vector<int> m_order;
};

// Where a dragged header lands: the display position it takes when it is dropped at x, counted
// from the left edge of the first shown column. widths are the columns' widths in display order;
// from is the dragged column's position. The header goes before a column whose left half holds x,
// after it when its right half does.
int DropPosition(const std::vector<int>& widths, int from, int x);

}  // namespace tessra
