// The display order of a grid's columns: inserting keeps it in step with the indexes, a move
// shifts the others, and a drop lands before or after the column under the mouse.

#include "controls/grid_column_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessra {
namespace {

CGridColumnOrder OrderOf(int count)
{
    CGridColumnOrder order;
    for (int column = 0; column < count; ++column) order.Insert(column);
    return order;
}

TEST(GridColumnOrder, InsertedColumnsShowInIndexOrderAndMovesKeepTheIndexes)
{
    CGridColumnOrder order = OrderOf(4);
    EXPECT_EQ(order.Order(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(order.Move(0, 3));
    EXPECT_EQ(order.Order(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(order.ColumnAt(3), 0);
    EXPECT_EQ(order.PositionOf(0), 3);
    EXPECT_EQ(order.PositionOf(1), 0);
    EXPECT_TRUE(order.Move(2, 0));
    EXPECT_EQ(order.Order(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_FALSE(order.Move(1, 1));
    EXPECT_FALSE(order.Move(-1, 2));
    EXPECT_FALSE(order.Move(0, 4));
    EXPECT_EQ(order.ColumnAt(4), -1);
    EXPECT_EQ(order.ColumnAt(-1), -1);
    EXPECT_EQ(order.PositionOf(7), -1);

    // A column inserted between moves the later indexes up and shows at its index's place.
    order.Insert(1);
    EXPECT_EQ(order.Order(), (std::vector<int>{4, 1, 2, 3, 0}));
    order.Insert(9);  // beyond the end: appended
    EXPECT_EQ(order.Order(), (std::vector<int>{4, 1, 2, 3, 0, 5}));
}

TEST(GridColumnOrder, ADropLandsBeforeOrAfterTheColumnUnderTheMouse)
{
    const std::vector<int> widths = {100, 100, 100, 100};
    struct Case {
        int from;
        int x;
        int to;
    };
    const Case cases[] = {
        {0, 10, 0},     // over its own left half: stays
        {0, 60, 0},     // its own right half: stays
        {0, 140, 0},    // the left half of the next: the gap it leaves
        {0, 160, 1},    // the right half of the next: after it
        {0, 399, 3},    // the last column's right half: the end
        {0, 900, 3},    // right of every column
        {3, -20, 0},    // left of every column
        {3, 10, 0},
        {3, 260, 3},    // the right half of the column before it: its own place
        {2, 120, 1},
        {1, 260, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(DropPosition(widths, c.from, c.x), c.to) << c.from << " at " << c.x;
    EXPECT_EQ(DropPosition({}, 0, 10), 0);
}

}  // namespace
}  // namespace tessra
