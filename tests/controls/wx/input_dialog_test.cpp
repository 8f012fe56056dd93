#include "controls/wx/input_dialog.h"
#include "tests/support/gui_input.h"
#include "tests/support/modal_script.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>

namespace {

using tessra::test::CancelIfLeftOpen;
using tessra::test::Press;
using tessra::test::WaitUntil;

// Runs the dialog modally; `act` runs once it is shown and ends it.
int RunModal(CInputDialog& dialog, std::function<void()> act)
{
    dialog.CallAfter([&dialog, act] {
        const CancelIfLeftOpen guard(dialog);
        act();
    });
    return dialog.ShowModal();
}

TEST(InputDialog, OpensWithThePresetTextAndReturnsTheEditedOne)
{
    CInputDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetCaption(), wxS("Waiting for input..."));
    dialog.SetText(wxS("Verbs"));
    wxString shown;
    wxString title;
    bool editFocused = false;
    const int result = RunModal(dialog, [&] {
        shown = dialog.GetEdit()->GetValue();
        title = dialog.GetTitle();
        // The focus arrives through the X server.
        editFocused = WaitUntil([&dialog] { return wxWindow::FindFocus() == dialog.GetEdit(); });
        dialog.GetEdit()->ChangeValue(wxS("\u52D5\u8A5E"));  // 動詞
        Press(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(shown, wxS("Verbs"));
    EXPECT_EQ(title, wxS("Waiting for input..."));
    EXPECT_TRUE(editFocused);
    EXPECT_EQ(dialog.GetText(), wxS("\u52D5\u8A5E"));
    EXPECT_EQ(dialog.GetEdit()->GetId(), CInputDialog::kEditId);
}

TEST(InputDialog, CancelKeepsThePresetText)
{
    CInputDialog dialog(nullptr);
    dialog.SetText(wxS("Nouns"));
    dialog.SetCaption(wxS("Rename"));
    wxString title;
    const int result = RunModal(dialog, [&] {
        title = dialog.GetTitle();
        dialog.GetEdit()->ChangeValue(wxS("changed"));
        Press(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(title, wxS("Rename"));
    EXPECT_EQ(dialog.GetText(), wxS("Nouns"));
}

TEST(InputDialog, TheEditTakesNoFortyNinthCharacter)
{
    CInputDialog dialog(nullptr);
    dialog.SetText(wxString('a', 47));
    const int result = RunModal(dialog, [&] {
        wxTextCtrl* edit = dialog.GetEdit();
        edit->SetFocus();
        edit->SetInsertionPointEnd();
        wxUIActionSimulator typist;
        typist.Text("bcd");
        WaitUntil([edit] { return edit->GetValue().length() >= 48; });
        tessra::test::Settle();  // the keys after the 48th have arrived too
        Press(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetText(), wxString('a', 47) + wxS("b"));
}

}  // namespace
