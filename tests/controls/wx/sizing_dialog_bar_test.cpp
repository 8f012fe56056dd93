// The sizing dialog bar: a tool dialog docked as a pane of a frame, its controls still answered by
// the dialog, closed, floated and docked again, resized by its sizing edge, and the dialog given its
// controls back when the bar goes.

#include "controls/command_ids.h"
#include "controls/menu_resources.h"
#include "controls/wx/sizing_dialog_bar.h"
#include "controls/wx/toolbar_dialog.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

using tessra::test::Settle;
using tessra::test::WaitForFrame;
using tessra::test::WaitUntil;


class SizingDialogBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Frame"), wxPoint(20, 20), wxSize(640, 480));
        manager.SetManagedWindow(frame);
        manager.AddPane(new wxWindow(frame, wxID_ANY), wxAuiPaneInfo().CenterPane().Name(wxS("centre")));
        dialog = new wxDialog(nullptr, 400, wxS("Tool"));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        button = new wxButton(dialog, 41, wxS("辞書で調べる"));
        sizer->Add(button, 0, wxALL, 5);
        dialog->SetSizer(sizer);
        dialog->SetClientSize(200, 120);
        dialog->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++clicks; }, 41);
        frame->Show();
        ASSERT_TRUE(WaitForFrame(*frame));
    }
    void TearDown() override
    {
        manager.UnInit();
        frame->Destroy();
        dialog->Destroy();
        wxTheApp->ProcessIdle();
        Settle();
    }

    CSizingDialogBar* Dock(int direction)
    {
        auto* bar = new CSizingDialogBar;
        EXPECT_TRUE(bar->Create(manager, dialog, wxS("辞書"), direction));
        EXPECT_TRUE(WaitForFrame(*frame));  // the pane and its controls stand where they are clicked
        return bar;
    }

    wxFrame* frame = nullptr;
    wxAuiManager manager;
    wxDialog* dialog = nullptr;
    wxButton* button = nullptr;
    int clicks = 0;
};

TEST_F(SizingDialogBarTest, TheDockedDialogStillAnswersItsControls)
{
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_TOP);
    EXPECT_EQ(button->GetParent(), bar);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(bar->GetDockSide(), wxAUI_DOCK_TOP);
    EXPECT_EQ(bar->GetPane().caption, wxS("辞書"));
    EXPECT_EQ(bar->GetPane().best_size, wxSize(200, 120 + CSizingDialogBar::kEdgeWidth + CSizingDialogBar::kBorderWidth));

    tessra::test::SaveScreenshot(frame, wxS("sizing_dialog_bar.png"));

    wxUIActionSimulator sim;
    sim.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(5, 5));
    Settle();
    sim.MouseClick();
    WaitUntil([this] { return clicks > 0; });
    EXPECT_EQ(clicks, 1);
}

TEST_F(SizingDialogBarTest, CloseHidesAndTheSecondButtonFloatsAndDocks)
{
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_RIGHT);
    bar->HideBar();
    EXPECT_FALSE(bar->GetPane().IsShown());
    bar->ShowBar();
    EXPECT_TRUE(bar->IsShown());
    bar->ToggleDocking();
    Settle();
    EXPECT_TRUE(bar->IsFloating());
    EXPECT_EQ(bar->GetDockSide(), wxAUI_DOCK_NONE);
    bar->ToggleDocking();
    Settle();
    EXPECT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT);
}

TEST_F(SizingDialogBarTest, DraggingTheEdgeResizesTheDockedBar)
{
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_TOP);
    const int before = bar->GetSize().y;
    // The sizing edge lies just below the pane.
    const wxRect pane = bar->GetScreenRect();
    wxRect site = frame->GetClientRect();
    site.SetPosition(frame->ClientToScreen(wxPoint(0, 0)));
    wxUIActionSimulator sim;
    const wxPoint edge(pane.x + 50, pane.GetBottom() + 3);
    sim.MouseMove(edge);
    Settle();
    sim.MouseDown();
    Settle();
    sim.MouseMove(edge + wxPoint(0, 60));
    Settle();
    sim.MouseUp();
    WaitUntil([&] { return bar->GetSize().y > before + 40; });
    const int taller = bar->GetSize().y;
    EXPECT_GT(taller, before + 40) << "dragged down: taller";
    ASSERT_TRUE(WaitForFrame(*frame));

    sim.MouseMove(bar->GetScreenRect().GetBottomLeft() + wxPoint(50, 3));
    Settle();
    sim.MouseDown();
    Settle();
    sim.MouseMove(wxPoint(pane.x + 50, site.y - 200));
    Settle();
    sim.MouseUp();
    WaitUntil([&] { return bar->GetSize().y < taller; });
    EXPECT_LT(bar->GetSize().y, taller) << "dragged up: lower";
    EXPECT_GE(bar->GetSize().y, CSizingDialogBar::kMinDockedSize) << "never lower than the minimum";
}

TEST_F(SizingDialogBarTest, TheDialogGetsItsControlsBackWhenTheBarGoes)
{
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_LEFT);
    manager.DetachPane(bar);
    bar->Destroy();
    EXPECT_EQ(button->GetParent(), dialog);
    ASSERT_NE(dialog->GetSizer(), nullptr);
    EXPECT_NE(dialog->GetSizer()->GetItem(button), nullptr);
    wxCommandEvent click(wxEVT_BUTTON, 41);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(clicks, 1);
}

// A tool window with a toolbar keeps its buttons' states and commands when docked.
class DockedToolWindow : public CToolbarDialog {
public:
    DockedToolWindow() : CToolbarDialog(401, nullptr)
    {
        m_toolbarId = 3902;
        Create(wxS("Tool"));
        SetClientSize(200, 100);
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, Answered());
        Bind(wxEVT_TOOL, [this](wxCommandEvent&) { ++commands; }, Answered());
    }
    static int Answered() { return static_cast<int>(tessra::ToPlatformCommandId(33011)); }
    static int Unanswered() { return static_cast<int>(tessra::ToPlatformCommandId(33012)); }
    int commands = 0;
};

TEST_F(SizingDialogBarTest, ADockedToolbarDialogKeepsItsButtons)
{
    tessra::RegisterToolbar(3902, tessra::MakeToolbar(16, 15, {33011, 33012}));
    tessra::PixelImage strip(32, 15, tessra::Rgb(200, 40, 40));
    tessra::RegisterBitmap(3902, strip);
    auto* tool = new DockedToolWindow;
    tool->InitDialog();
    auto* bar = new CSizingDialogBar;
    ASSERT_TRUE(bar->Create(manager, tool, wxS("Tool"), wxAUI_DOCK_BOTTOM));
    CDialogToolBar* toolbar = tool->GetToolBar();
    ASSERT_NE(toolbar, nullptr);
    // The buttons take their states on idle.
    WaitUntil([toolbar] {
        return toolbar->GetToolEnabled(DockedToolWindow::Answered()) && !toolbar->GetToolEnabled(DockedToolWindow::Unanswered());
    });
    EXPECT_EQ(toolbar->GetParent(), bar);
    EXPECT_TRUE(toolbar->GetToolEnabled(DockedToolWindow::Answered()));
    EXPECT_FALSE(toolbar->GetToolEnabled(DockedToolWindow::Unanswered()));

    wxCommandEvent click(wxEVT_TOOL, DockedToolWindow::Answered());
    click.SetEventObject(toolbar);
    toolbar->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(tool->commands, 1) << "the command reaches the dialog through the bar";
    manager.DetachPane(bar);
    bar->Destroy();
    tool->Destroy();
    tessra::ClearMenuResources();
}

}  // namespace
