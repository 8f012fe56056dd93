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
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"
#include "tests/app/zoom_outline_watch.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <wx/timer.h>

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

// The demo document that the program installs: three lessons whose stacks hold cards.
inline const std::string kDemoDocument = std::string(TESSRA_TESTS_DIR) + "/../resources/demo/Tessra demo.tsq";

// A valid document from the test data.
inline std::string SampleDocument()
{
    return ReadWholeFile(std::string(TESSRA_TEST_DATA_DIR) + "/documents/v20.tsq");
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
        options.installPrompter = m_windowsPrompter;
        options.splash = m_splash;
        options.file = std::move(file);
        if (!m_searchDataFolder) options.searchFolder = m_searchFolder.empty() ? m_folder.Path().string() : m_searchFolder;
        m_app = static_cast<CTessraApp*>(wxTheApp);
        const bool started = m_app->InitInstance(options);
        m_running = true;
        if (m_beforeFirstIdle) m_beforeFirstIdle();
        Idle();
        return started;
    }

    // Ends the program and leaves no window of it behind for the next test.
    void Stop()
    {
        if (!m_running) return;
        // A zoom outline on its way is a window of its own; it ends after a few steps.
        EXPECT_TRUE(WaitUntil([] { return FindZoomOutline() == nullptr; }, 5000)) << "a zoom outline went on and on";
        if (CMainFrame* frame = Frame()) frame->Close(true);
        Idle();
        m_app->ExitInstance();
        m_app->ProcessIdle();  // the windows that went with the program are deleted now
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

    // Selects, alone, the first stack of the active document's first lesson that holds at least
    // `cards` cards; null when there is none.
    CLevelStack* SelectStackHolding(int cards)
    {
        CLessonRow* lesson = ActiveDoc()->GetModel()->GetLessons().front().get();
        for (int level = 1; level <= lesson->GetLevelCount(); ++level) {
            if (lesson->FindStack(level)->GetEntryCount() < cards) continue;
            lesson->SelectStack(level, true);
            Idle();
            return lesson->FindStack(level);
        }
        return nullptr;
    }

    ScopedFakePrompter m_prompter;
    TempFolder m_folder;
    std::shared_ptr<MemoryProfile> m_profile;
    std::string m_searchFolder;
    bool m_splash = false;  // the start splash stays away unless a test looks at it
    bool m_windowsPrompter = false;  // the program's own message boxes instead of the fake's answers
    bool m_searchDataFolder = false;  // the search starts where the program keeps its data
    std::function<void()> m_beforeFirstIdle;  // runs between start-up and its first idle pass
    CTessraApp* m_app = nullptr;
    bool m_running = false;
};

}  // namespace tessra::test
