/*
 * Exercises the set of five color modes as a whole: which class sits under which id, and how the
 * set selects, fits, writes, reads, copies and replaces its modes. Many tests build a set, often
 * through ChangedSet, apply one operation and compare the text that WriteAll or Write produces.
 * That text carries a mode's range, highlight settings, colors and extra keys but not the selected
 * id, so the selection gets checks of its own. A fake prompter lives as long as each test and
 * collects the messages that reading raises.
 */
#include "model/color_mode_parameter.h"

#include "model/color_modes.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <typeinfo>

namespace {

// The text of a new set once it is fitted to an empty file, one block per id in rising order. A
// range runs from the "ColOld" end to the "ColNew" end, so 1 0 belongs to a mode whose small
// values take "ColNew", and 0 1 to one whose large values do.
const char* const kNewFileBlocks =
    "CBCM_1 { CM 101 Range 1 0 HiLin 0 HilUsed 0 IniUsed 1 ColNew 11594433 ColOld 0 ColIni 13158600 ColHil 255 "
    "RelDat 1  } "
    "CBCM_1 { CM 102 Range 0 100 HiLin 0 HilUsed 0 IniUsed 1 ColNew 13828095 ColOld 461914 ColIni 13158600 "
    "ColHil 255  } "
    "CBCM_1 { CM 103 Range 1 0 HiLin 0 HilUsed 0 IniUsed 1 ColNew 15191807 ColOld 0 ColIni 13158600 ColHil 255  } "
    "CBCM_1 { CM 104 Range 0 1 HiLin 0 HilUsed 1 IniUsed 1 ColNew 16772033 ColOld 0 ColIni 13158600 ColHil 33023 "
    "RepAdvGr 101 RepAdvRes 1 3 5 10 20  } "
    "CBCM_1 { CM 105 Range 0 1 HiLin 0 HilUsed 0 IniUsed 1 ColNew 16768477 ColOld 0 ColIni 13158600 ColHil 255  } ";

std::string Blocks(const CColorModeParameter& set)
{
    std::ostringstream out;
    set.WriteAll(out);
    return out.str();
}

std::string Block(const CColorMode& mode)
{
    std::ostringstream out;
    mode.Write(out);
    return out.str();
}

// A set whose every mode differs from the defaults.
CColorModeParameter ChangedSet()
{
    CColorModeParameter set;
    for (int id = 101; id <= 105; ++id) {
        CColorMode& mode = *set.GetColorMode(id);
        mode.SetRange(id, -id);
        mode.SetHiLin(id - 100);
        mode.SetHilUsed(id % 2 == 0);
        mode.SetIniUsed(false);
        // The largest product, 0x010203 times 105, is 6935355 and still fits the 24 color bits of
        // a COLORREF.
        mode.SetColor(CColorMode::kColNew, 0x010203u * static_cast<COLORREF>(id));
    }
    // Casting to a reference makes a wrong class under an id throw std::bad_cast instead of
    // yielding a null pointer.
    dynamic_cast<CColorModeRefreshDate&>(*set.GetColorMode(101)).SetRelativeDisplay(false);
    auto& advisor = dynamic_cast<CColorModeRepeatAdvisor&>(*set.GetColorMode(104));
    advisor.SetGroupMode(102).SetIntervals({2, 4, 6, 8, 16});
    set.SelectColorMode(104);
    return set;
}

class ColorModeParameterTest : public testing::Test {
protected:
    tessra::test::ScopedFakePrompter m_prompter;
};

TEST_F(ColorModeParameterTest, NewSetHasFiveModesAndWritesTheirBlocks)
{
    CColorModeParameter set;
    EXPECT_EQ(set.GetSelectedId(), 101);
    EXPECT_EQ(set.GetActiveColorMode().GetId(), 101);
    EXPECT_TRUE(dynamic_cast<CColorModeRefreshDate*>(set.GetColorMode(101)));
    EXPECT_TRUE(dynamic_cast<CColorModeSuccessRatio*>(set.GetColorMode(102)));
    EXPECT_TRUE(dynamic_cast<CColorModeFailureCount*>(set.GetColorMode(103)));
    EXPECT_TRUE(dynamic_cast<CColorModeRepeatAdvisor*>(set.GetColorMode(104)));
    EXPECT_TRUE(dynamic_cast<CColorModeSuccessCount*>(set.GetColorMode(105)));
    EXPECT_EQ(set.GetColorMode(106), nullptr);

    // The items keep an order of their own, with RepeatAdvisor (104) ahead of RefreshDate (101),
    // so an item's index cannot be derived from its id.
    const auto& items = set.GetSelection().GetItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].GetLabel(), "RepeatAdvisor");
    EXPECT_EQ(items[4].GetLabel(), "SuccessCount");
    EXPECT_TRUE(set.GetSelection().IsWritable());
    EXPECT_TRUE(set.GetSelection().GetUserFlag());

    // The expected text holds fitted ranges such as 1 0 and 0 100, which a set does not have right
    // after construction, so AdaptRanges must run before the comparison.
    set.AdaptRanges(CStackFile());
    EXPECT_EQ(Blocks(set), kNewFileBlocks);
}

TEST_F(ColorModeParameterTest, SelectingAnIdOutsideTheFiveThrowsAndKeepsTheSelection)
{
    CColorModeParameter set;
    set.SelectColorMode(103);
    // Caught by hand because the message counts too: it names the bad id and lists the registered
    // labels in selection order. GetColorMode, by contrast, answers an unknown id with null.
    try {
        set.SelectColorMode(106);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No item with this id: 106\nRegistered items are:\nRepeatAdvisor\nRefreshDate\n"
                                   "SuccessRatio\nFailureCount\nSuccessCount\n");
    }
    EXPECT_EQ(set.GetSelectedId(), 103);
    // The active mode follows the selection object, so a choice made there by name works like
    // SelectColorMode.
    EXPECT_TRUE(set.GetSelection().SelectByName("SuccessCount"));
    EXPECT_EQ(set.GetActiveColorMode().GetId(), 105);
}

TEST_F(ColorModeParameterTest, AdaptRangesFitsEveryModeAndKeepsTheSelection)
{
    // The old ranges, such as 101 to -101, are wider than the expected ones, so a fit that merely
    // extended them would fail here.
    CColorModeParameter set = ChangedSet();
    set.SelectColorMode(103);
    set.AdaptRanges(CStackFile());
    EXPECT_EQ(set.GetSelectedId(), 103);
    const int expected[][2] = {{1, 0}, {0, 100}, {1, 0}, {0, 1}, {0, 1}};
    for (int id = 101; id <= 105; ++id) {
        EXPECT_EQ(set.GetColorMode(id)->GetRangeLow(), expected[id - 101][0]) << id;
        EXPECT_EQ(set.GetColorMode(id)->GetRangeHigh(), expected[id - 101][1]) << id;
    }
}

// One walk over the entries of every lesson fits each mode to its own largest value, whichever
// mode is active.
TEST_F(ColorModeParameterTest, AdaptRangesFitsEveryModeToItsOwnLargestValue)
{
    CStackFile file;
    // The largest age (30) and the largest failure count (4) sit in different entries and, through
    // i % 2 below, in different lessons: Verbs gets entries 0 and 2 in stacks 1 and 3, Nouns gets
    // entry 1 in stack 2. A fit that stopped after one lesson would miss one of the two.
    const struct {
        int ageDays;
        int failures;
    } entries[] = {{30, 1}, {12, 4}, {5, 2}};
    std::vector<CLessonRow*> lessons;
    for (const char* name : {"Verbs", "Nouns"}) {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName(name, false);
        // FindStack below asks for stacks 1 to 3, so they have to be in place before entries are
        // added.
        lesson->CompleteStacks();
        lessons.push_back(file.AddLesson(std::move(lesson)));
    }
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        auto* entry = new CStackEntry();
        entry->SetAgeDays(entries[i].ageDays);
        entry->SetSuccesses(1);
        entry->SetFailures(entries[i].failures);
        lessons[i % 2]->FindStack(static_cast<int>(i) + 1)->AddEntry(entry, 1);
    }
    CColorModeParameter& set = file.GetColorModes();
    set.SelectColorMode(105);
    set.AdaptRanges(file);
    EXPECT_EQ(set.GetSelectedId(), 105);
    EXPECT_EQ(set.GetColorMode(CColorModeRefreshDate::kId)->GetRangeLow(), 30);
    EXPECT_EQ(set.GetColorMode(CColorModeSuccessRatio::kId)->GetRangeHigh(), 100);
    EXPECT_EQ(set.GetColorMode(CColorModeFailureCount::kId)->GetRangeLow(), 4);
}

TEST_F(ColorModeParameterTest, ReadAllRestoresWhatWriteAllWrote)
{
    const CColorModeParameter changed = ChangedSet();
    const std::string text = Blocks(changed);
    CColorModeParameter read;
    std::istringstream in(text + "CMEND");
    // The second argument is the format version: 2 reads all five blocks, 1 reads four.
    ASSERT_TRUE(read.ReadAll(in, 2));
    EXPECT_EQ(Blocks(read), text);
    std::string next;
    in >> next;
    EXPECT_EQ(next, "CMEND");  // the reader stops right behind the last block
    EXPECT_TRUE(m_prompter->messages.empty());
}

TEST_F(ColorModeParameterTest, VersionOneReadsFourBlocksAndKeepsTheFifthMode)
{
    const CColorModeParameter changed = ChangedSet();
    std::ostringstream four;
    for (int id = 101; id <= 104; ++id)
        changed.GetColorMode(id)->Write(four);

    CColorModeParameter read;
    // Taken before reading, as the reference for a mode that version 1 must leave alone. The
    // stream still offers a changed fifth block, so reading one block too many would alter mode
    // 105.
    const std::string defaultFifth = Block(*read.GetColorMode(105));
    std::istringstream in(four.str() + Block(*changed.GetColorMode(105)));
    ASSERT_TRUE(read.ReadAll(in, 1));
    for (int id = 101; id <= 104; ++id)
        EXPECT_EQ(Block(*read.GetColorMode(id)), Block(*changed.GetColorMode(id))) << id;
    EXPECT_EQ(Block(*read.GetColorMode(105)), defaultFifth);
}

TEST_F(ColorModeParameterTest, SecondBlockWithAnotherTagStopsAfterTheFirst)
{
    const CColorModeParameter changed = ChangedSet();
    std::string text = Blocks(changed);
    // Searching from position 1 skips the first block's tag at position 0 and finds the second
    // one.
    const auto second = text.find("CBCM_1", 1);
    text.replace(second, 6, "CBXX_1");

    CColorModeParameter read;
    const CColorModeParameter untouched;
    std::istringstream in(text);
    EXPECT_FALSE(read.ReadAll(in, 2));
    EXPECT_EQ(Block(*read.GetColorMode(101)), Block(*changed.GetColorMode(101)));
    // Modes behind the bad tag must still equal those of a fresh set, while mode 101 above keeps
    // what was already read: a failed ReadAll does not roll back.
    for (int id = 102; id <= 105; ++id)
        EXPECT_EQ(Block(*read.GetColorMode(id)), Block(*untouched.GetColorMode(id))) << id;
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Can't open this file with internal format: <CBXX_1>.\n");
}

TEST_F(ColorModeParameterTest, EveryTruncationOfTheBlocksFailsAndNeverHangs)
{
    const std::string text = Blocks(ChangedSet());
    // The text ends in a brace and one space, so the sole prefix that may succeed is the longest
    // one, which lacks just that space. Every shorter prefix cuts into a block or drops one.
    const std::size_t lastBrace = text.rfind('}');
    for (std::size_t length = 0; length < text.size(); ++length) {
        CColorModeParameter read;
        std::istringstream in(text.substr(0, length));
        EXPECT_EQ(read.ReadAll(in, 2), length > lastBrace) << length;
    }
}

TEST_F(ColorModeParameterTest, CopiesAndAssignmentsAreDeep)
{
    const CColorModeParameter original = ChangedSet();
    const std::string originalText = Blocks(original);

    CColorModeParameter copy(original);
    EXPECT_EQ(copy.GetSelectedId(), 104);
    EXPECT_EQ(Blocks(copy), originalText);
    EXPECT_TRUE(dynamic_cast<CColorModeRepeatAdvisor*>(copy.GetColorMode(104)));

    CColorModeParameter assigned;
    assigned = original;
    // The reference makes both sides of the next assignment the same object; an assignment that
    // cleared its modes before copying would lose them here.
    CColorModeParameter& self = assigned;
    assigned = self;  // self-assignment keeps everything
    EXPECT_EQ(assigned.GetSelectedId(), 104);
    EXPECT_EQ(Blocks(assigned), originalText);
    for (int id = 101; id <= 105; ++id) {
        const CColorMode* mine = assigned.GetColorMode(id);
        const CColorMode* theirs = original.GetColorMode(id);
        // Equal text alone would not reveal shared modes, so each pair must differ in address yet
        // agree in dynamic class.
        EXPECT_NE(mine, theirs);
        EXPECT_EQ(typeid(*mine), typeid(*theirs));
    }

    // Both edits change values that are part of the written text, so a mode shared with the
    // original would alter its blocks. The new selection in "assigned" must not reach the original
    // either.
    copy.GetActiveColorMode().SetColor(CColorMode::kColOld, 0xABCDEF);
    assigned.SelectColorMode(101);
    dynamic_cast<CColorModeRepeatAdvisor&>(*assigned.GetColorMode(104)).SetGroupMode(101);
    EXPECT_EQ(Blocks(original), originalText);
    EXPECT_EQ(original.GetSelectedId(), 104);
}

TEST_F(ColorModeParameterTest, ReplaceColorModeStoresACopyOfTheEditedMode)
{
    CColorModeParameter set;
    set.SelectColorMode(102);
    CColorModeSuccessRatio edited(dynamic_cast<const CColorModeSuccessRatio&>(set.GetActiveColorMode()));
    edited.SetHiLin(40);
    set.ReplaceColorMode(edited);
    // Changed after the hand-over: the set must still show 40, which proves it holds its own copy.
    edited.SetHiLin(60);
    EXPECT_EQ(set.GetActiveColorMode().GetHiLin(), 40);
    EXPECT_NE(&set.GetActiveColorMode(), &edited);

    // A mode of another id goes to its own place, never under the selected id.
    CColorModeFailureCount other;
    other.SetHiLin(3);
    set.ReplaceColorMode(other);
    EXPECT_EQ(set.GetColorMode(103)->GetHiLin(), 3);
    EXPECT_EQ(set.GetActiveColorMode().GetId(), 102);
}

TEST_F(ColorModeParameterTest, CloneMakesTheClassOfTheIdOrNothing)
{
    // A mode class outside the five, with an id that the set does not know. Clone answers it with
    // null, and ReplaceColorMode turns the same case into an exception.
    struct Foreign : CColorMode {
        Foreign() : CColorMode(999, "", "", "", true) {}
        int GetValue(const CStackEntry&) const override { return 0; }
        std::string GetTooltip(double) const override { return {}; }
    };
    for (int id = 101; id <= 105; ++id) {
        const CColorModeParameter set;
        const CColorMode& mode = *set.GetColorMode(id);
        const auto clone = CColorModeParameter::Clone(mode);
        ASSERT_TRUE(clone);
        // typeid yields the dynamic class through a reference to a polymorphic type, so a clone of
        // the wrong class is noticed.
        const CColorMode& cloned = *clone;
        EXPECT_EQ(typeid(cloned), typeid(mode));
    }
    EXPECT_EQ(CColorModeParameter::Clone(Foreign()), nullptr);
    CColorModeParameter set;
    EXPECT_THROW(set.ReplaceColorMode(Foreign()), std::logic_error);
}

}  // namespace
