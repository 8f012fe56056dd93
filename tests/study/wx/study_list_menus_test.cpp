// The menus of the study windows' lists as a user opens them, with a real right click on an item
// that is not the selected one and the command chosen with the mouse: the command acts on the
// clicked item.

#include "controls/menu_platform.h"
#include "controls/wx/wx_menu_platform.h"
#include "study/study_strings.h"
#include "study/wx/learn_frame.h"
#include "study/wx/localstack_form_view.h"
#include "study/wx/match_frame.h"
#include "tests/controls/wx/choose_from_context_menu.h"
#include "tests/study/wx/study_gui_fixture.h"
#include "tests/support/gui_input.h"

#include <wx/uiaction.h>

using namespace tessra;
using namespace tessra::test;

namespace {

class StudyListMenuTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        InstallWxMenuPlatform();
        doc.AddFourVerbs();
        doc.file.SetLocalStackSize(3);
        doc.file.SetMatchListSize(3);
        doc.file.RefreshAll(false);
    }
    void TearDown() override
    {
        InstallMenuPlatform(nullptr);
        StudyWindowTest::TearDown();
    }

    // A real right click on item k, and the command chosen in the menu that it opens.
    static void RightClickAndChoose(COwnerDrawListBox* list, int k, UINT command)
    {
        const ScopedDoubleClickTime singleClicks(1);
        ChooseFromContextMenu choose(command);
        const wxRect item = list->GetItemRect(static_cast<size_t>(k));
        wxUIActionSimulator simulator;
        simulator.MouseMove(list->ClientToScreen(item.GetPosition() + wxPoint(10, item.height / 2)));
        Settle();
        simulator.MouseClick(wxMOUSE_BTN_RIGHT);
        Settle();
        EXPECT_TRUE(WaitUntil([&choose] { return choose.Clicked() && CMenuTracker::GetActive() == nullptr; }, 5000));
    }

    GuiDocument doc;
};

}  // namespace

// The learn window's local stack: "Put back" puts back the clicked entry, not the selected one.
TEST_F(StudyListMenuTest, LearnPutsBackTheClickedEntry)
{
    doc.Stack(0, 2)->LearnOrTest();
    CLearnFrameWnd* window = CLearnFrameWnd::PeekInstance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([window] { return window->IsShownOnScreen(); }));
    COwnerDrawListBox* list = window->GetLocalStackView()->GetList();
    ASSERT_EQ(list->GetCount(), 2);
    PickListItem(list, 1);
    const std::string clicked = list->GetString(0);
    const std::string selected = list->GetString(1);

    // A put-back entry's item takes the next entry of the stack.
    RightClickAndChoose(list, 0, kEntryPutBack);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_NE(list->GetString(0), clicked) << "the clicked entry went back";
    EXPECT_EQ(list->GetString(1), selected) << "the selected one stayed";
}

// A match column: "Resolve" resolves the clicked item's entry.
TEST_F(StudyListMenuTest, MatchResolvesTheClickedItem)
{
    doc.Stack(0, 2)->Match();
    CMatchFrameWnd* window = CMatchFrameWnd::PeekInstance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([window] { return window->IsShownOnScreen(); }));
    COwnerDrawListBox* readings = window->GetColumnView(1)->GetList();
    ASSERT_EQ(readings->GetCount(), 3);
    PickListItem(readings, 0);
    const int clicked = 2;

    RightClickAndChoose(readings, clicked, kEntryResolve);
    EXPECT_EQ(readings->GetSelection(), clicked);
    const int row = window->GetSession().SelectedRow(1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(window->GetSession().SelectedRow(0), row) << "every column shows the clicked item's entry";
    EXPECT_EQ(window->GetSession().SelectedRow(2), row);
}
