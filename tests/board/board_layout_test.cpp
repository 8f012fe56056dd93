/*
 * Checks the arithmetic behind a board of stacks and its legend against exact pixels, without
 * creating a window. The layout turns rows and levels into rectangles and points back into hits.
 * The shading functions first lay out a fill and then derive bands, gloss and dark edge from it,
 * so a failed fill layout leaves nothing to draw. Rectangles are given as left, top, right,
 * bottom, with right and bottom just outside. The last tests cover text contrast and the sort
 * order of grid rows.
 */
#include "board/board_layout.h"
#include "board/board_shading.h"
#include "model/color_mode_grid.h"
#include "model/color_modes.h"
#include "model/stack_entry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Kind = BoardHit::Kind;

TEST(BoardLayout, RowsStandOneUnderTheOtherWithTheirCells)
{
    const BoardLayout layout;
    EXPECT_EQ(layout.GetRowPitch(), 61);
    // A row is 56 pixels high with a gap of 5 below it, so row 2 starts at 2 * 61 = 122. Level
    // cells are 70 wide and 73 apart from 106 on: level 5 starts at 106 + 4 * 73 = 398.
    EXPECT_EQ(layout.GetRowRect(2), (tessra::Rect{0, 122, 471, 178}));
    EXPECT_EQ(layout.GetCellRect(1, 5), (tessra::Rect{398, 64, 468, 114}));
    EXPECT_EQ(layout.GetCellRect(0, 0), (tessra::Rect{3, 3, 103, 53}));
    EXPECT_EQ(layout.GetBoardHeight(1000), 61000);
}

TEST(BoardLayout, HitTestFindsStacksLessonsAndGaps)
{
    const BoardLayout layout;
    struct Case {
        int x, y;
        BoardHit expected;
    };
    // Whatever lies inside a row but on no level's cell belongs to the lesson. The gap, from y 56
    // to 60 under row 0, and all points outside the rows give an empty hit.
    const Case cases[] = {
        {106, 3, {Kind::Stack, 0, 1}},         // level 1's first pixel
        {467, 113, {Kind::Stack, 1, 5}},       // level 5's last pixel in row 1
        {50, 10, {Kind::Lesson, 0, 0}},        // the caption cell belongs to the lesson button
        {104, 10, {Kind::Lesson, 0, 0}},       // between the caption cell and level 1
        {200, 1, {Kind::Lesson, 0, 0}},        // above the cells
        {200, 56, {}},                         // the gap below row 0
        {471, 10, {}},                         // right of the row
        {200, 61 * 10 + 10, {}},               // below the last row
        {-1, 10, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(layout.HitTest(c.x, c.y, 10), c.expected) << c.x << "," << c.y;
}

// The result is a half-open range: the first row, and the one after the last.
TEST(BoardLayout, RowsInABandSkipTheGapsAndStopAtTheLastRow)
{
    const BoardLayout layout;
    EXPECT_EQ(layout.GetRowsIn(0, 61, 10), std::make_pair(0, 1));
    EXPECT_EQ(layout.GetRowsIn(56, 61, 10), std::make_pair(1, 1));  // only a gap
    EXPECT_EQ(layout.GetRowsIn(60, 62, 10), std::make_pair(1, 2));
    EXPECT_EQ(layout.GetRowsIn(-100, 1'000'000, 10), std::make_pair(0, 10));
    // Row 491 ends at 491 * 61 + 56 = 30007 and still reaches into the band; row 501 starts at
    // 30561, before its end, so the range stops at 502.
    EXPECT_EQ(layout.GetRowsIn(30'000, 30'600, 1000), std::make_pair(491, 502));
    EXPECT_EQ(layout.GetRowsIn(10, 10, 10), std::make_pair(0, 0));
}

TEST(BoardLayout, ScrollingShowsARowWithTheSmallestMove)
{
    // A view 300 pixels high scrolled to 1000.
    EXPECT_EQ(ScrollToShowRow(1000, 300, 1100, 1156), 1000);  // fully visible: no move
    // The view ends at 1300 and the row at 1337, so it moves by 37.
    EXPECT_EQ(ScrollToShowRow(1000, 300, 1281, 1337), 1037);  // below: its bottom edge comes in
    EXPECT_EQ(ScrollToShowRow(1000, 300, 976, 1032), 976);    // above: its top edge comes in
}

TEST(StackShading, FillLayoutOfAFullAHardlyFilledAndAnEmptyStack)
{
    const tessra::Rect inner{1, 1, 69, 49};  // a 70 x 50 cell inside its frame
    StackFillLayout full;
    ASSERT_TRUE(LayOutStackFill(inner, 1.0, full));
    EXPECT_EQ(full.fill, (tessra::Rect{11, 1, 59, 50}));
    EXPECT_EQ(full.shadingWidth, 9);
    EXPECT_EQ(full.shadingStep, 1);

    StackFillLayout thin;
    ASSERT_TRUE(LayOutStackFill(inner, 1.0 / 1000, thin));
    EXPECT_EQ(thin.fill.top, 48);  // one line above the frame is still filled
    EXPECT_EQ(thin.fill.bottom, 50);

    // The return value has to be tested before the layout is used: with nothing to fill there is
    // no rectangle.
    StackFillLayout none;
    EXPECT_FALSE(LayOutStackFill(inner, 0.0, none));
}

TEST(StackShading, BandsOverlapByOneLineAndNoneIsInvisible)
{
    StackFillLayout layout;
    ASSERT_TRUE(LayOutStackFill({1, 1, 69, 49}, 1.0, layout));
    const tessra::Rect upper = StackBandRect(layout, 1.0 / 3, 1.0);
    const tessra::Rect lower = StackBandRect(layout, 0.0, 1.0 / 3);
    EXPECT_EQ(upper, (tessra::Rect{11, 1, 59, 34}));
    EXPECT_EQ(lower, (tessra::Rect{11, 33, 59, 50}));
    // A band thinner than a line still covers one.
    const tessra::Rect sliver = StackBandRect(layout, 0.5, 0.5001);
    EXPECT_EQ(sliver.bottom - sliver.top, 2);
}

TEST(StackShading, GlossAndDarkEdgeNeedAShadingStep)
{
    StackFillLayout wide;
    ASSERT_TRUE(LayOutStackFill({1, 1, 69, 49}, 1.0, wide));
    const tessra::Rect band{11, 1, 59, 50};
    const std::vector<ShadeStep> gloss = GlossSteps(wide, band);
    // Asserted, not just expected, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(gloss.size(), 9u);
    EXPECT_EQ(gloss.front().rect, (tessra::Rect{14, 1, 32, 50}));
    // Each step is one pixel narrower on both sides: after eight of them 14 to 32 has shrunk to 22
    // to 24. The steps lie inside one another, so they have to be painted in this order.
    EXPECT_EQ(gloss.back().rect, (tessra::Rect{22, 1, 24, 50}));  // lightest in the middle
    EXPECT_DOUBLE_EQ(gloss.back().factor, 8.0 / 9);
    const std::vector<ShadeStep> edge = DarkEdgeSteps(wide, band);
    ASSERT_EQ(edge.size(), 9u);
    EXPECT_EQ(edge.front().rect, (tessra::Rect{50, 1, 59, 50}));
    // The left edge moves in by one pixel a step, from 50 to 58.
    EXPECT_EQ(edge.back().rect.left, 58);

    // Under 40 pixels of fill width there is no step, so neither is drawn.
    StackFillLayout narrow;
    ASSERT_TRUE(LayOutStackFill({1, 1, 55, 49}, 1.0, narrow));
    EXPECT_EQ(narrow.shadingStep, 0);
    EXPECT_TRUE(GlossSteps(narrow, band).empty());
    EXPECT_TRUE(DarkEdgeSteps(narrow, band).empty());
}

TEST(LegendShading, MarkedBoxesTakeTwoPercentAtTheirEnds)
{
    const tessra::Rect client{0, 0, 500, 23};
    const LegendLayout both = LayOutLegend(client, true, true);
    // Two percent of 500 is 10. The initial box stands at the right end and the highlight box at
    // the left, and the gradient gets what remains between them.
    EXPECT_EQ(both.initialBox, (tessra::Rect{490, 0, 500, 23}));
    EXPECT_EQ(both.highlightBox, (tessra::Rect{0, 0, 10, 23}));
    EXPECT_EQ(both.gradient, (tessra::Rect{10, 0, 490, 23}));
    const LegendLayout neither = LayOutLegend(client, false, false);
    EXPECT_FALSE(neither.hasInitialBox || neither.hasHighlightBox);
    EXPECT_EQ(neither.gradient, client);
}

TEST(LegendShading, GradientRunsFromTheOldToTheNewEnd)
{
    const std::vector<GradientBand> bands = LegendGradientBands({10, 0, 490, 23});
    // There is one band for each full 10 pixels and one more: 480 / 10 + 1 = 49. A width of 7
    // gives 0 + 1, the single band below.
    ASSERT_EQ(bands.size(), 49u);
    EXPECT_EQ(bands.front().rect, (tessra::Rect{10, 0, 19, 23}));
    EXPECT_DOUBLE_EQ(bands.front().position, 0.0);
    EXPECT_EQ(bands.back().rect.right, 490);
    EXPECT_DOUBLE_EQ(bands.back().position, 1.0);
    // Neighbouring bands share a pixel column, so no background shows between them.
    EXPECT_EQ(bands[1].rect.left, bands[0].rect.right - 1);

    // Narrower than 10 pixels: one band in the old colour, no division by zero.
    const std::vector<GradientBand> tiny = LegendGradientBands({0, 0, 7, 23});
    ASSERT_EQ(tiny.size(), 1u);
    EXPECT_DOUBLE_EQ(tiny.front().position, 0.0);
}

TEST(LegendShading, LabelsAndCaptionBoxes)
{
    const tessra::Rect client{0, 0, 501, 23};
    // The label is 10 pixels wider than its text, and its top is (23 - 14) / 2 = 4. At the right
    // end it starts at 501 - 70 = 431.
    EXPECT_EQ(LegendLabelRect(client, 60, 14, 0), (tessra::Rect{0, 4, 70, 23}));
    EXPECT_EQ(LegendLabelRect(client, 60, 14, 1), (tessra::Rect{431, 4, 501, 23}));
    EXPECT_EQ(LessonCaptionBox({3, 3, 103, 53}), (tessra::Rect{5, 13, 101, 29}));
}

TEST(ColorModeGrid, TextContrastFollowsTheBrightestChannel)
{
    // The lowest byte is red and the highest blue. A single channel of 112 is enough for black
    // text, while 111 in all three still takes white.
    EXPECT_EQ(ContrastTextColor(0x6F6F6F), 0xFFFFFFu);  // 111, 111, 111
    EXPECT_EQ(ContrastTextColor(0x000070), 0x000000u);  // red 112
    EXPECT_EQ(ContrastTextColor(0x700000), 0x000000u);  // blue 112
    // Without a colour mode the cell is white.
    EXPECT_EQ(GridCellBkColor(nullptr, CStackEntry(nullptr, 0)), 0xFFFFFFu);
}

TEST(ColorModeGrid, SortingTwiceInOppositeDirectionsReversesDifferentValues)
{
    const CColorModeFailureCount mode;
    std::vector<std::unique_ptr<CStackEntry>> entries;
    // These pointers stay valid while entries grows, because each entry has its own allocation.
    std::vector<const CStackEntry*> rows;
    for (const int failures : {2, 7, 2, 0}) {
        entries.push_back(std::make_unique<CStackEntry>(nullptr, 0));
        entries.back()->SetSuccesses(1);
        entries.back()->SetFailures(failures);
        rows.push_back(entries.back().get());
    }
    // The result lists row indices, with the most failures first for true. Rows 0 and 2 both have
    // 2 failures and keep their order in both directions, so the second list is not the exact
    // reverse of the first.
    EXPECT_EQ(OrderByColorMode(rows, mode, true), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(OrderByColorMode(rows, mode, false), (std::vector<int>{3, 0, 2, 1}));
}

}  // namespace
