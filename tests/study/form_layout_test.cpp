// The geometry of the study panes: attribute fields, font sizes of the fields and of the
// local-stack list, the upper row of a window.

#include "study/form_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace tessra;

TEST(FormLayoutTest, FieldsShareTheAttributesPane)
{
    const auto rects = AttributeFieldRects(200, 125);
    EXPECT_EQ(rects[0], (PaneRect{1, 1, 198, 25}));
    EXPECT_EQ(rects[1].y, 27);
    EXPECT_EQ(rects[2].y, 53);
    EXPECT_EQ(rects[3], (PaneRect{1, 79, 198, 25}));
    EXPECT_EQ(ColorSampleRect(200, 125), (PaneRect{0, 105, 200, 20}));
    EXPECT_EQ(UpperRowHeight(360), 260);
    EXPECT_EQ(UpperRowHeight(50), 3);

    // A sample whose font needs 24 pixels takes them from the fields.
    const auto lower = AttributeFieldRects(200, 129, 24);
    EXPECT_EQ(lower[0], (PaneRect{1, 1, 198, 25}));
    EXPECT_EQ(lower[3], (PaneRect{1, 79, 198, 25}));
    EXPECT_EQ(ColorSampleRect(200, 129, 24), (PaneRect{0, 105, 200, 24}));

    // A pane lower than the sample and the gaps, or narrower than the margins (a window made as
    // small as it goes): the fields get no room, never a negative size.
    for (const auto& [cx, cy] : {std::pair{200, 24}, std::pair{200, 3}, std::pair{1, 125}, std::pair{0, 0}}) {
        for (const PaneRect& field : AttributeFieldRects(cx, cy)) {
            EXPECT_GE(field.width, 0) << cx << " x " << cy;
            EXPECT_GE(field.height, 0) << cx << " x " << cy;
        }
    }
    EXPECT_EQ(AttributeFieldRects(1, 3)[3], (PaneRect{1, 4, 0, 0}));
}

TEST(FormLayoutTest, RadioButtonsUnderTheListShowTheirLabelsWhole)
{
    struct Case {
        const char* name;
        int cx;
        std::array<int, 3> widths;
        int rowHeight;
        std::array<PaneRect, 3> buttons;
        int height;
    };
    const Case cases[] = {
        {"labels that fit their thirds", 200, {50, 60, 66}, 18,
         {PaneRect{0, 280, 66, 20}, PaneRect{66, 280, 66, 20}, PaneRect{132, 280, 68, 20}}, 20},
        {"one wider than a third, all in a row", 200, {40, 60, 90}, 22,
         {PaneRect{0, 278, 40, 22}, PaneRect{40, 278, 60, 22}, PaneRect{100, 278, 90, 22}}, 22},
        {"the third begins a second row", 200, {62, 81, 99}, 22,
         {PaneRect{0, 256, 62, 22}, PaneRect{62, 256, 81, 22}, PaneRect{0, 278, 99, 22}}, 44},
        {"each on its own row", 100, {62, 81, 99}, 22,
         {PaneRect{0, 234, 62, 22}, PaneRect{0, 256, 81, 22}, PaneRect{0, 278, 99, 22}}, 66},
        {"a label wider than the pane keeps its width on a row of its own", 80, {30, 120, 30}, 20,
         {PaneRect{0, 240, 30, 20}, PaneRect{0, 260, 120, 20}, PaneRect{0, 280, 30, 20}}, 60},
        {"a pane narrower than every label: each on its own row at its width", 10, {30, 40, 50}, 20,
         {PaneRect{0, 240, 30, 20}, PaneRect{0, 260, 40, 20}, PaneRect{0, 280, 50, 20}}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChoiceStrip strip = LayoutChoiceStrip(c.cx, 300, c.widths, c.rowHeight);
        EXPECT_EQ(strip.buttons, c.buttons);
        EXPECT_EQ(strip.height, c.height);
    }
}

TEST(FormLayoutTest, FontHeightForLinesAndFittingToText)
{
    EXPECT_EQ(FontHeightForLines(2, 70), 30);
    EXPECT_EQ(FontHeightForLines(1, 70), 65);

    // A text of 100 "pixels" of line: it needs ceil(100 / size) lines; the field is 40 high.
    std::vector<int> tried;
    const auto fitted = FitFontToText(40, [&](int size) {
        tried.push_back(size);
        return (100 + size - 1) / size;
    });
    // 35: 3 lines > 1; 24: 5 > 1; 16: 7 > 2; 11: 10 > 3; 7: 15 > 5; then 4 is too small.
    EXPECT_EQ(tried, (std::vector<int>{35, 24, 16, 11, 7}));
    EXPECT_EQ(fitted, 7);

    // A text that fits keeps the first size; a field too low gets none.
    EXPECT_EQ(FitFontToText(40, [](int) { return 1; }), 35);
    EXPECT_FALSE(FitFontToText(10, [](int) { return 1; }).has_value());
}

TEST(FormLayoutTest, ListItemFontHeight)
{
    EXPECT_EQ(ListItemFontHeight(300, 200, 10, 2), 18);
    EXPECT_EQ(ListItemFontHeight(300, 400, 2, 2), 50);
    EXPECT_EQ(ListItemFontHeight(20, 400, 2, 2), 15);
    EXPECT_EQ(ListItemFontHeight(300, 10, 10, 2), 1);
    EXPECT_FALSE(ListItemFontHeight(300, 200, 0, 2).has_value());
}

TEST(FormLayoutTest, ButtonCross)
{
    const CrossCentre centre = ButtonCrossCentre(301, 30);
    EXPECT_EQ(centre.x, 150);
    EXPECT_EQ(centre.y, 51);
    EXPECT_EQ(CentredStart(150, 31), 135);
}
