#pragma once
// The tool windows' test set-up: an in-memory profile, the program's resources, the Japanese
// language support, the fake prompter and clipboard, and a fresh romaji table; after the test no
// window is left.

#include "base/profile.h"
#include "controls/menu_resources.h"
#include "dictionary/tool_window_manager.h"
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
