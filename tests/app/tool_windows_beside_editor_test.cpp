// The Textpad beside the entry editor on a desktop (openbox), with real keys and clicks. While the
// editor's own question runs, the Textpad takes no input, as under any other modal window: a click
// into it leaves the question in front with the keyboard, and the next key answers the question.
// A message that the Textpad gives for itself (a paste that left characters out) stands on the
// Textpad and takes its keys.

#include "base/code_page.h"
#include "base/prompter.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "japanese/wx/in_place_edit.h"
#include "japanese/wx/strategy_edit.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "study/entry_edit_ids.h"
#include "study/wx/color_mode_grid_ctrl.h"
#include "study/wx/entry_edit_dlg.h"
#include "tests/app/desktop_app_fixture.h"
#include "tests/app/entry_editor_fixture.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/gtk_dialogs.h"
#include "tests/support/gui_input.h"
#include "tests/support/shown_window.h"
#include "tests/support/wait_until.h"
#include "tests/support/window_manager.h"

#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tessra::test {
namespace {

// The message box stands in front of the window and has the keyboard.
bool MessageBoxInFrontOf(const wxTopLevelWindow& window)
{
    const Window box = ShownMessageBoxWindow();
    return box != 0 && StacksAbove(box, XWindowOf(window)) && ActiveWindow() == box;
}

class ToolWindowsBesideEditorTest : public EntryEditorFixtureOn<DesktopAppTest> {
protected:
    void SetUp() override
    {
        EntryEditorFixtureOn<DesktopAppTest>::SetUp();
        m_windowsPrompter = true;
        // Dictionaries that the tool windows can read: no message about a missing one comes.
        WriteWholeFile(File("edict"), Utf8ToCodePage(kCodePageEucJp, "本 [ほん] /(n) book/\n"));
        m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
        m_profile->WriteProfileString("DictFiles", "Edict1", "+|Small|" + File("edict") + "||1");
        WriteWholeFile(File("kanjidic"), Utf8ToCodePage(kCodePageEucJp, "日 467C ニチ ジツ ひ {day} {sun}\n"));
        m_profile->WriteProfileString("DictFiles", "Kanjidic", File("kanjidic"));
    }

    // "Add to textpad" on the editor's first cell: the Textpad shows its word, and it stands over
    // the editor's right edge, half of it beside the editor.
    CTextPadDialog* TextpadBeside(CEntryEditDlg& dialog)
    {
        const auto tools = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
        CTextPadDialog* textpad = tools != nullptr ? tools->GetTextpad() : nullptr;
        EXPECT_NE(textpad, nullptr);
        if (textpad == nullptr) return nullptr;
        dialog.GetGrid()->Focus(0);
        dialog.GetGrid()->SetCurrentColumn(0);
        EXPECT_TRUE(dialog.RunCommand(editor::kAddToTextpad));
        EXPECT_TRUE(WaitUntil([textpad] { return ScopedWindowManager::Manages(*textpad) && IsMapped(*textpad); }, 5000));
        const wxRect editor = dialog.GetScreenRect();
        const wxPoint place(editor.GetRight() - textpad->GetSize().x / 2, editor.GetTop() + editor.height / 2);
        textpad->Move(place);
        EXPECT_TRUE(WaitUntil([textpad, place] { return textpad->GetScreenPosition() == place; }, 5000));
        ScopedWindowManager::Sync();
        return textpad;
    }

    // A point of the Textpad's text field beside the editor.
    static wxPoint BesideTheEditor(const CTextPadDialog& textpad, const CEntryEditDlg& dialog)
    {
        const wxRect field = textpad.GetTextField()->GetScreenRect();
        const int left = std::max(field.GetLeft(), dialog.GetScreenRect().GetRight() + 1);
        return {(left + field.GetRight()) / 2, field.GetTop() + field.height / 2};
    }

    // The learner changes the first row's Meaning with real keys: the editor holds a modification.
    void ChangeAMeaning(CEntryEditDlg& dialog)
    {
        const wxRect ok = dialog.FindWindow(wxID_OK)->GetScreenRect();
        ASSERT_TRUE(ClickForKeyboard(dialog, wxPoint(dialog.GetScreenRect().GetLeft() + 20, ok.GetTop() + ok.height / 2)));
        CColorModeGridCtrl* grid = dialog.GetGrid();
        grid->SetFocus();
        grid->Focus(0);
        grid->SetCurrentColumn(2);
        m_sim.Char(WXK_F2);
        Settle();
        ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() != nullptr; }));
        m_sim.Text("changed");
        m_sim.Char(WXK_RETURN);
        Settle();
        ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() == nullptr; }));
    }

    wxUIActionSimulator m_sim;
};

// The learner changes a cell with the Textpad beside the editor, presses Alt+F4 in the editor and
// clicks into the Textpad: the question "Modified entries!" stays in front with the keyboard, and
// Return answers it (Yes, the change is applied), while the Textpad's text stays as it was.
TEST_F(ToolWindowsBesideEditorTest, TheEditorsQuestionStaysInFrontOfTheTextpadAndTakesTheKeys)
{
    ASSERT_TRUE(Start(kDemoDocument));
    CLevelStack* stack = SelectStackHolding(1);
    ASSERT_NE(stack, nullptr);
    std::string textpadText;
    Edit([&](CEntryEditDlg& dialog) {
        CTextPadDialog* textpad = TextpadBeside(dialog);
        ASSERT_NE(textpad, nullptr);
        ChangeAMeaning(dialog);
        if (HasFatalFailure()) return;
        textpadText = textpad->GetTextField()->GetText();

        DialogSteps steps(5000);
        steps.Then("the question is in front of the editor with the keyboard", [&dialog] { return MessageBoxInFrontOf(dialog); },
                   [&] {
                       m_sim.MouseMove(BesideTheEditor(*textpad, dialog));
                       m_sim.MouseClick();
                   });
        steps.Then("the question is in front of the Textpad with the keyboard",
                   OnceHandled([textpad] { return MessageBoxInFrontOf(*textpad); }), [this] { m_sim.Char(WXK_RETURN); });
        steps.Then("the key answered the question", [] { return ShownMessageBox() == nullptr; });
        m_sim.Char(WXK_F4, wxMOD_ALT);  // the question comes while the steps wait
        EXPECT_TRUE(WaitUntil([&] { return steps.Done(); }, 30000));
        EXPECT_TRUE(WaitUntil([&dialog] { return !dialog.IsModal(); })) << "the answer was not Yes";
        EXPECT_EQ(textpad->GetTextField()->GetText(), textpadText) << "the Textpad took keys";
    });
    const auto& entries = stack->GetEntries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const CStackEntry* entry) { return entry->GetAttr3() == "changed"; }));
    ActiveDoc()->Modify(false);  // no question whether to save as the program ends
}

// The learner clicks into the Textpad while a message and then the question of the editor run. The
// click brings each back to the front; once it is answered, the keyboard goes back to the window it
// stood on (the editor, then the main window), not to the Textpad that the learner clicked last and
// that the window manager would give it to, hidden behind those windows.
TEST_F(ToolWindowsBesideEditorTest, AfterABoxOverTheEditorTheKeyboardGoesBackToTheWindowItStoodOn)
{
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_NE(SelectStackHolding(1), nullptr);
    wxTopLevelWindow* frame = Frame();
    ASSERT_NE(frame, nullptr);
    Edit([&](CEntryEditDlg& dialog) {
        CTextPadDialog* textpad = TextpadBeside(dialog);
        ASSERT_NE(textpad, nullptr);
        ChangeAMeaning(dialog);
        if (HasFatalFailure()) return;
        const auto clickIntoTheTextpad = [&] {
            m_sim.MouseMove(BesideTheEditor(*textpad, dialog));
            m_sim.MouseClick();
        };
        DialogSteps steps(5000);
        steps.Then("the message is in front of the editor", [&dialog] { return MessageBoxInFrontOf(dialog); }, clickIntoTheTextpad);
        steps.Then("the message is in front of the Textpad", OnceHandled([textpad] { return MessageBoxInFrontOf(*textpad); }),
                   [this] { m_sim.Char(WXK_RETURN); });
        steps.Then("the editor has the keyboard again",
                   OnceHandled([&dialog] { return ShownMessageBox() == nullptr && ActiveWindow() == XWindowOf(dialog); }),
                   [this] { m_sim.Char(WXK_F4, wxMOD_ALT); });
        steps.Then("the question is in front of the editor", [&dialog] { return MessageBoxInFrontOf(dialog); }, clickIntoTheTextpad);
        steps.Then("the question is in front of the Textpad", OnceHandled([textpad] { return MessageBoxInFrontOf(*textpad); }),
                   [this] { m_sim.Char(WXK_RETURN); });
        wxTheApp->CallAfter([] {
            Prompter().MessageBox({"A message of the editor.", "Editor", PromptButtons::Ok, PromptIcon::Information});
        });
        EXPECT_TRUE(WaitUntil([&] { return steps.Done(); }, 30000));
        EXPECT_TRUE(WaitUntil([&dialog] { return !dialog.IsModal(); })) << "the answer was not Yes";
    });
    EXPECT_TRUE(WaitUntil(OnceHandled([frame] { return ActiveWindow() == XWindowOf(*frame); }), 5000))
        << "the main window did not get the keyboard back";
    ActiveDoc()->Modify(false);  // no question whether to save as the program ends
}

// A paste into the Textpad beside the editor that leaves a character out: the message stands on the
// Textpad, in front with the keyboard, and Return ends it; the Textpad keeps what it could hold.
TEST_F(ToolWindowsBesideEditorTest, ATextpadsOwnMessageStandsOnItAndTakesItsKeys)
{
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_NE(SelectStackHolding(1), nullptr);
    Edit([&](CEntryEditDlg& dialog) {
        CTextPadDialog* textpad = TextpadBeside(dialog);
        ASSERT_NE(textpad, nullptr);
        ASSERT_TRUE(ClickForKeyboard(*textpad, BesideTheEditor(*textpad, dialog)));
        {
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            wxTheClipboard->SetData(new wxTextDataObject(wxS("\u65E5\U0001F600")));  // 日 and an emoji
        }
        const std::string before = textpad->GetTextField()->GetText();
        GtkWindow* owner = nullptr;
        DialogSteps steps(5000);
        steps.Then("the message is in front of the Textpad with the keyboard", [textpad] { return MessageBoxInFrontOf(*textpad); },
                   [&] {
                       owner = gtk_window_get_transient_for(GTK_WINDOW(ShownMessageBox()));
                       m_sim.Char(WXK_RETURN);
                   });
        steps.Then("the key ended the message", [] { return ShownMessageBox() == nullptr; });
        m_sim.Char('v', wxMOD_CONTROL);  // the message comes while the steps wait
        EXPECT_TRUE(WaitUntil([&] { return steps.Done(); }, 30000));
        EXPECT_EQ(owner, GTK_WINDOW(textpad->GetHandle())) << "the message stands on another window than the Textpad";
        const std::string after = textpad->GetTextField()->GetText();
        EXPECT_EQ(after.size(), before.size() + 2);
        EXPECT_NE(after.find(Utf8ToCodePage(kCodePageShiftJis, "日")), std::string::npos) << "the paste did not reach the Textpad";
        Press(&dialog, wxID_CANCEL);
    });
}

}  // namespace
}  // namespace tessra::test
