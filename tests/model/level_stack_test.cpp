/*
 * Checks one level stack: the order of its entries, its color bands, its block in the stream, its
 * titles and its find cursor. The fixture puts a named lesson into a file and works on the stack
 * of level 3; the file's color mode supplies the value by which the stack sorts, highest first.
 * AddEntry with position 0 looks for the ordered place, while position 1 appends, which lets a
 * test set up a chosen order, even a wrong one. Entries belong to the file stack that holds them;
 * once taken out they belong to the test, which deletes them.
 */
#include "model/level_stack.h"

#include "model/color_mode.h"
#include "model/document_format_error.h"
#include "model/document_scan.h"
#include "model/entry_filter.h"
#include "model/format_version.h"
#include "model/lesson_row.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr int kFailureCount = 103;

// A file whose active mode rates entries by their failures: an entry's value is what it gets.
class LevelStackTest : public testing::Test {
protected:
    LevelStackTest()
    {
        m_file.SetColorMode(kFailureCount, false);
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName("Verbs", false);
        lesson->CompleteStacks();
        m_lesson = m_file.AddLesson(std::move(lesson));
        // Both pointers lead into objects owned by m_file, so they are good as long as the fixture
        // lives.
        m_stack = m_lesson->FindStack(3);
    }

    static CStackEntry* Entry(int value, const std::string& text = "")
    {
        auto* entry = new CStackEntry();
        // Without a text the entry is named after its value: Entry(9) becomes "v9".
        entry->SetAttr1(text.empty() ? "v" + std::to_string(value) : text);
        entry->SetFailures(value);
        entry->SetSuccesses(1);
        return entry;
    }

    std::vector<int> Values() const
    {
        std::vector<int> values;
        for (const CStackEntry* entry : m_stack->GetEntries()) values.push_back(entry->GetFailures());
        return values;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const CStackEntry* entry : m_stack->GetEntries()) texts.push_back(entry->GetAttr1());
        return texts;
    }

    tessra::test::ScopedFakePrompter m_prompter;
    CStackFile m_file;
    CLessonRow* m_lesson = nullptr;
    CLevelStack* m_stack = nullptr;
};

TEST_F(LevelStackTest, OrderedInsertGoesBehindEqualValues)
{
    // The stack holds 9, 7, 7, 3. A new 7 goes behind "a" and "b" but before 3, 10 goes to the
    // front and 2 to the end.
    const struct {
        int value;
        std::vector<std::string> order;
    } cases[] = {
        {7, {"v9", "a", "b", "new", "v3"}},
        {10, {"new", "v9", "a", "b", "v3"}},
        {2, {"v9", "a", "b", "v3", "new"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // TakeEntries empties the stack and passes ownership to the caller; without the delete the
        // entries of the last case would leak.
        for (CStackEntry* entry : m_stack->TakeEntries()) delete entry;
        for (CStackEntry* entry : {Entry(9), Entry(7, "a"), Entry(7, "b"), Entry(3)}) m_stack->AddEntry(entry, 1);
        CStackEntry* added = Entry(c.value, "new");
        m_stack->AddEntry(added, 0);
        EXPECT_EQ(Texts(), c.order);
        EXPECT_EQ(added->GetOwner(), m_stack);
    }

    // This stack is in no lesson and no file; an ordered insert into it must still work when there
    // is nothing to compare with.
    CLevelStack empty;
    CStackEntry* only = Entry(4);
    empty.AddEntry(only, 0);
    EXPECT_EQ(empty.GetEntries(), std::vector<CStackEntry*>{only});
    EXPECT_EQ(only->GetOwner(), &empty);

    // A working collection holds entries of file stacks without owning them.
    CLevelStack collection(CLevelStack::Kind::WorkingCollection);
    // The entry is now in two stacks, but its owner stays the first one. The collection is
    // destroyed before that stack, so it must not delete the entry.
    collection.AddEntry(only, 1);
    EXPECT_EQ(only->GetOwner(), &empty);
}

TEST_F(LevelStackTest, ColorBandsAndReordering)
{
    for (CStackEntry* entry : {Entry(5), Entry(5), Entry(3)}) m_stack->AddEntry(entry, 1);
    // Fits the scales of the color modes to the values now in the file; the colors compared below
    // depend on it.
    m_file.GetColorModes().AdaptRanges(m_file);
    // Neighbors of equal value share a band, and a band's height is its share of the entries,
    // counted from 1.0 at the top. The two 5s fill 1.0 down to 1/3, the single 3 fills 1/3 down to
    // 0.
    ASSERT_TRUE(m_stack->BuildColorBands());
    const auto& bands = m_stack->GetColorBands();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_DOUBLE_EQ(bands[0].upper, 1.0);
    EXPECT_NEAR(bands[0].lower, 1.0 / 3, 1e-12);
    EXPECT_NEAR(bands[1].upper, 1.0 / 3, 1e-12);
    EXPECT_NEAR(bands[1].lower, 0.0, 1e-12);
    EXPECT_EQ(bands[0].color, m_file.GetEntryColor(m_stack->GetEntries()[0]));
    EXPECT_EQ(bands[1].color, m_file.GetEntryColor(m_stack->GetEntries()[2]));
    EXPECT_NE(bands[0].color, bands[1].color);

    for (CStackEntry* entry : m_stack->TakeEntries()) delete entry;
    // Appended in the wrong order on purpose: bands need sorted entries, so BuildColorBands
    // refuses with false until EnsureOrdered has put 5 before 3.
    for (CStackEntry* entry : {Entry(3), Entry(5)}) m_stack->AddEntry(entry, 1);
    EXPECT_FALSE(m_stack->BuildColorBands());
    m_stack->EnsureOrdered();
    EXPECT_EQ(Values(), (std::vector<int>{5, 3}));
    // No further call of BuildColorBands is needed after the sorting; there is one band for each
    // of the two values.
    EXPECT_EQ(m_stack->GetColorBands().size(), 2u);
}

TEST_F(LevelStackTest, StackBlockRoundTripsInBothVersions)
{
    m_stack->AddEntry(Entry(2, "first"), 1);
    m_stack->AddEntry(Entry(1, "second"), 1);
    // Each record is a separator, the text, four more separators and a number with its closing
    // blank. The failures set above do not appear in this form.
    const std::string records = "\x1E" "first\x1E\x1E\x1E\x1E" "0 \x1E" "second\x1E\x1E\x1E\x1E" "0 ";
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        // The record form follows this global, not the version passed to Write, which only shapes
        // the head of the block. It is set back before the checks, since a failed ASSERT would
        // leave the function and carry the value into other tests.
        CurrentFormat = kFormatV10;  // records without counts, whatever the block's version
        std::ostringstream out;
        m_stack->Write(out, version);
        CurrentFormat = kFormatV20;
        EXPECT_EQ(out.str(), (version == 2 ? std::string("\x1D" "3 \x1C") : std::string("\x1D" "3")) + records);

        // A second stack's head follows, so that reading has to find the end of the last record by
        // itself.
        const std::string block = out.str() + "\x1D" "4";
        tessra::MemoryReadBuffer buffer(block);
        std::istream in(&buffer);
        CLevelStack read;
        // Read runs while the newer format is current, yet it takes records that carry no counts.
        read.Read(in, version);
        EXPECT_EQ(read.GetLevel(), 3);
        EXPECT_EQ(read.GetCaption(), "Grade 3");
        ASSERT_EQ(read.GetEntryCount(), 2);
        EXPECT_EQ(read.GetEntries()[0]->GetAttr1(), "first");
        EXPECT_EQ(read.GetEntries()[1]->GetAttr1(), "second");
        EXPECT_EQ(read.GetEntries()[1]->GetOwner(), &read);
        EXPECT_EQ(tessra::ScanPeek(in), 0x1D);  // the next stack's block stays in the stream
    }
}

TEST_F(LevelStackTest, DamagedStackBlocksThrow)
{
    // A block that is cut off and one with a wrong byte give different reasons: in version 2, "2 "
    // alone ends early, while "2 " followed by 0x1E lacks its separator. The level must be a
    // number from 1 to 5.
    const struct {
        std::string block;
        int version;
        std::string reason;
    } cases[] = {
        {"\x1D" "0 \x1C", 2, "the stack level 0 is outside 1 to 5"},
        {"\x1D" "6", 1, "the stack level 6 is outside 1 to 5"},
        {"\x1D" "x", 1, tessra::kReasonBrokenNumber},
        {"\x1D" "2 ", 2, tessra::kReasonEndsEarly},
        {"\x1D" "2 \x1E", 2, "a stack block lacks its separator"},
        {"\x1D" "2\x1E" "a\x1E" "b", 1, tessra::kReasonEndsEarly},
        {"\x1D" "2\x1E" "a\x1E" "b\x1E" "c\x1E" "d\x1E" "1x", 1, "an entry record is damaged"},
        {"\x1D" "2\x1E" "a\x1E" "b\x1E" "c\x1E" "d\x1E" "17", 1, tessra::kReasonEndsEarly},  // its blank is missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        tessra::MemoryReadBuffer buffer(c.block);
        std::istream in(&buffer);
        CLevelStack read;
        try {
            read.Read(in, c.version);
            ADD_FAILURE() << "no error";
        } catch (const tessra::DocumentFormatError& error) {
            EXPECT_EQ(error.what(), c.reason);
        }
    }
}

TEST_F(LevelStackTest, TitlesNamesAndAges)
{
    EXPECT_EQ(m_stack->GetTitle(), "Verbs, Level 3");
    EXPECT_EQ(m_stack->GetLongTitle(), ", Verbs, Level 3");  // a file without a document has no path
    // The argument counts from 0 while the name counts from 1, so index 4 is grade 5. Index 5 is
    // past the end and gives an empty name.
    EXPECT_EQ(CLevelStack::GetLevelName(0), "1 (unknown)");
    EXPECT_EQ(CLevelStack::GetLevelName(4), "5 (known)");
    EXPECT_EQ(CLevelStack::GetLevelName(5), "");
    // The stack is empty here, so these four are fallback values and not real ages or ratings; the
    // newest age even comes out larger than the oldest.
    EXPECT_EQ(m_stack->GetNewestAge(), 9999);
    EXPECT_EQ(m_stack->GetOldestAge(), 0);
    EXPECT_EQ(m_stack->GetValueExtreme(true), -99999);
    EXPECT_EQ(m_stack->GetValueExtreme(false), 99999);
}

TEST_F(LevelStackTest, FindWalksTheEntriesAndSurvivesRemoval)
{
    CStackEntry* a = Entry(3, "apple");
    CStackEntry* b = Entry(2, "banana");
    CStackEntry* c = Entry(1, "apricot");
    for (CStackEntry* entry : {a, b, c}) m_stack->AddEntry(entry, 1);

    const CEntryFilter ap("ap", kShiftJisColumns);
    std::string text;
    ASSERT_TRUE(m_stack->FindEntry(ap));
    // The text is appended to the string, not assigned, so the string has to be cleared between
    // uses.
    m_stack->GetFoundEntryText(text, kShiftJisColumns);
    EXPECT_EQ(text, "apple  -  ");
    // Each call goes on behind the last hit: "apricot" is found here, the next call reaches the
    // end and gives false, and the one after that begins again at "apple".
    ASSERT_TRUE(m_stack->FindEntry(ap));
    EXPECT_FALSE(m_stack->FindEntry(ap));
    ASSERT_TRUE(m_stack->FindEntry(ap));  // from the end it starts over

    // The cursor stands on "apple": taking that entry out puts the cursor at the end.
    EXPECT_EQ(m_stack->RemoveEntry(a), 1);
    delete a;
    text.clear();
    m_stack->GetFoundEntryText(text, kShiftJisColumns);
    EXPECT_EQ(text, "");
    // Starting from the end means starting from the front again: "banana" does not match, so the
    // cursor goes to "apricot".
    ASSERT_TRUE(m_stack->FindEntry(ap));
    // Writes "(3)", the level, and the next call appends the entry's text behind it.
    m_stack->GetFoundLocation(text);
    m_stack->GetFoundEntryText(text, kShiftJisColumns);
    EXPECT_EQ(text, "(3)apricot  -  ");
}

// The entries marked go in one pass, the others keep their order, and the find cursor stays on
// its entry.
TEST_F(LevelStackTest, RemoveEntriesTakesEveryMarkedEntryAtOnce)
{
    std::vector<CStackEntry*> entries;
    for (const char* text : {"a", "b", "c", "d", "e"}) {
        // Equal values, so the stack counts as sorted and the letters show the order of insertion.
        entries.push_back(Entry(1, text));
        m_stack->AddEntry(entries.back(), 1);
    }
    ASSERT_TRUE(m_stack->FindEntry(CEntryFilter("d", kShiftJisColumns)));
    // Marks "a" and "c" by address. Both stand before "d", so the cursor has to move from index 3
    // to index 1 to stay on its entry.
    const auto marked = [&entries](const CStackEntry* entry) { return entry == entries[0] || entry == entries[2]; };
    EXPECT_EQ(m_stack->RemoveEntries(marked), 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "d", "e"}));
    std::string text;
    m_stack->GetFoundEntryText(text, kShiftJisColumns);
    EXPECT_EQ(text, "d  -  ");
    // The marked entries have already left the stack, so a second pass takes nothing. They still
    // exist, and the test now has to delete them.
    EXPECT_EQ(m_stack->RemoveEntries(marked), 0);
    delete entries[0];
    delete entries[2];
}

}  // namespace
