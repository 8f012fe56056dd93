#include "controls/wx/input_dialog.h"
#include "base/code_page.h"
#include "base/incoming_text.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/shown_window.h"
#include "tests/support/gui_input.h"
#include "tests/support/modal_script.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>

namespace {

using tessra::test::CancelIfLeftOpen;
using tessra::test::ClickForKeyboard;
using tessra::test::ScopedFakePrompter;
using tessra::test::Settle;
using tessra::test::Press;
using tessra::test::WaitUntil;

wxString Repeat(const wxString& text, int times)
{
    wxString repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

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

// What the learner pastes over the selected name, as the edit takes it: at most 48 bytes in the
// code page of the name (24 kanji), cut at a whole character; characters the code page lacks are
// left out (and told once); a paste that brings nothing the name can hold keeps the name.
TEST(InputDialog, APasteOverTheSelectedNameIsCutToWhatFitsAndNeverEmptiesIt)
{
    ScopedFakePrompter prompter;
    const wxString kanji(wxS("\u6F22"));  // 漢
    struct Case {
        const char* name;
        wxString clipboard;
        wxString text;
        std::size_t told;
    };
    const Case cases[] = {
        {"60 letters", wxString('x', 60), wxString('x', 48), 0},
        {"10,000 letters", wxString('y', 10000), wxString('y', 48), 0},
        {"60 kanji", Repeat(kanji, 60), Repeat(kanji, 24), 0},
        {"a letter, then kanji", wxS("a") + Repeat(kanji, 30), wxS("a") + Repeat(kanji, 23), 0},
        {"emoji and hangul among kanji", wxS("\u65E5\U0001F600\u672C\uD55C"), wxS("\u65E5\u672C"), 1},
        {"nothing the name can hold", wxS("\U0001F600\uD55C"), wxS("Verbs"), 1},
        {"separators", wxS("a\tb\u001Cc"), wxS("a b c"), 0},
        {"lines", wxS("first\r\nsecond\nthird"), wxS("first second third"), 0},
    };
    for (const Case& c : cases) {
        prompter->messages.clear();
        CInputDialog dialog(nullptr, tessra::kCodePageShiftJis);
        dialog.SetText(wxS("Verbs"));
        {
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            wxTheClipboard->SetData(new wxTextDataObject(c.clipboard));
        }
        wxString pasted;
        const int result = RunModal(dialog, [&] {
            wxTextCtrl* edit = dialog.GetEdit();
            const wxRect ok = dialog.FindWindow(wxID_OK)->GetScreenRect();
            ASSERT_TRUE(ClickForKeyboard(dialog, wxPoint(ok.GetLeft() - 4, ok.GetBottom() + 10))) << c.name;
            ASSERT_TRUE(WaitUntil([edit] { return wxWindow::FindFocus() == edit; })) << c.name;
            edit->SelectAll();
            wxUIActionSimulator user;
            user.Char('v', wxMOD_CONTROL);
            Settle();
            WaitUntil([&] { return edit->GetValue() == c.text; });
            WaitUntil([&] { return prompter->messages.size() >= c.told; });
            Settle();
            pasted = edit->GetValue();
            Press(&dialog, wxID_OK);
        });
        EXPECT_EQ(result, wxID_OK) << c.name;
        EXPECT_EQ(pasted, c.text) << c.name;
        EXPECT_EQ(dialog.GetText(), c.text) << c.name;
        ASSERT_EQ(prompter->messages.size(), c.told) << c.name;
        if (c.told > 0) {
            EXPECT_EQ(prompter->messages[0].text, tessra::kLeftOutMessage) << c.name;
        }
    }
}

// Typed or committed by the input method (GTK inserts it at the cursor): a character the code page
// lacks is left out, never shown as "?", and the rest goes in; no message takes the focus.
TEST(InputDialog, TypedCharactersTheCodePageLacksAreLeftOut)
{
    ScopedFakePrompter prompter;
    CInputDialog dialog(nullptr, tessra::kCodePageShiftJis);
    dialog.SetText(wxS("Verbs"));
    const int result = RunModal(dialog, [&] {
        wxTextCtrl* edit = dialog.GetEdit();
        edit->SetInsertionPointEnd();
        const wxString typed(wxS(" \U0001F600\u52D5\U00020BB7"));  // an emoji, 動, 𠮷
        g_signal_emit_by_name(edit->GetHandle(), "insert-at-cursor", typed.utf8_str().data());
        Settle();
        Press(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetText(), wxS("Verbs \u52D5"));
    EXPECT_TRUE(prompter->messages.empty());
}

}  // namespace
