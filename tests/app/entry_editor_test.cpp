// The entry editor as a user meets it in the running program, on a stack of 500 entries: F2 edits a
// cell, Insert adds a row, Delete removes one, Cut and Paste go through the system clipboard;
// Cancel asks whether to keep the modifications and No leaves the document as it was; OK applies,
// and the board and the saved file show exactly the edits. "List entries" opens the find dialog on
// the document. "Save file" writes the document and keeps the editor open.

#include "base/code_page.h"
#include "base/windows_text.h"
#include "dictionary/dict_file.h"
#include "dictionary/edict_file.h"
#include "dictionary/wx/dict_lookup_popup_wnd.h"
#include "japanese/wx/in_place_edit.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "study/entry_edit_ids.h"
#include "study/wx/color_mode_grid_ctrl.h"
#include "study/wx/entry_edit_dlg.h"
#include "study/wx/find_entries_dlg.h"
#include "tests/app/entry_editor_fixture.h"
#include "tests/controls/wx/act_in_first_pump.h"
#include "tests/support/shown_window.h"
#include "tests/controls/wx/choose_from_context_menu.h"
#include "tests/support/gui_input.h"
#include "tests/support/large_document.h"
#include "tests/support/modal_script.h"
#include "tests/support/wait_until.h"

#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>

namespace tessra::test {
namespace {

namespace editor = tessra::editor;

constexpr int kEntries = 500;

// The texts of every entry of the document, sorted: what the board and the saved file hold.
std::vector<std::string> EntryTexts(const CStackFile& file)
{
    std::vector<std::string> texts;
    for (const auto& lesson : file.GetLessons()) {
        for (const auto& stack : lesson->GetStacks()) {
            for (const CStackEntry* entry : stack->GetEntries()) {
                texts.push_back(entry->GetAttr1() + "|" + entry->GetAttr2() + "|" + entry->GetAttr3());
            }
        }
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::string DocumentText(const CStackFile& file)
{
    std::ostringstream out;
    file.Write(out);
    return out.str();
}

class EntryEditorAppTest : public EntryEditorFixture {
protected:
    void SetUp() override
    {
        EntryEditorFixture::SetUp();
        // One lesson whose first stack holds all 500 entries.
        std::unique_ptr<CStackFile> file = LargeDocumentGenerator().Make(kEntries, Clock().Now());
        CLevelStack* first = file->GetLessons().front()->FindStack(1);
        for (const auto& stack : file->GetLessons().front()->GetStacks()) {
            if (stack.get() == first) continue;
            for (CStackEntry* entry : stack->TakeEntries()) first->AddEntry(entry, 1);
        }
        first->SortByColorMode();
        file->RecomputeLessons();
        m_path = File("words.tsq");
        WriteWholeFile(m_path, DocumentText(*file));
        ASSERT_TRUE(Start(m_path));
        ASSERT_NE(ActiveDoc(), nullptr);
        Stack()->GetCell().Select();
        Idle();
    }

    CLevelStack* Stack() const { return ActiveDoc()->GetModel()->GetLessons().front()->FindStack(1); }

    void Key(int key)
    {
        m_sim.Char(key);
        Settle();
    }

    // The in-place editor opens: F2 and Insert open it once their key is done.
    static bool CellEditorOpens(CEntryEditDlg& dialog)
    {
        return WaitUntil([&dialog] { return dialog.GetInPlaceEdit() != nullptr; });
    }

    // Types the text into the in-place editor and ends the edit with Return; false when the edit
    // did not end.
    bool TypeAndReturn(CEntryEditDlg& dialog, const char* text)
    {
        m_sim.Text(text);
        Key(WXK_RETURN);
        return WaitUntil([&dialog] { return dialog.GetInPlaceEdit() == nullptr; });
    }

    // F2 on a cell, the text typed over the old one, Return.
    void EditCell(CEntryEditDlg& dialog, int row, int column, const char* text)
    {
        CColorModeGridCtrl* grid = dialog.GetGrid();
        grid->SetFocus();
        grid->Focus(row);
        grid->SetCurrentColumn(column);
        Key(WXK_F2);
        ASSERT_TRUE(CellEditorOpens(dialog));
        ASSERT_TRUE(TypeAndReturn(dialog, text));
        EXPECT_EQ(std::string(grid->GetItemText(row, column)), text);
    }

    // The row's texts as EntryTexts writes them.
    static std::string RowText(const CColorModeGridCtrl* grid, int row)
    {
        return std::string(grid->GetItemText(row, 0)) + "|" + std::string(grid->GetItemText(row, 1)) + "|" +
               std::string(grid->GetItemText(row, 2));
    }

    std::string m_path;
    wxUIActionSimulator m_sim;
};

}  // namespace

TEST_F(EntryEditorAppTest, CancelAsksAndNoLeavesTheDocumentAsItWas)
{
    const std::string before = DocumentText(*ActiveDoc()->GetModel());
    Edit([&](CEntryEditDlg& dialog) {
        CColorModeGridCtrl* grid = dialog.GetGrid();
        ASSERT_EQ(grid->GetItemCount(), kEntries);
        EditCell(dialog, 0, 2, "edited");
        grid->Focus(1);
        Key(WXK_DELETE);
        EXPECT_EQ(grid->GetItemCount(), kEntries - 1);
        Key(WXK_INSERT);
        EXPECT_EQ(grid->GetItemCount(), kEntries);
        ASSERT_TRUE(CellEditorOpens(dialog));
        ASSERT_TRUE(TypeAndReturn(dialog, "neko"));
        EXPECT_EQ(dialog.GetTitle(), wxS("Edit: Lesson 1, Level 1 [500 entries] *")) << "the model's count until apply";
        m_prompter->QueueAnswer(PromptAnswer::No);
        Press(&dialog, wxID_CANCEL);
    });
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Do you want to keep your modifications?");
    EXPECT_EQ(m_prompter->messages[0].caption, "Modified entries!");
    EXPECT_EQ(DocumentText(*ActiveDoc()->GetModel()), before);
    EXPECT_FALSE(ActiveDoc()->IsModified());
}

// Convert to Kanji (F5) in a cell's editor looks the text up in the dictionary, which lets events
// run. A cell edit begun meanwhile (a double click, F2 on another cell) is not taken: the editor that
// asked stays, and the lookup's lines come.
TEST_F(EntryEditorAppTest, ACellEditBegunDuringALookupLeavesTheEditorThatAsked)
{
    std::string dictionary;
    for (int i = 0; i < 3000; ++i) {
        dictionary += Utf8ToCodePage(kCodePageEucJp, "ほん" + std::to_string(i) + " [ほん] /(n) book " + std::to_string(i) + "/\n");
    }
    WriteWholeFile(File("edict"), dictionary);
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Big|" + File("edict") + "||3000");
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    // The lookup's reader is the process's own: it takes its progress window from the test for now.
    struct OwnProgressAgain {
        OwnProgressAgain() { GetProcessEdictFile().SetProgress(nullptr); }
        ~OwnProgressAgain() { GetProcessEdictFile().SetProgress(nullptr); }
    };
    Edit([&](CEntryEditDlg& dialog) {
        CColorModeGridCtrl* grid = dialog.GetGrid();
        grid->SetFocus();
        grid->Focus(0);
        grid->SetCurrentColumn(1);
        Key(WXK_F2);
        ASSERT_TRUE(CellEditorOpens(dialog));
        const wxWeakRef<CInPlaceEdit> asking = dialog.GetInPlaceEdit();
        asking->SetText(Utf8ToCodePage(kCodePageShiftJis, "ほん"));
        asking->SelectAll();
        ActInFirstPump beginAnother([grid] {
            auto* begin = new wxListEvent(wxEVT_LIST_BEGIN_LABEL_EDIT, grid->GetId());
            begin->m_itemIndex = 1;
            begin->m_col = 1;
            begin->SetEventObject(grid);
            grid->GetEventHandler()->QueueEvent(begin);
        });
        const OwnProgressAgain ownProgress;
        asking->ConvertToKanji();
        EXPECT_TRUE(beginAnother.Acted()) << "the lookup never let the events run";
        Pump();
        ASSERT_TRUE(asking) << "the editor went while its lookup ran";
        EXPECT_EQ(dialog.GetInPlaceEdit(), asking.get());
        auto* popup = dynamic_cast<CDictLookupPopupWnd*>(CDictLookupPopup::GetInstance());
        ASSERT_NE(popup, nullptr);
        EXPECT_GT(popup->GetList()->GetCount(), 0);
        popup->OnCancel();
        Press(&dialog, wxID_CANCEL);
    });
}

TEST_F(EntryEditorAppTest, OkAppliesExactlyTheEditsAndTheSavedFileShowsThem)
{
    std::vector<std::string> expected = EntryTexts(*ActiveDoc()->GetModel());
    Edit([&](CEntryEditDlg& dialog) {
        CColorModeGridCtrl* grid = dialog.GetGrid();
        const std::string edited = RowText(grid, 3);
        EditCell(dialog, 3, 2, "edited meaning");
        expected.erase(std::find(expected.begin(), expected.end(), edited));
        expected.push_back(std::string(grid->GetItemText(3, 0)) + "|" + std::string(grid->GetItemText(3, 1)) +
                           "|edited meaning");

        grid->SetFocus();
        grid->Focus(10);
        expected.erase(std::find(expected.begin(), expected.end(), RowText(grid, 10)));
        Key(WXK_DELETE);

        Key(WXK_INSERT);
        ASSERT_TRUE(CellEditorOpens(dialog));
        ASSERT_TRUE(TypeAndReturn(dialog, "neko"));
        expected.push_back("neko||");

        // Cut a row and paste it back through the system clipboard: it comes back at the end.
        grid->Focus(20);
        const std::string moved = RowText(grid, 20);
        ASSERT_TRUE(dialog.RunCommand(editor::kCut));
        EXPECT_EQ(grid->GetItemCount(), kEntries - 1);
        ASSERT_TRUE(WaitUntil([&dialog] { return dialog.IsCommandEnabled(editor::kPaste); }));
        ASSERT_TRUE(dialog.RunCommand(editor::kPaste));
        ASSERT_EQ(grid->GetItemCount(), kEntries);
        EXPECT_EQ(RowText(grid, kEntries - 1), moved);
        Press(&dialog, wxID_OK);
    });
    EXPECT_TRUE(m_prompter->messages.empty());
    std::sort(expected.begin(), expected.end());
    CStackFile* model = ActiveDoc()->GetModel();
    EXPECT_EQ(EntryTexts(*model), expected);
    EXPECT_TRUE(ActiveDoc()->IsModified());
    EXPECT_EQ(model->GetLessons().front()->GetCaption(), "Lesson 1 (500)") << "the board's lesson shows the count";

    ASSERT_TRUE(Run(cmd::kFileSave));
    CStackFile saved;
    ASSERT_TRUE(saved.LoadText(FromWindowsLineEnds(ReadWholeFile(m_path))));
    EXPECT_EQ(EntryTexts(saved), expected);
}

// In the modal editor, with row 1 current, a real right click on row 2 and "Remove" chosen with the
// mouse remove row 2; a right click inside a selection of three keeps it, and all three go.
TEST_F(EntryEditorAppTest, TheMenuOfARightClickedRowActsOnThatRow)
{
    Edit([&](CEntryEditDlg& dialog) {
        CColorModeGridCtrl* grid = dialog.GetGrid();
        const ScopedDoubleClickTime singleClicks(1);
        const auto click = [this, grid](int row, int column, int button) {
            const wxRect cell = grid->GetCellRect(row, column);
            m_sim.MouseMove(grid->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2)));
            Settle();
            m_sim.MouseClick(button);
            Settle();
        };
        click(1, 2, wxMOUSE_BTN_LEFT);
        ASSERT_TRUE(WaitUntil([grid] { return grid->GetFocusedItem() == 1 && grid->GetSelectedItemCount() == 1; }));
        ASSERT_EQ(dialog.GetInPlaceEdit(), nullptr);
        const std::string first = RowText(grid, 1);
        const std::string third = RowText(grid, 3);
        {
            ChooseFromContextMenu remove(editor::kRemoveSelected);
            click(2, 0, wxMOUSE_BTN_RIGHT);
            EXPECT_TRUE(WaitUntil([grid] { return grid->GetItemCount() == kEntries - 1; }, 5000));
            EXPECT_TRUE(remove.Clicked());
        }
        EXPECT_EQ(RowText(grid, 1), first) << "row 1 stayed";
        EXPECT_EQ(RowText(grid, 2), third) << "row 2 went";

        for (int row = 4; row <= 6; ++row) grid->SelectItem(row, true);
        grid->SelectItem(grid->GetFocusedItem(), false);
        ASSERT_EQ(grid->GetSelectedItemCount(), 3);
        const std::string before = RowText(grid, 3);
        const std::string after = RowText(grid, 7);
        {
            ChooseFromContextMenu remove(editor::kRemoveSelected);
            click(5, 1, wxMOUSE_BTN_RIGHT);
            EXPECT_TRUE(WaitUntil([grid] { return grid->GetItemCount() == kEntries - 4; }, 5000));
            EXPECT_TRUE(remove.Clicked());
        }
        EXPECT_EQ(RowText(grid, 3), before);
        EXPECT_EQ(RowText(grid, 4), after) << "the three selected rows went";

        m_prompter->QueueAnswer(PromptAnswer::No);
        Press(&dialog, wxID_CANCEL);
    });
}

TEST_F(EntryEditorAppTest, ListEntriesShowsEveryEntryOfTheDocument)
{
    bool acted = false;
    Frame()->CallAfter([&] {
        CFindEntriesDlg* dialog = FindOpen<CFindEntriesDlg>();
        ASSERT_NE(dialog, nullptr);
        const CancelIfLeftOpen guard(*dialog);
        acted = true;
        EXPECT_TRUE(WaitUntil([dialog] { return !dialog->IsSearching(); }));
        EXPECT_EQ(dialog->GetResultList()->GetItemCount(), kEntries);
        // Into the filter field, Return.
        const wxRect filter = dialog->GetFilterEdit()->GetScreenRect();
        ASSERT_TRUE(ClickForKeyboard(*dialog, filter.GetPosition() + wxPoint(filter.width / 2, filter.height / 2)));
        dialog->GetFilterEdit()->SetFocus();
        Key(WXK_RETURN);
        EXPECT_TRUE(WaitUntil([dialog] { return !dialog->IsSearching(); }));
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(dialog->GetResultList()->GetItemCount(), kEntries);
        Key(WXK_ESCAPE);
        EXPECT_TRUE(WaitUntil([dialog] { return !dialog->IsModal(); })) << "Escape did not close the find dialog";
    });
    ASSERT_TRUE(Run(cmd::kListEntries));
    EXPECT_TRUE(acted);
    EXPECT_EQ(FindOpen<CFindEntriesDlg>(), nullptr);
}

// "Save file" applies, writes the document and leaves the editor open; later edits start afresh.
TEST_F(EntryEditorAppTest, SaveFileWritesTheDocumentAndTheEditorStaysOpen)
{
    Edit([&](CEntryEditDlg& dialog) {
        CColorModeGridCtrl* grid = dialog.GetGrid();
        grid->SetFocus();
        grid->Focus(0);
        Key(WXK_DELETE);
        ASSERT_TRUE(dialog.RunCommand(editor::kSaveFile));
        EXPECT_TRUE(dialog.IsShown());
        EXPECT_FALSE(dialog.IsCommandEnabled(editor::kSaveFile));
        EXPECT_EQ(dialog.GetTitle(), wxS("Edit: Lesson 1, Level 1 [499 entries]"));
        CStackFile saved;
        ASSERT_TRUE(saved.LoadText(FromWindowsLineEnds(ReadWholeFile(m_path))));
        const std::vector<std::string> texts = EntryTexts(saved);
        EXPECT_EQ(texts.size(), static_cast<std::size_t>(kEntries - 1));
        EXPECT_FALSE(ActiveDoc()->IsModified());

        EditCell(dialog, 0, 2, "after saving");
        Press(&dialog, wxID_OK);
    });
    const std::vector<std::string> texts = EntryTexts(*ActiveDoc()->GetModel());
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kEntries - 1));
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("|after saving") != std::string::npos; }),
              1);
}

}  // namespace tessra::test
