// A Yes/No question of the program on a desktop (openbox), with real keys and clicks: Escape,
// Alt+F4 and a click on its close box leave it on the screen with the keyboard, and only Yes or No
// ends it, so that no dismissal is taken for an answer. The entry editor's "Modified entries!"
// question after the learner's steps (Insert, F2, "hon", Return, Escape) keeps the editor open
// with its new row until Yes applies it or No drops it; the "Convert file" question of a save
// converts the file only on Yes. A test's cancel of the open dialogs still ends a question.

#include "base/code_page.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/in_place_edit.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "study/wx/color_mode_grid_ctrl.h"
#include "study/wx/entry_edit_dlg.h"
#include "tests/app/desktop_app_fixture.h"
#include "tests/app/entry_editor_fixture.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/gtk_dialogs.h"
#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"
#include "tests/support/window_manager.h"

#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tessra::test {
namespace {

// The question is on the screen, in the window manager's care, with the keyboard.
bool QuestionHasTheKeyboard()
{
    const Window question = ShownMessageBoxWindow();
    return question != 0 && ActiveWindow() == question;
}

class YesNoQuestionTest : public EntryEditorFixtureOn<DesktopAppTest> {
protected:
    void SetUp() override
    {
        EntryEditorFixtureOn<DesktopAppTest>::SetUp();
        m_windowsPrompter = true;
    }

    // The learner's steps on the question that comes: once it has the keyboard, Escape, Alt+F4 and
    // a click on its close box, one after the other, and the question still there with the
    // keyboard after each (and `stillOpen` holds: what the question is about is still there); then
    // a click on the answer.
    static void DismissThreeWaysThenAnswer(DialogSteps& steps, GtkResponseType answer, std::function<bool()> stillOpen)
    {
        const auto stillUpOnceHandled = [stillOpen] {
            return OnceHandled([stillOpen] { return QuestionHasTheKeyboard() && stillOpen(); });
        };
        const auto key = [](int code, int modifiers) {
            return [code, modifiers] { wxUIActionSimulator().Char(code, modifiers); };
        };
        steps.Then("the question has the keyboard", QuestionHasTheKeyboard, key(WXK_ESCAPE, wxMOD_NONE));
        steps.Then("Escape left the question", stillUpOnceHandled(), key(WXK_F4, wxMOD_ALT));
        steps.Then("Alt+F4 left the question", stillUpOnceHandled(), [] {
            const std::optional<FrameButton> close = CloseButtonOf(ShownMessageBoxWindow());
            ASSERT_TRUE(close.has_value()) << "the question has no frame";
            wxUIActionSimulator mouse;
            mouse.MouseMove(close->middle);
            mouse.MouseClick();
        });
        steps.Then("a click on the close box left the question", stillUpOnceHandled(), [answer] {
            ClickGtkWidget(gtk_dialog_get_widget_for_response(GTK_DIALOG(ShownMessageBox()), answer));
        });
        steps.Then("the answer ended the question", [] { return ShownMessageBox() == nullptr; });
    }
};

// The learner's steps in the editor: the new row stays through every dismissal of the question;
// Yes applies it, No drops it.
TEST_F(YesNoQuestionTest, ADismissedModifiedEntriesQuestionKeepsTheEditorOpenWithItsNewRow)
{
    ASSERT_TRUE(Start(kDemoDocument));
    CLevelStack* stack = SelectStackHolding(1);
    ASSERT_NE(stack, nullptr);
    const struct {
        GtkResponseType answer;
        int added;  // entries that the stack gains
    } cases[] = {{GTK_RESPONSE_YES, 1}, {GTK_RESPONSE_NO, 0}};
    const auto hon = [stack] {
        const auto& held = stack->GetEntries();
        return std::count_if(held.begin(), held.end(), [](const CStackEntry* entry) {
            return entry->GetAttr1() == Utf8ToCodePage(kCodePageShiftJis, "ほん");
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer == GTK_RESPONSE_YES ? "Yes" : "No");
        const int entries = stack->GetEntryCount();
        const auto honBefore = hon();
        Edit([&](CEntryEditDlg& dialog) {
            wxUIActionSimulator keys;
            CRomajiTable::GetInstance().SetRomajiMode(0);
            keys.Char(WXK_INSERT);
            Settle();
            ASSERT_TRUE(WaitUntil([&dialog] {
                return dialog.GetInPlaceEdit() != nullptr && wxWindow::FindFocus() == dialog.GetInPlaceEdit();
            }));
            keys.Char(WXK_F2);  // kana typing
            Settle();
            keys.Text("hon");
            keys.Char(WXK_RETURN);
            Settle();
            ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() == nullptr; }));
            const int rows = dialog.GetGrid()->GetItemCount();
            EXPECT_EQ(std::string(dialog.GetGrid()->GetItemText(rows - 1, 0)), Utf8ToCodePage(kCodePageShiftJis, "ほん"));

            DialogSteps steps(5000);
            DismissThreeWaysThenAnswer(steps, c.answer,
                                       [&dialog, rows] { return dialog.IsModal() && dialog.GetGrid()->GetItemCount() == rows; });
            keys.Char(WXK_ESCAPE);  // the question comes while the steps wait
            EXPECT_TRUE(WaitUntil([&] { return steps.Done(); }, 30000));
            EXPECT_TRUE(WaitUntil([&dialog] { return !dialog.IsModal(); }));
        });
        EXPECT_EQ(stack->GetEntryCount(), entries + c.added);
        EXPECT_EQ(hon(), honBefore + c.added);
    }
    ActiveDoc()->Modify(false);  // no question whether to save as the program ends
}

// Another caller: saving a document of an older format asks whether to convert it; the dismissals
// leave the question, and Yes converts the file (and keeps its statistics).
TEST_F(YesNoQuestionTest, TheConvertQuestionOfASaveTakesNoDismissal)
{
    const std::string path = File("older.tsq");
    std::filesystem::copy_file(std::string(TESSRA_TEST_DATA_DIR) + "/documents/v11.tsq", path);
    ASSERT_TRUE(Start(path));
    ASSERT_NE(ActiveDoc(), nullptr);
    const wxRect frame = Frame()->GetScreenRect();
    ASSERT_TRUE(ClickForKeyboard(*Frame(), frame.GetBottomRight() - wxPoint(frame.width / 3, frame.height / 3)));
    ActiveDoc()->Modify(true);
    DialogSteps steps(5000);
    DismissThreeWaysThenAnswer(steps, GTK_RESPONSE_YES, [] { return true; });
    Run(cmd::kFileSave);
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(ReadWholeFile(path).substr(0, 25), "#Tessra file format v2.0\r");
}

// A test that runs out of time still ends the question (CancelOpenDialogs, as the time limit of
// every GUI test does), and the question comes back without an answer.
TEST_F(YesNoQuestionTest, CancellingTheOpenDialogsEndsTheQuestionWithoutAnAnswer)
{
    ASSERT_TRUE(Start(kDemoDocument));
    DialogSteps steps(5000);
    steps.Then("the question has the keyboard", QuestionHasTheKeyboard, [] { EXPECT_EQ(CancelOpenDialogs(), 1); });
    EXPECT_EQ(Prompter().MessageBox({"Keep it?", "Question", PromptButtons::YesNo, PromptIcon::Question}), PromptAnswer::Cancel);
    EXPECT_TRUE(steps.Done());
}

}  // namespace
}  // namespace tessra::test
