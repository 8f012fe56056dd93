#pragma once
// The running program for the application tests: start-up with an in-memory profile and the fake
// prompter answering every question, commands run as the menus run them, and a clean shutdown.

#include "app/main_frame.h"
#include "app/tessra_app.h"
#include "app/tessra_doc.h"
#include "app/tessra_doc_manager.h"
#include "base/profile.h"
#include "controls/command_ids.h"
#include "model/board_selection.h"
#include "model/stack_file.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/gui_input.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace tessra::test {

namespace cmd = tessra::cmd;

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A valid document from the test data.
inline std::string SampleDocument()
{
    return ReadWholeFile(std::string(TESSRA_TEST_DATA_DIR) + "/documents/v20.tsq");
}

// Whether the window is on the screen: GTK has mapped it (a top-level window shows only after the
// window manager answered, where there is one).
inline bool IsMapped(const wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    return widget != nullptr && gtk_widget_get_mapped(widget);
}

// Whether the top-level window gets the keys: it has the X server's focus, its own or that of the
// pointer above it.
inline bool HasKeyboard(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    return widget != nullptr && GTK_IS_WINDOW(widget) && gtk_window_has_toplevel_focus(GTK_WINDOW(widget));
}

// Gives the window the keyboard as a user does before typing: a click at the point of the screen
// (a place where a click changes nothing), and the window takes the focus, as a window manager
// gives it on a click. Without a window manager the X server takes a focus request only when it
// is newer than the last change of the focus (one that a window manager made as it quit, say), and
// GTK dates the request with the program's last input: the click makes that the newest. False when
// the window did not get the keyboard.
inline bool ClickForKeyboard(wxTopLevelWindow& window, const wxPoint& screen)
{
    if (!WaitUntil([&window] { return IsMapped(window); })) return false;
    Settle();  // the X server has mapped it
    wxUIActionSimulator mouse;
    mouse.MouseMove(screen);
    Settle();
    mouse.MouseClick();
    Settle();
    window.Raise();
    return WaitUntil([&window] { return HasKeyboard(window); });
}

class AppTest : public testing::Test {
protected:
    void SetUp() override
    {
        CBoardSelection::Instance().Reset();
        m_profile = std::make_shared<MemoryProfile>();
        m_profile->WriteProfileInt("App", "Runs", 4);  // not the first start: no hints
    }

    void TearDown() override
    {
        Stop();
        CBoardSelection::Instance().Reset();
    }

    // Starts the program; false when start-up failed.
    bool Start(std::string file = {})
    {
        StartupOptions options;
        options.profile = m_profile;
        options.installPrompter = false;
        options.splash = m_splash;
        options.file = std::move(file);
        if (!m_searchDataFolder) options.searchFolder = m_searchFolder.empty() ? m_folder.Path().string() : m_searchFolder;
        m_app = static_cast<CTessraApp*>(wxTheApp);
        const bool started = m_app->InitInstance(options);
        m_running = true;
        Idle();
        return started;
    }

    void Stop()
    {
        if (!m_running) return;
        if (CMainFrame* frame = Frame()) frame->Close(true);
        Idle();
        m_app->ExitInstance();
        m_running = false;
    }

    // Lets the program run its pending work and one idle pass.
    void Idle()
    {
        for (int i = 0; i < 3; ++i) {
            m_app->ProcessPendingEvents();
            m_app->ProcessIdle();
        }
    }

    // Runs the program's main loop as the program runs it, after posting `close`: true when the
    // loop ended by itself (the last window that counts went); a loop still running after five
    // seconds is stopped and answers false.
    bool MainLoopEndsAfter(std::function<void()> close)
    {
        bool stuck = false;
        wxTimer guard;
        guard.Bind(wxEVT_TIMER, [&stuck](wxTimerEvent&) {
            stuck = true;
            wxTheApp->ExitMainLoop();
        });
        guard.StartOnce(5000);
        wxTheApp->CallAfter(std::move(close));
        wxTheApp->OnRun();
        guard.Stop();
        return !stuck;
    }

    CMainFrame* Frame() const { return m_app != nullptr ? m_app->GetMainFrame() : nullptr; }
    CTessraDoc* ActiveDoc() const { return Frame()->GetActiveDocument(); }
    int DocumentCount() const { return Frame()->CountDocuments(); }
    bool Run(UINT command)
    {
        const bool handled = Frame()->ExecuteCommand(command);
        Idle();
        return handled;
    }
    bool Enabled(UINT command) { return Frame()->QueryCommand(command).enabled; }
    std::string Title() const { return Frame()->GetTitle().utf8_string(); }

    std::string File(const std::string& name) const { return m_folder.File(name); }

    ScopedFakePrompter m_prompter;
    TempFolder m_folder;
    std::shared_ptr<MemoryProfile> m_profile;
    std::string m_searchFolder;
    bool m_splash = false;  // the start splash stays away unless a test looks at it
    bool m_searchDataFolder = false;  // the search starts where the program keeps its data
    CTessraApp* m_app = nullptr;
    bool m_running = false;
};

}  // namespace tessra::test
