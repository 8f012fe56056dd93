/*
 * Pins down the rules behind the word list's commands by calling them as plain functions: which
 * commands are enabled or checked for a ListCreatorState, which keys choose a filter, and when
 * clipboard text counts as new. Enabling and filter keys are tables walked by a loop, so another
 * rule is usually another row. The clipboard test is instead one sequence on a single
 * CAutoPasteWatch: each call depends on what earlier calls left in it, so its lines can't be
 * reordered.
 */
#include "dictionary/list_creator_commands.h"

#include "dictionary/dictionary_filter.h"
#include "tests/dictionary/dictionary_test_support.h"

#include <gtest/gtest.h>

namespace {

using tessra::test::Sjis;

TEST(ListCreatorCommandsTest, EnablingRules)
{
    ListCreatorState none;
    ListCreatorState row;
    row.selectedRows = 1;
    row.selectedCellText = Sjis("大学生");
    row.inputText = row.selectedCellText;
    row.selectedEntryTexts = row.selectedCellText;
    // Differs from row in selectedEntryTexts alone, two kanji instead of three, so kAnalyze
    // turning false for it must come from that field. kKanjiInfo stays enabled.
    ListCreatorState twoKanji = row;
    twoKanji.selectedEntryTexts = Sjis("大学");
    ListCreatorState latinFont = row;
    latinFont.sjisFont = false;
    ListCreatorState kana = none;
    kana.kanaFocus = true;

    struct Case {
        unsigned command;
        // A reference, not a copy: changing one of the states above before the loop has run would
        // change its rows too.
        const ListCreatorState& state;
        bool enabled;
    };
    const Case cases[] = {
        {listcmd::kQuery, none, false},          {listcmd::kQuery, row, true},
        {listcmd::kAnalyze, row, true},          {listcmd::kAnalyze, twoKanji, false},
        {listcmd::kAnalyze, latinFont, false},   {listcmd::kKanjiInfo, twoKanji, true},
        {listcmd::kKanjiInfo, latinFont, false}, {listcmd::kAddToTextpad, none, false},
        {listcmd::kAddToTextpad, row, true},     {listcmd::kAddToStack, none, false},
        {listcmd::kAddToStack, row, true},       {listcmd::kPrintList, none, false},
        {listcmd::kPrintFlashcards, row, true},  {listcmd::kCopyMenu, none, false},
        {listcmd::kHiraganaMode, none, false},   {listcmd::kRomajiMode, kana, true},
        {listcmd::kSelectKanji, none, true},     {listcmd::kAutoPaste, none, true},
        {listcmd::kAddCellToTextpad, none, true}, {4242, row, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsListCreatorCommandEnabled(c.command, c.state), c.enabled) << c.command;

    ListCreatorState state;
    state.allColumns = false;
    state.romajiMode = true;
    state.showNotCommon = false;
    EXPECT_TRUE(IsListCreatorCommandChecked(listcmd::kShowOnlyKanji, state));
    EXPECT_FALSE(IsListCreatorCommandChecked(listcmd::kShowAllAttributes, state));
    EXPECT_TRUE(IsListCreatorCommandChecked(listcmd::kHiraganaMode, state));
    EXPECT_FALSE(IsListCreatorCommandChecked(listcmd::kRomajiMode, state));
    EXPECT_TRUE(IsListCreatorCommandChecked(listcmd::kShowCommon, state));
    EXPECT_FALSE(IsListCreatorCommandChecked(listcmd::kShowNotCommon, state));

    // One entry gets the singular text; 2 below is the smallest count that needs the plural.
    EXPECT_EQ(AddToTextpadMenuText(1), "Add whole entry to Textpad");
    EXPECT_EQ(AddToTextpadMenuText(3), "Add all selected entries to Textpad");
    EXPECT_EQ(CopyEntriesMenuText(2), "Copy selected entries to clipboard");
}

TEST(ListCreatorCommandsTest, FilterKeys)
{
    using Options = DictionaryFilterOptions;
    struct Case {
        int key;
        bool filters;
        int mode, position;
    };
    // A digit becomes its own position, '3' giving 3, while '0' and '7' are refused. In refused
    // rows the mode and position are fillers that the loop skips.
    const Case cases[] = {
        {'3', true, Options::kMatchAt, 3},     {'6', true, Options::kMatchAt, 6},
        {'7', false, 0, 0},                    {'0', false, 0, 0},
        {'E', true, Options::kExactMatch, 0},  {'H', true, Options::kMatchHead, 0},
        {'T', true, Options::kMatchTail, 0},   {'N', true, Options::kNoRestriction, 0},
        {'C', false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<FilterKey> key = FilterKeyOf(c.key);
        ASSERT_EQ(key.has_value(), c.filters) << char(c.key);
        // A refused key holds no value, so reading it below would be undefined.
        if (!key) continue;
        EXPECT_EQ(key->matchMode, c.mode) << char(c.key);
        EXPECT_EQ(key->matchPosition, c.position) << char(c.key);
    }
    // The accepted call; each refusal below changes exactly one of its arguments.
    EXPECT_TRUE(CtrlKeyActs(true, false, false, true));
    EXPECT_FALSE(CtrlKeyActs(true, true, false, true));   // with Alt
    EXPECT_FALSE(CtrlKeyActs(true, false, true, true));   // auto-repeat
    EXPECT_FALSE(CtrlKeyActs(true, false, false, false)); // to the window itself
    EXPECT_FALSE(CtrlKeyActs(false, false, false, true));
}

TEST(ListCreatorCommandsTest, AutoPasteAnalysesEachNewClipboardTextOnce)
{
    CAutoPasteWatch watch;
    EXPECT_TRUE(watch.ShouldRead(0));  // the first look reads
    EXPECT_TRUE(watch.TakeText(0, Sjis("食べた")));
    EXPECT_FALSE(watch.ShouldRead(0));  // no change, no read
    EXPECT_TRUE(watch.ShouldRead(1));
    // A new number makes the text worth reading, but equal text is still turned down.
    EXPECT_FALSE(watch.TakeText(1, Sjis("食べた")));  // the same text copied again
    EXPECT_TRUE(watch.TakeText(2, Sjis("飲んだ")));
    EXPECT_FALSE(watch.TakeText(3, ""));
    // Off and on: the clipboard's text is analysed again at once.
    watch.Forget();
    // Both the number 3 and 飲んだ were passed in before Forget, yet neither may count as already
    // seen.
    EXPECT_TRUE(watch.ShouldRead(3));
    EXPECT_TRUE(watch.TakeText(3, Sjis("飲んだ")));
}

}  // namespace
