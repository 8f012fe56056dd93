// The rules of a test run: which attributes each reveal step shows in the file's test order, what
// "more", put back, known and unknown do to the cards, the title's count, and what ends a run.

#include "study/entry_source.h"
#include "study/test_session.h"
#include "tests/study/study_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessra;
using namespace tessra::test;

namespace {

// Records what the session shows, one line an event.
class RecordingView final : public ITestSessionView {
public:
    void ClearFields() override { events.push_back("clear"); }
    void ShowEntryState(CStackEntry* entry) override
    {
        events.push_back("card " + entry->GetAttr1());
        if (onCard) onCard(entry);
    }
    void ShowAttribute(CStackEntry*, int attribute) override { events.push_back("show " + std::to_string(attribute)); }
    void RunEnded() override { events.push_back("end"); }
    void UpdateTitle() override { ++titleUpdates; }

    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    std::vector<std::string> events;
    int titleUpdates = 0;
    std::function<void(CStackEntry*)> onCard;
};

class TestSessionTest : public StudyTest {
protected:
    TestSessionTest()
    {
        doc.AddLesson("Verbs");
        for (const char* word : {"a", "b", "c"}) AddWord(doc.Stack(0, 2), word);
    }

    StudyDocument doc;
    RecordingView view;
    CTestSession session{view};
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(TestSessionTest, RevealStepsFollowTheTestOrder)
{
    struct Case {
        std::array<int, 4> order;
        std::vector<Events> steps;  // what each "more" shows after the first step
        Events first;
    };
    const Case cases[] = {
        {{1, 2, 3, 1}, {{"show 1"}, {"show 2"}}, {"card a", "show 0", "show 3"}},
        // Step 1 shows only the colour sample; attributes 2 and 3 never appear.
        {{2, 2, 0, 0}, {{"show 0", "show 1"}}, {"card a"}},
        {{3, 0, 1, 0}, {{}, {"show 0"}}, {"card a", "show 2"}},
    };
    for (const Case& c : cases) {
        CStackEntrySource source(doc.Stack(0, 2));
        session.SetSource(&source);
        session.SetTestOrder(c.order);
        session.Start();
        EXPECT_EQ(view.Take(), c.first);
        for (const Events& step : c.steps) {
            ASSERT_TRUE(session.CanRevealMore());
            session.RevealNextAttribute();
            EXPECT_EQ(view.Take(), step);
        }
        EXPECT_FALSE(session.CanRevealMore());
        EXPECT_TRUE(session.IsAttributeShown(0));
    }
}

TEST_F(TestSessionTest, TheFilesTestOrderIsRead)
{
    doc.file.SetTestOrder(1, 0);
    doc.file.SetTestOrder(2, 4);
    session.ReadTestOrder(doc.file);
    EXPECT_EQ(session.GetTestOrder(0), 1);
    EXPECT_EQ(session.GetTestOrder(1), 0);
    EXPECT_EQ(session.GetHighestOrder(), 4);
}

// Known and unknown move on first and give the verdict afterwards; put back leaves the entry where
// it is. The title counts down; after the last card the run ends.
TEST_F(TestSessionTest, VerdictsComeAfterTheNextCardAndTheLastOneEndsTheRun)
{
    CLevelStack* grade2 = doc.Stack(0, 2);
    CStackEntrySource source(grade2);
    session.SetSource(&source);
    session.Start();
    view.Take();
    EXPECT_EQ(session.GetTitle(), "Test: Verbs, Level 2 [3 cards left]");

    // While the next card is shown, the card that was answered has not moved yet.
    std::vector<std::size_t> grade2Sizes;
    view.onCard = [&](CStackEntry*) { grade2Sizes.push_back(grade2->GetEntries().size()); };

    EXPECT_TRUE(session.MoveCardRight());
    EXPECT_EQ(view.Take(), (Events{"clear", "card b", "show 0", "show 3"}));
    EXPECT_EQ(Words(doc.Stack(0, 3)), std::vector<std::string>{"a"});
    EXPECT_EQ(session.GetTitle(), "Test: Verbs, Level 2 [2 cards left]");

    EXPECT_TRUE(session.PutBack());
    EXPECT_EQ(view.Take(), (Events{"clear", "card c", "show 0", "show 3"}));
    EXPECT_EQ(Words(grade2), (std::vector<std::string>{"b", "c"}));

    EXPECT_FALSE(session.MoveCardLeft());
    EXPECT_EQ(view.Take(), (Events{"clear", "end"}));
    EXPECT_EQ(Words(doc.Stack(0, 1)), std::vector<std::string>{"c"});
    EXPECT_EQ(session.GetTitle(), "Test: Verbs, Level 2 [0 cards left]");
    EXPECT_EQ(grade2Sizes, (std::vector<std::size_t>{3, 2}));

    // Nothing is left to answer.
    EXPECT_FALSE(session.HasCards());
    EXPECT_FALSE(session.MoveCardRight());
    EXPECT_FALSE(session.PutBack());
    EXPECT_EQ(Words(grade2), std::vector<std::string>{"b"});
}

TEST_F(TestSessionTest, UnknownUnderTheLeitnerRuleGoesBackToGradeOne)
{
    doc.file.SetUnknownAction(1);
    CStackEntry* entry = AddWord(doc.Stack(0, 4), "z", 9);
    CStackEntrySource source(doc.Stack(0, 4));
    session.SetSource(&source);
    session.Start();
    session.MoveCardLeft();
    EXPECT_EQ(entry->GetOwner(), doc.Stack(0, 1));
    EXPECT_EQ(entry->GetFailures(), 10);
    EXPECT_EQ(view.events.back(), "end");
}

TEST_F(TestSessionTest, ARunWithoutCardsShowsNothingAndWaitsForTheUser)
{
    CStackEntrySource source(doc.Stack(0, 5));
    session.SetSource(&source);
    session.Start();
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(session.GetTitle(), "Test: Verbs, Level 5 [0 cards left]");
    EXPECT_FALSE(session.HasCards());
    EXPECT_TRUE(session.CanRevealMore());
    EXPECT_FALSE(session.RevealNextAttribute());

    session.SetSource(nullptr);
    EXPECT_EQ(session.GetTitle(), "Test:  [0 cards left]");
    EXPECT_FALSE(session.MoveCardLeft());
}

TEST_F(TestSessionTest, EditedTextsAreWrittenOnlyWhenTheyDiffer)
{
    CStackEntry& entry = *doc.Stack(0, 2)->GetEntries().front();
    std::array<std::string, 4> texts = {entry.GetAttr1(), entry.GetAttr2(), entry.GetAttr3(), entry.GetAttr4()};
    EXPECT_FALSE(DiffersFromEntry(entry, texts));
    EXPECT_FALSE(ApplyEditedAttributes(entry, texts));
    texts[3] = "new comment";
    EXPECT_TRUE(ApplyEditedAttributes(entry, texts));
    EXPECT_EQ(entry.GetAttr4(), "new comment");
    EXPECT_EQ(entry.GetAttr1(), "a");
}
