// The grid list control's rules without a window: keys and the current column, header clicks and
// the sort state, the sorts, the cell tool ids and the hover tip's texts and fonts.

#include "base/code_page.h"
#include "controls/grid_rows.h"
#include "controls/grid_rules.h"
#include "controls/grid_sort.h"
#include "controls/hover_tip_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessra {
namespace {

// Each row feeds one state and one key to OnGridKey and compares all five result fields, so a key
// that must leave something alone is checked as strictly as one that acts. Column -1 is a legal
// position left of the first column: Left reaches it from 0, Return starts no edit there, and
// Shift+Right leads from it to 0.
TEST(GridRules, KeysMoveTheCurrentColumnAndStartEdits)
{
    // The rows are filled in by position, mostly with bare bools. Reordering the members of
    // GridKeyState or GridKeyResult would still compile but silently change what every row means.
    struct Case {
        const char* what;
        GridKeyState state;
        GridKey key;
        bool shift;
        GridKeyResult expected;
    };
    // state: current column, columns, focused row, Tab moves column, forward keys.
    // result: current column, swallow, begin edit, show column, forward.
    const Case cases[] = {
        {"Left from 0 gives -1", {0, 4, true, false, false}, GridKey::Left, false, {-1, true, false, true, false}},
        {"Left from -1 stays", {-1, 4, true, false, false}, GridKey::Left, false, {-1, true, false, false, false}},
        {"Right moves on", {1, 4, true, false, false}, GridKey::Right, false, {2, true, false, true, false}},
        {"Right at the last column stays", {3, 4, true, false, false}, GridKey::Right, false, {3, true, false, true, false}},
        {"Shift+Right moves back", {2, 4, true, false, false}, GridKey::Right, true, {1, true, false, true, false}},
        {"Shift+Right stops at 0", {0, 4, true, false, false}, GridKey::Right, true, {0, true, false, true, false}},
        {"Shift+Right from -1 stops at 0", {-1, 4, true, false, false}, GridKey::Right, true, {0, true, false, true, false}},
        {"Tab moves when asked to", {1, 4, true, true, false}, GridKey::Tab, false, {2, true, false, true, false}},
        {"Tab otherwise goes on", {1, 4, true, false, false}, GridKey::Tab, false, {1, false, false, false, false}},
        {"Return edits", {2, 4, true, false, false}, GridKey::Return, false, {2, true, true, false, false}},
        {"Return with -1 starts no edit, still swallowed", {-1, 4, true, false, false}, GridKey::Return, false,
         {-1, true, false, false, false}},
        {"Return without a focused row", {2, 4, false, false, false}, GridKey::Return, false, {2, true, false, false, false}},
        {"F2 edits and goes on", {2, 4, true, false, false}, GridKey::F2, false, {2, false, true, false, false}},
        {"Down goes on", {2, 4, true, false, true}, GridKey::Down, false, {2, false, false, false, false}},
        {"other keys forwarded when asked", {2, 4, true, false, true}, GridKey::Other, false, {2, false, false, false, true}},
        {"other keys stay otherwise", {2, 4, true, false, false}, GridKey::Other, false, {2, false, false, false, false}},
    };
    for (const Case& c : cases) {
        const GridKeyResult r = OnGridKey(c.state, c.key, c.shift);
        EXPECT_EQ(r.currentColumn, c.expected.currentColumn) << c.what;
        EXPECT_EQ(r.swallow, c.expected.swallow) << c.what;
        EXPECT_EQ(r.beginEdit, c.expected.beginEdit) << c.what;
        EXPECT_EQ(r.showColumn, c.expected.showColumn) << c.what;
        EXPECT_EQ(r.forward, c.expected.forward) << c.what;
    }
}

TEST(GridRules, HeaderClicksCycleTheSortImages)
{
    // No column is sorted yet, so the first click on column 1 counts as a click on another column
    // and begins the cycle.
    int column = -1;
    int state = 0;
    std::vector<int> images;
    for (int click = 0; click < 5; ++click) {
        // The call needs the column sorted before this click, so column is set only afterwards.
        // Setting it first would make the first click advance the cycle instead of starting it.
        state = NextSortState(column, state, 1);
        column = 1;
        images.push_back(SortImage(state));
    }
    EXPECT_EQ(images, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(NextSortState(1, 2, 3), 0) << "another column starts ascending";
    EXPECT_FALSE(IsSortDescending(2));
    EXPECT_TRUE(IsSortByLength(3));
}

TEST(GridRules, CellToolIds)
{
    EXPECT_EQ(CellToolId(3, 2), 3075);
    EXPECT_EQ(ToolIdRow(3075), 3);
    EXPECT_EQ(ToolIdColumn(3075), 2);
    // At 3075 for row 3 an id grows by about a thousand a row, so row 3'000'000 needs roughly
    // three thousand million, beyond the 2147483647 of a signed 32-bit number.
    EXPECT_EQ(ToolIdRow(CellToolId(3'000'000, 6)), 3'000'000) << "large row numbers do not overflow";
}

// Sorts texts through grid items and returns them in their new order. State 0 is by text
// ascending, 1 descending, 2 by length ascending, 3 by length descending.
std::vector<std::string> Sorted(const std::vector<std::string>& texts, int state, int codePage = kCodePageShiftJis)
{
    std::vector<CGridSortItem> items;
    for (std::size_t i = 0; i < texts.size(); ++i) items.emplace_back(i, texts[i]);
    SortByText(items, state, codePage);
    std::vector<std::string> out;
    // The text is fetched through the item's row, so the result also proves that each row number
    // travelled with its text.
    for (const CGridSortItem& item : items) out.push_back(texts[item.row]);
    return out;
}

TEST(GridSort, TextSortsIgnoreCaseOfLettersOnly)
{
    const std::vector<std::string> texts{"beta", "Alpha", "alpha", "Gamma", "_x"};
    // '_' is 0x5F, between 'Z' (0x5A) and 'a' (0x61). Folding to upper case would put "_x" last
    // instead of first.
    EXPECT_EQ(Sorted(texts, 0), (std::vector<std::string>{"_x", "Alpha", "alpha", "beta", "Gamma"}))
        << "equal texts keep their order; letters fold to lower case, so '_' comes first";
    // "Alpha" still precedes "alpha" here, so the descending order can't be made by reversing the
    // ascending result; equal texts keep their row order both ways.
    EXPECT_EQ(Sorted(texts, 1), (std::vector<std::string>{"Gamma", "beta", "Alpha", "alpha", "_x"}));

    // 0x83 0x41 (katakana a) and 0x83 0x61 (katakana te) differ only in a trail byte that would fold.
    const std::string katakanaA = "\x83\x41";
    // 0x61 and 0x41 are 'a' and 'A' in ASCII. A fold that went byte by byte would call the two
    // katakana equal.
    const std::string katakanaTe = "\x83\x61";
    EXPECT_LT(CompareTextNoCase(katakanaA, katakanaTe, kCodePageShiftJis), 0);
    // The literals are split because 'A' and 'a' are hex digits: written together, they would be
    // read as part of the \x83 escape.
    EXPECT_EQ(CompareTextNoCase("\x83" "A", "\x83" "a", kCodePageWestern), 0) << "no lead bytes in 1252";
    EXPECT_NE(CompareTextNoCase(katakanaA, katakanaTe, kCodePageShiftJis), 0);
}

TEST(GridSort, LengthSortsByTextFirst)
{
    const std::vector<std::string> texts{"ccc", "b", "aa", "a", "bb"};
    // "b" stands before "a" in the input but after it in the result, so texts of one length are
    // ordered by text and not by row.
    EXPECT_EQ(Sorted(texts, 2), (std::vector<std::string>{"a", "b", "aa", "bb", "ccc"}));
    // Both keys turn round in state 3: the longest come first, and within a length "bb" precedes
    // "aa".
    EXPECT_EQ(Sorted(texts, 3), (std::vector<std::string>{"ccc", "bb", "aa", "b", "a"}));
}

TEST(GridSort, FrequencyPutsTheMostFrequentTextFirst)
{
    const std::vector<std::string> texts{"a", "b", "c", "b", "c", "c"};
    std::vector<CGridSortItem> items;
    for (std::size_t i = 0; i < texts.size(); ++i) items.emplace_back(i, texts[i]);
    SortByFrequency(items);
    std::vector<std::size_t> rows;
    for (const CGridSortItem& item : items) rows.push_back(item.row);
    // "c" occurs three times (rows 2, 4, 5), "b" twice (rows 1, 3) and "a" once (row 0). Rows with
    // the same text stay together in ascending order.
    EXPECT_EQ(rows, (std::vector<std::size_t>{2, 4, 5, 1, 3, 0}));
    EXPECT_EQ(items.front().value, 3);
}

TEST(HoverTipText, FieldTexts)
{
    struct Case {
        int index;
        const char* text;
        bool japanese;
        const char* expected;
    };
    // Field 2 becomes a list with " - " marks only when a semicolon splits it, and the blanks
    // after the semicolon are dropped. Field 3 turns the separator into a comma and a line break,
    // field 1 is indented by two blanks only when Japanese, and field 0 passes unchanged.
    const Case cases[] = {
        {2, "house;home", false, " - house\r\n - home"},
        {2, "house", false, "house"},
        {2, "a; b;  c", false, " - a\r\n - b\r\n - c"},
        {3, "a; b", false, "a,\r\nb"},
        {3, "note", false, "note"},
        {1, "\x82\xa0", true, "  \x82\xa0"},
        {1, "reading", false, "reading"},
        {0, "\x89\xc6", true, "\x89\xc6"},
        {0, "", true, ""},
        {2, "", false, ""},
        {3, "", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HoverTipFieldText(c.index, c.text, c.japanese), c.expected) << c.index << " " << c.text;
    }
}

TEST(HoverTipText, EntryBoldAndLargerCommentSmaller)
{
    LogFont column;
    column.height = -15;
    column.weight = kFontWeightNormal;
    // Heights are negative as in a Windows LOGFONT, where the sign selects character height.
    // Larger therefore means further below zero: -15 grows to -22 for field 0 and shrinks to -12
    // for field 3.
    EXPECT_EQ(HoverTipFieldFont(0, column).height, -22);
    EXPECT_EQ(HoverTipFieldFont(0, column).weight, kFontWeightBold);
    EXPECT_EQ(HoverTipFieldFont(3, column).height, -12);
    EXPECT_EQ(HoverTipFieldFont(3, column).weight, kFontWeightNormal);
    EXPECT_EQ(HoverTipFieldFont(1, column), column);
    EXPECT_EQ(HoverTipFieldFont(2, column), column);
}

}  // namespace
}  // namespace tessra

namespace tessra {
namespace {

TEST(GridRows, CellsPackedInOneBlock)
{
    GridCells cells({"\x89\xc6", "", "house;home"});
    EXPECT_EQ(cells.GetCount(), 3);
    EXPECT_EQ(cells.Get(0), "\x89\xc6");
    EXPECT_EQ(cells.Get(1), "");
    EXPECT_EQ(cells.Get(2), "house;home");
    EXPECT_EQ(cells.Get(3), "") << "beyond the last cell";
    EXPECT_EQ(cells.Get(-1), "");
    // The cells share one block, so putting seven characters into an empty cell in the middle must
    // shift what follows; the check of cell 2 below would catch a neighbour overwritten or lost.
    cells.Set(1, "reading");
    // Setting a cell past the end extends the row: with three cells, index 4 makes the count 5.
    cells.Set(4, "new");
    EXPECT_EQ(cells.GetCount(), 5);
    EXPECT_EQ(cells.Get(1), "reading");
    EXPECT_EQ(cells.Get(2), "house;home");
    EXPECT_EQ(cells.Get(4), "new");
    EXPECT_TRUE(GridCells().IsEmpty());
    EXPECT_EQ(GridCells().Get(0), "");
    // The bound is 24 bytes with 8-byte pointers. A member added to GridRow that pushes it beyond
    // this fails here.
    EXPECT_LE(sizeof(GridRow), 3 * sizeof(void*)) << "a row is its item data, one pointer and a little";
}

}  // namespace
}  // namespace tessra
