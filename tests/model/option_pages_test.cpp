/*
 * Checks the values behind the option pages without opening a window. A page's values are loaded
 * from a file or typed as text, read back as numbers, and stored into a file again; combos are
 * stood in for by FakeCombo, which keeps only a list and a selection. The cases mostly concern
 * what happens at the edges: text that is no number, a choice that is not in the list, a size
 * outside its range. The color mode tests work on copies of the modes and check that a file
 * changes only when it is meant to.
 */
#include "base/clock.h"
#include "model/color_mode_kinds.h"
#include "model/color_mode_page.h"
#include "model/item_combo.h"
#include "model/option_values.h"
#include "tests/support/test_document.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace tessra;

// The order combo shows "--" for every number it cannot show, which then stores 0; typed text
// stores the number it begins with.
TEST(TestOrderText, ShowsTheFourOrdersAndDashesForTheRest)
{
    // Holds the number put in, the text it is shown as, and the number read back. 7 is shown as
    // "--" and comes back as 0, so an order outside 1 to 4 is not kept by the page.
    struct Case {
        int stored;
        const char* shown;
        int storedBack;
    };
    for (const Case& c : {Case{1, "1", 1}, Case{4, "4", 4}, Case{7, "--", 0}, Case{0, "--", 0}, Case{-1, "--", 0}}) {
        TestOptionValues page;
        page.SetTestOrder(2, c.stored);
        EXPECT_EQ(page.OrderText(2), c.shown) << c.stored;
        EXPECT_EQ(page.GetTestOrder(2), c.storedBack) << c.stored;
    }
    struct Typed {
        const char* text;
        int order;
    };
    // Blanks in front are skipped and reading stops at the first character that is no digit, so
    // "12abc" gives 12. Typed numbers are not held to the four orders; text without a leading
    // number gives 0.
    for (const Typed& t : {Typed{"3", 3}, Typed{" 2 ", 2}, Typed{"--", 0}, Typed{"x", 0}, Typed{"", 0}, Typed{"12abc", 12}}) {
        TestOptionValues page;
        // OrderText returns a reference to the page's text, so assigning to it does what typing
        // into the control would. GetTestOrder derives its number from that text.
        page.OrderText(0) = t.text;
        EXPECT_EQ(page.GetTestOrder(0), t.order) << t.text;
    }
}

// A size text that equals no choice stores choice 0; a stored choice outside the list shows the first.
TEST(TextSizeChoices, LookUpTheTextByteWise)
{
    TestOptionValues test;
    // The mode is the place of the text in the list of choices. The comparison minds upper and
    // lower case, so "Show" instead of "show" already falls back to 0.
    test.SizeText(1) = "show 2 lines in control";
    EXPECT_EQ(test.GetTextSizeMode(1), 2);
    test.SizeText(1) = "Show 2 lines in control";
    EXPECT_EQ(test.GetTextSizeMode(1), 0);
    test.SetTextSizeMode(3, 4);
    EXPECT_EQ(test.SizeText(3), "defined attribute size");
    // 9 is beyond the list, so the text of choice 0 appears and the 9 itself is no longer visible
    // on the page.
    test.SetTextSizeMode(3, 9);
    EXPECT_EQ(test.SizeText(3), "fit whole text in control");

    LearnOptionValues learn;
    // The local stack has a list of choices of its own, so the same number can stand for another
    // text here than it does for an attribute.
    learn.SetLocalStackTextSize(1);
    EXPECT_EQ(learn.LocalStackText(), "fit to listbox size");
    EXPECT_EQ(learn.GetLocalStackTextSize(), 1);
    learn.LocalStackText() = "show 1 line in control";  // a choice of the attributes, not of the stack
    EXPECT_EQ(learn.GetLocalStackTextSize(), 0);
}

// Both bounds belong to the range: 1 and 100 are taken, 0 and 101 are not. Blanks around the
// number are allowed, but other characters behind it are not, unlike in the order text. A number
// too large for an int gives no value instead of a wrapped one.
TEST(BoundedIntField, TakesOnlyWholeIntegersInTheRange)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    for (const Case& c : {Case{"1", 1}, Case{"100", 100}, Case{" 42 ", 42}, Case{"0", std::nullopt},
                          Case{"101", std::nullopt}, Case{"", std::nullopt}, Case{"-", std::nullopt},
                          Case{"12a", std::nullopt}, Case{"\x8F\x5C", std::nullopt},
                          Case{"99999999999999999999", std::nullopt}}) {
        EXPECT_EQ(ReadBoundedInt(c.text, 1, 100), c.value) << c.text;
    }
    EXPECT_EQ(BoundedIntMessage(1, 100), "Please enter an integer between 1 and 100.");
}

TEST(AttributeFont, TheFaceDecidesWesternOrJapaneseAndASizeFromSixToFortyPoints)
{
    LogFont current;
    current.faceName = "MS Gothic";
    current.charset = kShiftJisCharset;
    LogFont chosen;
    chosen.faceName = "DejaVu Serif";
    chosen.charset = kAnsiCharset;  // the chooser's answer for a face without Japanese
    chosen.weight = kFontWeightBold;
    chosen.italic = 1;
    chosen.underline = 1;
    chosen.strikeOut = 1;
    struct Case {
        int height;
        int points;
    };
    // Points are three quarters of the height: 16 gives 12 and 8 gives exactly 6. 2 would give 1.5
    // and is raised to 6, 200 would give 150 and is lowered to 40, and 53 gives 39.75, which
    // rounds to 40.
    for (const Case& c : {Case{-16, 12}, Case{-2, 6}, Case{-200, 40}, Case{-53, 40}, Case{-8, 6}}) {
        chosen.height = c.height;
        const LogFont font = AttributeFontChoice(chosen, current);
        EXPECT_EQ(LogicalHeightToPoints(font.height), c.points) << c.height;
        // Limiting the size must keep the sign; the heights passed in are negative as well.
        EXPECT_LT(font.height, 0);
        EXPECT_EQ(font.faceName, "DejaVu Serif");
        EXPECT_EQ(font.weight, kFontWeightBold);
        EXPECT_EQ(font.italic, 1);
        // Bold and italic are taken from the chosen font, while underline and strikeout are
        // dropped although the chooser had both set.
        EXPECT_EQ(font.underline, 0);
        EXPECT_EQ(font.strikeOut, 0);
    }

    // The character set: a Western face makes the attribute Western; a Japanese one keeps the
    // attribute's own East Asian set and makes a Western attribute Shift-JIS.
    struct CharsetCase {
        // Kept as int so that a failure message prints the number; an unsigned char would be
        // printed as a character.
        int chosen;
        int current;
        int result;
    };
    for (const CharsetCase& c : {CharsetCase{kAnsiCharset, kShiftJisCharset, kAnsiCharset},
                                 CharsetCase{kAnsiCharset, kAnsiCharset, kAnsiCharset},
                                 CharsetCase{kShiftJisCharset, kShiftJisCharset, kShiftJisCharset},
                                 CharsetCase{kShiftJisCharset, kAnsiCharset, kShiftJisCharset},
                                 CharsetCase{kShiftJisCharset, kGb2312Charset, kGb2312Charset}}) {
        chosen.charset = static_cast<unsigned char>(c.chosen);
        current.charset = static_cast<unsigned char>(c.current);
        EXPECT_EQ(AttributeFontChoice(chosen, current).charset, c.result) << c.chosen << " over " << c.current;
    }
    current.charset = kShiftJisCharset;
    // The face name is set, but the height has not been given yet, and that is enough for the font
    // to count as the default one. With a height the label shows the face.
    EXPECT_EQ(FontLabel(current), "<default font>");
    current.height = -16;
    EXPECT_EQ(FontLabel(current), "MS Gothic");
}

// Loading a file into the pages and storing them, untouched, into another file gives the second
// file every option of the first.
TEST(OptionValues, LoadThenStoreGivesEveryValueBack)
{
    test::TestDocument source;
    CStackFile& from = source.file;
    from.SetAttrNames("\x92\x50\x8C\xEA", "Reading", "", "Comment");  // 単語
    // Only the second font is filled in; the other three stay as constructed and must come back
    // that way too.
    std::array<LogFont, 4> fonts;
    fonts[1].faceName = "MS Mincho";
    fonts[1].height = -20;
    fonts[1].charset = kShiftJisCharset;
    from.SetAttrFonts(fonts);
    from.SetUnknownAction(1);
    // Values differ from index to index and between the test and the learn page, so a mixed-up
    // index or page shows up in the checks. The 0 has to survive the way through the "--" text.
    const int orders[] = {4, 0, 2, 1};
    for (int i = 0; i < 4; ++i) {
        from.SetTestOrder(i, orders[i]);
        from.SetTestAutoSize(i, 4 - i);
        from.SetLearnAutoSize(i, i);
    }
    from.SetLocalStackSize(33);
    from.SetLocalStackFontAutoSize(0);
    from.SetMatchListSize(77);
    from.GetColorModes().SelectColorMode(CColorModeRepeatAdvisor::kId);
    // The color is changed in a mode that is not the selected one, so the check at the end shows
    // that more than the active mode is carried over.
    from.GetColorModes().GetColorMode(CColorModeSuccessRatio::kId)->SetColor(CColorMode::kColOld, 0x123456);

    CColorModeParameter colorModes;
    GeneralOptionValues general;
    TestOptionValues test;
    LearnOptionValues learn;
    int matchListSize = 0;
    // Holds pointers to the variables above, which must therefore outlive both the load and the
    // store.
    const OptionPageValues pages{&colorModes, &general, &test, &learn, &matchListSize};
    LoadOptionValues(from, pages);
    // A fresh document with its own settings; a value that the store left out would show as a
    // difference from the source.
    test::TestDocument target;
    StoreOptionValues(pages, target.file);

    const CStackFile& to = target.file;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(to.GetAttrName(i), from.GetAttrName(i)) << i;
        // Compares the fonts themselves, not the pointers, since each file has its own.
        EXPECT_EQ(*to.GetAttrLogFontPtr(i), *from.GetAttrLogFontPtr(i)) << i;
        EXPECT_EQ(to.GetTestOrder(i), orders[i]) << i;
        EXPECT_EQ(to.GetTestAutoSize(i), 4 - i) << i;
        EXPECT_EQ(to.GetLearnAutoSize(i), i) << i;
    }
    EXPECT_EQ(to.GetUnknownAction(), 1);
    EXPECT_EQ(to.GetLocalStackSize(), 33);
    EXPECT_EQ(to.GetLocalStackFontAutoSize(), 0);
    EXPECT_EQ(to.GetMatchListSize(), 77);
    EXPECT_EQ(to.GetColorModeId(), CColorModeRepeatAdvisor::kId);
    EXPECT_EQ(to.GetColorModes().GetColorMode(CColorModeSuccessRatio::kId)->GetColor(CColorMode::kColOld), 0x123456u);
}

// Stands in for a combo control. A new list clears the selection to -1, which means that nothing
// is chosen. SetSelection takes the index as it comes, while GetItemText throws for an index
// outside the list.
class FakeCombo final : public IItemCombo {
public:
    void SetItems(const std::vector<std::string>& texts) override
    {
        items = texts;
        selection = -1;
    }
    int GetCount() const override { return static_cast<int>(items.size()); }
    std::string GetItemText(int index) const override { return items.at(static_cast<std::size_t>(index)); }
    int GetSelection() const override { return selection; }
    void SetSelection(int index) override { selection = index; }

    std::vector<std::string> items;
    int selection = -1;
};

TEST(ItemCombo, ListsTheItemsInTheirOrderAndFollowsTheChoice)
{
    CColorModeParameter modes;
    FakeCombo combo;
    // Fills in the texts first and the selection after them, because SetItems resets the
    // selection.
    FillCombo(combo, modes.GetSelection());
    EXPECT_EQ(combo.items,
              (std::vector<std::string>{"RepeatAdvisor", "RefreshDate", "SuccessRatio", "FailureCount", "SuccessCount"}));
    EXPECT_EQ(combo.selection, 1);  // RefreshDate, the mode of a new set

    // Index 3 is "FailureCount" in the list above. Setting the field directly plays the user's
    // choice, which reaches the modes only through ReadCombo.
    combo.selection = 3;
    ReadCombo(combo, modes.GetSelection());
    EXPECT_EQ(modes.GetSelectedId(), CColorModeFailureCount::kId);

    combo.selection = -1;  // nothing chosen: nothing changes
    ReadCombo(combo, modes.GetSelection());
    EXPECT_EQ(modes.GetSelectedId(), CColorModeFailureCount::kId);
}

TEST(ItemCombo, AnItemThatIsNotOfferedPutsTheComboBack)
{
    ZefItemParameter<RefreshPresetKinds> presets(true, false);
    // Medium is left out although it is a known preset; the combo below shows it all the same, so
    // that the two lists disagree.
    presets.AddItems({RefreshPresetKinds::kFast, RefreshPresetKinds::kSlow});
    presets.SetValue(RefreshPresetKinds::kSlow);
    FakeCombo combo;
    combo.items = {"Fast", "Medium", "Slow (10 - 70)"};
    combo.selection = 1;
    // "Medium" is known but not offered, so the value stays Slow and the combo is set back to
    // match it, from index 1 to 2.
    ReadCombo(combo, presets);
    EXPECT_EQ(presets.GetValue(), RefreshPresetKinds::kSlow);
    EXPECT_EQ(combo.selection, 2);  // the entry that begins with "Slow"

    combo.items.push_back("Pear");
    combo.selection = 3;
    // "Pear" is the name of no preset at all. That is treated as a programming error and throws,
    // instead of putting the combo back.
    EXPECT_THROW(ReadCombo(combo, presets), std::logic_error);
}

TEST(RefreshPresets, DetectTheFirstPresetWithTheseIntervals)
{
    using Intervals = RefreshPresetKinds::Intervals;
    struct Case {
        Intervals intervals;
        const char* preset;
    };
    // All five intervals have to match in their order. The fourth case differs from Fast only in
    // its first number, 2 instead of 1, and the last one is Fast reversed; both are Custom.
    for (const Case& c : {Case{{1, 3, 5, 10, 20}, "Fast"}, Case{{3, 5, 10, 20, 40}, "Medium"},
                          Case{{10, 20, 35, 50, 70}, "Slow"}, Case{{2, 3, 5, 10, 20}, "Custom"},
                          Case{{20, 10, 5, 3, 1}, "Custom"}}) {
        EXPECT_EQ(RefreshPresetKinds::NameOfId(RefreshPresetKinds::Detect(c.intervals)), c.preset);
    }
    EXPECT_EQ(RefreshPresetKinds::IntervalsOf(RefreshPresetKinds::kSlow), (Intervals{10, 20, 35, 50, 70}));
    // Custom stands for whatever the user entered, so it has no intervals of its own and callers
    // must check the result before using it.
    EXPECT_FALSE(RefreshPresetKinds::IntervalsOf(RefreshPresetKinds::kCustom));
    // The row labels depend on the grouping: ranges of percent for the success ratio, grades for
    // the promotion level.
    EXPECT_EQ(RepetitionRowLabels(CColorModeRepeatAdvisor::kGroupSuccessRatio)[0], "0 - 20%");
    EXPECT_EQ(RepetitionRowLabels(CColorModeRepeatAdvisor::kGroupPromotionLevel)[4], "5 known");
}

TEST(ColorModePage, EnablesTheControlsThatTheSelectedModeUses)
{
    struct Case {
        int mode;
        bool hilUsed;
        bool highlightEnabled;
        bool thresholdEnabled;
        bool advancedEnabled;
    };
    // The threshold needs a highlight that is both enabled and checked. RefreshDate shows this
    // with its two rows: unchecked, the threshold is off; checked, it is on. RepeatAdvisor is
    // checked but offers no highlight, so its threshold stays off.
    for (const Case& c : {Case{CColorModeRepeatAdvisor::kId, true, false, false, true},
                          Case{CColorModeRefreshDate::kId, false, true, false, true},
                          Case{CColorModeRefreshDate::kId, true, true, true, true},
                          Case{CColorModeSuccessRatio::kId, true, true, true, false},
                          Case{CColorModeFailureCount::kId, false, true, false, false}}) {
        CColorModeParameter modes;
        CColorMode& mode = *modes.GetColorMode(c.mode);
        mode.SetHilUsed(c.hilUsed);
        const ColorModePageState state = ColorModePageStateOf(mode);
        // The check mark follows the stored setting even where the control is disabled, so the
        // setting is not lost from view.
        EXPECT_EQ(state.highlightChecked, c.hilUsed) << c.mode;
        EXPECT_EQ(state.highlightEnabled, c.highlightEnabled) << c.mode;
        EXPECT_EQ(state.thresholdEnabled, c.thresholdEnabled) << c.mode;
        EXPECT_EQ(state.advancedEnabled, c.advancedEnabled) << c.mode;
        EXPECT_EQ(state.unit, mode.GetText(CColorMode::kUnit));
    }
}

TEST(ColorModePage, TheThresholdIsTheNumberAtTheStartOfItsText)
{
    CColorModeParameter modes;
    CColorMode& mode = *modes.GetColorMode(CColorModeSuccessRatio::kId);
    mode.SetHilUsed(true);
    mode.SetHiLin(30);
    struct Case {
        const char* text;
        bool taken;
        int line;
    };
    // The rows run on the same mode and build on each other: after "-7%" the line is -7, and the
    // empty text and "abc" are refused and leave it there. Their order matters.
    for (const Case& c : {Case{"45", true, 45}, Case{"-7%", true, -7}, Case{"", false, -7}, Case{"abc", false, -7},
                          Case{" 12 days", true, 12}}) {
        EXPECT_EQ(ApplyThresholdText(mode, c.text), c.taken) << c.text;
        EXPECT_EQ(mode.GetHiLin(), c.line) << c.text;
    }
    // Shows only the number left by the last row; the " days" typed behind it is not kept.
    EXPECT_EQ(ColorModePageStateOf(mode).threshold, "12");
}

// Turning "Mark untested entries" off measures the scale over the RefreshDate ages of the file,
// whichever mode the file shows, and leaves the file's own modes as they were.
TEST(RefreshDateDetails, MarkUntestedMeasuresTheScaleOverTheFilesAges)
{
    constexpr Seconds kNow = 1'700'000'000;
    InstallClock(std::make_shared<FixedClock>(kNow));
    test::TestDocument doc;  // shows the failure counts
    doc.AddLesson("L");
    auto* untested = new CStackEntry();
    // 30 days and 2 failures are far apart, so the range shows which of the two was measured.
    untested->SetRefreshDate(kNow - 30 * kSecondsPerDay);
    untested->SetFailures(2);
    doc.Stack(0, 1)->AddEntry(untested, 1);

    // A mode object outside the file, as a dialog would edit it. The file is passed along only to
    // supply the entries to measure.
    CColorModeRefreshDate copy;
    ASSERT_TRUE(copy.GetIniUsed());
    ToggleMarkUntested(copy, doc.file);
    EXPECT_FALSE(copy.GetIniUsed());
    // Guards the next check: if the age were 2, it could not be told from the failure count.
    ASSERT_GT(untested->GetAgeDays(), 2);
    // With a single entry in the file, the low end of the scale is that entry's age.
    EXPECT_EQ(copy.GetRangeLow(), untested->GetAgeDays());  // the age, not the two failures
    ToggleMarkUntested(copy, doc.file);
    EXPECT_TRUE(copy.GetIniUsed());
    EXPECT_EQ(copy.GetRangeLow(), 1);  // an untested entry sits at 0 while it is marked

    EXPECT_EQ(doc.file.GetColorModeId(), CColorModeFailureCount::kId);
    // The file has its own RefreshDate mode; it still marks untested entries, because both toggles
    // went to the copy.
    EXPECT_TRUE(doc.file.GetColorModes().GetColorMode(CColorModeRefreshDate::kId)->GetIniUsed());
    InstallClock(nullptr);
}

}  // namespace
