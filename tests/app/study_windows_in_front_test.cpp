// The study and tool windows on a desktop: under a window manager (openbox, as on the learner's
// desktop), a study window that Stack › Learn, Test or Match opens, or brings back for the next
// run, comes in front of the dictionary and kanji windows that stand over the board, and takes the
// focus; and each tool window is a window of its own, which the learner minimises alone.

#include "app/doc_tool_window_manager.h"
#include "dictionary/wx/kanji_selection_dialog.h"
#include "dictionary/wx/list_creator.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "study/wx/flash_frame.h"
#include "study/wx/learn_frame.h"
#include "study/wx/match_frame.h"
#include "tests/app/desktop_app_fixture.h"
#include "tests/support/gtk_log.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"
#include "tests/support/window_manager.h"

#include <optional>
#include <sstream>

#include <wx/uiaction.h>

namespace tessra::test {
namespace {

class StudyWindowsInFrontTest : public DesktopAppTest {
protected:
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
        MoveTo(tool, wxPoint(main.x + main.width / 2 - tool->GetSize().x / 2 + offset.x,
                             main.y + main.height / 2 - tool->GetSize().y / 2 + offset.y));
        PutOnTop(tool);
    }

    // The window moves there, and the window manager has put its frame there.
    static void MoveTo(wxTopLevelWindow* window, const wxPoint& position)
    {
        window->Move(position);
        ASSERT_TRUE(WaitUntil([window, position] { return FramePosition(*window) == position; }, 5000))
            << window->GetTitle().utf8_string() << " did not move";
    }

    // The window comes to the top of the desktop's windows, so that nothing covers its title bar.
    static void PutOnTop(wxTopLevelWindow* window)
    {
        window->Raise();
        ASSERT_TRUE(WaitUntil([window] { return !WindowStack().empty() && WindowStack().back() == XWindowOf(*window); }, 5000))
            << Describe();
    }

    // The learner clicks the minimise button of the window's title bar, once the mouse rests on
    // it (a window that still changes its size moves the button).
    static void ClickMinimise(wxTopLevelWindow* window)
    {
        PutOnTop(window);
        wxUIActionSimulator mouse;
        const bool onTheButton = WaitUntil(
            [window, &mouse] {
                const std::optional<FrameButton> button = MinimiseButtonOf(*window);
                if (!button) return false;
                if (WindowUnderPointer() == button->window) return true;
                mouse.MouseMove(button->middle);
                Settle();
                return false;
            },
            5000);
        ASSERT_TRUE(onTheButton) << "the mouse did not reach the minimise button of " << window->GetTitle().utf8_string();
        mouse.MouseClick();
        Settle();
    }

};

TEST_F(StudyWindowsInFrontTest, AStudyWindowComesInFrontOfTheToolWindowsWithTheFocus)
{
    ASSERT_TRUE(Start(kDemoDocument));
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
    ASSERT_NE(SelectStackHolding(3), nullptr);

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
        // Opened, and brought back for a second run after the learner went to the dictionary; GTK
        // has nothing to complain of in its layout (no widget gets less than its minimum size).
        for (const char* run : {"opened", "brought back"}) {
            SCOPED_TRACE(run);
            const GtkComplaints gtk;
            ASSERT_TRUE(Run(c.command));
            wxTopLevelWindow* window = c.window();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(WaitUntil([window] { return IsInFrontWithFocus(window); }, 5000)) << Describe();
            EXPECT_TRUE(PaintNow(*window));
            EXPECT_EQ(gtk.Messages(), std::vector<std::string>{});
            if (c.command == cmd::kTest && run == std::string("opened")) {
                SaveScreen(wxS("study_window_in_front_of_the_tool_windows.png"));
            }
            window->Close();
            ASSERT_TRUE(WaitUntil([window, this] { return !window->IsShown() && Frame()->IsEnabled(); }));
            PutOverTheBoard(dictionary, wxPoint());
        }
    }
}

// A tool window that a command opens, or brings back over the main window, comes in front with the
// focus: the keys the learner types next go to the window the learner sees.
TEST_F(StudyWindowsInFrontTest, AToolWindowThatACommandShowsComesInFrontWithTheFocus)
{
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_TRUE(WaitUntil([this] { return IsManaged(Frame()); }, 5000));
    struct Case {
        const char* name;
        UINT command;
        int index;
    };
    const Case cases[] = {
        {"Dictionary", cmd::kDictionary, CToolWindowManager::kListCreator},
        {"Select Kanji", cmd::kSelectKanji, CToolWindowManager::kKanjiSelection},
        {"Textpad", cmd::kTextpad, CToolWindowManager::kTextpad},
        {"Paste to the kanji information", cmd::kPasteToKanjiInfo, CToolWindowManager::kKanjiInfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* run : {"opened", "brought back"}) {
            SCOPED_TRACE(run);
            PutOnTop(Frame());
            ASSERT_TRUE(Run(c.command));
            auto* window = dynamic_cast<wxTopLevelWindow*>(Tools()->GetToolWindow(c.index));
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(WaitUntil([window] { return IsInFrontWithFocus(window); }, 5000)) << Describe();
        }
    }
}

// Minimising the dictionary leaves the main window and the Textpad on the screen, and minimising
// the main window leaves the tool windows.
TEST_F(StudyWindowsInFrontTest, EachToolWindowMinimisesAlone)
{
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_TRUE(WaitUntil([this] { return IsManaged(Frame()); }, 5000));
    ASSERT_TRUE(Run(cmd::kDictionary));
    ASSERT_TRUE(Run(cmd::kTextpad));
    CMainFrame* main = Frame();
    CListCreator* dictionary = Tools()->GetListCreator();
    CTextPadDialog* textpad = Tools()->GetTextpad();
    ASSERT_TRUE(WaitUntil([&] { return IsManaged(main) && IsManaged(dictionary) && IsManaged(textpad); }, 5000));
    // All on the screen, wherever the window manager first put them: the tool windows over the
    // board, below the main window's title bar.
    MoveTo(main, wxPoint(20, 20));
    MoveTo(dictionary, wxPoint(60, 220));
    MoveTo(textpad, wxPoint(470, 280));

    ClickMinimise(dictionary);
    EXPECT_TRUE(WaitUntil([dictionary] { return IsMinimised(*dictionary); }, 5000)) << "the dictionary stayed";
    ASSERT_TRUE(ScopedWindowManager::Sync());  // it would have minimised the others with it
    EXPECT_FALSE(IsMinimised(*main)) << "the main window went with the dictionary";
    EXPECT_FALSE(IsMinimised(*textpad)) << "the Textpad went with the dictionary";
    EXPECT_TRUE(main->IsShownOnScreen());
    SaveScreen(wxS("dictionary_minimised_alone.png"));

    dictionary->Iconize(false);
    ASSERT_TRUE(WaitUntil([dictionary] { return !IsMinimised(*dictionary); }, 5000));
    ClickMinimise(main);
    EXPECT_TRUE(WaitUntil([main] { return IsMinimised(*main); }, 5000)) << "the main window stayed";
    ASSERT_TRUE(ScopedWindowManager::Sync());
    EXPECT_FALSE(IsMinimised(*dictionary)) << "the dictionary went with the main window";
    EXPECT_FALSE(IsMinimised(*textpad)) << "the Textpad went with the main window";
    main->Iconize(false);
}

}  // namespace
}  // namespace tessra::test
