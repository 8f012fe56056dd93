// Text that comes into the entry editor's cells in the running program, in a document whose first
// attribute is Japanese and whose third is Western: pasted and typed text takes the TAB and the
// separators of the file as blanks and leaves out what the cell's code page cannot hold (the
// learner is told once for each paste; typing goes on without a message); the edited stack then
// copies and pastes whole through the clipboard, its texts as they were edited.

#include "base/code_page.h"
#include "base/incoming_text.h"
#include "japanese/code_page_helpers.h"
#include "japanese/wx/in_place_edit.h"
#include "model/stack_entry.h"
#include "study/wx/color_mode_grid_ctrl.h"
#include "tests/app/entry_editor_fixture.h"
#include "tests/support/gui_input.h"

#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/uiaction.h>

#include <functional>

namespace tessra::test {
namespace {

std::string Sjis(const wchar_t* text)
{
    return Utf8ToCodePage(kCodePageShiftJis, wxString(text).utf8_string());
}

std::string Texts(const CStackEntry& entry)
{
    return entry.GetAttr1() + "|" + entry.GetAttr2() + "|" + entry.GetAttr3() + "|" + entry.GetAttr4();
}

class CellTextTest : public EntryEditorFixture {
protected:
    void SetUp() override
    {
        EntryEditorFixture::SetUp();
        SetSystemLanguageId(kLangEnglishUs);
        const std::string path = File("cells.tsq");
        WriteWholeFile(path, OneEntryDocument({Sjis(L"猫"), Sjis(L"ねこ"), "cat", ""},
                                              {AttributeFont(kShiftJisCharset, "MS Gothic"), LogFont{},
                                               AttributeFont(kAnsiCharset, "MS Sans Serif"), LogFont{}}));
        ASSERT_TRUE(Start(path));
        ASSERT_NE(ActiveDoc(), nullptr);
        ASSERT_EQ(ActiveDoc()->GetModel()->GetAttrCodePage(2), kCodePageWestern);
    }

    void TearDown() override
    {
        {
            wxClipboardLocker lock;
            wxTheClipboard->Clear();
        }
        EntryEditorFixture::TearDown();
        SetSystemLanguageId(0);
    }

    CLevelStack* Stack(int level) const { return ActiveDoc()->GetModel()->GetLessons().front()->FindStack(level); }

    void SelectAlone(int level)
    {
        CBoardSelection::Instance().Reset();
        ActiveDoc()->GetModel()->GetLessons().front()->SelectStack(level, true);
        Idle();
    }

    // F2 on the cell of the first row; `enter` puts text into its editor, Return ends the edit.
    void EnterIntoCell(CEntryEditDlg& dialog, int column, const std::function<void(CInPlaceEdit&)>& enter)
    {
        CColorModeGridCtrl* grid = dialog.GetGrid();
        grid->SetFocus();
        grid->Focus(0);
        grid->SetCurrentColumn(column);
        m_sim.Char(WXK_F2);
        Settle();
        ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() != nullptr; }));
        CInPlaceEdit* editor = dialog.GetInPlaceEdit();
        ASSERT_TRUE(WaitUntil([editor] {
            const wxWindow* focus = wxWindow::FindFocus();
            return focus == editor || (focus != nullptr && focus == editor->GetNativeEdit());
        }));
        enter(*editor);
        Settle();
        m_sim.Char(WXK_RETURN);
        Settle();
        ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() == nullptr; }));
    }

    // Ctrl+V with the text on the clipboard; waits until the editor shows something new.
    void Paste(CInPlaceEdit& editor, const wxString& text)
    {
        {
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            wxTheClipboard->SetData(new wxTextDataObject(text));
        }
        const std::string before = editor.GetText();
        m_sim.Char('v', wxMOD_CONTROL);
        Settle();
        EXPECT_TRUE(WaitUntil([&] { return editor.GetText() != before; }));
    }

    // The learner has been told `count` times that characters were left out, and no more.
    bool ToldTimes(std::size_t count)
    {
        WaitUntil([&] { return m_prompter->messages.size() >= count; });
        Idle();
        if (m_prompter->messages.size() != count) return false;
        for (const PromptRequest& message : m_prompter->messages) {
            if (message.text != kLeftOutMessage) return false;
        }
        return true;
    }

    wxUIActionSimulator m_sim;
};

TEST_F(CellTextTest, PastedAndTypedCellTextsComeInByTheRuleAndTheStackStillCopiesAndPastes)
{
    SelectAlone(1);
    Edit([&](CEntryEditDlg& dialog) {
        // The Japanese cell: a pasted TAB, 0x1C and 0x1D become blanks; the emoji stays out.
        EnterIntoCell(dialog, 0, [&](CInPlaceEdit& editor) {
            editor.SelectAll();
            Paste(editor, wxS("\u732B\t\U0001F600\u306D\u001C\u3053\u001D!"));
            EXPECT_EQ(editor.GetText(), Sjis(L"猫 ね こ !"));
            EXPECT_TRUE(ToldTimes(1));
        });
        // The Western cell, a native edit: é stays, Japanese and the emoji stay out, also when the
        // input method commits them (refused without a message).
        EnterIntoCell(dialog, 2, [&](CInPlaceEdit& editor) {
            ASSERT_NE(editor.GetNativeEdit(), nullptr);
            editor.GetNativeEdit()->SetInsertionPointEnd();
            Paste(editor, wxS("\tcaf\u00E9\u001D\u732B\U0001F600"));
            EXPECT_TRUE(ToldTimes(2));
            GtkWidget* view = gtk_bin_get_child(GTK_BIN(editor.GetNativeEdit()->GetHandle()));
            g_signal_emit_by_name(view, "insert-at-cursor", wxString(wxS("\U00020BB7\uD55C!")).utf8_str().data());
            EXPECT_TRUE(ToldTimes(2));
            EXPECT_EQ(editor.GetNativeEdit()->GetValue(), wxS("cat caf\u00E9 !"));
        });
        CColorModeGridCtrl* grid = dialog.GetGrid();
        EXPECT_EQ(std::string(grid->GetItemText(0, 0)), Sjis(L"猫 ね こ !"));
        EXPECT_EQ(std::string(grid->GetItemText(0, 2)), "cat caf\xE9 !");
        Press(&dialog, wxID_OK);
    });
    ASSERT_EQ(Stack(1)->GetEntryCount(), 1);
    const std::string edited = Texts(*Stack(1)->GetEntries().front());
    EXPECT_EQ(edited, Sjis(L"猫 ね こ !") + "|" + Sjis(L"ねこ") + "|cat caf\xE9 !|");

    // Stack > Copy, then Paste into another stack: the entry arrives as it was edited.
    ASSERT_TRUE(Run(cmd::kCopy));
    SelectAlone(2);
    ASSERT_TRUE(WaitUntil([this] { return Enabled(cmd::kPaste); }));
    ASSERT_TRUE(Run(cmd::kPaste));
    EXPECT_TRUE(ToldTimes(2)) << "no message about the clipboard";
    ASSERT_EQ(Stack(2)->GetEntryCount(), 1);
    EXPECT_EQ(Texts(*Stack(2)->GetEntries().front()), edited);
}

}  // namespace
}  // namespace tessra::test
