// The popup menus as the user meets them: drawn by the project's own window, driven by keys, and
// dispatched to the owner's handler; plus screenshots of both styles for a human to look at.

#include "controls/command_ids.h"
#include "controls/context_menu.h"
#include "controls/drawn_menu.h"
#include "controls/menu_resources.h"
#include "controls/wx/menu_tracker.h"
#include "controls/wx/menu_wx_convert.h"
#include "controls/wx/native_menu_bar.h"
#include "controls/wx/wx_menu_platform.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tessra {
namespace {

// A small picture of 16 x 15 drawn in code: a frame of one colour around a cross of another.
PixelImage Pictogram(COLORREF outer, COLORREF inner)
{
    PixelImage image(16, 15);
    for (int y = 1; y < 14; ++y) {
        for (int x = 2; x < 14; ++x) {
            const bool edge = y == 1 || y == 13 || x == 2 || x == 13;
            const bool cross = x == 7 || x == 8 || y == 7;
            if (edge) image.Set(x, y, outer);
            else if (cross) image.Set(x, y, inner);
        }
    }
    return image;
}

void RegisterTestToolbar()
{
    RegisterToolbar(146, MakeToolbar(16, 15, {32774, 32775, 0, 32787, 32786}));
    PixelImage strip(64, 15);
    const PixelImage images[] = {Pictogram(Rgb(0, 96, 0), Rgb(80, 200, 80)), Pictogram(Rgb(0, 0, 160), Rgb(255, 200, 0)),
                                 Pictogram(Rgb(120, 0, 0), Rgb(240, 120, 120)), Pictogram(Rgb(90, 60, 0), Rgb(230, 180, 90))};
    for (int i = 0; i < 4; ++i) {
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 16; ++x) strip.Set(i * 16 + x, y, images[i].At(x, y));
        }
    }
    RegisterBitmap(146, strip);
}

// The owner of a context menu, recording which handler ran on which object.
struct Stack {
    std::string name;
    std::vector<std::string>* log;
    void Learn() { log->push_back(name + ":learn"); }
    void Test() { log->push_back(name + ":test"); }
    void Copy() { log->push_back(name + ":copy"); }
    void PrintList() { log->push_back(name + ":list"); }
    void PrintCards() { log->push_back(name + ":cards"); }
};

void FillStackMenu(CContextMenu<Stack>& menu, bool checked = true)
{
    menu.SetTitle("[12 Entries]");
    menu.m_toolbarId = 146;
    menu.AddItem("&Learn selection", &Stack::Learn, true, 32774);
    menu.AddItem("&Test selection", &Stack::Test, false, 32775);
    menu.AddItem("&Match selection", &Stack::Learn, true, 0, checked);
    menu.AddSeparator("");
    menu.AddItem("&Copy", &Stack::Copy, true, 32787);
    menu.AddItem("&Paste", nullptr, false, 32786);
    menu.AddSeparator("");
    menu.AddSubmenuItem("P&rint", "as &list", &Stack::PrintList, true, 32920);
    menu.AddSubmenuItem("P&rint", "as &flashcards", &Stack::PrintCards, true, 32919, true);
}

// Runs steps one after another on a timer while a popup is tracked. The program has handled the
// input of a step before the next one runs.
class Steps : public wxTimer {
public:
    explicit Steps(std::vector<std::function<void()>> steps) : m_steps(std::move(steps)) { Start(120); }
    void Notify() override
    {
        if (m_next < m_steps.size()) {
            m_steps[m_next++]();
            test::Settle();
        } else {
            Stop();
        }
    }
    bool Finished() const { return m_next >= m_steps.size(); }
    std::size_t Taken() const { return m_next; }

private:
    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
};

// Plays the user's part while a menu or a modal window runs its own loop: each step acts once its
// condition holds. A step that waits longer than its time fails the test; the last action ends
// what is open.
class WhenReady : public wxTimer {
public:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    WhenReady(std::vector<Step> steps, std::function<void()> end) : m_steps(std::move(steps)), m_end(std::move(end))
    {
        m_since = wxGetLocalTimeMillis();
        Start(20);
    }
    void Notify() override
    {
        if (m_next < m_steps.size()) {
            if (m_steps[m_next].ready()) {
                m_steps[m_next++].act();
                m_since = wxGetLocalTimeMillis();
            }
            if (m_next < m_steps.size() && wxGetLocalTimeMillis() - m_since < kStepMs) return;
        }
        Stop();
        m_end();
    }
    bool Finished() const { return m_next >= m_steps.size(); }
    std::size_t Next() const { return m_next; }

private:
    static constexpr int kStepMs = 5000;
    std::vector<Step> m_steps;
    std::function<void()> m_end;
    std::size_t m_next = 0;
    wxLongLong m_since;
};

void Key(int keyCode, int character = 0)
{
    if (CMenuTracker* tracker = CMenuTracker::GetActive()) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = keyCode;
        event.m_uniChar = static_cast<wxChar>(character);
        event.m_isRepeat = false;  // wxWidgets leaves it unset in a made-up event
        // Any window's key event reaches the menu while it tracks.
        tracker->GetWindows().front()->GetEventHandler()->ProcessEvent(event);
    }
}

// The open levels as they paint themselves, composed as they stand on the screen.
void SaveComposite(const wxString& path)
{
    const auto& windows = CMenuTracker::GetActive()->GetWindows();
    wxRect area;
    for (const CMenuPopupWindow* window : windows) area.Union(window->GetScreenRect());
    area.Inflate(8);
    wxBitmap picture(area.GetWidth(), area.GetHeight());
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(70, 110, 150)));
        dc.Clear();
        for (const CMenuPopupWindow* window : windows) {
            const wxPoint at = window->GetScreenPosition() - area.GetTopLeft();
            dc.DrawBitmap(window->Render(), at);
        }
    }
    picture.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
}

class MenuPopupTest : public testing::Test {
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        InstallWxMenuPlatform();
        RegisterTestToolbar();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Menus"), wxPoint(40, 40), wxSize(500, 400));
        auto* board = new wxPanel(m_frame);  // the window that has the keyboard when a menu opens
        m_frame->Show();
        board->SetFocus();
        m_frame->Raise();  // without a window manager this gives the frame the keyboard
        wxTheApp->SetTopWindow(m_frame);
        for (int i = 0; i < 10; ++i) wxYield();
    }
    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        m_frame->Destroy();
        for (int i = 0; i < 5; ++i) wxYield();
        InstallMenuPlatform(nullptr);
        ClearMenuResources();
        CDrawnMenu::SetMenuDrawModes(1, 1);
    }
    wxPoint Inside() const { return m_frame->ClientToScreen(wxPoint(30, 30)); }

    wxFrame* m_frame = nullptr;
};

TEST_F(MenuPopupTest, KeyboardPicksAnItemAndItsHandlerRunsOnTheTarget)
{
    std::vector<std::string> log;
    Stack stack{"grade3", &log};
    CContextMenu<Stack> menu(&stack);
    FillStackMenu(menu);

    // Down over the title, Learn, the grayed Test and Match to Copy, Enter.
    Steps steps({[] { Key(WXK_DOWN); }, [] { Key(WXK_DOWN); }, [] { Key(WXK_DOWN); }, [] { Key(WXK_DOWN); }, [] { Key(WXK_DOWN); },
                 [] {
                     const auto& level = CMenuTracker::GetActive()->GetNavigator().GetLevels().back();
                     EXPECT_EQ(level.highlighted, 6);  // title, separator, Learn, Test, Match, separator, Copy
                 },
                 [] { Key(WXK_RETURN); }});
    menu.TrackAndDispatch(Inside().x, Inside().y);
    EXPECT_EQ(log, (std::vector<std::string>{"grade3:copy"}));
    EXPECT_EQ(CMenuTracker::GetActive(), nullptr);

    // A mnemonic opens the sub-menu, a second one chooses in it.
    log.clear();
    Steps mnemonics({[] { Key('R', 'R'); }, [] { Key('F', 'F'); }});
    menu.TrackAndDispatch(Inside().x, Inside().y);
    EXPECT_EQ(log, (std::vector<std::string>{"grade3:cards"}));

    // Escape twice: nothing runs.
    log.clear();
    Steps escape({[] { Key(WXK_RIGHT); }, [] { Key(WXK_ESCAPE); }, [] { Key(WXK_ESCAPE); }});
    menu.TrackAndDispatch(Inside().x, Inside().y);
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuPopupTest, RealKeystrokesReachThePopup)
{
    std::vector<std::string> log;
    Stack stack{"lesson", &log};
    CContextMenu<Stack> menu(&stack);
    FillStackMenu(menu);
    wxUIActionSimulator simulator;
    simulator.MouseMove(m_frame->ClientToScreen(wxPoint(10, 10)));  // no window manager: keys go where the pointer is
    Steps steps({[&simulator] {
                     simulator.Char(WXK_DOWN);
                     simulator.Char(WXK_DOWN);
                 },
                 [] {}, [&simulator] { simulator.Char(WXK_RETURN); }, [] {},
                 [] {
                     if (CMenuTracker::GetActive()) CMenuTracker::GetActive()->Cancel();
                 }});
    menu.TrackAndDispatch(Inside().x, Inside().y);
    EXPECT_EQ(log, (std::vector<std::string>{"lesson:learn"}));
}

TEST_F(MenuPopupTest, PointerHighlightsAndClickChooses)
{
    std::vector<std::string> log;
    Stack stack{"file", &log};
    CContextMenu<Stack> menu(&stack);
    FillStackMenu(menu);
    wxUIActionSimulator simulator;
    Steps steps({[&simulator] {
                     const CMenuPopupWindow* root = CMenuTracker::GetActive()->GetWindows().front();
                     simulator.MouseMove(root->GetItemScreenRect(2).GetLeftTop() + wxPoint(30, 5));  // Learn
                 },
                 [] {
                     EXPECT_EQ(CMenuTracker::GetActive()->GetWindows().front()->GetHighlighted(), 2);
                 },
                 [&simulator] { simulator.MouseClick(); }, [] {},
                 [] {
                     if (CMenuTracker::GetActive()) CMenuTracker::GetActive()->Cancel();
                 }});
    menu.TrackAndDispatch(Inside().x, Inside().y);
    EXPECT_EQ(log, (std::vector<std::string>{"file:learn"}));
}

TEST_F(MenuPopupTest, TheRightClickThatOpensTheMenuChoosesNothing)
{
    std::vector<std::string> log;
    Stack stack{"board", &log};
    CContextMenu<Stack> menu(&stack);
    FillStackMenu(menu);
    // As on the board: the right button's press opens the menu at the pointer, far enough inside
    // the window that its release, read relative to the window, would fall on an item of the menu.
    wxWindow* board = m_frame->GetChildren().front();
    board->Bind(wxEVT_RIGHT_DOWN, [&menu](wxMouseEvent&) {
        const wxPoint at = wxGetMousePosition();
        menu.TrackAndDispatch(at.x, at.y);
    });
    bool openAfterRelease = false;
    wxUIActionSimulator simulator;
    Steps steps({[] {}, [] {},
                 [&openAfterRelease, &log] { openAfterRelease = CMenuTracker::GetActive() != nullptr && log.empty(); },
                 [&simulator] {
                     if (!CMenuTracker::GetActive()) return;
                     const CMenuPopupWindow* root = CMenuTracker::GetActive()->GetWindows().front();
                     simulator.MouseMove(root->GetItemScreenRect(2).GetLeftTop() + wxPoint(30, 5));  // Learn
                 },
                 [&simulator] { simulator.MouseClick(); }, [] {},
                 [] {
                     if (CMenuTracker::GetActive()) CMenuTracker::GetActive()->Cancel();
                 }});
    simulator.MouseMove(board->ClientToScreen(wxPoint(60, 100)));  // Copy, read relative to the menu
    test::Settle();
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(test::WaitUntil([&steps] { return steps.Finished(); }, 5000));
    EXPECT_TRUE(openAfterRelease);
    // The menu still answers the pointer: a click on Learn chooses it.
    EXPECT_EQ(log, (std::vector<std::string>{"board:learn"}));
}

// Two quick clicks, the second just outside the menu: GTK makes them a double click, and the second
// press still closes the menu as a single click there does, with either button.
TEST_F(MenuPopupTest, AQuickSecondClickOutsideTheMenuClosesIt)
{
    const test::ScopedDoubleClickTime quick(60 * 1000);
    for (const wxMouseButton button : {wxMOUSE_BTN_LEFT, wxMOUSE_BTN_RIGHT}) {
        SCOPED_TRACE(button == wxMOUSE_BTN_LEFT ? "left button" : "right button");
        std::vector<std::string> log;
        Stack stack{"edge", &log};
        CContextMenu<Stack> menu(&stack);
        FillStackMenu(menu);
        wxUIActionSimulator simulator;
        wxPoint inside;
        bool openAfterFirst = false;
        Steps steps({[&simulator, &inside, button] {
                         // The grayed Test, at the menu's left edge: a click there chooses nothing.
                         const CMenuPopupWindow* root = CMenuTracker::GetActive()->GetWindows().front();
                         inside = wxPoint(root->GetScreenRect().GetLeft() + 1, root->GetItemScreenRect(3).GetTop() + 5);
                         simulator.MouseMove(inside);
                         test::Settle();
                         simulator.MouseClick(button);
                     },
                     [&simulator, &inside, &openAfterFirst, button] {
                         openAfterFirst = CMenuTracker::GetActive() != nullptr;
                         simulator.MouseMove(inside - wxPoint(4, 0));
                         test::Settle();
                         simulator.MouseClick(button);
                     },
                     [] {
                         if (CMenuTracker::GetActive()) CMenuTracker::GetActive()->Cancel();
                     }});
        menu.TrackAndDispatch(Inside().x, Inside().y);
        EXPECT_TRUE(openAfterFirst);
        EXPECT_EQ(steps.Taken(), 2u) << "the second click closed the menu";
        EXPECT_TRUE(log.empty());
    }
}

// A window that runs modally (the entry editor) opens a menu with a real right click: the pointer
// highlights its items, real keys still move in it, and a click chooses.
TEST_F(MenuPopupTest, MenuOfAModalWindowAnswersThePointer)
{
    std::vector<std::string> log;
    Stack stack{"editor", &log};
    CContextMenu<Stack> menu(&stack);
    FillStackMenu(menu);
    wxDialog dialog(m_frame, wxID_ANY, wxS("Modal"), wxPoint(80, 80), wxSize(360, 280));
    auto* list = new wxPanel(&dialog);
    list->Bind(wxEVT_CONTEXT_MENU, [&menu](wxContextMenuEvent& event) {
        menu.TrackAndDispatch(event.GetPosition().x, event.GetPosition().y);
    });
    const auto highlighted = [] {
        const CMenuTracker* tracker = CMenuTracker::GetActive();
        return tracker != nullptr && !tracker->GetWindows().empty() ? tracker->GetWindows().front()->GetHighlighted() : -1;
    };
    const auto onLearn = [](int dx) {
        return CMenuTracker::GetActive()->GetWindows().front()->GetItemScreenRect(2).GetLeftTop() + wxPoint(30 + dx, 5);
    };
    wxUIActionSimulator simulator;
    wxPoint inList;
    WhenReady script(
        {{[&dialog] { return dialog.IsShownOnScreen(); },
          [&] {
              inList = list->ClientToScreen(wxPoint(40, 40));
              simulator.MouseMove(inList);
          }},
         {[&] { return wxGetMousePosition() == inList; }, [&] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); }},
         {[] { return CMenuTracker::GetActive() != nullptr && CMenuTracker::GetActive()->GetWindows().front()->IsShownOnScreen(); },
          [&] { simulator.MouseMove(onLearn(0)); }},
         {[&] { return highlighted() == 2; }, [&] { simulator.Char(WXK_DOWN); }},
         {[&] { return highlighted() > 2; }, [&] { simulator.MouseMove(onLearn(10)); }},
         {[&] { return highlighted() == 2; }, [&] { simulator.MouseClick(); }},
         {[&log] { return !log.empty(); }, [] {}}},
        [&dialog] {
            if (CMenuTracker::GetActive()) CMenuTracker::GetActive()->Cancel();
            dialog.CallAfter([&dialog] { dialog.EndModal(wxID_CANCEL); });
        });
    dialog.ShowModal();
    EXPECT_TRUE(script.Finished()) << "stuck before step " << script.Next();
    EXPECT_EQ(log, (std::vector<std::string>{"editor:learn"}));
}

TEST_F(MenuPopupTest, ScreenshotsOfBothStyles)
{
    std::vector<std::string> log;
    Stack stack{"shots", &log};
    CContextMenu<Stack> menu(&stack);
    FillStackMenu(menu);
    const wxString folder = test::ScreenshotFolder();
    for (const int mode : {1, 0}) {
        CDrawnMenu::SetMenuDrawModes(mode, mode);
        const wxString name = mode == 1 ? wxS("menu_xp") : wxS("menu_classic");
        // Highlight Copy, then open Print with its second item highlighted: one level shows a
        // highlighted command, the other the sub-menu with its own highlight.
        Steps steps({[] { Key(WXK_END); }, [] { Key(WXK_RIGHT); }, [] { Key(WXK_DOWN); }, [] {},
                     [folder, name] {
                         SaveComposite(folder + wxS("/") + name + wxS(".png"));
                         wxExecute(wxS("import -window root ") + folder + wxS("/") + name + wxS("_screen.png"), wxEXEC_SYNC);
                         ASSERT_EQ(CMenuTracker::GetActive()->GetWindows().size(), 2u);
                     },
                     [] { CMenuTracker::GetActive()->Cancel(); }});
        menu.TrackAndDispatch(Inside().x, Inside().y);
        EXPECT_TRUE(wxFileName::FileExists(folder + wxS("/") + name + wxS(".png")));
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuPopupTest, NativeMenuBarCarriesTextsAcceleratorsStatesAndImages)
{
    RegisterMenuTemplate(128, {
                                  {MF_POPUP, 0, L"&Stack"},
                                  {0, 32774, L"&Learn\tCtrl+L"},
                                  {MF_GRAYED, 32775, L"&Test"},
                                  {MF_SEPARATOR, 0, L""},
                                  {MF_CHECKED | MF_END, 32825, L"Office &XP menus"},
                                  {MF_POPUP | MF_END, 0, L"&Help"},
                                  {MF_END, 5000, L"Toggle ToolBar"},
                              });
    CDrawnMenu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    ASSERT_TRUE(menu.LoadToolbar(146));
    std::unique_ptr<wxMenuBar> bar(BuildNativeMenuBar(menu, {32825}));
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), wxS("&Stack"));
    wxMenu* stack = bar->GetMenu(0);
    ASSERT_EQ(stack->GetMenuItemCount(), 4u);
    const wxMenuItem* learn = stack->FindItemByPosition(0);
    EXPECT_EQ(FromPlatformCommandId(static_cast<UINT>(learn->GetId())), 32774u);
    EXPECT_LT(learn->GetId(), 0x7FFF);
    EXPECT_EQ(learn->GetItemLabel(), wxS("&Learn\tCtrl+L"));
    EXPECT_TRUE(learn->GetBitmap().IsOk());
    EXPECT_FALSE(stack->FindItemByPosition(1)->IsEnabled());
    EXPECT_TRUE(stack->FindItemByPosition(2)->IsSeparator());
    EXPECT_TRUE(stack->FindItemByPosition(3)->IsCheckable());
    EXPECT_TRUE(stack->FindItemByPosition(3)->IsChecked());
    EXPECT_EQ(bar->GetMenu(1)->FindItemByPosition(0)->GetId(), 6098);  // 5000 is wx's own
}

}  // namespace
}  // namespace tessra
