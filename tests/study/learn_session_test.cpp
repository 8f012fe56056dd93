// The rules of a learn run: filling the local stack directly or gradually, the states in the
// title, "more", known / unknown / put back, the first-selection rule for "known", putting the
// local stack back, and changing its size during a run.

#include "study/entry_source.h"
#include "study/learn_session.h"
#include "tests/study/study_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessra;
using namespace tessra::test;

namespace {

class LearnSessionTest : public StudyTest {
protected:
    void Start(int words, int limit, bool gradual)
    {
        doc.AddLesson("Verbs");
        for (int i = 0; i < words; ++i) AddWord(doc.Stack(0, 2), "w" + std::to_string(i));
        source = std::make_unique<CStackEntrySource>(doc.Stack(0, 2));
        session.SetSource(source.get());
        session.SetGradual(gradual);
        session.Restart(limit);
    }
    std::vector<std::string> LocalWords() const
    {
        std::vector<std::string> words;
        for (const CLearnSlot& slot : session.GetSlots()) words.push_back(slot.entry->GetAttr1());
        return words;
    }

    StudyDocument doc;
    std::unique_ptr<CStackEntrySource> source;
    CLearnSession session;
};

using WordList = std::vector<std::string>;

}  // namespace

TEST_F(LearnSessionTest, OpeningStateFollowsTheFillingMode)
{
    struct Case {
        int words, limit;
        bool gradual;
        int size;
        const char* state;
        int left;
    };
    const Case cases[] = {
        {20, 5, true, 2, "initializing", 18},
        {20, 5, false, 5, "learning", 15},
        {3, 5, false, 3, "finalizing", 0},
        {1, 5, true, 1, "finalizing", 0},
        {0, 5, true, 0, "finalizing", 0},
    };
    for (const Case& c : cases) {
        StudyDocument fresh;
        fresh.AddLesson("Verbs");
        for (int i = 0; i < c.words; ++i) AddWord(fresh.Stack(0, 2), "w" + std::to_string(i));
        CStackEntrySource src(fresh.Stack(0, 2));
        CLearnSession s;
        s.SetSource(&src);
        s.SetGradual(c.gradual);
        s.Restart(c.limit);
        SCOPED_TRACE(c.words);
        EXPECT_EQ(s.GetSize(), c.size);
        EXPECT_EQ(s.GetStateText(), c.state);
        EXPECT_EQ(s.GetRemainingCount(), c.left);
        EXPECT_EQ(s.GetSelected(), c.size > 0 ? 0 : -1);
    }
}

TEST_F(LearnSessionTest, MoreAddsWhileFillingThenShuffles)
{
    Start(20, 5, true);
    EXPECT_EQ(session.GetTitle(), "Learn (initializing): Verbs, Level 2 (18 left)");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(session.IsFilling());
        session.More();
        EXPECT_EQ(session.GetSelected(), session.GetSize() - 1);  // the new entry is selected
    }
    EXPECT_FALSE(session.IsFilling());
    EXPECT_EQ(session.GetStateText(), "learning");
    EXPECT_EQ(session.GetRemainingCount(), 15);
    const WordList before = LocalWords();
    EXPECT_EQ(before, (WordList{"w0", "w1", "w2", "w3", "w4"}));
    WordList after = before;
    for (int i = 0; i < 5 && after == before; ++i) {
        session.More();
        after = LocalWords();
    }
    EXPECT_NE(after, before);
    EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()));
    EXPECT_EQ(session.GetRemainingCount(), 15);
}

TEST_F(LearnSessionTest, KnownOnlyAtTheFirstSelection)
{
    Start(20, 5, false);
    EXPECT_TRUE(session.CanDeclareKnown());  // slot 0 selected once
    session.Select(1);
    session.Select(0);
    EXPECT_FALSE(session.CanDeclareKnown());
    const WordList before = LocalWords();
    session.DeclareKnown();  // refused
    EXPECT_EQ(LocalWords(), before);
    EXPECT_TRUE(Words(doc.Stack(0, 3)).empty());
}

TEST_F(LearnSessionTest, VerdictsMoveTheSelectedEntryAndDrawTheNextIntoItsSlot)
{
    Start(6, 3, false);
    session.Select(1);
    EXPECT_FALSE(session.DeclareUnknown());
    EXPECT_EQ(LocalWords(), (WordList{"w0", "w3", "w2"}));
    EXPECT_EQ(Words(doc.Stack(0, 1)), WordList{"w1"});  // the entry that left, not the one drawn
    EXPECT_EQ(session.GetSelected(), 1);
    EXPECT_TRUE(session.CanDeclareKnown());
    EXPECT_FALSE(session.DeclareKnown());
    EXPECT_EQ(Words(doc.Stack(0, 3)), WordList{"w3"});
    EXPECT_FALSE(session.PutBack());
    EXPECT_EQ(LocalWords(), (WordList{"w0", "w5", "w2"}));
    EXPECT_EQ(session.GetStateText(), "learning");
    // The source is exhausted: verdicts remove slots and the run ends with the last one.
    EXPECT_FALSE(session.PutBack());
    EXPECT_EQ(LocalWords(), (WordList{"w0", "w2"}));
    EXPECT_EQ(session.GetStateText(), "finalizing");
    EXPECT_EQ(session.GetSelected(), 1);
    EXPECT_FALSE(session.PutBack());
    EXPECT_TRUE(session.PutBack());
    EXPECT_TRUE(session.IsEmpty());
    EXPECT_EQ(session.GetSelected(), -1);
    EXPECT_TRUE(session.PutBack());  // nothing selected: nothing happens
    EXPECT_EQ(Words(doc.Stack(0, 2)), (WordList{"w0", "w2", "w4", "w5"}));
}

TEST_F(LearnSessionTest, LearningEveryEntryToTheEnd)
{
    // Known where the rule allows it (an entry selected for the first time), else put back; runs
    // are repeated on what stays behind until the stack is empty.
    Start(7, 3, true);
    int runs = 1;
    int known = 0;
    while (runs < 10) {
        while (!session.IsEmpty()) {
            if (session.IsFilling()) {
                session.More();
            } else if (session.CanDeclareKnown()) {
                session.DeclareKnown();
                ++known;
            } else {
                session.PutBack();
            }
        }
        if (Words(doc.Stack(0, 2)).empty()) break;
        source = std::make_unique<CStackEntrySource>(doc.Stack(0, 2));
        session.SetSource(source.get());
        session.Restart(3);
        ++runs;
    }
    EXPECT_EQ(known, 7);
    EXPECT_GT(runs, 1);  // the last entries left in a run are selected twice and cannot be known
    EXPECT_EQ(Words(doc.Stack(0, 3)).size(), 7u);
}

TEST_F(LearnSessionTest, ReinitialiseDrawsTheLocalStackAgainInItsOrder)
{
    Start(20, 5, true);
    session.More();
    session.SetGradual(false);
    session.Reinitialise();
    EXPECT_EQ(LocalWords(), (WordList{"w0", "w1", "w2", "w3", "w4"}));
    EXPECT_EQ(session.GetRemainingCount(), 15);
}

TEST_F(LearnSessionTest, ChangingTheLimitKeepsSlotsAndItemsLinked)
{
    Start(20, 5, false);
    session.ChangeLimit(3);
    EXPECT_EQ(LocalWords(), (WordList{"w0", "w1", "w2"}));
    EXPECT_EQ(session.GetRemainingCount(), 17);
    session.ChangeLimit(5);  // the dropped entries come again first
    EXPECT_EQ(LocalWords(), (WordList{"w0", "w1", "w2", "w3", "w4"}));
    EXPECT_EQ(session.GetRemainingCount(), 15);

    // While filling (2 of 5): lowering to 1 drops only what exists, raising appends at the end.
    CLearnSession filling;
    CStackEntrySource src(doc.Stack(0, 2));
    filling.SetSource(&src);
    filling.Restart(5);
    filling.ChangeLimit(1);
    ASSERT_EQ(filling.GetSize(), 1);
    filling.ChangeLimit(4);
    EXPECT_EQ(filling.GetSize(), 4);
    for (const CLearnSlot& slot : filling.GetSlots()) EXPECT_NE(slot.entry, nullptr);
    EXPECT_EQ(filling.GetSelected(), 0);
}
