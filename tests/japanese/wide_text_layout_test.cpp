/*
 * Checks how the layout wraps, centres, shortens and measures text, finds the character at a point
 * and places the caret. A fake measure with fixed widths lets each position be worked out by hand.
 * Requests and results go through public fields of the layout object, so a test that reuses it
 * must set them anew between calls.
 */
#include "japanese/wide_text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// ASCII 10 pixels, everything else (the ellipsis too) 20; lines 20 high.
class FixedMeasure : public IEditTextMeasure {
public:
    int CharWidth(char16_t ch) override { return ch < 0x80 ? 10 : 20; }
    int LineHeight() override { return 20; }
};

struct Shown {
    std::u16string text;
    int x;
    int y;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> Draw(const std::u16string& text, tessra::Rect rect, int mode = 0)
{
    FixedMeasure measure;
    CWideTextLayout layout(measure);
    std::vector<CWideLine> lines;
    layout.Layout(rect, text, mode, 0, lines);
    std::vector<Shown> shown;
    for (const CWideLine& line : lines) shown.push_back({line.text, line.x, line.y});
    return shown;
}

TEST(WideTextLayoutTest, LinesWrapCentreAndEndInAnEllipsis)
{
    struct Case {
        const char* name;
        std::u16string text;
        tessra::Rect rect;
        int mode;
        std::vector<Shown> lines;
    };
    // Word is 40 wide in 200, so it starts at (200 - 40) / 2 = 80. In a width of 70, aaa bbb fits
    // but the blank after it doesn't, so the break falls after aaa. In a width of 50, abcde is
    // full and its last letter gives way to the ellipsis, while two kanji take 40 and both stay.
    const Case cases[] = {
        {"a short word is centred once from the top", u"Word", {0, 0, 200, 40}, 1, {{u"Word", 80, 0}}},
        {"wrapped after the last blank that fits", u"aaa bbb ccc", {0, 0, 70, 40}, 0,
         {{u"aaa ", 0, 0}, {u"bbb ccc", 0, 20}}},
        {"the last line that has room ends in an ellipsis", u"aaa bbb ccc ddd", {0, 0, 70, 40}, 0,
         {{u"aaa ", 0, 0}, {u"bbb cc\u2026", 0, 20}}},
        {"a long word is cut at the edge", u"abcdefghij", {0, 0, 50, 20}, 0, {{u"abcd\u2026", 0, 0}}},
        {"a long word goes on in the next line", u"abcdefghij", {0, 0, 50, 40}, 0,
         {{u"abcde", 0, 0}, {u"fghij", 0, 20}}},
        {"a short line gets the ellipsis appended", u"\u65e5\u672c\u8a9e", {0, 0, 50, 20}, 0,
         {{u"\u65e5\u672c\u2026", 0, 0}}},
        {"CR LF breaks paragraphs", u"ab\r\ncd", {10, 5, 100, 100}, 0, {{u"ab", 10, 5}, {u"cd", 10, 25}}},
        {"paragraphs stop at the bottom", u"ab\ncd\nef", {0, 0, 100, 40}, 0, {{u"ab", 0, 0}, {u"cd", 0, 20}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Draw(c.text, c.rect, c.mode), c.lines) << c.name;
}

TEST(WideTextLayoutTest, MeasuresWithoutDrawing)
{
    FixedMeasure measure;
    CWideTextLayout layout(measure);
    std::vector<CWideLine> lines;
    layout.BeginMeasure();
    layout.Layout({0, 0, 50, 20}, u"aaa bbb\ncc", 0, 0, lines);
    int width = 0;
    int height = 0;
    layout.EndMeasure(width, height);
    EXPECT_TRUE(lines.empty());
    // The lines are aaa, bbb and cc, 20 high each. The widest counts 30, so the blank at the end
    // of aaa is left out.
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 60) << "measuring is not limited by the rectangle's height";
}

TEST(WideTextLayoutTest, HitTestAndCaretPoint)
{
    FixedMeasure measure;
    CWideTextLayout layout(measure);
    std::vector<CWideLine> lines;
    layout.hitTest = true;
    // For a hit test caretPoint is the input: y 25 lies in the second line and x 14 in b, which
    // spans 10 to 20. The single line feed counts as two in the index.
    layout.caretPoint = {14, 25};
    layout.Layout({0, 0, 100, 60}, u"xy\nabcd", 0, 0, lines);
    EXPECT_EQ(layout.hitIndex, 2 + 2 + 1) << "b: after xy and the paragraph break";
    layout.caretPoint = {90, 25};
    layout.Layout({0, 0, 100, 60}, u"xy\nabcd", 0, 0, lines);
    EXPECT_EQ(layout.hitIndex, 8) << "right of the text: after its last character";

    layout.hitTest = false;
    // Now caretIndex is the input and caretPoint the result. Index 6 lies after ab, and the
    // centred line starts at (100 - 40) / 2 = 30, so x is 50.
    layout.caretIndex = 6;
    layout.Layout({0, 0, 100, 60}, u"xy\nabcd", 1, 0, lines);
    EXPECT_TRUE(layout.caretFound);
    EXPECT_EQ(layout.caretPoint, (CTextPoint{30 + 20, 20}));

    layout.selectionStart = 4;
    layout.selectionEnd = 6;
    // The earlier calls were given the same vector, so it is emptied to leave only the lines of
    // the next call.
    lines.clear();
    layout.Layout({0, 0, 100, 60}, u"xy\nabcd", 0, 0, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].selectionLeft, lines[0].selectionRight);
    EXPECT_EQ(lines[1].selectionLeft, 0);
    EXPECT_EQ(lines[1].selectionRight, 20);
}

}  // namespace
