/*
 * Checks how a lesson row holds its five stacks, moves entries between them, reads and writes its
 * block, and lays out its rectangles. The fixture fixes the time, so refresh dates, and with them
 * the places of entries in a stack, come out the same on each run. The moving tests start from
 * MakeLesson, which fills the stacks of a lesson owned by a file; the block test works on lessons
 * without a file and feeds them bytes from memory.
 */
#include "model/lesson_row.h"

#include "base/clock.h"
#include "model/document_format_error.h"
#include "model/document_scan.h"
#include "model/header_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_document_host.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

constexpr tessra::Seconds kNow = 1710327600;  // 2024-03-13 12:00 CET
constexpr tessra::Seconds kDay = tessra::kSecondsPerDay;

class LessonRowTest : public testing::Test {
protected:
    // m_clock has its value before this body runs, because member initializers come first. The
    // destructor installs null so that the fixed time does not stay in force for later tests.
    LessonRowTest() { tessra::InstallClock(m_clock); }
    ~LessonRowTest() override { tessra::InstallClock(nullptr); }

    // A lesson whose every stack holds an entry refreshed 10 days ago and one refreshed 2 days
    // ago; in the refresh-date order the older stands first.
    CLessonRow* MakeLesson(CStackFile& file)
    {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName("Lesson", false);
        lesson->CompleteStacks();
        // The file takes over the lesson; the plain pointer returned is good only as long as the
        // file lives.
        CLessonRow* row = file.AddLesson(std::move(lesson));
        for (const auto& stack : row->GetStacks()) {
            // Position 0 asks for the ordered place, so the entries end up as 10 days, then 2
            // days. Five stacks with two entries each give the lesson 10 entries.
            for (const int age : {10, 2}) stack->AddEntry(Entry("age " + std::to_string(age), age), 0);
        }
        return row;
    }

    // The caller gets a bare pointer and must hand it to a stack, which then owns it. One success
    // is set beforehand, so a counted success shows as 2.
    static CStackEntry* Entry(const std::string& text, int ageDays)
    {
        auto* entry = new CStackEntry();
        entry->SetAttr1(text);
        entry->SetRefreshDate(kNow - ageDays * kDay);
        entry->SetSuccesses(1);
        return entry;
    }

    static int IndexOf(const CLevelStack& stack, const CStackEntry* entry)
    {
        const auto& entries = stack.GetEntries();
        const auto found = std::find(entries.begin(), entries.end(), entry);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }

    std::shared_ptr<tessra::FixedClock> m_clock = std::make_shared<tessra::FixedClock>(kNow);
    tessra::test::ScopedFakePrompter m_prompter;
};

// Each row sends one entry, refreshed 5 days ago, through a success or a failure. For the first
// row it leaves stack 3 with today's date and lands in stack 4 behind the entries of 10 and 2
// days, at index 2.
TEST_F(LessonRowTest, TestResultsMoveEntriesBetweenGrades)
{
    const struct {
        int unknownAction;
        int from;
        bool known;
        int to;
        bool landed;
        int index;  // place in the target stack: behind the entries of the same or a higher value
    } cases[] = {
        {0, 3, true, 4, true, 2},   // refreshed today: the youngest, last
        {0, 5, true, 5, true, 2},   // 5 stays 5, re-inserted at its new place
        {0, 3, false, 2, true, 1},  // date unchanged (5 days): between 10 and 2 days
        {0, 1, false, 1, false, 1}, // no grade 0: stays where it was, the failure counted
        {1, 4, false, 1, true, 1},  // Leitner: back to grade 1
        {1, 1, false, 1, true, 1},
        {1, 1, true, 2, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.unknownAction << ", level " << c.from << ", known " << c.known);
        // Declared before the file, so the host is still there when the file is destroyed.
        tessra::test::FakeDocumentHost host;
        CStackFile file;
        file.SetDocument(&host);
        file.SetUnknownAction(c.unknownAction);
        CLessonRow* lesson = MakeLesson(file);
        CLevelStack* source = lesson->FindStack(c.from);
        CStackEntry* entry = Entry("moving", 5);
        entry->SetFailures(2);
        source->AddEntry(entry, 0);
        // 5 days lies between 10 and 2 days, so the ordered insert must have put the entry in the
        // middle; the target places below build on this.
        ASSERT_EQ(IndexOf(*source, entry), 1);

        // The result tells whether the entry was put into a target stack, not whether its grade
        // changed: a known entry of grade 5 lands in 5 again and gives true, while a failure at
        // grade 1 under rule 0 gives false.
        const bool landed = c.known ? source->PromoteEntry(entry) : source->DemoteEntry(entry);
        EXPECT_EQ(landed, c.landed);
        CLevelStack* target = lesson->FindStack(c.to);
        EXPECT_EQ(IndexOf(*target, entry), c.index);
        EXPECT_EQ(entry->GetOwner(), target);
        // A success sets the date to now; a failure leaves it, so a demoted entry is sorted by its
        // old age of 5 days.
        EXPECT_EQ(entry->GetRefreshDate(), c.known ? kNow : kNow - 5 * kDay);
        EXPECT_EQ(entry->GetSuccesses(), c.known ? 2 : 1);
        EXPECT_EQ(entry->GetFailures(), c.known ? 2 : 3);
        EXPECT_EQ(lesson->GetEntryCount(), 11);
        EXPECT_EQ(lesson->GetTotalEntries(), 11);
        for (const auto& stack : lesson->GetStacks()) {
            // Ten entries plus the moved one make 11. The target holds three even when it is also
            // the source, which shows that the entry was neither doubled nor lost.
            EXPECT_EQ(stack->GetEntryCount(), stack.get() == target ? 3 : 2);
        }
        // Holds for the failure at grade 1 too: the entry stays in place, but its changed count
        // still has to be saved.
        EXPECT_TRUE(host.modified);
    }
}

TEST_F(LessonRowTest, AnEntryOutsideTheSourceStackDoesNotMove)
{
    CStackFile file;
    CLessonRow* lesson = MakeLesson(file);
    // Lives on this function's stack, so no level stack may end up owning it.
    CStackEntry stray;
    EXPECT_FALSE(lesson->MoveEntry(2, &stray, true));
    EXPECT_EQ(stray.GetSuccesses(), 1);  // the result is counted all the same
    EXPECT_EQ(lesson->GetEntryCount(), 10);
}

TEST_F(LessonRowTest, LessonBlockReadsWithAllFiveStacks)
{
    // The literals are split because a hex escape swallows all hex digits that follow: "\x1D1" in
    // one piece would not be the byte 0x1D and a "1". The block holds level 1 with one entry and
    // level 3 without entries; the last 0x1C already begins the next lesson.
    const std::string block = "\x1C" "Kanji 1\x1C \x1D" "1 \x1C\x1E" "a\x1E\x1E\x1E\x1E" "0 \x1D" "3 \x1C \x1C" "next";
    tessra::MemoryReadBuffer buffer(block);
    std::istream in(&buffer);
    CLessonRow lesson;
    lesson.Read(in, 2);
    EXPECT_EQ(lesson.GetName(), "Kanji 1");
    std::vector<int> levels;
    for (const auto& stack : lesson.GetStacks()) levels.push_back(stack->GetLevel());
    // Levels found in the block keep their order there, 1 and 3; the missing ones 2, 4 and 5 are
    // added behind them. Code that wants a given level must therefore use FindStack, not the
    // index.
    EXPECT_EQ(levels, (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_EQ(lesson.FindStack(1)->GetEntryCount(), 1);
    EXPECT_EQ(lesson.FindStack(1)->GetLesson(), &lesson);
    // Reading stops in front of the next lesson's first byte, where the following read has to
    // start.
    EXPECT_EQ(tessra::ScanPeek(in), 0x1C);
    EXPECT_EQ(lesson.GetCaption(), "Kanji 1 (1)");

    std::ostringstream out;
    lesson.Write(out, 2);
    // The stacks go out in their held order, 1, 3, 2, 4, 5, with the empty ones included. The
    // record that came in with just "0 " at its end is written with a further separator and two
    // more numbers.
    EXPECT_EQ(out.str(), "\x1C" "Kanji 1\x1C \x1D" "1 \x1C\x1E" "a\x1E\x1E\x1E\x1E" "0\x1E" "0 0 \x1D" "3 \x1C\x1D" "2 \x1C\x1D"
                         "4 \x1C\x1D" "5 \x1C");

    // The first block stops before the separator that closes the name; the second gives level 2
    // twice, in the form of version 1, where no blank and separator follow the level.
    const struct {
        std::string block;
        std::string reason;
    } damaged[] = {
        {"\x1C" "Kanji 1", tessra::kReasonEndsEarly},
        {"\x1C" "K\x1C\x1D" "2\x1D" "2", "the stack level 2 appears twice in one lesson"},
    };
    for (const auto& c : damaged) {
        tessra::MemoryReadBuffer damagedBuffer(c.block);
        std::istream damagedIn(&damagedBuffer);
        CLessonRow row;
        try {
            row.Read(damagedIn, 1);
            // Reached only when Read returns normally, so a block that is accepted by mistake
            // fails the test.
            ADD_FAILURE() << "no error for " << c.reason;
        } catch (const tessra::DocumentFormatError& error) {
            EXPECT_EQ(error.what(), c.reason);
        }
    }

    // Two separators with nothing between them are a valid lesson: the name is empty and the five
    // stacks are still created.
    const std::string unnamed = "\x1C\x1C";
    tessra::MemoryReadBuffer unnamedBuffer(unnamed);
    std::istream unnamedIn(&unnamedBuffer);
    CLessonRow empty;
    empty.Read(unnamedIn, 1);
    EXPECT_EQ(empty.GetName(), "");
    EXPECT_EQ(empty.GetStacks().size(), 5u);
}

TEST_F(LessonRowTest, GeometryOfLessonAndHeaderRows)
{
    CLessonRow lesson;
    EXPECT_EQ(lesson.GetWidth(), 471);
    EXPECT_EQ(lesson.GetHeight(), 56);
    tessra::Rect rect;
    EXPECT_TRUE(lesson.GetStackRect(0, rect));
    EXPECT_EQ(rect, (tessra::Rect{3, 3, 103, 53}));
    EXPECT_TRUE(lesson.GetStackRect(1, rect));
    EXPECT_EQ(rect, (tessra::Rect{106, 3, 176, 53}));
    // Stacks are 70 wide with a gap of 3, so stack n starts at 106 + 73 * (n - 1): for n = 5 that
    // is 398, and its right edge 468 plus the margin of 3 gives the row width of 471.
    EXPECT_TRUE(lesson.GetStackRect(5, rect));
    EXPECT_EQ(rect, (tessra::Rect{398, 3, 468, 53}));
    // An index past the last stack gives false, yet the rectangle is still filled by the same
    // rule; callers have to look at the result.
    EXPECT_FALSE(lesson.GetStackRect(6, rect));
    EXPECT_EQ(rect, (tessra::Rect{471, 3, 541, 53}));

    CStackFile file;
    const CHeaderRow& header = *file.GetHeaderRow();
    EXPECT_EQ(header.GetWidth(), 501);
    EXPECT_EQ(header.GetHeight(), 50);
    EXPECT_EQ(header.GetLegendRect(), (tessra::Rect{0, 5, 501, 28}));
    // Uses the same left and right edges as stack 1 of a lesson, 106 and 176, so that the label
    // stands above its column.
    EXPECT_EQ(header.GetLevelHeaderRect(1), (tessra::Rect{106, 30, 176, 47}));
    const tessra::Rect cell = header.GetMainButtonCell();
    EXPECT_EQ(cell.right, 103);
    EXPECT_EQ(cell.bottom, 47);
    EXPECT_EQ(header.GetCell().GetGroup(), CSelectable::kGroupFile);
    EXPECT_TRUE(header.GetStacks().empty());
    EXPECT_EQ(CHeaderRow::GetLevelLabel(1), "1 unknown");
    EXPECT_EQ(CHeaderRow::GetLevelLabel(5), "5 known");
}

}  // namespace
