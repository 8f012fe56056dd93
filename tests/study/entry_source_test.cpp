// Entry sources: the order in which they hand out entries, the put-back queue and its count, the
// verdicts that move entries between grades under both unknown rules, the shuffled selection, and
// a source whose file closes.

#include "model/file_closing.h"
#include "study/entry_source.h"
#include "tests/study/study_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using namespace tessra;
using namespace tessra::test;

namespace {

// Runs entry sources over small documents built on the spot: a test fills level stacks with words,
// makes a source on one stack or on the selected cells, and steps it with GetCurrent and MoveNext.
// The source hands out pointers to entries the stacks hold, so a verdict given through it shows up
// in the stacks, where the tests look for it. Where a verdict follows a draw, the source is moved
// on first and the entry marked afterwards. Tests that need a second file, other settings or a
// file that closes build their own StudyDocument beside the fixture's.
class EntrySourceTest : public StudyTest {
protected:
    StudyDocument doc;
    // Members are initialised in the order they are declared, so doc must stay above this line.
    // The lesson gets index 0, which is the first argument of doc.Stack in the tests.
    CLessonRow* lesson = doc.AddLesson("Verbs");
};

// Starts with the current entry, so a source already moved on yields only what is left. The loop
// ends at the first null, which an endless source over a filled stack never gives.
std::vector<std::string> DrawAll(CEntrySource& source)
{
    std::vector<std::string> words;
    for (CStackEntry* entry = source.GetCurrent(); entry != nullptr; entry = source.MoveNext()) {
        words.push_back(entry->GetAttr1());
    }
    return words;
}

}  // namespace

TEST_F(EntrySourceTest, StackSourceWalksTheStackAndStopsAtItsEnd)
{
    CLevelStack* stack = doc.Stack(0, 2);
    AddWord(stack, "taberu");
    AddWord(stack, "nomu");
    AddWord(stack, "miru");
    CStackEntrySource source(stack);

    EXPECT_EQ(source.GetName(), "Verbs, Level 2");
    EXPECT_EQ(source.GetFile(), &doc.file);
    // The current entry counts as remaining until the source moves past it.
    EXPECT_EQ(source.GetRemainingCount(), 3);
    EXPECT_EQ(DrawAll(source), Words(stack));
    EXPECT_EQ(source.GetRemainingCount(), 0);
    // Past the end nothing changes.
    EXPECT_EQ(source.MoveNext(), nullptr);
    EXPECT_EQ(source.GetRemainingCount(), 0);
}

TEST_F(EntrySourceTest, PutBackComesFirstLastInFirstOutAndCountsAgain)
{
    CLevelStack* stack = doc.Stack(0, 1);
    CStackEntry* a = AddWord(stack, "a");
    CStackEntry* b = AddWord(stack, "b");
    AddWord(stack, "c");
    CStackEntrySource source(stack);

    source.PutBack(a);
    // Three entries of the stack plus the one put back: a is counted twice, once in the queue and
    // once in its own place.
    EXPECT_EQ(source.GetRemainingCount(), 4);
    EXPECT_EQ(source.GetCurrent(), a);
    source.MoveNext();
    EXPECT_EQ(source.GetRemainingCount(), 3);
    EXPECT_EQ(source.GetCurrent(), a);  // the stack's own first entry

    source.PutBack(a);
    source.PutBack(b);
    // The entry put back last is current at once, without a MoveNext. The order from here is b and
    // a from the queue, then the stack's own a and b; with b current, b and c remain, hence 2.
    EXPECT_EQ(source.GetCurrent(), b);
    EXPECT_EQ(source.MoveNext(), a);
    EXPECT_EQ(source.MoveNext(), a);
    EXPECT_EQ(source.MoveNext(), b);
    EXPECT_EQ(source.GetRemainingCount(), 2);
}

TEST_F(EntrySourceTest, EndlessSourceStartsOverAndIgnoresPutBack)
{
    CLevelStack* stack = doc.Stack(0, 1);
    CStackEntry* a = AddWord(stack, "a");
    CStackEntry* b = AddWord(stack, "b");
    // The second argument makes the source endless.
    CStackEntrySource source(stack, 1);

    ASSERT_TRUE(source.IsEndless());
    source.PutBack(b);
    EXPECT_EQ(source.GetCurrent(), a);
    EXPECT_EQ(source.MoveNext(), b);
    EXPECT_EQ(source.MoveNext(), a);
    // The count stays at the size of the stack, even after the walk has wrapped from b to a.
    EXPECT_EQ(source.GetRemainingCount(), 2);
}

// Known: one grade up (5 stays 5), today's date, one more success. Unknown: one failure more and
// one grade down under the classic rule (grade 1 stays), back to grade 1 under the Leitner rule.
TEST_F(EntrySourceTest, VerdictsMoveTheEntryUnderBothUnknownRules)
{
    struct Case {
        int level;
        bool known;
        int unknownAction;
        int expectedLevel;
    };
    // The fifth case tells the rules apart: from grade 4 the Leitner rule leads to 1, where the
    // classic one would give 3. The last shows that the rule has no say in a known verdict: 3 goes
    // to 4.
    const Case cases[] = {
        {2, true, 0, 3}, {5, true, 0, 5}, {3, false, 0, 2}, {1, false, 0, 1},
        {4, false, 1, 1}, {1, false, 1, 1}, {3, true, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.known ? " known" : " unknown") + " rule " +
                     std::to_string(c.unknownAction));
        StudyDocument d;
        d.AddLesson("L");
        d.file.SetUnknownAction(c.unknownAction);
        CStackEntry* entry = AddWord(d.Stack(0, c.level), "word", 2);
        // A second entry gives the source something to stand on once it has moved past the first.
        AddWord(d.Stack(0, c.level), "other", 0);
        const Seconds oldDate = entry->GetRefreshDate();
        // Cleared after the setup, so that only the verdict can set it again.
        d.host.modified = false;

        CStackEntrySource source(d.Stack(0, c.level));
        ASSERT_EQ(source.GetCurrent(), entry);
        source.MoveNext();
        if (c.known) source.MarkKnown(entry);
        else source.MarkUnknown(entry);

        EXPECT_EQ(entry->GetOwner(), d.Stack(0, c.expectedLevel));
        const auto& target = d.Stack(0, c.expectedLevel)->GetEntries();
        // Matters most where the grade stays, as 5 known or 1 unknown: the entry must be in the
        // stack once, neither lost nor doubled.
        EXPECT_EQ(std::count(target.begin(), target.end(), entry), 1);
        EXPECT_EQ(entry->GetSuccesses(), c.known ? 2 : 1);
        EXPECT_EQ(entry->GetFailures(), c.known ? 2 : 3);
        // Only a known verdict renews the date; an unknown one leaves the old date standing.
        EXPECT_EQ(entry->GetRefreshDate(), c.known ? kStudyNow : oldDate);
        EXPECT_TRUE(d.host.modified);
        // The source went on with the stack as it was: the moved entry does not come again.
        EXPECT_EQ(source.GetCurrent()->GetAttr1(), "other");
        EXPECT_EQ(source.MoveNext(), nullptr);
    }
}

TEST_F(EntrySourceTest, VerdictOnAnEntryThatLeftTheStackChangesNothing)
{
    CStackEntry* entry = AddWord(doc.Stack(0, 2), "word");
    CStackEntrySource source(doc.Stack(0, 2));
    // Taking an entry out of a stack does not destroy it; the same object goes into the grade 4
    // stack.
    doc.Stack(0, 2)->RemoveEntry(entry);
    doc.Stack(0, 4)->AddEntry(entry, 0);

    // The source was made on the grade 2 stack, which no longer holds the entry, so neither grade
    // nor successes change.
    source.MarkKnown(entry);
    EXPECT_EQ(entry->GetOwner(), doc.Stack(0, 4));
    EXPECT_EQ(entry->GetSuccesses(), 1);
}

TEST_F(EntrySourceTest, SelectionSourceOrdersByValueAndShufflesEqualValues)
{
    doc.AddLesson("Nouns");
    for (int i = 0; i < 6; ++i) AddWord(doc.Stack(0, 1), "low" + std::to_string(i), 0);
    AddWord(doc.Stack(1, 3), "high", 5);
    for (int i = 0; i < 6; ++i) AddWord(doc.Stack(1, 3), "mid" + std::to_string(i), 2);
    // With 9, the highest value in this document, it would come first if stacks outside the
    // selection were drawn.
    AddWord(doc.Stack(0, 2), "unselected", 9);
    doc.Stack(0, 1)->GetCell().Select();
    doc.Stack(1, 3)->GetCell().Select();
    // A stack of another document in the shared selection does not join this run.
    StudyDocument other;
    other.AddLesson("Elsewhere");
    AddWord(other.Stack(0, 1), "foreign", 9);
    other.Stack(0, 1)->GetCell().Select();

    std::set<std::vector<std::string>> orders;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SeedRandomSource(seed);
        CSelectionEntrySource source(&doc.file);
        EXPECT_EQ(source.GetName(), "Multiple selection");
        EXPECT_EQ(source.GetFile(), &doc.file);
        // Six low, one high and six mid make 13; the unselected and the foreign entry would make
        // it 15.
        EXPECT_EQ(source.GetRemainingCount(), 13);
        const std::vector<std::string> words = DrawAll(source);
        // Must stop the test on failure, since the lines below index up to words[12].
        ASSERT_EQ(words.size(), 13u);
        EXPECT_EQ(words[0], "high");
        for (std::size_t i = 1; i <= 6; ++i) EXPECT_EQ(words[i].substr(0, 3), "mid");
        for (std::size_t i = 7; i < 13; ++i) EXPECT_EQ(words[i].substr(0, 3), "low");
        orders.insert(words);
    }
    // Values alone fix the order of the three groups, so different orders can only come from
    // shuffling inside mid and low.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(EntrySourceTest, SelectionVerdictFindsTheOwningStackAndOutlivesTheSource)
{
    // Both words have the same value, so either may be drawn first; hence the loop below that
    // steps until this entry is current.
    CStackEntry* entry = AddWord(doc.Stack(0, 2), "word");
    AddWord(doc.Stack(0, 4), "other");
    doc.Stack(0, 2)->GetCell().Select();
    doc.Stack(0, 4)->GetCell().Select();

    auto source = std::make_unique<CSelectionEntrySource>(&doc.file);
    while (source->GetCurrent() != entry) source->MoveNext();
    source->MoveNext();
    source->MarkKnown(entry);
    // Leaves the entry in the queue when the source goes, to show that the source does not own
    // what it hands out.
    source->PutBack(entry);
    source.reset();

    ASSERT_EQ(Words(doc.Stack(0, 3)), std::vector<std::string>{"word"});
    EXPECT_EQ(entry->GetOwner(), doc.Stack(0, 3));
    EXPECT_TRUE(Words(doc.Stack(0, 2)).empty());
    EXPECT_EQ(Words(doc.Stack(0, 4)), std::vector<std::string>{"other"});
}

TEST_F(EntrySourceTest, ColourOfNoEntryIsWhite)
{
    CStackEntry* entry = AddWord(doc.Stack(0, 1), "word", 3);
    CStackEntrySource source(doc.Stack(0, 1));
    EXPECT_EQ(source.GetEntryColor(nullptr), 0xFFFFFFu);
    // Compared with the file's own answer and not a fixed colour: for a real entry the source
    // gives what its file gives.
    EXPECT_EQ(source.GetEntryColor(entry), doc.file.GetEntryColor(entry));
}

// What a study window does with its source when the source's document closes.
TEST_F(EntrySourceTest, ClosingTheFileLetsAHolderDropItsSourceFirst)
{
    struct Holder final : IFileClosingListener {
        void FileClosing(CStackFile& file) override
        {
            // Every listener hears of every closing file, so a holder compares files before it
            // drops anything.
            if (source && source->GetFile() == &file) {
                // The file is still whole while its listeners are told.
                seenEntries = source->GetCurrent()->GetAttr1();
                source.reset();
            }
            // Done while the listeners are being told, and by both holders, whether or not the
            // file was theirs. The holders are locals of the test, while doc closes only after the
            // test body, so neither may still be registered by then.
            RemoveFileClosingListener(this);
        }
        std::unique_ptr<CEntrySource> source;
        std::string seenEntries;
    };
    Holder first;
    Holder second;
    AddFileClosingListener(&first);
    AddFileClosingListener(&second);

    auto closing = std::make_unique<StudyDocument>();
    closing->AddLesson("L");
    AddWord(closing->Stack(0, 1), "word");
    first.source = std::make_unique<CStackEntrySource>(closing->Stack(0, 1));
    second.source = std::make_unique<CStackEntrySource>(doc.Stack(0, 1));
    // Destroying the document closes its file, which calls both holders before this line returns.
    closing.reset();

    EXPECT_FALSE(first.source);
    EXPECT_EQ(first.seenEntries, "word");
    // A source over another file stays.
    EXPECT_TRUE(second.source);
}
