// The sizing dialog bar: a tool dialog docked as a pane of a frame, its controls still answered by
// the dialog, closed, floated (also by a double click on its caption or bare body, or dragged off
// by either) and docked again, resized by its sizing edge, and the dialog given its controls back
// when the bar goes.

#include "controls/command_ids.h"
#include "controls/menu_resources.h"
#include "controls/wx/dock_manager.h"
#include "controls/wx/sizing_dialog_bar.h"
#include "controls/wx/toolbar_dialog.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/aui/dockart.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <vector>

// After gtest, whose names X11's macros (None, Bool) would break.
#include "tests/support/window_manager.h"

namespace {

using tessra::test::ScopedDoubleClickTime;
using tessra::test::ScopedWindowManager;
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
        field = new wxTextCtrl(dialog, 42, wxString());
        sizer->Add(field, 0, wxALL, 5);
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

    // A point on the caption of a docked bar, left of its buttons.
    wxPoint OnTheCaption(const CSizingDialogBar& bar)
    {
        const int height = manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
        return bar.GetScreenRect().GetTopLeft() + wxPoint(20, -height / 2);
    }
    // A point of the bar that its controls leave bare: near its bottom right corner.
    static wxPoint OnTheBareBar(const CSizingDialogBar& bar)
    {
        return bar.GetScreenRect().GetBottomRight() - wxPoint(20, 20);
    }
    // The two places of a docked bar that answer the mouse as a caption does, named.
    struct Place {
        const char* where;
        std::function<wxPoint()> point;  // asked when the bar is docked where the test wants it
    };
    std::vector<Place> CaptionAndBareBar(const CSizingDialogBar& bar)
    {
        return {{"the caption", [this, &bar] { return OnTheCaption(bar); }},
                {"the bare bar", [&bar] { return OnTheBareBar(bar); }}};
    }
    static wxPoint Centre(const wxWindow& window)
    {
        const wxRect place = window.GetScreenRect();
        return place.GetPosition() + wxPoint(place.width / 2, place.height / 2);
    }
    static void Click(const wxPoint& at)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(at);
        Settle();
        sim.MouseClick();
        Settle();
    }
    // Presses at one point, moves to the other in steps and releases there.
    static void Drag(const wxPoint& from, const wxPoint& to)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(from);
        Settle();
        sim.MouseDown();
        Settle();
        for (int step = 1; step <= 4; ++step) {
            sim.MouseMove(from + (to - from) * step / 4);
            Settle();
        }
        sim.MouseUp();
        Settle();
    }
    // Presses at one point and drops at the other: moves there in long steps and comes to rest in
    // short ones, as a hand does. A floating pane docks only where it came to rest while moving.
    static void DragAndDrop(const wxPoint& from, const wxPoint& to)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(from);
        Settle();
        sim.MouseDown();
        Settle();
        const wxPoint approach = to + wxPoint(12, 0);
        for (int step = 1; step <= 4; ++step) {
            sim.MouseMove(from + (approach - from) * step / 4);
            Settle();
        }
        for (int step = 1; step <= 6; ++step) {
            sim.MouseMove(approach - wxPoint(2 * step, 0));
            Settle();
        }
        sim.MouseUp();
        Settle();
    }
    // A real double click, by X input, at the point.
    static void DoubleClick(const wxPoint& at)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(at);
        Settle();
        sim.MouseDblClick();
        Settle();
    }

    wxFrame* frame = nullptr;
    CDockManager manager;
    wxDialog* dialog = nullptr;
    wxButton* button = nullptr;
    wxTextCtrl* field = nullptr;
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

// A double click on the caption of a docked bar, or on the bar where its controls leave it bare,
// floats the bar. A floating bar's own area does not dock it again.
TEST_F(SizingDialogBarTest, ADoubleClickOnADockedBarFloatsIt)
{
    const ScopedDoubleClickTime quick(60 * 1000);
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_RIGHT);
    for (const Place& place : CaptionAndBareBar(*bar)) {
        SCOPED_TRACE(place.where);
        ASSERT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT);
        ASSERT_TRUE(WaitForFrame(*frame));
        DoubleClick(place.point());
        ASSERT_TRUE(WaitUntil([bar] { return bar->IsFloating(); })) << "the bar stayed docked";
        wxFrame* floating = bar->GetPane().frame;
        ASSERT_NE(floating, nullptr);
        EXPECT_EQ(wxGetTopLevelParent(bar), floating);
        ASSERT_TRUE(WaitForFrame(*floating));
        // The release of the double click left nothing held: the floating bar's button answers.
        const int clicked = clicks;
        Click(button->GetScreenRect().GetPosition() + wxPoint(5, 5));
        EXPECT_TRUE(WaitUntil([&] { return clicks == clicked + 1; })) << "the button did not answer";

        DoubleClick(OnTheBareBar(*bar));
        tessra::test::Pump();
        EXPECT_TRUE(bar->IsFloating()) << "a double click in the floating bar docked it";

        bar->ToggleDocking();
        EXPECT_EQ(wxGetTopLevelParent(bar), frame);
    }
}

// The caption keeps wxAUI's single click (nothing happens) and drag (the bar floats where it is
// dropped).
TEST_F(SizingDialogBarTest, TheCaptionStillTakesAClickAndADrag)
{
    const ScopedDoubleClickTime never(0);
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_RIGHT);
    Click(OnTheCaption(*bar));
    tessra::test::Pump();
    EXPECT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT) << "a single click moved the bar";

    const wxPoint drop = frame->ClientToScreen(wxPoint(150, 200));
    Drag(OnTheCaption(*bar), drop);
    ASSERT_TRUE(WaitUntil([bar] { return bar->IsFloating(); })) << "the drag did not float the bar";
    wxFrame* floating = bar->GetPane().frame;
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return floating->GetScreenRect().Contains(drop); }))
        << "the bar did not float where it was dropped";
}

// A press on the bare body of a docked bar starts the caption's drag: a move floats the bar under
// the pointer and the bar follows it; also where the press lies farther from the caption than the
// floating frame reaches (down a bar docked at the side, along one docked at the top).
TEST_F(SizingDialogBarTest, ADragOnTheBareBarFloatsItUnderThePointer)
{
    const ScopedDoubleClickTime never(0);
    const struct {
        const char* where;
        int side;
    } docks[] = {{"docked at the right", wxAUI_DOCK_RIGHT}, {"docked at the top", wxAUI_DOCK_TOP}};
    for (const auto& dock : docks) {
        SCOPED_TRACE(dock.where);
        CSizingDialogBar* bar = Dock(dock.side);
        const wxPoint drop = frame->ClientToScreen(wxPoint(150, 200));
        Drag(OnTheBareBar(*bar), drop);
        ASSERT_TRUE(WaitUntil([bar] { return bar->IsFloating(); })) << "the drag did not float the bar";
        wxFrame* floating = bar->GetPane().frame;
        ASSERT_NE(floating, nullptr);
        EXPECT_TRUE(WaitUntil([&] { return floating->GetScreenRect().Contains(drop); }))
            << "the bar is not under the pointer but at " << floating->GetPosition().x << "," << floating->GetPosition().y;
        EXPECT_FALSE(frame->HasCapture());
        ASSERT_TRUE(WaitForFrame(*floating));
        const int clicked = clicks;
        Click(button->GetScreenRect().GetPosition() + wxPoint(5, 5));
        EXPECT_TRUE(WaitUntil([&] { return clicks == clicked + 1; })) << "the floating bar's button did not answer";

        manager.DetachPane(bar);
        bar->Destroy();
    }
}

// A bar dragged off by its bare body docks where it is dropped, as one dragged by its caption does.
TEST_F(SizingDialogBarTest, ABarDraggedByItsBodyDocksWhereItIsDropped)
{
    const ScopedDoubleClickTime never(0);
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_RIGHT);
    for (const Place& place : CaptionAndBareBar(*bar)) {
        SCOPED_TRACE(place.where);
        bar->GetPane().Direction(wxAUI_DOCK_RIGHT).Layer(1);
        manager.Update();
        ASSERT_TRUE(WaitForFrame(*frame));
        ASSERT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT);
        // Just off the frame's left edge.
        DragAndDrop(place.point(), frame->ClientToScreen(wxPoint(-2, 200)));
        EXPECT_TRUE(WaitUntil([bar] { return bar->GetDockSide() == wxAUI_DOCK_LEFT; }))
            << "the bar did not dock on the left: " << bar->GetDockSide();
        EXPECT_EQ(wxGetTopLevelParent(bar), frame);
    }
}

// A press and release on the bare bar without a move leaves the bar where it is and holds nothing:
// the mouse moved afterwards drags nothing, and the button answers.
TEST_F(SizingDialogBarTest, AClickOnTheBareBarLeavesItDocked)
{
    const ScopedDoubleClickTime never(0);
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_RIGHT);
    Click(OnTheBareBar(*bar));
    wxUIActionSimulator sim;
    sim.MouseMove(frame->ClientToScreen(wxPoint(150, 200)));
    Settle();
    tessra::test::Pump();
    EXPECT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT);
    EXPECT_FALSE(frame->HasCapture());
    Click(button->GetScreenRect().GetPosition() + wxPoint(5, 5));
    EXPECT_TRUE(WaitUntil([this] { return clicks == 1; })) << "the button did not answer";
}

// Presses on the dialog's controls stay theirs: a press on the button that moves off drags no bar
// (and clicks nothing), a click on the button clicks it, a click into the field gives it the keys.
TEST_F(SizingDialogBarTest, PressesOnTheControlsStayTheirs)
{
    const ScopedDoubleClickTime never(0);
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_RIGHT);
    const wxPoint onTheButton = Centre(*button);
    Drag(onTheButton, frame->ClientToScreen(wxPoint(150, 200)));
    tessra::test::Pump();
    EXPECT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT) << "a drag from the button moved the bar";
    EXPECT_FALSE(frame->HasCapture());
    EXPECT_EQ(clicks, 0);

    Click(onTheButton);
    EXPECT_TRUE(WaitUntil([this] { return clicks == 1; })) << "the button did not answer";

    Click(Centre(*field));
    wxUIActionSimulator sim;
    sim.Text("ab");
    Settle();
    EXPECT_TRUE(WaitUntil([this] { return field->GetValue() == wxS("ab"); })) << "the field has " << field->GetValue();
    EXPECT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT);
}

// A double click whose second press goes on as a drag floats the bar once and drags nothing, on
// the caption as on the bare bar: the drag that the press began has no pane left to drag.
TEST_F(SizingDialogBarTest, ADoubleClickThatGoesOnAsADragFloatsTheBarOnce)
{
    const ScopedDoubleClickTime quick(60 * 1000);
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_RIGHT);
    for (const Place& place : CaptionAndBareBar(*bar)) {
        SCOPED_TRACE(place.where);
        ASSERT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT);
        ASSERT_TRUE(WaitForFrame(*frame));
        const wxPoint pressed = place.point();
        wxUIActionSimulator sim;
        sim.MouseMove(pressed);
        Settle();
        sim.MouseClick();
        sim.MouseDown();
        Settle();
        ASSERT_TRUE(WaitUntil([bar] { return bar->IsFloating(); })) << "the double click did not float the bar";
        wxFrame* floating = bar->GetPane().frame;
        ASSERT_NE(floating, nullptr);
        ASSERT_TRUE(WaitForFrame(*floating));
        const wxPoint placed = floating->GetPosition();
        for (int step = 1; step <= 4; ++step) {
            sim.MouseMove(pressed - wxPoint(40 * step, 0));
            Settle();
        }
        sim.MouseUp();
        Settle();
        tessra::test::Pump();
        EXPECT_TRUE(bar->IsFloating());
        EXPECT_EQ(bar->GetPane().frame, floating);
        EXPECT_EQ(floating->GetPosition(), placed) << "the floating bar followed the mouse";
        EXPECT_FALSE(frame->HasCapture());

        bar->ToggleDocking();
    }
}

// On a desktop (openbox): the bar floated by a double click on its caption is a window of its own
// that the window manager frames, with the bar's title; docked again, it is back in the frame.
TEST_F(SizingDialogBarTest, OnADesktopTheFloatedBarIsAWindowOfItsOwn)
{
    ScopedWindowManager windowManager;
    if (windowManager.Missing()) GTEST_SKIP() << windowManager.Problem();
    ASSERT_EQ(windowManager.Problem(), "");
    ASSERT_TRUE(WaitUntil([this] { return ScopedWindowManager::Manages(*frame); }, 5000));
    const ScopedDoubleClickTime quick(60 * 1000);
    CSizingDialogBar* bar = Dock(wxAUI_DOCK_RIGHT);
    ASSERT_TRUE(ScopedWindowManager::Sync());
    ASSERT_TRUE(WaitForFrame(*frame));

    DoubleClick(OnTheCaption(*bar));
    ASSERT_TRUE(WaitUntil([bar] { return bar->IsFloating(); })) << "the bar stayed docked";
    wxFrame* floating = bar->GetPane().frame;
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(WaitUntil([floating] {
        return ScopedWindowManager::Manages(*floating) && !tessra::test::WindowsUpToFrame(*floating).empty();
    }, 5000)) << "the window manager did not take the floating bar";
    EXPECT_EQ(floating->GetTitle(), wxS("辞書"));
    EXPECT_TRUE(floating->IsShownOnScreen());
    ASSERT_TRUE(WaitForFrame(*floating));
    tessra::test::SaveScreen(wxS("sizing_dialog_bar_floating.png"));

    bar->ToggleDocking();
    EXPECT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT);
    EXPECT_EQ(wxGetTopLevelParent(bar), frame);
    EXPECT_TRUE(WaitUntil([bar] { return bar->IsShownOnScreen(); }));
    ASSERT_TRUE(ScopedWindowManager::Sync());
    ASSERT_TRUE(WaitForFrame(*frame));
    tessra::test::SaveScreen(wxS("sizing_dialog_bar_docked_again.png"));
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
