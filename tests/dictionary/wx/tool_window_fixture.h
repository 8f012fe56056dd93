#pragma once
// The tool windows' test set-up: an in-memory profile, the program's resources, the Japanese
// language support, the fake prompter and clipboard, and a fresh romaji table.

#include "base/profile.h"
#include "controls/menu_resources.h"
#include "dictionary/tool_window_manager.h"
#include "japanese/romaji_table.h"
#include "dictionary/wx/japanese_support.h"
#include "resources/program_resources.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/gui_screenshot.h"

#include <gtest/gtest.h>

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
        Pump(30);
        CRomajiTable::Release();
        ResetLanguageSupport();
        ClearMenuResources();
        InstallProfile(nullptr);
    }

    ScopedFakePrompter m_prompter;
    ScopedFakeClipboard m_clipboard;
};

}  // namespace tessra::test
