/*
 * Drives the text model without a window: a measure with fixed widths lets each caret position and
 * pixel be worked out by hand. MakeModel sets, measures and lays out a text; the tests then edit
 * it, move the caret, click, select or draw, and compare the outcome. A caret position counts
 * characters and line ends, not bytes. Each laid-out line closes with a sentinel record, which
 * takes one position and holds the byte length of the line end.
 */
#include "japanese/edit_text_model.h"

#include "base/code_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace edit;

namespace {

// A monospace measure: ASCII 10 pixels, everything else 20, lines 20 high.
class FixedMeasure : public IEditTextMeasure {
public:
    int CharWidth(char16_t ch) override { return ch < 0x80 ? 10 : 20; }
    int LineHeight() override { return 20; }
};

// Keeps the draw calls in their order, so that a test can check the place of each character. Its
// widths repeat those of FixedMeasure; with others, the drawn places would not match the layout.
class RecordingCanvas : public IEditTextCanvas {
public:
    int CharWidth(char16_t ch) override { return ch < 0x80 ? 10 : 20; }
    void DrawChar(int x, int y, char16_t ch) override { drawn.push_back({x, y, ch}); }
    void InvertRect(const tessra::Rect& rect) override { inverted.push_back(rect); }

    struct Drawn {
        int x;
        int y;
        char16_t ch;
    };
    std::vector<Drawn> drawn;
    std::vector<tessra::Rect> inverted;
};

// The model holds Shift-JIS bytes while the literals here are UTF-8. A kana or kanji becomes two
// bytes, yet stays one caret position.
std::string Sjis(const char* utf8)
{
    return tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, utf8);
}

// Text, measure, layout: widths have to be known before lines can be broken. The tests edit the
// model afterwards without repeating these calls.
CEditTextModel MakeModel(const std::string& text, int width, unsigned style = kEsMultiline)
{
    CEditTextModel model(tessra::kCodePageShiftJis, style, std::make_shared<FixedMeasure>());
    model.SetText(text);
    model.Measure();
    model.Layout(width);
    return model;
}

// Each line as its bytes, "#" and its sentinel's byte length.
std::vector<std::string> Lines(const CEditTextModel& model)
{
    std::vector<std::string> lines;
    for (int i = 0; i < model.LineCount(); ++i) {
        std::string line;
        const auto& records = model.LineRecords(i);
        // Stops before the last record, the sentinel, which stands for the line end and not for a
        // character. back() below relies on a line having at least this one record, even in an
        // empty text.
        for (std::size_t k = 0; k + 1 < records.size(); ++k) {
            line += model.Text().substr(static_cast<std::size_t>(records[k].byteOffset),
                                        static_cast<std::size_t>(records[k].byteLength));
        }
        lines.push_back(line + "#" + std::to_string(records.back().byteLength));
    }
    return lines;
}

TEST(EditTextModelTest, LayoutOfLines)
{
    struct Case {
        std::string text;
        int width;
        unsigned style;
        std::vector<std::string> lines;
    };
    // With 10 pixels a letter, "aaa" and the blank take 40 of 50 and "bbb" would reach 70, so the
    // line breaks at the blank, whose one byte the sentinel keeps. At 55, "aa bb" takes 50 and
    // fits. Three kana need 60 of 45, so the third goes to the next line, and the sentinel has
    // length 0 because no byte was used up.
    const Case cases[] = {
        {"", 100, kEsMultiline, {"#0"}},
        {"ab\r\ncd", 100, kEsMultiline, {"ab#2", "cd#0"}},
        // A bare LF is one line break of one byte.
        {"ab\ncd", 100, kEsMultiline, {"ab#1", "cd#0"}},
        // Wrapped at the last blank, which belongs to no line.
        {"aaa bbb", 50, kEsMultiline, {"aaa#1", "bbb#0"}},
        {"aa bb cc", 55, kEsMultiline, {"aa bb#1", "cc#0"}},
        // Wrapped inside a word: the marker has no byte length.
        {Sjis("あいう"), 45, kEsMultiline, {Sjis("あい") + "#0", Sjis("う") + "#0"}},
        // A character wider than the layout is preceded by an empty line.
        {Sjis("あ"), 15, kEsMultiline, {"#0", Sjis("あ") + "#0"}},
        // An empty line between two line breaks stands at its own offset.
        {"a\r\n\r\nb", 100, kEsMultiline, {"a#2", "#2", "b#0"}},
        {"ab\r\n", 100, kEsMultiline, {"ab#2", "#0"}},
        // Single line: no wrap.
        {"abcdef", 30, 0, {"abcdef#0"}},
        {"abc def", 30, kEsAutoHScroll, {"abc def#0"}},
    };
    for (const Case& c : cases) {
        const CEditTextModel model = MakeModel(c.text, c.width, c.style);
        EXPECT_EQ(Lines(model), c.lines) << c.text;
        EXPECT_EQ(model.GetCaret(), 0) << c.text;
    }
    // Six letters take 60 of 30 pixels and overflow, unless kEsAutoHScroll is set. Three letters
    // fill the 30 exactly, which still fits.
    EXPECT_TRUE(MakeModel("abcdef", 30, 0).IsOverflow());
    EXPECT_FALSE(MakeModel("abcdef", 30, kEsAutoHScroll).IsOverflow());
    EXPECT_FALSE(MakeModel("abc", 30, 0).IsOverflow());
}

TEST(EditTextModelTest, SentinelOffsetsFollowTheText)
{
    const CEditTextModel model = MakeModel("a\r\n\r\nb", 100);
    // The bytes are a at 0, CR LF at 1, CR LF at 3, b at 5 and the end at 6. Two characters and
    // three sentinels make the five positions.
    EXPECT_EQ(model.LineRecords(0).back().byteOffset, 1);
    EXPECT_EQ(model.LineRecords(1).back().byteOffset, 3);
    EXPECT_EQ(model.LineRecords(2).back().byteOffset, 6);
    EXPECT_EQ(model.PositionCount(), 5);
}

// Edits at the caret: deletes at line ends, backspace at line starts, double-byte characters.
TEST(EditTextModelTest, EditsAtLineEnds)
{
    enum Op { Delete, Backspace, Insert };
    struct Case {
        const char* name;
        std::string text;
        int width;
        int caret;
        Op op;
        std::string inserted;
        std::string expected;
        int caretAfter;
    };
    // Wrapped at 45, the three kana have positions 0, 1 and 3, with the wrap marker at 2. The
    // marker has no bytes, so Delete at 2 takes the third kana and Backspace at 3 takes the
    // second, leaving the caret at 1. A wrap blank does have a byte, so there the blank itself
    // goes.
    const Case cases[] = {
        {"delete the CR LF at the end of line 1", "ab\r\ncd", 100, 2, Delete, "", "abcd", 2},
        {"delete a bare LF alone", "ab\ncd", 100, 2, Delete, "", "abcd", 2},
        {"delete at a wrap marker takes the next character", Sjis("あいう"), 45, 2, Delete, "", Sjis("あい"), 2},
        {"backspace at a wrapped line start takes the last character above", Sjis("あいう"), 45, 3, Backspace, "",
         Sjis("あう"), 1},
        {"backspace after a wrap blank removes the blank", "aaa bbb", 50, 4, Backspace, "", "aaabbb", 3},
        {"delete at the blank's sentinel removes the blank", "aaa bbb", 50, 3, Delete, "", "aaabbb", 3},
        {"delete a whole double-byte character", "a" + Sjis("あ") + "b", 100, 1, Delete, "", "ab", 1},
        {"backspace a whole double-byte character", "a" + Sjis("あ") + "b", 100, 2, Backspace, "", "ab", 1},
        {"delete at the end of the text does nothing", "ab", 100, 2, Delete, "", "ab", 2},
        {"backspace at the start does nothing", "ab", 100, 0, Backspace, "", "ab", 0},
        {"insert on an empty line between two lines", "a\r\n\r\nb", 100, 2, Insert, "x", "a\r\nx\r\nb", 3},
        {"insert double-byte text in the middle", "ab", 100, 1, Insert, Sjis("日本"), "a" + Sjis("日本") + "b", 3},
    };
    for (const Case& c : cases) {
        CEditTextModel model = MakeModel(c.text, c.width);
        model.SetCaret(c.caret);
        switch (c.op) {
        case Delete: model.DeleteForward(); break;
        case Backspace: model.DeleteBackward(); break;
        case Insert: model.InsertText(c.inserted); break;
        }
        EXPECT_EQ(model.Text(), c.expected) << c.name;
        EXPECT_EQ(model.GetCaret(), c.caretAfter) << c.name;
    }
}

TEST(EditTextModelTest, ReadOnlyRefusesEdits)
{
    CEditTextModel model = MakeModel("ab", 100, kEsMultiline | kEsReadOnly);
    model.InsertText("x");
    model.DeleteForward();
    model.InsertLineBreak();
    // Selects the text first, so that DeleteSelection has something it must refuse to remove.
    model.SelectAll();
    model.DeleteSelection();
    EXPECT_EQ(model.Text(), "ab");
    model.SetReadOnly(false);
    // Drops the selection left from above, so that the line break is added at the end and does not
    // meet selected text.
    model.ClearSelection();
    model.CaretToEnd();
    model.InsertLineBreak();
    EXPECT_EQ(model.Text(), "ab\r\n");
    // A single-line model inserts no line break.
    CEditTextModel single = MakeModel("ab", 100, 0);
    single.InsertLineBreak();
    EXPECT_EQ(single.Text(), "ab");
}

TEST(EditTextModelTest, CaretMoves)
{
    // Positions: a to d are 0 to 3, the line end is 4, x and y are 5 and 6, the end is 7.
    CEditTextModel model = MakeModel("abcd\r\nxy", 100);
    model.SetCaret(3);  // before d, x = 30
    model.MoveUp();
    EXPECT_EQ(model.GetCaret(), 3) << "up from the first line stays";
    model.MoveDown();
    EXPECT_EQ(model.GetCaret(), 7) << "the nearest position to x = 30 in xy is its end";
    EXPECT_EQ(model.CaretLine(), 1);
    EXPECT_EQ(model.CaretX(), 20);
    model.MoveDown();
    EXPECT_EQ(model.GetCaret(), 7) << "down from the last line stays";
    model.MoveHome();
    EXPECT_EQ(model.GetCaret(), 5);
    // From the start of a line the caret goes to the end of the line above, over the CR LF in one
    // step.
    model.MoveLeft();
    EXPECT_EQ(model.GetCaret(), 4);
    model.MoveHome();
    model.MoveLeft();
    model.MoveLeft();
    EXPECT_EQ(model.GetCaret(), 0);
    model.MoveEnd();
    EXPECT_EQ(model.GetCaret(), 4);
    model.CaretToEnd();
    EXPECT_EQ(model.GetCaret(), 7);
    model.MoveRight();
    EXPECT_EQ(model.GetCaret(), 7);
    EXPECT_EQ(model.CaretPoint(0), (CTextPoint{20, 20}));
    EXPECT_EQ(model.CaretPoint(1), (CTextPoint{20, 0}));
    EXPECT_TRUE(model.IsCaretVisible(0, 40));
    EXPECT_FALSE(model.IsCaretVisible(0, 20));
    // A text offset takes room from the lines: in 40 pixels below it only one line is whole.
    model.SetTextOffset(0, 5);
    EXPECT_EQ(model.WholeLinesIn(40), 1);
    EXPECT_FALSE(model.IsCaretVisible(0, 40));
    EXPECT_TRUE(model.IsCaretVisible(1, 10)) << "a height lower than a line still shows one";

    // Ctrl+Home and Ctrl+End: the text's start and the end of its last line.
    model.SetCaret(2);
    model.MoveTextEnd();
    EXPECT_EQ(model.GetCaret(), 7);
    model.MoveTextStart();
    EXPECT_EQ(model.GetCaret(), 0);
}

TEST(EditTextModelTest, ClicksAndCentredLines)
{
    CEditTextModel model = MakeModel("abcd\r\nxy", 100);
    // The caret goes to the nearest gap between characters: 14 is closer to 10 than to 20.
    model.ClickAt({14, 5}, 0);
    EXPECT_EQ(model.GetCaret(), 1);
    model.ClickAt({100, 25}, 0);
    EXPECT_EQ(model.GetCaret(), 7);
    model.ClickAt({0, 200}, 0);
    EXPECT_EQ(model.GetCaret(), 7) << "a click below the last line leaves the caret";
    model.ClickAt({0, 5}, 1);
    EXPECT_EQ(model.GetCaret(), 5) << "counted from the first visible line";

    CEditTextModel centred = MakeModel("ab", 100, kEsCenter);
    centred.CaretToEnd();
    // "ab" is 20 wide in 100, so it starts at 40 and ends at 60.
    EXPECT_EQ(centred.CaretX(), 60);
}

TEST(EditTextModelTest, SelectionsOverDoubleByteCharacters)
{
    const std::string text = "a" + Sjis("日本語") + "b";
    CEditTextModel model = MakeModel(text, 200);
    // Gaps lie at x = 0, 10, 30, 50, 70 and 80. The click sets the fixed end of the selection, and
    // both drags below count from it.
    model.ClickAt({10, 0}, 0);  // before 日
    model.DragTo({52, 0}, 0);   // after 本 (x = 50)
    ASSERT_TRUE(model.HasSelection());
    EXPECT_EQ(model.GetSelectedText(), Sjis("日本"));
    model.DragTo({0, 0}, 0);  // backwards over a
    EXPECT_EQ(model.GetSelectedText(), "a");
    model.ClickAt({52, 0}, 0);
    // Selecting by keys takes three steps in this order: fix the start at the caret, move, then
    // extend to the new caret.
    model.StartSelection();
    model.MoveRight();
    model.ExtendSelection();
    EXPECT_EQ(model.GetSelectedText(), Sjis("語"));
    // Typing over a selection replaces it.
    model.InsertText("x");
    EXPECT_EQ(model.Text(), "a" + Sjis("日本") + "xb");
    EXPECT_FALSE(model.HasSelection());

    CEditTextModel all = MakeModel("ab\r\n" + Sjis("語"), 200);
    all.SelectAll();
    EXPECT_EQ(all.GetSelectedText(), all.Text());
    all.DeleteSelection();
    EXPECT_EQ(all.Text(), "");
    EXPECT_EQ(all.GetCaret(), 0);
}

TEST(EditTextModelTest, DrawsVisibleLinesCutAndSelected)
{
    RecordingCanvas canvas;
    CEditTextModel single = MakeModel("abcdefgh", 50, 0);
    // After c, 30 + 20 for the ellipsis is just 50; after d it would be 60.
    single.Draw(canvas, {0, 0, 50, 20}, 0);
    // a to c leave room for the ellipsis (20) within 50; d does not and becomes the ellipsis.
    ASSERT_EQ(canvas.drawn.size(), 4u);
    EXPECT_EQ(canvas.drawn.back().ch, CEditTextModel::kEllipsis);
    EXPECT_EQ(canvas.drawn.back().x, 30);

    RecordingCanvas lines;
    CEditTextModel model = MakeModel("ab\r\n" + Sjis("日本") + "\r\ncd", 100);
    model.SetTextOffset(3, 4);
    model.ClickAt({0, 25}, 0);
    model.MoveRight();
    model.StartSelection();
    model.MoveLeft();
    model.ExtendSelection();
    model.Draw(lines, {0, 0, 100, 40}, 1);  // lines 1 and 2
    ASSERT_EQ(lines.drawn.size(), 4u);
    EXPECT_EQ(lines.drawn[0].ch, u'日');
    EXPECT_EQ(lines.drawn[0].x, 3);
    EXPECT_EQ(lines.drawn[0].y, 4);
    EXPECT_EQ(lines.drawn[2].ch, u'c');
    EXPECT_EQ(lines.drawn[2].y, 24);
    ASSERT_EQ(lines.inverted.size(), 1u);
    // Left, top, right, bottom: the offset (3, 4) plus one character of 20 by 20.
    EXPECT_EQ(lines.inverted[0], (tessra::Rect{3, 4, 23, 24}));

    RecordingCanvas hidden;
    model.SetShowSelection(false);
    model.Draw(hidden, {0, 0, 100, 40}, 1);
    EXPECT_TRUE(hidden.inverted.empty());
}

}  // namespace
