/*
 * Checks the single color modes: how an entry's test data becomes a value, a sort value, a
 * position on the scale and finally a color, and how a mode describes, writes and reads itself.
 * The fixture pins the clock to kNow and offers stacks of fixed levels, so ages and grades are
 * exact in every run. Entry builds the test data from those two, and a mode then needs a range,
 * set by one of the AdaptRange calls, before its fractions and colors are meaningful. The block
 * tests cover both directions, including streams with foreign formatting and broken input.
 */
#include "model/color_mode.h"

#include "base/clock.h"
#include "model/color_modes.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr tessra::Seconds kNow = 1710327600;  // 2024-03-13 12:00 CET

class ColorModeTest : public testing::Test {
protected:
    ColorModeTest()
    {
        // Entry computes refresh dates back from kNow, so the clock that ages are measured against
        // must show the same moment; otherwise every expected age would drift with the day of the
        // run.
        tessra::InstallClock(std::make_shared<tessra::FixedClock>(kNow));
        m_level1.SetLevel(1);
        m_level2.SetLevel(2);
        m_level3.SetLevel(3);
        m_level5.SetLevel(5);
    }
    // Takes the fixed clock out again, so that tests outside this fixture do not inherit kNow.
    ~ColorModeTest() override { tessra::InstallClock(nullptr); }

    // An entry of the stack (null: in no stack), refreshed the given days ago (negative: never).
    static CStackEntry Entry(CLevelStack* stack, int ageDays, int successes, int failures)
    {
        // A negative age leaves the refresh date as constructed, which stands for an entry that
        // was never refreshed. The entry refers to the stack it is given, whose level
        // RepeatAdvisor uses as the grade, so the stack has to outlive it.
        CStackEntry entry(stack);
        if (ageDays >= 0)
            entry.SetRefreshDate(kNow - ageDays * tessra::kSecondsPerDay);
        entry.SetSuccesses(successes);
        entry.SetFailures(failures);
        return entry;
    }

    static std::string Block(const CColorMode& mode)
    {
        std::ostringstream out;
        mode.Write(out);
        return out.str();
    }

    CLevelStack m_level1;
    CLevelStack m_level2;
    CLevelStack m_level3;
    CLevelStack m_level5;
    tessra::test::ScopedFakePrompter m_prompter;
};

// What one mode must return for one entry. The two sort values differ in purpose: the first orders
// a list and puts entries without test data on top, the second is the number that is placed on the
// color scale.
struct Sample {
    int value;
    int orderValue;  // GetSortValue (entry, 1)
    int scaleValue;  // GetSortValue (entry, 0)
    bool initialized;
};

TEST_F(ColorModeTest, ValuesAndSortValuesOfTheFiveModes)
{
    // Never tested; 75 % success at grade 3; 33 % success at grade 5; only failures, refreshed today.
    const std::vector<CStackEntry> entries = {
        Entry(&m_level1, -1, 0, 0),
        Entry(&m_level3, 4, 3, 1),
        Entry(&m_level5, 6, 1, 2),
        Entry(&m_level2, 0, 0, 2),
    };
    struct ModeCase {
        std::shared_ptr<CColorMode> mode;
        std::vector<Sample> samples;
    };
    // Entry 2 (level 5, 6 days, 1 success, 2 failures) shows the rules: the ratio mode's value is
    // the failure share, 67, and its scale value the success share, 33; the advisor takes 6 days
    // minus the 20-day interval, -14, and turns the sign for the scale. Entry 3 has failures but
    // no success, which leaves it uninitialized for RefreshDate and RepeatAdvisor but not for the
    // others. An uninitialized entry gets 1000 added when ordering, so the advisor's -3 becomes
    // 997.
    const ModeCase cases[] = {
        {std::make_shared<CColorModeRefreshDate>(), {{0, 1000, 0, false}, {4, 4, 4, true}, {6, 6, 6, true}, {0, 1000, 0, false}}},
        {std::make_shared<CColorModeSuccessRatio>(), {{0, 1000, 0, false}, {25, 25, 75, true}, {67, 67, 33, true}, {100, 100, 0, true}}},
        {std::make_shared<CColorModeFailureCount>(), {{0, 1000, 0, false}, {1, 1, 1, true}, {2, 2, 2, true}, {2, 2, 2, true}}},
        {std::make_shared<CColorModeRepeatAdvisor>(), {{-1, 999, 0, false}, {-1, -1, 1, true}, {-14, -14, 14, true}, {-3, 997, 0, false}}},
        {std::make_shared<CColorModeSuccessCount>(), {{0, 1000, 0, false}, {-3, -3, 3, true}, {-1, -1, 1, true}, {0, 0, 0, true}}},
    };
    for (const ModeCase& c : cases) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Sample& s = c.samples[i];
            SCOPED_TRACE(testing::Message() << "mode " << c.mode->GetId() << ", entry " << i);
            EXPECT_EQ(c.mode->GetValue(entries[i]), s.value);
            EXPECT_EQ(c.mode->GetSortValue(entries[i], 1), s.orderValue);
            EXPECT_EQ(c.mode->GetSortValue(entries[i], 0), s.scaleValue);
            EXPECT_EQ(c.mode->IsInitialized(entries[i]), s.initialized);
            // The plain inverse holds because IniUsed is on by default in all five modes.
            EXPECT_EQ(c.mode->IsUninitializedShown(entries[i]), !s.initialized);
        }
    }
}

TEST_F(ColorModeTest, EntriesWithoutTestDataOrderFirstOnlyWhileIniUsed)
{
    CColorModeRefreshDate mode;
    std::vector<CStackEntry> entries = {
        Entry(&m_level1, 4, 1, 0), Entry(&m_level1, -1, 0, 0), Entry(&m_level1, 9, 2, 1), Entry(&m_level1, 30, 0, 3)};
    // Sorts the shared vector in place, largest sort value first, so each call starts from the
    // order that the previous one left.
    const auto orderedAges = [&] {
        std::stable_sort(entries.begin(), entries.end(), [&](const CStackEntry& a, const CStackEntry& b) {
            return mode.GetSortValue(a, 1) > mode.GetSortValue(b, 1);
        });
        std::vector<int> ages;
        for (const CStackEntry& entry : entries)
            ages.push_back(entry.GetAgeDays());
        return ages;
    };
    // Untested (no success) entries rank 1000 above their age.
    EXPECT_EQ(orderedAges(), (std::vector<int>{30, 0, 9, 4}));

    // Without the 1000 bonus the plain ages decide, so the never refreshed entry with age 0 drops
    // from second place to last. That makes it entries[3] in the check below.
    mode.SetIniUsed(false);
    EXPECT_EQ(orderedAges(), (std::vector<int>{30, 9, 4, 0}));
    EXPECT_FALSE(mode.HasSpecialColor(entries[3]));
}

TEST_F(ColorModeTest, ScaleEndsGiveExactColoursAndHalfWayBlends)
{
    CColorModeRefreshDate mode;
    // Gives the range 6 to 0, so age 6 lies at fraction 0 and age 0 at fraction 1.
    mode.AdaptRangeToMaximum(6);
    EXPECT_EQ(mode.GetEntryColor(Entry(&m_level1, 0, 1, 0)), 0xB0EAC1u);  // refreshed today: "ColNew"
    EXPECT_EQ(mode.GetEntryColor(Entry(&m_level1, 6, 1, 0)), 0x000000u);  // the oldest: "ColOld"

    mode.SetColor(CColorMode::kColOld, 0x000000);
    mode.SetColor(CColorMode::kColNew, 0xC8C8C8);
    // Age 3 of 6 is fraction 0.5, and half of 0xC8 (200) is 100, or 0x64, in each channel.
    EXPECT_EQ(mode.GetEntryColor(Entry(&m_level1, 3, 1, 0)), 0x646464u);

    CColorModeSuccessRatio ratio;
    ratio.AdaptRange(CStackFile());
    // Four successes and no failure is 100 % success, the "ColNew" end; the reverse below gives
    // the "ColOld" end.
    EXPECT_EQ(ratio.GetEntryColor(Entry(&m_level1, 0, 4, 0)), 0xD2FFFFu);
    EXPECT_EQ(ratio.GetEntryColor(Entry(&m_level1, 0, 0, 4)), 0x070C5Au);
}

TEST(BlendColorTest, ClampsEveryChannelAtBothEnds)
{
    const COLORREF grey = 0x404040;
    const COLORREF white = 0xFFFFFF;
    // A COLORREF keeps red in its lowest byte and blue in the third, hence 0x0000FF for red.
    const COLORREF red = 0x0000FF;
    const COLORREF blue = 0xFF0000;
    EXPECT_EQ(BlendColor(&grey, &white, 0.0), grey);
    EXPECT_EQ(BlendColor(&grey, &white, 1.0), white);
    EXPECT_EQ(BlendColor(&grey, &white, -1.0), 0x000000u);  // 64 - 191 is below 0
    EXPECT_EQ(BlendColor(&grey, &white, 2.0), 0xFFFFFFu);   // 64 + 382 is above 255
    EXPECT_EQ(BlendColor(&red, &blue, 0.5), 0x7F007Fu);    // 127.5 truncates, channels apart
    // NaN passes ordinary less-than and greater-than clamps because such comparisons are false, so
    // it needs its own outcome: the first color.
    EXPECT_EQ(BlendColor(&red, &blue, std::numeric_limits<double>::quiet_NaN()), red);
}

TEST_F(ColorModeTest, AdaptRangeKeepsAScaleOfAtLeastOneAndFractionsStayFinite)
{
    CColorModeRefreshDate descending;
    CColorModeSuccessCount ascending;
    // Never adapted: the range is (0, 0), a scale without width that counts as width 1.
    EXPECT_EQ(descending.GetFraction(0), 1.0);
    EXPECT_EQ(ascending.GetFraction(0), 0.0);
    // GetFraction does not clamp: 3 on a scale of width 1 is 3.0. Keeping the channels in bounds
    // is left to the blending.
    EXPECT_EQ(ascending.GetFraction(3), 3.0);

    // With no entries the largest value is 0, yet the scale keeps a width of 1, which avoids a
    // division by zero.
    descending.AdaptRange(CStackFile());  // a file without entries
    ascending.AdaptRange(CStackFile());
    EXPECT_EQ(descending.GetRangeLow(), 1);
    EXPECT_EQ(descending.GetRangeHigh(), 0);
    EXPECT_EQ(ascending.GetRangeLow(), 0);
    EXPECT_EQ(ascending.GetRangeHigh(), 1);

    ascending.AdaptRangeToMaximum(8);
    EXPECT_EQ(ascending.GetFraction(2), 0.25);
    descending.AdaptRangeToMaximum(8);
    // The fraction is the distance from the low end divided by the signed width: (2 - 8) / (0 - 8)
    // = 0.75 here, and 2 / 8 = 0.25 for the ascending mode above.
    EXPECT_EQ(descending.GetFraction(2), 0.75);

    CColorModeSuccessRatio ratio;
    // A percentage scale does not depend on the file, so the odd range set here must give way to 0
    // to 100.
    ratio.SetRange(3, 7);
    ratio.AdaptRange(CStackFile());
    EXPECT_EQ(ratio.GetRangeLow(), 0);
    EXPECT_EQ(ratio.GetRangeHigh(), 100);
}

TEST_F(ColorModeTest, HighlightLineOfTheRefreshDate)
{
    CColorModeRefreshDate mode;
    mode.AdaptRangeToMaximum(30);
    mode.SetHilUsed(true);
    mode.SetHiLin(10);
    // With highlighting on, the scale starts at the line (10) instead of the range's low end (30),
    // since older entries take the highlight color and need no room on it.
    EXPECT_EQ(mode.GetScaleStart(), 10);
    EXPECT_EQ(mode.GetOldestAge(), 10);
    // The line itself still belongs to the scale; highlighting begins one day beyond it.
    EXPECT_FALSE(mode.IsHighlighted(Entry(&m_level1, 10, 1, 0)));
    EXPECT_TRUE(mode.IsHighlighted(Entry(&m_level1, 11, 1, 0)));
    EXPECT_TRUE(mode.HasSpecialColor(Entry(&m_level1, 11, 1, 0)));
    EXPECT_EQ(mode.GetFraction(10), 0.0);
    EXPECT_EQ(mode.GetFraction(0), 1.0);
}

TEST_F(ColorModeTest, RepeatAdvisorGroupsIntervalsAndHighlight)
{
    CColorModeRepeatAdvisor mode;
    EXPECT_TRUE(mode.GetHilUsed());
    EXPECT_EQ(mode.GetValue(Entry(&m_level3, 4, 1, 0)), -1);
    EXPECT_FALSE(mode.IsHighlighted(Entry(&m_level3, 4, 1, 0)));
    EXPECT_EQ(mode.GetValue(Entry(&m_level3, 6, 1, 0)), 1);
    EXPECT_TRUE(mode.IsHighlighted(Entry(&m_level3, 6, 1, 0)));
    EXPECT_EQ(mode.GetValue(Entry(nullptr, 6, 1, 0)), 5);  // in no stack: the first interval

    // A grade outside 1 to 5 takes the nearest grade's interval.
    CLevelStack level0;
    CLevelStack level9;
    level9.SetLevel(9);
    EXPECT_EQ(mode.GetValue(Entry(&level0, 6, 1, 0)), 5);
    EXPECT_EQ(mode.GetValue(Entry(&level9, 26, 1, 0)), 6);

    // In this group the success ratio picks the interval and the level no longer matters: a level
    // 1 entry with 80 % success gets the longest one, 20 days.
    mode.SetGroupMode(CColorModeRepeatAdvisor::kGroupSuccessRatio);
    EXPECT_EQ(mode.GetValue(Entry(&m_level1, 30, 4, 1)), 10);  // 80 %: 20 days
    EXPECT_EQ(mode.GetValue(Entry(&m_level1, 30, 79, 21)), 20);  // 79 %: 10 days
    EXPECT_EQ(mode.GetValue(Entry(&m_level1, 30, 1, 5)), 29);  // 17 %: 1 day
    EXPECT_EQ(mode.GetValue(Entry(&m_level5, 30, 0, 0)), 10);  // never tested: 100 % success

    mode.SetGroupMode(7);
    EXPECT_EQ(mode.GetValue(Entry(&m_level5, 30, 1, 0)), 29);  // unknown group: the first interval

    // Without highlighting an overdue entry lies below the dark end: it takes "ColOld", never a
    // wrapped channel.
    mode.SetGroupMode(CColorModeRepeatAdvisor::kGroupPromotionLevel);
    mode.SetHilUsed(false);
    mode.AdaptRangeToMaximum(4);
    // One day overdue is -1 on the scale, and -1 / 4 is -0.25. Highlighting had to be switched off
    // above, as the highlight color would otherwise hide how the blend treats a negative fraction.
    EXPECT_EQ(mode.GetFraction(mode.GetSortValue(Entry(&m_level3, 6, 1, 0), 0)), -0.25);
    EXPECT_EQ(mode.GetEntryColor(Entry(&m_level3, 6, 1, 0)), 0x000000u);
}

TEST_F(ColorModeTest, TooltipsAlongTheScale)
{
    CColorModeRefreshDate refresh;
    refresh.AdaptRangeToMaximum(8);
    CColorModeSuccessRatio ratio;
    ratio.AdaptRange(CStackFile());
    CColorModeFailureCount failures;
    failures.AdaptRangeToMaximum(4);
    CColorModeRepeatAdvisor advisor;
    advisor.AdaptRangeToMaximum(4);
    CColorModeSuccessCount successes;
    successes.AdaptRangeToMaximum(4);

    struct Case {
        // Holds a reference, so the modes declared above must outlive the table.
        const CColorMode& mode;
        double position;
        const char* text;
    };
    // A position is turned back into a value over the mode's range: 0.875 on 8 to 0 is 1 day, and
    // 0.75 on 4 to 0 is 1 failure, while 0.25 on the ascending 0 to 4 is 1 success.
    const Case cases[] = {
        {refresh, 1.0, "refreshed today"},
        {refresh, 0.875, "refreshed 1 days ago"},
        {refresh, 0.0, "refreshed 8 days ago"},
        {ratio, 1.0, "100% success"},
        {ratio, 1.0 / 3, "33.3% success"},
        {ratio, 0.0, "0% success"},
        {failures, 0.75, "1 failure"},
        {failures, 0.5, "2 failures"},
        {failures, 1.0, "0 failures"},
        {advisor, 0.25, "1 day reserve"},
        {advisor, 1.0, "4 days reserve"},
        {successes, 0.25, "1 success"},
        {successes, 0.5, "2 successes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.mode.GetTooltip(c.position), c.text) << c.mode.GetId() << " at " << c.position;

    refresh.SetRelativeDisplay(false);
    // Position 0.5 on 8 to 0 is 4 days, counted back from the fixed March 13.
    EXPECT_EQ(refresh.GetTooltip(0.5), "refreshed Mar 09, 24");
    EXPECT_EQ(refresh.GetTooltip(1.0), "refreshed Mar 13, 24");
}

TEST_F(ColorModeTest, TextsAndDetails)
{
    CColorModeRefreshDate refresh;
    EXPECT_EQ(refresh.GetText(CColorMode::kLegend), "The darker the color, the older the word.");
    EXPECT_EQ(refresh.GetText(CColorMode::kUnit), "Days");
    EXPECT_EQ(refresh.GetText(CColorMode::kDetails), "Relative Date Display");
    refresh.SetRelativeDisplay(false).SetIniUsed(false);
    EXPECT_EQ(refresh.GetText(CColorMode::kDetails), "Absolute Date Display, not showing uninitialized entries");
    // An unknown text index gives an empty string, unlike an unknown group, which throws further
    // down.
    EXPECT_EQ(refresh.GetText(9), "");

    EXPECT_EQ(CColorModeFailureCount().GetText(CColorMode::kDetails), "<no further details>");

    CColorModeRepeatAdvisor advisor;
    EXPECT_EQ(advisor.GetDetails(), "Promotion Level (1, 3, 5, 10, 20 days reserves)");
    advisor.SetIntervals({2, 4, 6, 8, 16});
    advisor.SetGroupMode(CColorModeRepeatAdvisor::kGroupSuccessRatio);
    EXPECT_EQ(advisor.GetDetails(), "SuccessRatio (2, 4, 6, 8, 16 days reserves)");

    // The setter accepts any number. The error appears when the details look up the group's name,
    // whereas GetValue falls back to the first interval for the same group.
    advisor.SetGroupMode(7);
    try {
        advisor.GetText(CColorMode::kDetails);
        ADD_FAILURE() << "no error for an unknown group";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No item with this id: 7\nRegistered items are:\nPromotion Level\nSuccessRatio\n");
    }
}

TEST_F(ColorModeTest, WritesItsBlockLocaleFree)
{
    // A locale that groups thousands, and hex output set by the caller, must not leak into blocks.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return ','; }
        // The string holds one character with the value 3, meaning groups of three digits; it is
        // not the digit "3".
        std::string do_grouping() const override { return "\3"; }
    };
    CColorModeRefreshDate mode;
    mode.AdaptRange(CStackFile());
    std::ostringstream out;
    // The locale takes ownership of the facet, so there is no matching delete.
    out.imbue(std::locale(std::locale::classic(), new Grouping));
    out << std::hex;
    mode.Write(out);
    EXPECT_EQ(out.str(), "CBCM_1 { CM 101 Range 1 0 HiLin 0 HilUsed 0 IniUsed 1 ColNew 11594433 ColOld 0 "
                         "ColIni 13158600 ColHil 255 RelDat 1  } ");
    // Write must also put the caller's formatting back. 12345 is 0x3039, so "3,039" proves that
    // hex and grouping are both in force again.
    EXPECT_TRUE(out.flags() & std::ios_base::hex);
    out.str("");
    out << 12345;
    EXPECT_EQ(out.str(), "3,039");

    // Reading gets the same foreign settings: taken as hex, the digits 11594433 would give another
    // color.
    std::istringstream in(Block(mode));
    in.imbue(std::locale(std::locale::classic(), new Grouping));
    in >> std::hex;
    CColorModeRefreshDate read;
    EXPECT_TRUE(read.Read(in));
    EXPECT_EQ(read.GetColor(CColorMode::kColNew), 11594433u);
}

TEST_F(ColorModeTest, RepeatAdvisorBlockRoundTrips)
{
    CColorModeRepeatAdvisor mode;
    mode.SetIntervals({2, 4, 6, 8, 16});
    mode.SetGroupMode(CColorModeRepeatAdvisor::kGroupSuccessRatio);
    mode.SetRange(0, 17);
    // A negative highlight line has to survive the round trip as well.
    mode.SetHiLin(-3).SetIniUsed(false);
    mode.SetColor(CColorMode::kColHil, 0x123456);
    const std::string block = Block(mode);
    EXPECT_NE(block.find(" RepAdvGr 102 RepAdvRes 2 4 6 8 16  } "), std::string::npos) << block;

    std::istringstream in(block);
    CColorModeRepeatAdvisor read;
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(Block(read), block);
    EXPECT_EQ(read.GetGroupMode(), 102);
    int intervals[5] = {};
    read.GetIntervals(intervals);
    EXPECT_EQ(std::vector<int>(intervals, intervals + 5), (std::vector<int>{2, 4, 6, 8, 16}));
    EXPECT_TRUE(m_prompter->messages.empty());
}

TEST_F(ColorModeTest, MissingKeysKeepTheirValuesAndUnknownKeysAreSkipped)
{
    CColorModeRefreshDate mode;
    mode.SetHiLin(7);
    // Neither "Future" nor the two words after it are known keys, so each is passed over until
    // "HilUsed" matches. "HiLin" and "ColNew" are absent and keep the values they had before.
    std::istringstream in("CBCM_1 { CM 101 Future 12 words\n HilUsed 1 ColIni 66 } tail");
    ASSERT_TRUE(mode.Read(in));
    EXPECT_EQ(mode.GetHiLin(), 7);
    EXPECT_TRUE(mode.GetHilUsed());
    EXPECT_EQ(mode.GetColor(CColorMode::kColIni), 66u);
    EXPECT_EQ(mode.GetColor(CColorMode::kColNew), 0xB0EAC1u);
}

TEST_F(ColorModeTest, AnotherTagIsAFormatErrorAndChangesNothing)
{
    CColorModeRefreshDate mode;
    const std::string before = Block(mode);
    std::istringstream in("CBCM_2 { CM 101 HiLin 5 } ");
    // The tag is compared before any key is applied, so "HiLin 5" must not reach the mode. A wrong
    // tag also raises a message, while the damaged blocks in the next test fail silently.
    EXPECT_FALSE(mode.Read(in));
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(Block(mode), before);
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].caption, "File format error");
    EXPECT_EQ(m_prompter->messages[0].text, "Can't open this file with internal format: <CBCM_2>.\n");
    EXPECT_EQ(m_prompter->messages[0].buttons, tessra::PromptButtons::Ok);
}

TEST_F(ColorModeTest, BrokenBlocksFailTheStreamWithoutHanging)
{
    // The numbers sit just outside their types: 4294967296 is 2 to the power of 32, one more than
    // a 32-bit unsigned color can hold, and 99999999999 exceeds a 32-bit int. Id 102 is valid in
    // itself but belongs to another mode than the one reading.
    const char* blocks[] = {
        "",                                      // nothing at all
        "CBCM_1 { CM 101 Range 1 0",             // ends before "}"
        "CBCM_1 { RelDat 2 }",                   // a flag that is not 0 or 1
        "CBCM_1 { HilUsed yes }",
        "CBCM_1 { HiLin abc }",                  // a number that does not parse
        "CBCM_1 { Range 5 }",
        "CBCM_1 { HiLin 99999999999 }",          // does not fit an int
        "CBCM_1 { ColNew -1 }",                  // not an unsigned colour
        "CBCM_1 { ColNew 4294967296 }",
        "CBCM_1 { CM 999 }",                     // an unknown mode id
        "CBCM_1 { CM 102 }",                     // the block of another mode
    };
    for (const char* text : blocks) {
        CColorModeRefreshDate mode;
        std::istringstream in(text);
        EXPECT_FALSE(mode.Read(in)) << text;
        EXPECT_TRUE(in.fail()) << text;
        EXPECT_EQ(mode.GetId(), 101);
    }
    EXPECT_TRUE(m_prompter->messages.empty());

    // Group 103 is neither 101 nor 102, and the second block ends after three of five intervals.
    // The intervals are taken over together or not at all: 1 2 3 must not replace the start of 1,
    // 3, 5, 10, 20.
    for (const char* text : {"CBCM_1 { RepAdvGr 103 }", "CBCM_1 { RepAdvGr 101 RepAdvRes 1 2 3 }"}) {
        CColorModeRepeatAdvisor mode;
        std::istringstream in(text);
        EXPECT_FALSE(mode.Read(in)) << text;
        EXPECT_EQ(mode.GetGroupMode(), 101) << text;
        EXPECT_EQ(mode.GetDetails(), "Promotion Level (1, 3, 5, 10, 20 days reserves)") << text;
    }
}

}  // namespace
