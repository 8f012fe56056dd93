// The study windows on a desktop: under a window manager (openbox, as on the learner's desktop),
// a study window that Stack › Learn, Test or Match opens, or brings back for the next run, comes in
// front of the dictionary and kanji windows that stand over the board, and takes the focus.

#include "app/doc_tool_window_manager.h"
#include "dictionary/wx/kanji_selection_dialog.h"
#include "dictionary/wx/list_creator.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "study/wx/flash_frame.h"
#include "study/wx/learn_frame.h"
#include "study/wx/match_frame.h"
#include "tests/app/app_fixture.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"
#include "tests/support/window_manager.h"

#include <optional>
#include <sstream>

namespace tessra::test {
namespace {

const std::string kDemoPath = std::string(TESSRA_TESTS_DIR) + "/../resources/demo/Tessra demo.tsq";

// The window that the window manager names as its own in the property (_NET_SUPPORTING_WM_CHECK)
// of the window; 0 when the window has none or is gone.
Window CheckWindowNamedBy(Window window)
{
    Display* display = TestXDisplay();
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    gdk_x11_display_error_trap_push(gdkDisplay);
    const int status = XGetWindowProperty(display, window, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1,
                                          False, XA_WINDOW, &type, &format, &count, &after, &data);
    const bool gone = gdk_x11_display_error_trap_pop(gdkDisplay) != 0;
    Window named = 0;
    if (!gone && status == Success && type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        named = static_cast<Window>(*reinterpret_cast<const unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return named;
}

// The window manager takes the display's requests: the root names its check window, and that
// window names itself. openbox names it once it takes the requests, a moment after it took the
// manager's selection (where ScopedWindowManager stops waiting). A window shown in that moment
// asks the manager for its frame (GTK asks before it shows a window where a manager says it
// answers), nobody answers, and wxWidgets keeps the window unshown for good once a manager of
// the program's display has answered before.
bool ManagerTakesRequests()
{
    const std::vector<Window> named = RootWindowList("_NET_SUPPORTING_WM_CHECK");
    return named.size() == 1 && CheckWindowNamedBy(named.front()) == named.front();
}

class StudyWindowsInFrontTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_windowManager.emplace();
        if (m_windowManager->Missing()) GTEST_SKIP() << m_windowManager->Problem();
        ASSERT_EQ(m_windowManager->Problem(), "");
        ASSERT_TRUE(WaitUntil(ManagerTakesRequests, 10000)) << "openbox took the display but not its requests";
    }

    void TearDown() override
    {
        AppTest::TearDown();
        m_windowManager.reset();
        ForgetTheManager();
    }

    // openbox leaves its names on the root as it quits. The next manager's check window may get
    // the same number: GTK, seeing the old name point to a window again, would take the new
    // manager for running before it takes requests.
    static void ForgetTheManager()
    {
        Display* display = TestXDisplay();
        for (const char* property : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_ACTIVE_WINDOW"}) {
            XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False));
        }
        gdk_display_sync(gdk_display_get_default());
    }

    std::shared_ptr<CJpnToolWindowManager> Tools() const
    {
        return std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
    }

    // The window shows and the window manager has it in its care.
    static bool IsManaged(const wxTopLevelWindow* window)
    {
        return window != nullptr && window->IsShownOnScreen() && ScopedWindowManager::Manages(*window);
    }

    // The window is the top one and has the focus, for the window manager and for the program.
    static bool IsInFrontWithFocus(wxTopLevelWindow* window)
    {
        const Window id = XWindowOf(*window);
        const std::vector<Window> stack = WindowStack();
        wxWindow* focus = wxWindow::FindFocus();
        return !stack.empty() && stack.back() == id && ActiveWindow() == id && focus != nullptr &&
               wxGetTopLevelParent(focus) == window;
    }

    // The titles of the program's windows from the bottom up, and the one with the focus.
    static std::string Describe()
    {
        std::ostringstream text;
        for (const Window id : WindowStack()) {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* top = static_cast<wxTopLevelWindow*>(window);
                if (XWindowOf(*top) == id) text << "[" << top->GetTitle().utf8_string() << "] ";
            }
        }
        text << "focus: " << ActiveWindow();
        return text.str();
    }

    // The tool window stands over the middle of the main frame, in front.
    void PutOverTheBoard(wxTopLevelWindow* tool, const wxPoint& offset)
    {
        const wxRect main = Frame()->GetScreenRect();
        tool->Move(main.x + main.width / 2 - tool->GetSize().x / 2 + offset.x, main.y + main.height / 2 - tool->GetSize().y / 2 + offset.y);
        tool->Raise();
        ASSERT_TRUE(WaitUntil([tool] { return !WindowStack().empty() && WindowStack().back() == XWindowOf(*tool); }, 5000))
            << Describe();
    }

    std::optional<ScopedWindowManager> m_windowManager;
};

TEST_F(StudyWindowsInFrontTest, AStudyWindowComesInFrontOfTheToolWindowsWithTheFocus)
{
    ASSERT_TRUE(Start(kDemoPath));
    ASSERT_TRUE(WaitUntil([this] { return IsManaged(Frame()); }, 5000));

    // The dictionary and the kanji selection stand over the board, as the learner left them.
    ASSERT_TRUE(Run(cmd::kDictionary));
    ASSERT_TRUE(Run(cmd::kSelectKanji));
    CListCreator* dictionary = Tools()->GetListCreator();
    CKanjiSelectionDialog* kanji = Tools()->GetKanjiSelection();
    ASSERT_TRUE(WaitUntil([&] { return IsManaged(dictionary) && IsManaged(kanji); }, 5000));
    PutOverTheBoard(kanji, wxPoint(40, 40));
    PutOverTheBoard(dictionary, wxPoint());

    // A stack of the demo's first lesson that holds cards.
    CLessonRow* lesson = ActiveDoc()->GetModel()->GetLessons().front().get();
    CLevelStack* stack = nullptr;
    for (int level = 1; level <= 5 && stack == nullptr; ++level) {
        if (lesson->FindStack(level)->GetEntryCount() >= 3) stack = lesson->FindStack(level);
    }
    ASSERT_NE(stack, nullptr);
    lesson->SelectStack(stack->GetLevel(), true);

    struct Case {
        const char* name;
        UINT command;
        wxTopLevelWindow* (*window)();
    };
    const Case cases[] = {
        {"Test", cmd::kTest, [] { return static_cast<wxTopLevelWindow*>(CFlashFrameWnd::PeekInstance()); }},
        {"Learn", cmd::kLearn, [] { return static_cast<wxTopLevelWindow*>(CLearnFrameWnd::PeekInstance()); }},
        {"Match", cmd::kMatch, [] { return static_cast<wxTopLevelWindow*>(CMatchFrameWnd::PeekInstance()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened, and brought back for a second run after the learner went to the dictionary.
        for (const char* run : {"opened", "brought back"}) {
            SCOPED_TRACE(run);
            ASSERT_TRUE(Run(c.command));
            wxTopLevelWindow* window = c.window();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(WaitUntil([window] { return IsInFrontWithFocus(window); }, 5000)) << Describe();
            if (c.command == cmd::kTest && run == std::string("opened")) {
                SaveScreen(wxS("study_window_in_front_of_the_tool_windows.png"));
            }
            window->Close();
            ASSERT_TRUE(WaitUntil([window, this] { return !window->IsShown() && Frame()->IsEnabled(); }));
            PutOverTheBoard(dictionary, wxPoint());
        }
    }
}

}  // namespace
}  // namespace tessra::test
