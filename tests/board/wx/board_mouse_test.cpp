// Selecting on the board with the mouse and the keys, through real input events.

#include "tests/board/wx/board_test_support.h"

#include "model/header_row.h"
#include "model/level_stack.h"

namespace tessra::test {
namespace {

using Names = std::vector<std::string>;

class BoardMouseTest : public BoardTest {
protected:
    // Gives the stack that many entries (the lesson is updated as after an import).
    void Fill(int lesson, int level, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* entry = new CStackEntry(nullptr, 0);
            entry->SetSuccesses(1);
            Stack(lesson, level)->AddEntry(entry, 0);
        }
        Lesson(lesson)->Update(true);
    }
};

TEST_F(BoardMouseTest, ClickAndCtrlClickSelectInTheirOrder)
{
    Click(StackPoint(0, 2));
    EXPECT_EQ(Selected(), (Names{"0.2"}));
    EXPECT_EQ(Focused(), "0.2");

    Click(StackPoint(2, 4), wxMOD_CONTROL);
    EXPECT_EQ(Selected(), (Names{"0.2", "2.4"}));
    EXPECT_EQ(Focused(), "2.4");

    // Ctrl-clicking a selected stack takes it out; again, and it joins at the end.
    Click(StackPoint(0, 2), wxMOD_CONTROL);
    EXPECT_EQ(Selected(), (Names{"2.4"}));
    Click(StackPoint(0, 2), wxMOD_CONTROL);
    EXPECT_EQ(Selected(), (Names{"2.4", "0.2"}));

    // A plain click replaces the selection; so does a click on a lesson, by its five stacks.
    Click(StackPoint(1, 1));
    EXPECT_EQ(Selected(), (Names{"1.1"}));
    Click(CaptionPoint(3));
    EXPECT_EQ(Selected(), (Names{"3.1", "3.2", "3.3", "3.4", "3.5"}));
    EXPECT_TRUE(Lesson(3)->GetCell().IsSelected());
}

TEST_F(BoardMouseTest, ShiftClickSpansTheBlockAndKeepsWhatWasSelected)
{
    Click(StackPoint(4, 5));
    Click(StackPoint(0, 2), wxMOD_CONTROL);
    Click(StackPoint(2, 3), wxMOD_SHIFT);
    // The stack clicked, then the rest of the rectangle from lesson 0 to 4, levels 2 to 5.
    const Names selected = Selected();
    ASSERT_EQ(selected.size(), 20u);
    EXPECT_EQ(Names(selected.begin(), selected.begin() + 4), (Names{"4.5", "0.2", "2.3", "0.3"}));
    EXPECT_EQ(Focused(), "2.3");

    CBoardSelection::Instance().ClearSelection();
    Click(StackPoint(0, 2));
    Click(StackPoint(2, 3), wxMOD_SHIFT);
    EXPECT_EQ(Selected(), (Names{"0.2", "2.3", "0.3", "1.2", "1.3", "2.2"}));
}

TEST_F(BoardMouseTest, SweepingWithTheButtonHeldSpansTheRectangleButNotWithCtrl)
{
    wxUIActionSimulator sim;
    sim.MouseMove(StackPoint(0, 1));
    Settle();
    sim.MouseDown();
    Settle();
    for (const wxPoint& point : {StackPoint(1, 2), StackPoint(2, 3)}) MoveOnBoard(sim, point);
    sim.MouseUp();
    Settle();
    EXPECT_EQ(Selected().size(), 9u);
    EXPECT_EQ(Focused(), "2.3");
    EXPECT_TRUE(Stack(2, 1)->IsSelected());

    // With Ctrl held the press adds one stack, and moving selects nothing new.
    sim.KeyDown(WXK_CONTROL);
    sim.MouseMove(StackPoint(4, 1));
    Settle();
    sim.MouseDown();
    Settle();
    MoveOnBoard(sim, StackPoint(4, 3));
    sim.MouseUp();
    sim.KeyUp(WXK_CONTROL);
    Settle();
    EXPECT_EQ(Selected().size(), 10u);
    EXPECT_TRUE(Stack(4, 1)->IsSelected());
    EXPECT_FALSE(Stack(4, 2)->IsSelected());
}

TEST_F(BoardMouseTest, DoubleClickLearnsLowLevelsAndTestsHighOnesButNotEmptyStacks)
{
    Fill(0, 2, 3);
    Fill(1, 4, 2);
    DoubleClick(StackPoint(0, 2));
    DoubleClick(StackPoint(1, 4));
    ASSERT_EQ(Stack(5, 1)->GetEntryCount(), 0);
    DoubleClick(StackPoint(5, 1));
    EXPECT_EQ(m_study->calls, (Names{"learn " + Stack(0, 2)->GetTitle(), "test " + Stack(1, 4)->GetTitle()}));
    EXPECT_EQ(Selected(), (Names{"5.1"}));
}

// The second click of a quick pair is the button's double click, not another press, on the header
// row as on the board, as with the window system's own buttons: Ctrl toggles the button once, then
// a stack learns or tests and a level header or a lesson does nothing more. Two single clicks
// toggle it twice.
TEST_F(BoardMouseTest, TheSecondClickOfAQuickPairIsTheButtonsDoubleClick)
{
    Fill(0, 2, 3);
    const Names level3{"0.3", "1.3", "2.3", "3.3", "4.3", "5.3", "6.3", "7.3", "8.3", "9.3", "10.3", "11.3"};
    struct Case {
        const char* name;
        wxPoint point;
        Names afterQuickPair;
        Names studied;
    };
    const Case cases[] = {
        {"level header", HeaderPoint(Header().GetLevelHeader(3)), level3, {}},
        {"lesson", CaptionPoint(2), {"2.1", "2.2", "2.3", "2.4", "2.5"}, {}},
        {"stack", StackPoint(0, 2), {"0.2"}, {"learn " + Stack(0, 2)->GetTitle()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoardSelection::Instance().ClearSelection();
        m_study->calls.clear();
        QuickPair(c.point, wxMOD_CONTROL);
        EXPECT_EQ(Selected(), c.afterQuickPair);
        EXPECT_EQ(m_study->calls, c.studied);

        CBoardSelection::Instance().ClearSelection();
        m_study->calls.clear();
        Click(c.point, wxMOD_CONTROL);
        EXPECT_EQ(Selected(), c.afterQuickPair);
        Click(c.point, wxMOD_CONTROL);
        EXPECT_EQ(Selected(), Names{}) << "two single clicks";
        EXPECT_EQ(m_study->calls, Names{});
    }
    EXPECT_FALSE(Header().GetLevelHeader(3).IsSelected());
}

TEST_F(BoardMouseTest, ArrowKeysMoveTheFocusAndScrollItsRowIntoView)
{
    Click(StackPoint(1, 2));
    Press(WXK_RIGHT);
    EXPECT_EQ(Selected(), (Names{"1.3"}));
    Press(WXK_LEFT);
    Press(WXK_LEFT);
    Press(WXK_LEFT);  // stays at level 1
    EXPECT_EQ(Selected(), (Names{"1.1"}));
    Press(WXK_UP);
    Press(WXK_UP);  // stays at the first lesson
    EXPECT_EQ(Focused(), "0.1");
    Press(WXK_RIGHT, wxMOD_SHIFT);
    EXPECT_EQ(Selected(), (Names{"0.1", "0.2"}));
    EXPECT_EQ(Focused(), "0.2");

    // Down past the visible rows scrolls just far enough to show the focused row whole.
    const int visibleRows = Canvas().GetClientSize().y / Canvas().GetLayout().GetRowPitch();
    for (int i = 0; i < visibleRows + 2; ++i) Press(WXK_DOWN);
    const int row = visibleRows + 2;
    EXPECT_EQ(Focused(), std::to_string(row) + ".2");
    const wxRect rect = Canvas().GetRowClientRect(row);
    EXPECT_EQ(rect.GetBottom() + 1, Canvas().GetClientSize().y);
    // Up to a row that is still in view does not scroll.
    const int scrolled = Canvas().GetScrollY();
    Press(WXK_UP);
    EXPECT_EQ(Canvas().GetScrollY(), scrolled);
}

TEST_F(BoardMouseTest, LevelHeaderSelectsItsLevelInEveryLesson)
{
    CLevelHeaderButton& header = Header().GetLevelHeader(3);
    Click(HeaderPoint(header));
    const Names selected = Selected();
    ASSERT_EQ(selected.size(), 12u);
    EXPECT_EQ(selected.front(), "0.3");
    EXPECT_EQ(selected.back(), "11.3");
    EXPECT_TRUE(header.IsSelected());
    EXPECT_EQ(header.GetCurrentColor(), CLevelHeaderButton::kSelectedColor);

    // Taking one of them out turns the header back; the others stay.
    Click(StackPoint(1, 3), wxMOD_CONTROL);
    EXPECT_FALSE(header.IsSelected());
    EXPECT_EQ(header.GetCurrentColor(), header.GetNormalColor());
    EXPECT_EQ(Selected().size(), 11u);

    // Selecting the last missing one by hand turns it on again.
    Click(StackPoint(1, 3), wxMOD_CONTROL);
    EXPECT_TRUE(header.IsSelected());
}

}  // namespace
}  // namespace tessra::test
