// The entry editor, the target-stack dialog and the find dialog under a real display: rows in the
// colours of the colour mode, the sort of the test-state column, romaji typed into a cell of a new
// row, rows selected and removed, the second click of a quick pair, the target question of "Edit
// selected stacks", the find dialog's filter and its rows of a Western translation, and
// screenshots with Japanese text.

#include "japanese/code_page_helpers.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/in_place_edit.h"
#include "model/color_mode_grid.h"
#include "model/document_file.h"
#include "study/entry_edit_ids.h"
#include "study/wx/color_mode_grid_ctrl.h"
#include "study/wx/entry_edit_dlg.h"
#include "study/wx/find_entries_dlg.h"
#include "study/wx/select_target_stack_dlg.h"
#include "tests/japanese/wx/field_view.h"
#include "tests/study/wx/study_gui_fixture.h"
#include "tests/support/gui_input.h"
#include "tests/support/modal_script.h"
#include "tests/support/western_columns.h"

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>

using namespace tessra;
using namespace tessra::test;

namespace {

std::vector<std::string> Column(const CGridListCtrl* grid, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < grid->GetItemCount(); ++row) texts.emplace_back(grid->GetItemText(row, column));
    return texts;
}

std::vector<int> SelectedRows(const CGridListCtrl* grid)
{
    std::vector<int> rows;
    for (int row = grid->GetFirstSelected(); row != -1; row = grid->GetNextSelected(row)) rows.push_back(row);
    return rows;
}

// The modal dialog of the type once it is on the screen; null when none opened.
template <class Dialog>
Dialog* WaitForModal()
{
    Dialog* dialog = nullptr;
    WaitUntil(
        [&] {
            dialog = FindOpen<Dialog>();
            return dialog != nullptr && dialog->IsModal() && IsMapped(*dialog);
        },
        kWindowWaitMs);
    Settle();
    return dialog != nullptr && dialog->IsModal() ? dialog : nullptr;
}

// The user clicks into the dialog, at its bottom left beside the buttons, so that real keys go to
// it.
::testing::AssertionResult ClickIntoDialog(wxDialog& dialog)
{
    return ClickInto(&dialog, wxPoint(2, dialog.GetClientSize().y - 2));
}

class EntryEditorTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        CRomajiTable::Release();
        // The entry and the reading in a Japanese font, as a Japanese document has them.
        LogFont japanese;
        japanese.height = -16;
        japanese.charset = kShiftJisCharset;
        japanese.faceName = "MS Gothic";
        LogFont latin;
        doc.file.SetAttrFonts({japanese, japanese, latin, latin});
        doc.AddLesson("Verbs");
        doc.AddLesson(Sjis(L"名詞"));
        doc.AddWord(0, 2, L"食べる", L"たべる", "to eat", 0);
        doc.AddWord(0, 2, L"飲む", L"のむ", "to drink", 3);
        doc.AddWord(0, 2, L"見る", L"みる", "to see", 1);
        doc.AddWord(1, 4, L"水", L"みず", "water", 2);
    }
    void TearDown() override
    {
        CRomajiTable::Release();
        StudyWindowTest::TearDown();
    }

    // The editor once it is up and the user has clicked into it; null when none opened.
    static CEntryEditDlg* OpenEditor()
    {
        CEntryEditDlg* editor = WaitForModal<CEntryEditDlg>();
        if (editor != nullptr) {
            EXPECT_TRUE(ClickIntoDialog(*editor));
        }
        return editor;
    }

    // Runs the editor on the stack; act runs once it is up and closes it.
    void Edit(CLevelStack& stack, const std::function<void(CEntryEditDlg&)>& act)
    {
        bool acted = false;
        main->CallAfter([&] {
            CEntryEditDlg* editor = OpenEditor();
            ASSERT_NE(editor, nullptr);
            const CancelIfLeftOpen guard(*editor);
            acted = true;
            act(*editor);
        });
        stack.Edit();
        EXPECT_TRUE(acted);
    }

    void Key(int key, int modifiers = wxMOD_NONE)
    {
        m_sim.Char(key, modifiers);
        Settle();
    }

    void Click(const wxPoint& screen)
    {
        m_sim.MouseMove(screen);
        Settle();
        m_sim.MouseClick();
        Settle();
    }

    static wxPoint CellCentre(const CGridListCtrl* grid, int row, int column)
    {
        const wxRect cell = grid->GetCellRect(row, column);
        return grid->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
    }

    // The cell editor of the editor, open on the column.
    static bool IsEditing(const CEntryEditDlg& editor, int column)
    {
        return editor.GetInPlaceEdit() != nullptr && editor.GetInPlaceEdit()->GetColumn() == column;
    }

    GuiDocument doc;
    wxUIActionSimulator m_sim;
};

}  // namespace

TEST_F(EntryEditorTest, RowsTakeTheColourModeAndSortByTestState)
{
    Edit(*doc.Stack(0, 2), [&](CEntryEditDlg& editor) {
        CColorModeGridCtrl* grid = editor.GetGrid();
        EXPECT_EQ(editor.GetTitle(), wxS("Edit: Verbs, Level 2 [3 entries]"));
        ASSERT_EQ(grid->GetColumnCount(), 7);
        // A stack of the file: each column a fifth of the list's width.
        EXPECT_EQ(grid->GetColumnWidth(0), grid->GetClientSize().x / 5);
        for (int row = 0; row < grid->GetItemCount(); ++row) {
            const CStackEntry* entry = grid->GetRowEntry(row);
            ASSERT_NE(entry, nullptr);
            const COLORREF background = grid->GetCellBkColor(row);
            EXPECT_EQ(background, doc.file.GetEntryColor(entry));
            EXPECT_EQ(grid->GetCellTextColor(row, background), ContrastTextColor(background));
        }
        // The failure count orders the test-state column: twice reverses it.
        grid->OnColumnClick(4);
        const std::vector<std::string> first = Column(grid, 0);
        grid->OnColumnClick(4);
        std::vector<std::string> second = Column(grid, 0);
        std::reverse(second.begin(), second.end());
        EXPECT_EQ(first, second);
        EXPECT_EQ(first.front(), Sjis(L"飲む"));
        grid->Focus(0);
        grid->SetFocus();
        SaveScreenshot(&editor, wxS("entry_editor.png"));
        Press(&editor, wxID_CANCEL);
    });
    EXPECT_TRUE(prompter->messages.empty()) << "nothing changed: no question";
}

TEST_F(EntryEditorTest, RomajiTypedIntoTheReadingCellOfANewRowBecomesKana)
{
    CRomajiTable::GetInstance().SetRomajiMode(1);
    Edit(*doc.Stack(0, 2), [&](CEntryEditDlg& editor) {
        CColorModeGridCtrl* grid = editor.GetGrid();
        grid->SetFocus();
        grid->Focus(0);
        Settle();
        Key(WXK_INSERT);
        ASSERT_EQ(grid->GetItemCount(), 4);
        ASSERT_TRUE(WaitUntil([&] { return IsEditing(editor, 0); })) << "editing the new row's first cell";
        Key(WXK_TAB);  // on to the reading, which opens for editing
        ASSERT_TRUE(WaitUntil([&] { return IsEditing(editor, 1); }));
        EXPECT_EQ(grid->GetCurrentColumn(), 1);
        m_sim.Text("taberu");
        Settle();
        Key(WXK_RETURN);
        EXPECT_EQ(editor.GetInPlaceEdit(), nullptr);
        EXPECT_EQ(std::string(grid->GetItemText(3, 1)), Sjis(L"たべる"));
        SaveScreenshot(&editor, wxS("entry_editor_new_row.png"));
        EXPECT_TRUE(editor.IsCommandEnabled(tessra::editor::kSaveFile));
        Press(&editor, wxID_OK);
    });
    const std::vector<CStackEntry*>& entries = doc.Stack(0, 2)->GetEntries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [](const CStackEntry* e) { return e->GetAttr2() == Sjis(L"たべる") && e->GetAttr1().empty(); }));
    EXPECT_TRUE(doc.host.modified);
}

// A comment of twenty lines, in a Japanese and in a Western font: F2 opens its cell with the
// comment's first line at the top (the editor grows as far as the grid lets it and scrolls the
// rest); Ctrl+Home, Down, Ctrl+End and Up move the view with the caret, which stays wholly inside
// the editor; the wheel scrolls the view.
TEST_F(EntryEditorTest, F2OnACommentOfTwentyLinesShowsItsFirstLineAndFollowsTheCaret)
{
    const std::string comment = NumberedLines(20);
    for (CStackEntry* entry : doc.Stack(0, 2)->GetEntries()) entry->SetAttr4(comment);
    LogFont japanese;
    japanese.height = -16;
    japanese.charset = kShiftJisCharset;
    japanese.faceName = "MS Gothic";
    struct Case {
        const char* name;
        LogFont font;
    };
    const LogFont western = WesternFont("DejaVu Sans");
    for (const Case& c : {Case{"Japanese", japanese}, Case{"Western", western}}) {
        SCOPED_TRACE(c.name);
        doc.file.SetAttrFonts({japanese, japanese, LogFont(), c.font});
        Edit(*doc.Stack(0, 2), [&](CEntryEditDlg& editor) {
            CColorModeGridCtrl* grid = editor.GetGrid();
            // A grid of some ten lines of the comment.
            const int before = grid->GetClientSize().y;
            editor.SetSize(editor.GetSize() - wxSize(0, before - 200));
            ASSERT_TRUE(WaitUntil([&] { return IsLaidOut(grid) && grid->GetClientSize().y < before; }, kWindowWaitMs));
            ASSERT_TRUE(WaitForFrame(editor));
            Click(CellCentre(grid, 0, 3));
            ASSERT_EQ(grid->GetCurrentColumn(), 3);
            Key(WXK_F2);
            ASSERT_TRUE(WaitUntil([&] { return IsEditing(editor, 3); }, kWindowWaitMs));
            CInPlaceEdit* cell = editor.GetInPlaceEdit();
            ASSERT_EQ(cell->GetText(), comment);
            ASSERT_EQ(cell->IsStrategyActive(), c.font.charset == kShiftJisCharset);
            const auto view = [cell] { return ViewOf(*cell); };
            ASSERT_TRUE(WaitForFrame(editor));
            EXPECT_EQ(view().firstLine, 0) << Describe(view());
            ASSERT_LT(view().lastLine, 19) << "the grid is lower than the comment";
            EXPECT_GE(view().lastLine, 5) << "the editor grew: " << Describe(view());
            SaveScreenshot(&editor, wxS("entry_editor_long_comment_") + wxString::FromUTF8(c.name) + wxS(".png"));
            const int shown = view().lastLine + 1;

            Key(WXK_HOME, wxMOD_CONTROL);
            EXPECT_TRUE(WaitUntil([&] { return view().ShowsCaretLine() && view().caretLine == 0; }, kWindowWaitMs)) << Describe(view());
            for (int down = 1; down <= shown + 1; ++down) m_sim.Char(WXK_DOWN);
            Settle();
            EXPECT_TRUE(WaitUntil([&] { return view().caretLine == shown + 1; }, kWindowWaitMs)) << Describe(view());
            EXPECT_TRUE(view().ShowsCaretLine()) << "Down: " << Describe(view());
            Key(WXK_END, wxMOD_CONTROL);
            EXPECT_TRUE(WaitUntil([&] { return view().caretLine == 19; }, kWindowWaitMs)) << Describe(view());
            EXPECT_TRUE(view().ShowsCaretLine()) << "Ctrl+End: " << Describe(view());
            EXPECT_EQ(view().lastLine, 19) << Describe(view());
            SaveScreenshot(&editor, wxS("entry_editor_long_comment_end_") + wxString::FromUTF8(c.name) + wxS(".png"));
            for (int up = 1; up <= shown; ++up) m_sim.Char(WXK_UP);
            Settle();
            EXPECT_TRUE(WaitUntil([&] { return view().caretLine == 19 - shown; }, kWindowWaitMs)) << Describe(view());
            EXPECT_TRUE(view().ShowsCaretLine()) << "Up: " << Describe(view());

            const int first = view().firstLine;
            m_sim.MouseMove(cell->ClientToScreen(wxPoint(30, cell->GetClientSize().y / 2)));
            Settle();
            TurnWheel(-2);
            Settle();
            EXPECT_TRUE(WaitUntil([&] { return view().firstLine < first; }, kWindowWaitMs)) << "the wheel: " << Describe(view());
            Key(WXK_ESCAPE);
            EXPECT_EQ(editor.GetInPlaceEdit(), nullptr);
            Press(&editor, wxID_CANCEL);
        });
    }
}

// A click and a Ctrl+click select two rows apart, DEL removes both at once: the row between stays
// with its entry, and OK takes exactly the two entries out of the stack.
TEST_F(EntryEditorTest, DelRemovesTheSelectedRowsAndOkAppliesIt)
{
    std::string keptText;
    Edit(*doc.Stack(0, 2), [&](CEntryEditDlg& editor) {
        CColorModeGridCtrl* grid = editor.GetGrid();
        const auto click = [&](int row, bool control) {
            m_sim.MouseMove(CellCentre(grid, row, 2));
            Settle();
            if (control) m_sim.KeyDown(WXK_CONTROL);
            m_sim.MouseClick();
            if (control) m_sim.KeyUp(WXK_CONTROL);
            Settle();
        };
        click(0, false);
        click(2, true);
        ASSERT_EQ(grid->GetSelectedItemCount(), 2);
        const std::uintptr_t kept = grid->GetItemData(1);
        keptText = std::string(grid->GetItemText(1, 0));
        Key(WXK_DELETE);
        EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{keptText}));
        EXPECT_EQ(grid->GetItemData(0), kept);
        EXPECT_EQ(grid->GetSelectedItemCount(), 0);
        EXPECT_EQ(grid->GetFocusedItem(), 0);
        EXPECT_EQ(editor.GetTitle(), wxS("Edit: Verbs, Level 2 [3 entries] *"));
        SaveScreenshot(&editor, wxS("entry_editor_rows_removed.png"));
        Press(&editor, wxID_OK);
    });
    ASSERT_EQ(doc.Stack(0, 2)->GetEntryCount(), 1);
    EXPECT_EQ(doc.Stack(0, 2)->GetEntries().front()->GetAttr1(), keptText);
    EXPECT_TRUE(doc.host.modified);
}

// The question whether to keep the modifications that comes back with neither Yes nor No (a box
// ended from outside) is no answer: the editor stays open with its changes, for Cancel, Escape
// and the close request alike, until the learner answers.
TEST_F(EntryEditorTest, AQuestionLeftUnansweredKeepsTheEditorOpenWithItsChanges)
{
    const auto close = std::vector<std::pair<const char*, std::function<void(CEntryEditDlg&)>>>{
        {"Cancel", [](CEntryEditDlg& editor) { Press(&editor, wxID_CANCEL); }},
        {"Escape", [this](CEntryEditDlg&) { Key(WXK_ESCAPE); }},
        {"the close request", [](CEntryEditDlg& editor) { editor.Close(); }},
    };
    Edit(*doc.Stack(0, 2), [&](CEntryEditDlg& editor) {
        editor.GetGrid()->SetFocus();
        editor.GetGrid()->Focus(0);
        Key(WXK_DELETE);
        ASSERT_EQ(editor.GetGrid()->GetItemCount(), 2);
        for (const auto& [name, ask] : close) {
            SCOPED_TRACE(name);
            prompter->QueueAnswer(PromptAnswer::Cancel);
            const std::size_t asked = prompter->messages.size();
            ask(editor);
            Pump();
            ASSERT_EQ(prompter->messages.size(), asked + 1) << "no question";
            EXPECT_EQ(prompter->messages.back().caption, "Modified entries!");
            EXPECT_TRUE(editor.IsModal());
            EXPECT_EQ(editor.GetGrid()->GetItemCount(), 2);
            EXPECT_EQ(editor.GetTitle(), wxS("Edit: Verbs, Level 2 [3 entries] *"));
        }
        prompter->QueueAnswer(PromptAnswer::Yes);
        Press(&editor, wxID_CANCEL);
    });
    EXPECT_EQ(doc.Stack(0, 2)->GetEntryCount(), 2);
    EXPECT_TRUE(doc.host.modified);
}

// GTK makes the second press of a quick pair a double click wherever it lands within a few pixels
// of the first. On the cell of the first click it is one: the row is activated (the editor shows
// its kanji). Across the border of two rows it is a click on the second row, which the user sees
// selected; the kanji of the row left behind are not asked for.
TEST_F(EntryEditorTest, TheSecondClickOfAQuickPairOnTheNextRowSelectsIt)
{
    std::vector<long> activated;
    Edit(*doc.Stack(0, 2), [&](CEntryEditDlg& editor) {
        CColorModeGridCtrl* grid = editor.GetGrid();
        ASSERT_EQ(grid->GetItemCount(), 3);
        // The activations are counted here; the kanji window stays closed.
        grid->Bind(wxEVT_LIST_ITEM_ACTIVATED, [&](wxListEvent& event) { activated.push_back(event.GetIndex()); });
        const auto at = [&](int row, int y) {
            const wxRect cell = grid->GetCellRect(row, 2);
            return grid->ClientToScreen(wxPoint(cell.x + cell.width / 2, cell.y + y));
        };
        const int height = grid->GetCellRect(0, 2).height;
        struct Pair {
            const char* name;
            wxPoint first;
            wxPoint second;
            std::vector<int> selected;
            std::vector<long> activated;
        };
        const Pair pairs[] = {
            {"on one cell", at(2, height / 2), at(2, height / 2 + 1), {2}, {2}},
            {"across the border of two rows", at(0, height - 2), at(1, 1), {1}, {}},
        };
        const ScopedDoubleClickTime quick(60 * 1000);
        for (const Pair& pair : pairs) {
            SCOPED_TRACE(pair.name);
            activated.clear();
            Click(pair.first);
            ASSERT_EQ(editor.GetInPlaceEdit(), nullptr) << "the first click only selects";
            Click(pair.second);
            EXPECT_EQ(SelectedRows(grid), pair.selected);
            EXPECT_EQ(grid->GetFocusedItem(), pair.selected.front());
            EXPECT_EQ(grid->GetCurrentColumn(), 2);
            EXPECT_EQ(activated, pair.activated);
            EXPECT_EQ(editor.GetInPlaceEdit(), nullptr) << "a double click edits no cell";
        }
        SaveScreenshot(&editor, wxS("entry_editor_quick_pair.png"));
        Press(&editor, wxID_CANCEL);
    });
}

// A reading that ends in N ("hon"): Tab out of the cell, and the dialog's OK clicked while the
// cell is still open, keep the final ん.
TEST_F(EntryEditorTest, AReadingEndingInNKeepsItsFinalN)
{
    CRomajiTable::GetInstance().SetRomajiMode(1);
    std::string firstWord;
    std::string secondWord;
    Edit(*doc.Stack(0, 2), [&](CEntryEditDlg& editor) {
        CColorModeGridCtrl* grid = editor.GetGrid();
        const auto typeIntoReading = [&](int row) {
            Click(CellCentre(grid, row, 1));
            EXPECT_EQ(grid->GetCurrentColumn(), 1);
            Key(WXK_RETURN);
            ASSERT_TRUE(WaitUntil([&] { return IsEditing(editor, 1); }));
            m_sim.Text("hon");
            Settle();
        };
        firstWord = std::string(grid->GetItemText(0, 0));
        typeIntoReading(0);
        Key(WXK_TAB);
        EXPECT_EQ(std::string(grid->GetItemText(0, 1)), Sjis(L"ほん")) << "Tab";
        ASSERT_TRUE(WaitUntil([&] { return IsEditing(editor, 2); })) << "Tab went on to the translation";
        Key(WXK_ESCAPE);
        EXPECT_EQ(editor.GetInPlaceEdit(), nullptr);

        secondWord = std::string(grid->GetItemText(1, 0));
        typeIntoReading(1);
        const wxWindow* ok = editor.FindWindow(wxID_OK);
        m_sim.MouseMove(ok->GetScreenRect().GetPosition() + wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2));
        Settle();
        m_sim.MouseClick();
        EXPECT_TRUE(WaitUntil([&] { return !editor.IsModal(); }));
    });
    const auto readingOf = [&](const std::string& word) {
        for (const CStackEntry* entry : doc.Stack(0, 2)->GetEntries()) {
            if (entry->GetAttr1() == word) return entry->GetAttr2();
        }
        return std::string("(no entry)");
    };
    EXPECT_EQ(readingOf(firstWord), Sjis(L"ほん"));
    EXPECT_EQ(readingOf(secondWord), Sjis(L"ほん")) << "the dialog's OK";
}

// The reading's header dragged before the entry's: the reading shows first and its cells still
// edit the reading.
TEST_F(EntryEditorTest, AMovedColumnStillEditsItsAttribute)
{
    std::string word;
    Edit(*doc.Stack(0, 2), [&](CEntryEditDlg& editor) {
        CColorModeGridCtrl* grid = editor.GetGrid();
        ASSERT_TRUE(grid->CanMoveColumns());
        const int width = grid->GetColumnWidth(0);
        const auto headerPoint = [&](int x) { return grid->ClientToScreen(wxPoint(x, 8)); };
        m_sim.MouseMove(headerPoint(width + width / 2));
        Settle();
        m_sim.MouseDown();
        Settle();
        for (int x = width + width / 2 - 20; x >= 10; x -= 20) {
            m_sim.MouseMove(headerPoint(x));
            Settle();
        }
        m_sim.MouseUp();
        Settle();
        ASSERT_EQ(grid->GetColumnOrder(), (std::vector<int>{1, 0, 2, 3, 4, 5, 6}));
        SaveScreenshot(&editor, wxS("entry_editor_moved_column.png"));

        word = std::string(grid->GetItemText(0, 0));
        EXPECT_EQ(grid->GetCellRect(0, 1).x, 0);
        Click(CellCentre(grid, 0, 1));
        Key(WXK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return IsEditing(editor, 1); }));
        m_sim.Text("yomi");
        Settle();
        Key(WXK_RETURN);
        EXPECT_EQ(editor.GetInPlaceEdit(), nullptr);
        Press(&editor, wxID_OK);
    });
    const std::vector<CStackEntry*>& entries = doc.Stack(0, 2)->GetEntries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [&](const CStackEntry* e) { return e->GetAttr1() == word && e->GetAttr2() == "yomi"; }));
}

// The demo document as a learner meets it: with kana typing on, the reading of a new card takes
// kana and the meaning (in the demo's Western font) takes English as typed, without switching.
TEST_F(EntryEditorTest, TheDemoDocumentTakesKanaInTheReadingAndEnglishInTheMeaning)
{
    GuiDocument demo;
    ASSERT_TRUE(LoadDocumentFile(demo.file, std::string(TESSRA_TESTS_DIR) + "/../resources/demo/Tessra demo.tsq"));
    CLevelStack* stack = demo.Stack(0, 1);
    const int before = stack->GetEntryCount();
    CRomajiTable::GetInstance().SetRomajiMode(1);
    Edit(*stack, [&](CEntryEditDlg& editor) {
        CColorModeGridCtrl* grid = editor.GetGrid();
        Click(grid->GetScreenRect().GetBottomRight() - wxPoint(20, 20));  // below the rows
        grid->SetFocus();
        grid->Focus(0);
        Key(WXK_INSERT);
        ASSERT_TRUE(WaitUntil([&] { return IsEditing(editor, 0); })) << "editing the new row's first cell";
        Key(WXK_TAB);
        ASSERT_TRUE(WaitUntil([&] { return IsEditing(editor, 1); }));
        m_sim.Text("mizu");
        EXPECT_TRUE(WaitUntil([&] { return editor.GetInPlaceEdit()->GetText() == Sjis(L"みず"); }))
            << editor.GetInPlaceEdit()->GetText();
        Key(WXK_TAB);
        ASSERT_TRUE(WaitUntil([&] { return IsEditing(editor, 2); }));
        m_sim.Text("cold water");
        EXPECT_TRUE(WaitUntil([&] { return editor.GetInPlaceEdit()->GetText() == "cold water"; }))
            << editor.GetInPlaceEdit()->GetText();
        Key(WXK_RETURN);
        const int row = grid->GetItemCount() - 1;
        EXPECT_EQ(std::string(grid->GetItemText(row, 1)), Sjis(L"みず"));
        EXPECT_EQ(std::string(grid->GetItemText(row, 2)), "cold water");
        Press(&editor, wxID_OK);
    });
    ASSERT_EQ(stack->GetEntryCount(), before + 1);
    const std::vector<CStackEntry*>& entries = stack->GetEntries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const CStackEntry* e) {
        return e->GetAttr2() == Sjis(L"みず") && e->GetAttr3() == "cold water";
    }));
}

// A reading typed as "hon" and then selected with Shift+Home: the N settles after ほ before the
// selection is made, so the cell keeps ほん whichever way its edit ends: Return, Tab, or the
// dialog's OK clicked while the cell is still open.
TEST_F(EntryEditorTest, AReadingSelectedAfterAFinalNKeepsIt)
{
    CRomajiTable::GetInstance().SetRomajiMode(1);
    std::vector<std::string> words;
    Edit(*doc.Stack(0, 2), [&](CEntryEditDlg& editor) {
        CColorModeGridCtrl* grid = editor.GetGrid();
        const ScopedDoubleClickTime singleClicks(1);
        const auto editing = [&](int row, int column) {
            const CInPlaceEdit* cell = editor.GetInPlaceEdit();
            return cell != nullptr && cell->GetRow() == row && cell->GetColumn() == column &&
                   wxWindow::FindFocus() == cell;
        };
        const auto typeAndSelectReading = [&](int row) {
            words.emplace_back(grid->GetItemText(row, 0));
            const wxRect cell = grid->GetCellRect(row, 1);
            m_sim.MouseMove(grid->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2)));
            m_sim.MouseClick();
            Settle();
            m_sim.Char(WXK_RETURN);
            ASSERT_TRUE(WaitUntil([&] { return editing(row, 1); })) << "row " << row;
            m_sim.Text("hon");
            m_sim.Char(WXK_HOME, wxMOD_SHIFT);
            Settle();
            std::string selected;
            editor.GetInPlaceEdit()->GetSelectedText(selected);
            EXPECT_EQ(selected, Sjis(L"ほん")) << "row " << row;
        };

        typeAndSelectReading(0);
        m_sim.Char(WXK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return editor.GetInPlaceEdit() == nullptr; })) << "Return";
        EXPECT_EQ(std::string(grid->GetItemText(0, 1)), Sjis(L"ほん")) << "Return";

        typeAndSelectReading(1);
        m_sim.Char(WXK_TAB);
        ASSERT_TRUE(WaitUntil([&] { return editing(1, 2); })) << "Tab goes on to the translation";
        EXPECT_EQ(std::string(grid->GetItemText(1, 1)), Sjis(L"ほん")) << "Tab";
        m_sim.Char(WXK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return editor.GetInPlaceEdit() == nullptr; }));

        typeAndSelectReading(2);
        const wxWindow* ok = editor.FindWindow(wxID_OK);
        m_sim.MouseMove(ok->GetScreenRect().GetPosition() + wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2));
        m_sim.MouseClick();
        ASSERT_TRUE(WaitUntil([&] { return !editor.IsShown(); })) << "OK";
    });
    ASSERT_EQ(words.size(), 3u);
    for (const std::string& word : words) {
        const auto& entries = doc.Stack(0, 2)->GetEntries();
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const CStackEntry* e) { return e->GetAttr1() == word; });
        ASSERT_NE(entry, entries.end());
        EXPECT_EQ((*entry)->GetAttr2(), Sjis(L"ほん")) << CodePageToUtf8(kCodePageShiftJis, word);
    }
}

// "Edit selected stacks": a new row asks where it goes; Cancel there adds nothing.
TEST_F(EntryEditorTest, ANewRowOfTheSelectionAsksForTheTargetStack)
{
    doc.Stack(0, 2)->GetCell().Select();
    doc.Stack(1, 4)->GetCell().Select();
    int asked = 0;
    const auto answer = [&](bool pickOk) {
        main->CallAfter([&, pickOk] {
            auto* target = WaitForModal<CSelectTargetStackDlg>();
            ASSERT_NE(target, nullptr);
            const CancelIfLeftOpen guard(*target);
            ++asked;
            EXPECT_EQ(target->GetLessonList()->GetFirstSelected(), wxNOT_FOUND);
            EXPECT_EQ(target->GetGradeList()->GetFirstSelected(), 0);
            EXPECT_FALSE(target->FindWindow(wxID_OK)->IsEnabled());
            if (pickOk) {
                target->GetLessonList()->Select(1);
                EXPECT_TRUE(target->FindWindow(wxID_OK)->IsEnabled());
                SaveScreenshot(target, wxS("select_target_stack.png"));
                Press(target, wxID_OK);
            } else {
                Press(target, wxID_CANCEL);
            }
        });
    };
    bool cancelled = false;
    main->CallAfter([&] {
        CEntryEditDlg* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        const CancelIfLeftOpen guard(*editor);
        EXPECT_EQ(editor->GetGrid()->GetColumnWidth(0), editor->GetGrid()->GetClientSize().x / 7);
        answer(false);
        EXPECT_TRUE(editor->RunCommand(tessra::editor::kInsertEntry));
        EXPECT_EQ(editor->GetGrid()->GetItemCount(), 4);
        cancelled = true;
        answer(true);
        editor->RunCommand(tessra::editor::kInsertEntry);
        ASSERT_EQ(editor->GetGrid()->GetItemCount(), 5);
        EXPECT_EQ(std::string(editor->GetGrid()->GetItemText(4, 5)), Sjis(L"名詞"));
        // The keys go to the editor again once the question is gone.
        ASSERT_TRUE(WaitUntil([&] { return editor->IsActive() && IsEditing(*editor, 0); }, kWindowWaitMs));
        m_sim.Text("new");
        Settle();
        Key(WXK_RETURN);
        Press(editor, wxID_OK);
    });
    doc.file.EditSelection();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Words(doc.Stack(1, 1)), (std::vector<std::string>{"new"}));
}

// "Edit selected stacks" shows each row's lesson and level: a Japanese lesson name reads in the
// general font's code page; the test state keeps its western marks » and «.
TEST_F(EntryEditorTest, TheLessonColumnShowsAJapaneseLessonName)
{
    std::next(doc.file.GetLessons().begin())->get()->SetName(Sjis(L"第1課 食べ物 Food"), false);
    doc.Stack(0, 2)->GetCell().Select();
    doc.Stack(1, 4)->GetCell().Select();
    main->CallAfter([&] {
        CEntryEditDlg* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        const CancelIfLeftOpen guard(*editor);
        CColorModeGridCtrl* grid = editor->GetGrid();
        const int general = FontCodePage(GetLanguageSupport()->GetGeneralFont().get());
        EXPECT_EQ(general, kCodePageShiftJis);
        EXPECT_EQ(FontCodePage(grid->GetColumnFont(5)), general);
        EXPECT_EQ(FontCodePage(grid->GetColumnFont(6)), general);
        EXPECT_EQ(grid->GetColumnFont(4)->GetLogFont().charset, kAnsiCharset);
        const std::vector<std::string> lessons = Column(grid, 5);
        EXPECT_NE(std::find(lessons.begin(), lessons.end(), Sjis(L"第1課 食べ物 Food")), lessons.end());
        SaveScreenshot(editor, wxS("entry_editor_lesson_column.png"));
        Press(editor, wxID_CANCEL);
    });
    doc.file.EditSelection();
}

TEST_F(EntryEditorTest, TheTargetDialogPicksTheInitialStack)
{
    struct Case {
        const char* name;
        CLevelStack* initial;
        int lesson;
        int grade;
        bool okEnabled;
    };
    const Case cases[] = {
        {"no initial stack", nullptr, wxNOT_FOUND, 0, false},
        {"4 good of Verbs", doc.Stack(0, 4), 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSelectTargetStackDlg dialog(main, doc.file, c.initial);
        dialog.CallAfter([&] {
            const CancelIfLeftOpen guard(dialog);
            EXPECT_EQ(dialog.GetLessonList()->GetFirstSelected(), c.lesson);
            EXPECT_EQ(dialog.GetGradeList()->GetFirstSelected(), c.grade);
            EXPECT_EQ(dialog.FindWindow(wxID_OK)->IsEnabled(), c.okEnabled);
            EXPECT_EQ(dialog.FindWindow(CSelectTargetStackDlg::kDefaultCheck)->IsEnabled(), c.okEnabled);
            Press(&dialog, wxID_CANCEL);
        });
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
        EXPECT_EQ(dialog.GetTargetStack(), nullptr) << "Cancel returns no stack";
    }
}

TEST_F(EntryEditorTest, TheFindDialogListsWhatTheFilterFinds)
{
    doc.Stack(1, 4)->GetEntries()[0]->SetAttr4("only-in-comment");
    CFindEntriesDlg dialog(main);
    dialog.SetFindSource(&doc.file);
    dialog.CallAfter([&] {
        const CancelIfLeftOpen guard(dialog);
        ASSERT_EQ(WaitForModal<CFindEntriesDlg>(), &dialog);
        ASSERT_TRUE(ClickIntoDialog(dialog));
        const CGridListCtrl* list = dialog.GetResultList();
        // The first search starts once the dialog is up; its rows come in batches.
        const auto searched = [&] { return list->GetItemCount() > 0 && !dialog.IsSearching(); };
        ASSERT_TRUE(WaitUntil(searched));
        EXPECT_EQ(list->GetItemCount(), 4) << "an empty filter lists every entry";
        EXPECT_EQ(std::string(list->GetItemText(0, 0)), "Verbs (2)");
        SaveScreenshot(&dialog, wxS("find_entries.png"));

        dialog.GetFilterEdit()->SetFocus();
        dialog.GetFilterEdit()->SetValue(wxS("only-in-comment"));
        Key(WXK_RETURN);
        EXPECT_TRUE(dialog.IsShown()) << "Enter applies and keeps the dialog open";
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsSearching(); }));
        EXPECT_EQ(list->GetItemCount(), 0);

        dialog.GetFilterEdit()->SetValue(wxS("み"));
        Key(WXK_RETURN);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsSearching(); }));
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Verbs (2)", Sjis(L"名詞") + " (4)"}));
        dialog.EndModal(wxID_CANCEL);
    });
    dialog.ShowModal();
}

// A translation in a Western font: the Entry column shows each attribute read from its own code
// page, and an accented letter typed into the filter finds the entry whose translation holds it.
TEST_F(EntryEditorTest, TheFindDialogShowsAndFindsAWesternTranslation)
{
    SetSystemLanguageId(kLangEnglishUs);
    LogFont japanese;
    doc.file.GetAttrLogFont(japanese, 0);
    LogFont western;
    western.height = -16;
    western.faceName = "DejaVu Sans";
    doc.file.SetAttrFonts({japanese, japanese, western, LogFont{}});
    for (CStackEntry* entry : doc.Stack(0, 2)->GetEntries()) {
        if (entry->GetAttr1() == Sjis(L"食べる")) {
            entry->SetAttr3(Utf8ToCodePage(kCodePageWestern, "to eat, caf\u00E9, na\u00EFve \u00BD \u20AC"));
        }
    }
    const std::string eat = "\u98DF\u3079\u308B (\u305F\u3079\u308B)  -  to eat, caf\u00E9, na\u00EFve \u00BD \u20AC";
    const std::string drink = "\u98F2\u3080 (\u306E\u3080)  -  to drink";
    CFindEntriesDlg dialog(main);
    dialog.SetFindSource(&doc.file);
    dialog.CallAfter([&] {
        const CancelIfLeftOpen guard(dialog);
        ASSERT_EQ(WaitForModal<CFindEntriesDlg>(), &dialog);
        const CGridListCtrl* list = dialog.GetResultList();
        // The texts of the Entry column as the column shows them.
        const auto shown = [list] {
            std::vector<std::string> texts;
            for (const std::string& text : Column(list, 1)) {
                texts.push_back(CodePageToUtf8(list->GetColumnCodePage(1), text));
            }
            return texts;
        };
        ASSERT_TRUE(WaitUntil([&] { return list->GetItemCount() == 4 && !dialog.IsSearching(); }));
        const std::vector<std::string> rows = shown();
        EXPECT_NE(std::find(rows.begin(), rows.end(), eat), rows.end());
        EXPECT_NE(std::find(rows.begin(), rows.end(), drink), rows.end());
        SaveScreenshot(&dialog, wxS("find_entries_western.png"));

        // é typed into the filter, then Return.
        wxTextCtrl* filter = dialog.GetFilterEdit();
        ASSERT_TRUE(ClickInto(filter, wxPoint(filter->GetClientSize().x / 2, filter->GetClientSize().y / 2)));
        { const PacedTyping typing(U"\u00E9", 0); }
        EXPECT_EQ(filter->GetValue(), wxS("\u00E9"));
        Key(WXK_RETURN);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsSearching(); }));
        EXPECT_EQ(shown(), (std::vector<std::string>{eat}));
        EXPECT_TRUE(prompter->messages.empty()) << "nothing was left out of the filter";
        dialog.EndModal(wxID_CANCEL);
    });
    dialog.ShowModal();
    SetSystemLanguageId(0);
}
