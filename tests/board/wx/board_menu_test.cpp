// The board's menus, opened with the right button (and the legend's name and the "Tessra!"
// button with the left), and their commands reaching the model.

#include "tests/board/wx/board_test_support.h"

#include "controls/wx/arrow_bitmap_button.h"
#include "model/color_modes.h"
#include "model/level_stack.h"
#include "model/menu_ids.h"

#include <algorithm>

namespace tessra::test {
namespace {

using Names = std::vector<std::string>;

// The match is on the whole line as Describe records it: trailing blanks cut, two spaces of indent
// for a sub-menu item, then " [grayed]" or " [checked]". So a plain "Edit this stack" also shows
// that the item is neither grayed nor checked.
bool HasLine(const AnsweringMenuPlatform& menu, const std::string& line)
{
    return std::find(menu.lines.begin(), menu.lines.end(), line) != menu.lines.end();
}

// gtest builds a new fixture for each test, so each starts with twelve lessons, a menu answer of 0
// and a tracked count of 0. RightClick goes through BoardTest::Click, which settles the events
// before it returns, so the checks can follow at once.
class BoardMenuTest : public BoardTest {
protected:
    void RightClick(const wxPoint& point, int modifiers = wxMOD_NONE) { Click(point, modifiers, wxMOUSE_BTN_RIGHT); }
};

TEST_F(BoardMenuTest, StackMenuCommandsReachTheStack)
{
    CLevelStack* stack = Stack(0, 1);
    ASSERT_GT(stack->GetEntryCount(), 0);
    // The answer must be set before the click: TrackPopupMenu returns it while the click is being
    // handled, and it stays in force for every later popup until it is changed.
    m_menu->answer = menu_id::kResetTestCounters;
    RightClick(StackPoint(0, 1));
    EXPECT_EQ(m_menu->tracked, 1);
    EXPECT_EQ(m_menu->Title(), "[" + std::to_string(stack->GetEntryCount()) + " Entries]");
    EXPECT_EQ(m_menu->point, StackPoint(0, 1));
    EXPECT_EQ(Selected(), (Names{"0.1"}));
    for (const CStackEntry* entry : stack->GetEntries()) {
        EXPECT_EQ(entry->GetSuccesses(), 0);
        EXPECT_EQ(entry->GetFailures(), 0);
    }
    EXPECT_TRUE(m_document.modified);

    // An empty stack offers what needs no entries.
    ASSERT_EQ(Stack(5, 2)->GetEntryCount(), 0);
    // With 0 no command is chosen; otherwise the reset command would be answered again here.
    m_menu->answer = 0;
    RightClick(StackPoint(5, 2));
    EXPECT_EQ(m_menu->Title(), "[0 Entries]");
    EXPECT_TRUE(HasLine(*m_menu, "Edit this stack"));
    EXPECT_TRUE(HasLine(*m_menu, "Learn this stack [grayed]"));
}

TEST_F(BoardMenuTest, CtrlRightClickAddsTheStackAndOpensTheSelectionMenu)
{
    Click(StackPoint(0, 1));
    m_menu->answer = menu_id::kCopy;
    RightClick(StackPoint(1, 2), wxMOD_CONTROL);
    EXPECT_EQ(Selected(), (Names{"0.1", "1.2"}));
    // The copied text has one line for each entry, each ended by a newline, so the newlines must
    // equal the entries of both stacks together.
    const int entries = Stack(0, 1)->GetEntryCount() + Stack(1, 2)->GetEntryCount();
    EXPECT_EQ(m_menu->Title(), "[" + std::to_string(entries) + " Entries in 2 stacks]");
    // The selection's Copy put both stacks on the clipboard.
    ASSERT_TRUE(m_clipboard->text.has_value());
    EXPECT_EQ(std::count(m_clipboard->text->begin(), m_clipboard->text->end(), '\n'), entries);
}

TEST_F(BoardMenuTest, LessonMenuOrTheSelectionMenu)
{
    Click(StackPoint(3, 2));
    m_menu->answer = menu_id::kMoveLessonDown;
    // Lesson() looks up by position, so the pointer is taken before the command changes the order;
    // afterwards the same lesson is found at index 2.
    const CLessonRow* lesson = Lesson(1);
    RightClick(CaptionPoint(1));
    EXPECT_EQ(m_menu->Title(), "[" + lesson->GetName() + "]");
    EXPECT_EQ(Lesson(2), lesson);  // moved one place down

    // Ctrl with another lesson selected: ten stacks, so the menu of the selection opens.
    m_menu->answer = 0;
    RightClick(CaptionPoint(4), wxMOD_CONTROL);
    // The plain right click replaced stack 3.2 by the five stacks of the lesson it hit, and Ctrl
    // adds five more: 5 + 5 = 10. Had 3.2 stayed selected there would be 11.
    EXPECT_EQ(Selected().size(), 10u);
    EXPECT_EQ(m_menu->Title().find(" stacks]") != std::string::npos, true) << m_menu->Title();
}

TEST_F(BoardMenuTest, LevelHeaderRightButtonSelectsTheLevelAndOpensTheSelectionMenu)
{
    Click(StackPoint(0, 1));
    RightClick(HeaderPoint(Header().GetLevelHeader(4)), wxMOD_CONTROL);
    // Stack 0.1 stays and level 4 adds one stack from each of the twelve lessons: 1 + 12 = 13.
    // Without Ctrl, below, the header's twelve replace them all.
    EXPECT_EQ(Selected().size(), 13u);
    EXPECT_EQ(m_menu->Title().find("in 13 stacks]") != std::string::npos, true) << m_menu->Title();
    RightClick(HeaderPoint(Header().GetLevelHeader(2)));
    EXPECT_EQ(Selected().size(), 12u);
    EXPECT_EQ(Selected().front(), "0.2");
}

TEST_F(BoardMenuTest, TessraButtonOpensTheFileMenuWithTheColorModeSubmenu)
{
    CArrowBitmapButton* button = Header().GetMainButton();
    ASSERT_NE(button, nullptr);
    const wxRect rect = button->GetRect();
    // Its lower right corner is at (103, 47) of the header row, which stands 5 pixels down.
    EXPECT_EQ(rect.GetRight() + 1, 103);
    EXPECT_EQ(rect.GetBottom() + 1, 52);

    m_menu->answer = menu_id::kSuccessRatio;
    Click(button->GetScreenRect().GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    EXPECT_EQ(m_menu->point, Header().ClientToScreen(wxPoint(10, 55)));
    // The indent marks a sub-menu item. The lines are recorded before the command is returned, so
    // the check mark shows the mode in force before the switch to the success ratio.
    EXPECT_TRUE(HasLine(*m_menu, "  RefreshDate [checked]"));
    EXPECT_TRUE(HasLine(*m_menu, "Test all stacks"));
    EXPECT_EQ(m_file->GetColorModeId(), CColorModeSuccessRatio::kId);
    EXPECT_TRUE(m_document.modified);
}

TEST_F(BoardMenuTest, LegendSwitchesTheModeFromItsNameOnly)
{
    CColorModeButton& legend = Header().GetLegend();
    // A copy, so the popup's position is compared below with where the name stood before the
    // command switched the mode.
    const tessra::Rect name = legend.GetNameRect();
    ASSERT_LT(name.left, name.right);
    const tessra::Rect& rect = legend.GetRect();

    // Beside the name: nothing opens.
    Click(Header().ClientToScreen(wxPoint(rect.left + 40, (rect.top + rect.bottom) / 2)));
    EXPECT_EQ(m_menu->tracked, 0);

    m_menu->answer = menu_id::kFailureCount;
    Click(Header().ClientToScreen(wxPoint((name.left + name.right) / 2, (name.top + name.bottom) / 2)));
    EXPECT_EQ(m_menu->tracked, 1);
    EXPECT_EQ(m_menu->point, Header().ClientToScreen(wxPoint(name.left, rect.bottom)));
    EXPECT_EQ(m_menu->lines.front(), "ColorMode RepeatAdvisor");
    EXPECT_TRUE(HasLine(*m_menu, "ColorMode RefreshDate [checked]"));
    EXPECT_EQ(m_file->GetColorModeId(), CColorModeFailureCount::kId);
    EXPECT_DOUBLE_EQ(legend.GetNameFactor(), 1.2);

    // The right button opens it anywhere on the legend; the legend never joins the selection.
    m_menu->answer = menu_id::kRefreshDate;
    // The same point where the left button opened nothing.
    Click(Header().ClientToScreen(wxPoint(rect.left + 40, (rect.top + rect.bottom) / 2)), wxMOD_NONE, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(m_file->GetColorModeId(), CColorModeRefreshDate::kId);
    EXPECT_EQ(CBoardSelection::Instance().CountSelected(CSelectable::kGroupLegend), 0);
}

TEST_F(BoardMenuTest, BackgroundMenuGoesToTheView)
{
    std::vector<wxPoint> asked;
    // The handler holds a reference to the local vector, so background clicks belong inside this
    // test's body. It receives screen coordinates, as the comparison below shows.
    m_panel->SetBackgroundMenuHandler([&asked](const wxPoint& point) { asked.push_back(point); });
    // Right of the rows, and in the gap below the first row.
    const wxPoint beside = Canvas().ClientToScreen(wxPoint(500, 20));
    const wxPoint gap = Canvas().ClientToScreen(wxPoint(200, 58));
    RightClick(beside);
    RightClick(gap);
    EXPECT_EQ(asked, (std::vector<wxPoint>{beside, gap}));
    // The panel passes these clicks to the handler and opens no popup of its own.
    EXPECT_EQ(m_menu->tracked, 0);
}

}  // namespace
}  // namespace tessra::test
