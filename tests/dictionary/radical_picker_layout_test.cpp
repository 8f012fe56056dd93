// The radical picker's grid: the radical under a point and where the picker opens.

#include "dictionary/radical_picker_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tessra;

TEST(RadicalPickerLayout, CellsAndTheRadicalUnderAPoint)
{
    EXPECT_EQ(PickerCellSize(409 * 2, 194 * 2), (CellSize{51, 27}));
    EXPECT_EQ(PickerCellSize(10, 5), (CellSize{1, 1}));  // never a zero divisor
    const CellSize cell{30, 20};
    struct Case {
        int x, y, radical;
    };
    const std::vector<Case> cases = {
        {0, 0, 1},        {29, 19, 1},       {30, 0, 2},        {479, 0, 16},     {0, 20, 17},
        {5 * 30, 13 * 20, 214},               // row 13, column 5: the last radical
        {6 * 30, 13 * 20, 0},                 // beyond radical 214 in the last row
        {15 * 30 + 29, 13 * 20 + 19, 0},
        {16 * 30, 0, 0},  {0, 14 * 20, 0},   {-1, 5, 0},        {5, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RadicalAtPoint(c.x, c.y, cell), c.radical) << c.x << "," << c.y;
    for (int n : {1, 16, 17, 200, 214}) {
        const Rect r = RadicalCell(n, cell);
        EXPECT_EQ(RadicalAtPoint(r.left, r.top, cell), n);
        EXPECT_EQ(RadicalAtPoint(r.right - 1, r.bottom - 1, cell), n);
    }
}

TEST(RadicalPickerLayout, OpensWhereThereIsRoomNearEachScreenCorner)
{
    const Rect screen{0, 0, 1280, 1024};
    const int w = 600;
    const int h = 300;
    const Point current{77, 88};
    struct Case {
        Point centre;
        Point expected;
    };
    const std::vector<Case> cases = {
        {{20, 20}, {20, 20}},            // top left: opens right and down
        {{1260, 20}, {660, 20}},         // top right: left and down
        {{20, 1000}, {20, 700}},         // bottom left: right and up
        {{1260, 1000}, {660, 700}},      // bottom right: left and up
        {{640, 512}, {40, 512}},         // middle: left and down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickerPosition(c.centre, w, h, screen, current), c.expected) << c.centre.x << "," << c.centre.y;
    }
    // No room on either side: that coordinate stays.
    EXPECT_EQ(PickerPosition({640, 512}, 1300, 1100, screen, current), current);
    // A work area that does not start at the origin.
    EXPECT_EQ(PickerPosition({120, 150}, w, h, Rect{100, 100, 1380, 1124}, current), (Point{120, 150}));
}

}  // namespace
