#pragma once
// The tool windows' test set-up: an in-memory profile, the program's resources, the Japanese
// language support, the fake prompter and clipboard, and a fresh romaji table; after the test no
// window is left.

#include "base/profile.h"
#include "controls/wx/dock_manager.h"
#include "controls/menu_resources.h"
#include "dictionary/tool_window_manager.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "japanese/romaji_table.h"
#include "dictionary/wx/japanese_support.h"
#include "resources/program_resources.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/shown_window.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <memory>

namespace tessra::test {

class ToolWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallProfile(std::make_shared<MemoryProfile>());
        RegisterProgramResources();
        CRomajiTable::Release();
        CJapaneseSupport::Create();
    }

    void TearDown() override
    {
        CToolWindowManager::Release();
        EXPECT_TRUE(WaitUntil(NoTopLevelWindowLeft));
        Settle();
        CRomajiTable::Release();
        ResetLanguageSupport();
        ClearMenuResources();
        InstallProfile(nullptr);
    }

    ScopedFakePrompter m_prompter;
    ScopedFakeClipboard m_clipboard;
};

// A main frame with its dock manager, shown, for the docked windows; it goes with the object.
class DockingFrame {
public:
    explicit DockingFrame(const wxSize& size = wxSize(900, 560))
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Tessra!"), wxPoint(20, 20), size);
        dock.SetManagedWindow(frame);
        dock.AddPane(new wxWindow(frame, wxID_ANY), wxAuiPaneInfo().CenterPane().Name(wxS("centre")));
        dock.Update();
        frame->Show();
        EXPECT_TRUE(WaitUntilMapped(*frame));
    }
    ~DockingFrame()
    {
        dock.UnInit();
        frame->Destroy();
    }
    DockingFrame(const DockingFrame&) = delete;
    DockingFrame& operator=(const DockingFrame&) = delete;

    wxFrame* frame = nullptr;
    CDockManager dock;
};

// The tool windows made, docked in the bars of the frame, and installed as the program's.
inline std::shared_ptr<CJpnToolWindowManager> InstallDockedToolWindows(wxFrame* frame)
{
    auto manager = std::make_shared<CJpnToolWindowManager>(true);
    manager->SetMainFrame(frame);
    manager->CreateAll();
    CToolWindowManager::SetInstance(manager);
    return manager;
}

// A single click with the real mouse at a point of the screen (never the second of a double click),
// handled when this returns.
inline void ClickAt(const wxPoint& screen)
{
    const ScopedDoubleClickTime single(0);
    wxUIActionSimulator mouse;
    mouse.MouseMove(screen);
    Settle();
    mouse.MouseClick();
    Settle();
}

}  // namespace tessra::test
