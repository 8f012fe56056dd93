// The windowed tool-window manager: windows docked in bars of the main frame, and the activation
// that hands a window the clipboard's text.

#include "dictionary/wx/jpn_tool_window_manager.h"

#include "base/code_page.h"
#include "controls/wx/dock_manager.h"
#include "controls/wx/sizing_dialog_bar.h"
#include "japanese/wx/strategy_edit.h"
#include "controls/wx/toolbar_dialog.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "tests/dictionary/wx/tool_window_fixture.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

namespace tessra::test {
namespace {

TEST_F(ToolWindowTest, DockedTheTextpadLivesInABarOfTheMainFrame)
{
    DockingFrame main;
    auto manager = InstallDockedToolWindows(main.frame);
    CTextPadDialog* pad = manager->GetTextpad();
    CSizingDialogBar* bar = manager->GetToolBar(CToolWindowManager::kTextpad);
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(pad->GetTextField()->GetParent(), bar);
    EXPECT_EQ(bar->GetDockSide(), wxAUI_DOCK_RIGHT);
    EXPECT_EQ(bar->GetPane().caption, wxS("Textpad"));
    EXPECT_NE(pad->GetToolBar(), nullptr);

    EXPECT_TRUE(manager->IsToolWindowVisible(CToolWindowManager::kTextpad));
    manager->ToggleToolWindow(CToolWindowManager::kTextpad);
    EXPECT_FALSE(manager->IsToolWindowVisible(CToolWindowManager::kTextpad));
    GetLanguageSupport()->SendToTextpad(Utf8ToCodePage(kCodePageShiftJis, "辞書の窓"), true);
    EXPECT_TRUE(manager->IsToolWindowVisible(CToolWindowManager::kTextpad));
    EXPECT_FALSE(pad->IsShown());
    EXPECT_EQ(pad->GetTextField()->GetText(), Utf8ToCodePage(kCodePageShiftJis, "辞書の窓\r\n"));
    manager->OnIdleUpdateCmdUI();
    ASSERT_TRUE(WaitUntilMapped(*pad->GetTextField()));
    EXPECT_TRUE(PaintNow(*main.frame));
    SaveScreen(wxS("textpad_docked.png"), main.frame->GetScreenRect());

    // The bar goes with the manager and gives the field back first.
    const wxWeakRef<CSizingDialogBar> gone(bar);
    CToolWindowManager::Release();
    manager.reset();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(main.dock.GetPane(wxS("dialogbar180")).IsOk());
}

// A tool window that counts how often it was asked to take the clipboard's text.
class CountingToolWindow : public CToolbarDialog {
public:
    CountingToolWindow() : CToolbarDialog(147, nullptr) { Create(wxS("\u6F22\u5B57")); }
    void UseTextpadSelection() override { ++uses; }
    int uses = 0;
};

// A manager with a counting window in the kanji information window's place and no kanji selection
// window.
class KanjiInfoManager : public CJpnToolWindowManager {
public:
    KanjiInfoManager() : CJpnToolWindowManager(false) {}

protected:
    CToolbarDialog* CreateKanjiInfo() override { return Place(kKanjiInfo, new CountingToolWindow); }
    CToolbarDialog* CreateKanjiSelection() override { return nullptr; }
};

TEST_F(ToolWindowTest, ActivationShowsTheWindowAndHandsItTheClipboardText)
{
    auto manager = std::make_shared<KanjiInfoManager>();
    manager->CreateAll();
    CToolWindowManager::SetInstance(manager);
    auto* window = static_cast<CountingToolWindow*>(manager->GetToolWindow(CToolWindowManager::kKanjiInfo));
    ASSERT_NE(window, nullptr);
    GetLanguageSupport()->ActivateKanjiInfo();
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->uses, 1);
    // A window that is not there says so.
    GetLanguageSupport()->ActivateKanjiSelection();
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "This feature is not supported here.");
}

}  // namespace
}  // namespace tessra::test
