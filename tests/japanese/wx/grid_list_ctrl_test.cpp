// The grid list control under a real display: clicks make a cell current and edit it, Return, F2
// and Tab edit through the in-place editor, header clicks sort and show the arrow, the hover tip
// shows a row's texts, only visible rows are drawn (and a fill looks at the window's geometry only
// for them), and both views show Japanese cells.

#include "base/code_page.h"
#include "dictionary/wx/japanese_support.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/in_place_edit.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using tessra::test::Pump;
using tessra::test::ScopedDoubleClickTime;
using tessra::test::Settle;
using tessra::test::WaitForFrame;
using tessra::test::WaitUntil;

using tessra::test::SaveScreenshot;


std::string Sjis(const wchar_t* text)
{
    return tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, wxString(text).ToStdString(wxConvUTF8));
}

std::shared_ptr<tessra::Font> JapaneseFont(int height = -16)
{
    tessra::LogFont record;
    record.height = height;
    record.charset = tessra::kShiftJisCharset;
    record.faceName = "MS Gothic";
    return std::make_shared<tessra::Font>(record, tessra::FontHeightUnit::Logical);
}

std::shared_ptr<tessra::Font> LatinFont()
{
    tessra::LogFont record;
    record.height = -14;
    record.faceName = "MS Sans Serif";
    return std::make_shared<tessra::Font>(record, tessra::FontHeightUnit::Logical);
}

struct Word {
    const wchar_t* entry;
    const wchar_t* reading;
    const char* translation;
    const char* comment;
};

const Word kWords[] = {
    {L"家", L"いえ", "house;home", "a; b"},
    {L"水", L"みず", "water", ""},
    {L"食べる", L"たべる", "to eat", "ichidan verb"},
    {L"犬", L"いぬ", "dog", ""},
    {L"", L"ねこ", "cat", "no entry text"},
};

class GridListCtrlTest : public testing::Test {
protected:
    struct Ended {
        long row;
        int column;
        bool cancelled;
        std::string text;
    };

    void SetUp() override
    {
        CJapaneseSupport::Create();
        CRomajiTable::Release();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Grid"), wxPoint(40, 40), wxSize(560, 320));
        m_owner = new wxPanel(m_frame);
        grid = new CGridListCtrl(JapaneseFont(), JapaneseFont(), LatinFont(), LatinFont());
        grid->Create(m_owner, 77, wxPoint(5, 5), wxSize(540, 280));
        grid->CreateHoverTip(true, true, false);
        grid->InitHeaderImages(nullptr);
        grid->InsertColumn(0, wxS("Entry"), 110);
        grid->InsertColumn(1, wxS("Reading"), 110);
        grid->InsertColumn(2, wxS("Translation"), 150);
        grid->InsertColumn(3, wxS("Comment"), 150);
        FillWords();
        m_owner->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, [this](wxListEvent& event) {
            ++begins;
            EXPECT_EQ(event.GetEventObject(), grid);
            const int row = static_cast<int>(event.GetIndex());
            const int column = event.GetColumn();
            EXPECT_EQ(CInPlaceEdit::EndLabelEditText(event), std::string(grid->GetItemText(row, column)));
            editor = new CInPlaceEdit(row, column, std::string(grid->GetItemText(row, column)),
                                      column < 2 ? JapaneseFont() : LatinFont(), 0);
            editor->Create(grid, wxDefaultPosition, wxSize(20, 20));
            EXPECT_TRUE(grid->EditCell(editor, row, column));
            grid->EnableHoverTip(false);
            grid->SetSuppressTimer(true);
        });
        m_owner->Bind(wxEVT_LIST_END_LABEL_EDIT, [this](wxListEvent& event) {
            const std::string text = CInPlaceEdit::EndLabelEditText(event);
            ended.push_back({event.GetIndex(), event.GetColumn(), event.IsEditCancelled(), text});
            if (!event.IsEditCancelled()) grid->SetItemText(static_cast<int>(event.GetIndex()), event.GetColumn(), text);
            wxWindow* done = editor;
            editor = nullptr;
            grid->EnableHoverTip(true);
            grid->SetSuppressTimer(false);
            grid->CallAfter([done] { done->Destroy(); });
        });
        m_owner->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { grid->OnColumnClick(event.GetColumn()); });
        m_frame->Show();
        m_frame->Raise();
        wxTheApp->SetTopWindow(m_frame);
        // The grid is clicked and typed into: in its place, and the frame has the keyboard.
        ASSERT_TRUE(WaitForFrame(*m_frame));
        ASSERT_TRUE(WaitUntil([this] { return m_frame->IsActive(); }));
    }

    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        m_frame->Hide();
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        Settle();
        CRomajiTable::Release();
        ResetLanguageSupport();
    }

    // The words as rows, their item data 100, 101, ...
    void FillWords()
    {
        grid->DeleteAllItems();
        for (const Word& word : kWords) {
            grid->InsertItem(grid->GetItemCount(), {Sjis(word.entry), Sjis(word.reading), word.translation, word.comment},
                             static_cast<std::uintptr_t>(grid->GetItemCount() + 100));
        }
    }

    wxPoint CellCentre(int row, int column) const
    {
        const wxRect cell = grid->GetCellRect(row, column);
        return grid->ClientToScreen(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
    }

    void Click(const wxPoint& screen)
    {
        m_sim.MouseMove(screen);
        Settle();
        m_sim.MouseClick();
        Settle();
    }

    void Key(int key)
    {
        m_sim.Char(key);
        Settle();
    }

    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < grid->GetItemCount(); ++row) texts.emplace_back(grid->GetItemText(row, column));
        return texts;
    }

    CGridListCtrl* grid = nullptr;
    CInPlaceEdit* editor = nullptr;
    int begins = 0;
    std::vector<Ended> ended;
    wxFrame* m_frame = nullptr;
    wxPanel* m_owner = nullptr;
    wxUIActionSimulator m_sim;
};

TEST_F(GridListCtrlTest, AFirstClickMakesACellCurrentASecondClickEditsIt)
{
    const ScopedDoubleClickTime single(1);
    Click(CellCentre(1, 2));
    EXPECT_EQ(grid->GetFocusedItem(), 1);
    EXPECT_TRUE(grid->IsItemSelected(1));
    EXPECT_EQ(grid->GetCurrentColumn(), 2);
    EXPECT_EQ(begins, 0) << "the first click only selects the cell";

    Click(CellCentre(1, 1));
    EXPECT_EQ(grid->GetCurrentColumn(), 1);
    EXPECT_EQ(begins, 0) << "another cell of the row: current, not edited";
    SaveScreenshot(m_frame, wxS("grid_current_cell.png"));

    Click(CellCentre(1, 1));
    ASSERT_EQ(begins, 1);
    ASSERT_NE(editor, nullptr);
    const wxRect cell = grid->GetCellRect(1, 1);
    EXPECT_EQ(editor->GetPosition(), wxPoint(cell.x + 4, cell.y));
    EXPECT_EQ(editor->GetText(), Sjis(L"みず"));
    SaveScreenshot(m_frame, wxS("grid_in_place_editor.png"));
    m_sim.Text("fresh");
    Key(WXK_RETURN);
    ASSERT_EQ(ended.size(), 1u) << "the parent receives the new text once";
    EXPECT_EQ(ended[0].row, 1);
    EXPECT_EQ(ended[0].column, 1);
    EXPECT_EQ(ended[0].text, "fresh");
    EXPECT_EQ(grid->GetItemText(1, 1), "fresh");
}

TEST_F(GridListCtrlTest, ReturnF2AndTabEditThroughTheInPlaceEditor)
{
    grid->SetFocus();
    grid->Focus(0);
    grid->SetCurrentColumn(2);
    Key(WXK_F2);
    ASSERT_EQ(begins, 1);
    m_sim.Text("dwelling");
    Key(WXK_TAB);
    WaitUntil([this] { return begins == 2; });
    ASSERT_GE(ended.size(), 1u);
    EXPECT_EQ(ended[0].column, 2);
    EXPECT_EQ(ended[0].text, "dwelling");
    EXPECT_EQ(begins, 2) << "Tab moves on to the next column and edits it";
    EXPECT_EQ(grid->GetCurrentColumn(), 3);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetColumn(), 3);
    Key(WXK_ESCAPE);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_TRUE(ended[1].cancelled);
    EXPECT_EQ(grid->GetItemText(0, 3), "a; b") << "Escape keeps the text";

    Key(WXK_RETURN);
    EXPECT_EQ(begins, 3) << "Return on the grid edits the current cell";
    m_sim.Text("x");
    Key(WXK_RETURN);
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended[2].text, "x");

    Key(WXK_LEFT);
    Key(WXK_LEFT);
    Key(WXK_LEFT);
    Key(WXK_LEFT);
    EXPECT_EQ(grid->GetCurrentColumn(), -1);
    Key(WXK_RETURN);
    EXPECT_EQ(begins, 3) << "no current column: Return starts no edit";
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(GridListCtrlTest, WithoutColumnMovesTabEndsTheEditAndLeavesTheGrid)
{
    new wxTextCtrl(m_owner, wxID_ANY, wxString(), wxPoint(5, 288), wxSize(100, 24));
    grid->CreateHoverTip(true, false, false);
    grid->SetFocus();
    grid->Focus(0);
    grid->SetCurrentColumn(2);
    Key(WXK_F2);
    ASSERT_EQ(begins, 1);
    m_sim.Text("x");
    Key(WXK_TAB);
    WaitUntil([this] { return !ended.empty(); });
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].text, "x");
    EXPECT_EQ(begins, 1) << "no edit of another cell";
    EXPECT_EQ(grid->GetCurrentColumn(), 2);
}

// Every click on a title sorts, the second of a pair reversing the order, whether GTK makes the pair
// a double click or two single clicks; the test sets which, so that the machine's speed does not.
TEST_F(GridListCtrlTest, AHeaderClickSortsAndShowsTheArrow)
{
    const auto title = [this](int left, int width) { return grid->ClientToScreen(wxPoint(left + width / 2, 8)); };
    struct Pair {
        const char* name;
        int doubleClickMs;
        int column;
        wxPoint title;
        std::vector<std::string> ascending;
    };
    const Pair pairs[] = {
        {"a quick pair, a double click", 60 * 1000, 2, title(220, 150), {"cat", "dog", "house;home", "to eat", "water"}},
        {"two single clicks", 1, 1, title(110, 110),
         {Sjis(L"いえ"), Sjis(L"いぬ"), Sjis(L"たべる"), Sjis(L"ねこ"), Sjis(L"みず")}},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        const ScopedDoubleClickTime timing(pair.doubleClickMs);
        Click(pair.title);
        EXPECT_TRUE(grid->IsSortColumn(pair.column));
        EXPECT_EQ(grid->GetColumn(pair.column).image, 0);
        EXPECT_EQ(Column(pair.column), pair.ascending);
        Click(pair.title);
        EXPECT_EQ(grid->GetColumn(pair.column).image, 1) << "the second click sorts again";
        EXPECT_EQ(Column(pair.column), std::vector<std::string>(pair.ascending.rbegin(), pair.ascending.rend()));
        EXPECT_EQ(grid->GetColumn(0).image, -1);
    }
    EXPECT_EQ(grid->GetColumn(2).image, -1) << "one arrow only";
    SaveScreenshot(m_frame, wxS("grid_sorted_report.png"));

    // A drag that starts right after a click moves its column and sorts nothing.
    const ScopedDoubleClickTime quick(60 * 1000);
    Click(title(0, 110));
    ASSERT_TRUE(grid->IsSortColumn(0));
    const std::vector<std::string> sorted = Column(0);
    m_sim.MouseDown();
    Settle();
    for (int x = 75; x <= 335; x += 20) {
        m_sim.MouseMove(grid->ClientToScreen(wxPoint(x, 8)));
        Settle();
    }
    m_sim.MouseUp();
    Settle();
    EXPECT_EQ(grid->GetColumnOrder(), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(Column(0), sorted) << "a drag is no click";
}

// A header dragged with the mouse to another place moves its column: the cells follow it, the
// mouse and the keys go by the new order, and the owner still gets the column's own index.
TEST_F(GridListCtrlTest, ADraggedHeaderMovesItsColumn)
{
    ASSERT_TRUE(grid->CanMoveColumns());
    const auto headerPoint = [this](int x) { return grid->ClientToScreen(wxPoint(x, 8)); };
    // "Entry" (0 to 110) is taken by its middle and let go over the right half of "Translation"
    // (220 to 370).
    m_sim.MouseMove(headerPoint(55));
    Settle();
    m_sim.MouseDown();
    Settle();
    for (int x = 75; x <= 335; x += 20) {
        m_sim.MouseMove(headerPoint(x));
        Settle();
    }
    SaveScreenshot(m_frame, wxS("grid_header_dragged.png"));
    EXPECT_EQ(grid->GetColumnOrder(), (std::vector<int>{0, 1, 2, 3})) << "nothing moves before the drop";
    m_sim.MouseUp();
    Settle();
    EXPECT_EQ(grid->GetColumnOrder(), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_FALSE(grid->IsSortColumn(0)) << "a drag is no click";
    EXPECT_EQ(grid->GetCellRect(0, 0).x, grid->GetCellRect(0, 2).GetRight() + 1);
    EXPECT_EQ(grid->GetCellRect(0, 1).x, 0);
    SaveScreenshot(m_frame, wxS("grid_column_moved.png"));

    // The leftmost cell is the reading's; Right goes on to the translation, then to the entry,
    // and Return edits the entry (column 0 for the owner).
    Click(CellCentre(0, 1));
    EXPECT_EQ(grid->GetCurrentColumn(), 1);
    Key(WXK_RIGHT);
    EXPECT_EQ(grid->GetCurrentColumn(), 2);
    Key(WXK_RIGHT);
    EXPECT_EQ(grid->GetCurrentColumn(), 0);
    Key(WXK_RETURN);
    ASSERT_EQ(begins, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetColumn(), 0);
    EXPECT_EQ(editor->GetText(), Sjis(L"家"));
    const wxRect cell = grid->GetCellRect(0, 0);
    EXPECT_EQ(editor->GetPosition(), wxPoint(cell.x + 4, cell.y)) << "the editor stands over the moved cell";
    Key(WXK_ESCAPE);

    // A click on the moved title still sorts its column; a title dropped where it was moves
    // nothing.
    Click(headerPoint(260 + 55));
    EXPECT_TRUE(grid->IsSortColumn(0));
    EXPECT_EQ(Column(0).front(), "") << "the empty entry sorts first";
    m_sim.MouseMove(headerPoint(20));
    Settle();
    m_sim.MouseDown();
    Settle();
    m_sim.MouseMove(headerPoint(40));
    Settle();
    m_sim.MouseUp();
    Settle();
    EXPECT_EQ(grid->GetColumnOrder(), (std::vector<int>{1, 2, 0, 3}));
}

TEST_F(GridListCtrlTest, FrequencySortPutsTheCommonestTextFirst)
{
    grid->SetItemText(3, 2, "water");
    grid->SortByFrequency(2);
    EXPECT_EQ(Column(2)[0], "water");
    EXPECT_EQ(Column(2)[1], "water");
    EXPECT_EQ(grid->GetColumn(0).image, -1) << "no arrow after a frequency sort";
}

// The selected rows go in one pass: the others keep their order and item data, nothing stays
// selected, the focus stays on its row or moves to the row that followed, and a shift click
// selects from the anchor's row (a click on a row alone when the anchor was deleted).
TEST_F(GridListCtrlTest, DeletingTheSelectedRowsKeepsFocusAndAnchorOnTheirRows)
{
    struct Case {
        const char* name;
        std::vector<int> selected;
        int focus;
        int anchor;
        std::vector<std::uintptr_t> left;  // item data
        int focusAfter;
        int shiftClickRow;  // -1: no click
        std::vector<int> selectedAfterClick;
    };
    const Case cases[] = {
        {"rows spread over the list", {1, 3}, 3, 4, {100, 102, 104}, 2, 0, {0, 1, 2}},
        {"rows above the focus and the anchor", {0, 1}, 3, 3, {102, 103, 104}, 1, 2, {1, 2}},
        {"the last rows, focused", {3, 4}, 4, 2, {100, 101, 102}, 2, 0, {0, 1, 2}},
        {"the anchor's row", {0}, 2, 0, {101, 102, 103, 104}, 1, 3, {3}},
        {"every row", {0, 1, 2, 3, 4}, 1, 1, {}, -1, -1, {}},
        {"no row selected", {}, 1, 3, {100, 101, 102, 103, 104}, 1, 0, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillWords();
        grid->Focus(c.anchor);
        for (int row = 0; row < grid->GetItemCount(); ++row) {
            grid->SelectItem(row, std::find(c.selected.begin(), c.selected.end(), row) != c.selected.end());
        }
        grid->SetFocusRow(c.focus);

        EXPECT_EQ(grid->DeleteSelectedItems(), static_cast<int>(c.selected.size()));
        std::vector<std::uintptr_t> left;
        for (int row = 0; row < grid->GetItemCount(); ++row) left.push_back(grid->GetItemData(row));
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(grid->GetSelectedItemCount(), 0);
        EXPECT_EQ(grid->GetFocusedItem(), c.focusAfter);
        if (c.shiftClickRow < 0) continue;

        const wxRect cell = grid->GetCellRect(c.shiftClickRow, 1);
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
        click.SetShiftDown(true);
        click.SetEventObject(grid);
        grid->GetEventHandler()->ProcessEvent(click);
        std::vector<int> selected;
        for (int row = grid->GetFirstSelected(); row >= 0; row = grid->GetNextSelected(row)) selected.push_back(row);
        EXPECT_EQ(selected, c.selectedAfterClick);
    }
}

// A real right click, as the owner's context menu sees the grid when it opens: a row outside the
// selection becomes the only selected and focused one; inside the selection the selection stays
// and the clicked row takes the focus; the clicked cell becomes current where cells are edited;
// beside the rows nothing changes.
TEST_F(GridListCtrlTest, ARightClickSelectsTheClickedRowBeforeTheMenu)
{
    struct Seen {
        std::vector<int> selected;
        int focused;
        int column;
    };
    std::vector<Seen> menus;
    m_owner->Bind(wxEVT_CONTEXT_MENU, [this, &menus](wxContextMenuEvent&) {
        Seen seen{{}, grid->GetFocusedItem(), grid->GetCurrentColumn()};
        for (int row = grid->GetFirstSelected(); row >= 0; row = grid->GetNextSelected(row)) seen.selected.push_back(row);
        menus.push_back(seen);
    });
    struct Case {
        const char* name;
        std::vector<int> selectedBefore;
        int focusedBefore;
        bool beside;  // below the rows instead of on a row
        int row;
        int column;
        Seen expected;
    };
    const Case cases[] = {
        {"outside the selection", {0}, 0, false, 2, 1, {{2}, 2, 1}},
        {"on the selected row", {1}, 1, false, 1, 3, {{1}, 1, 3}},
        {"inside a selection of three", {1, 2, 3}, 1, false, 3, 0, {{1, 2, 3}, 3, 0}},
        {"outside a selection of three", {1, 2, 3}, 1, false, 0, 2, {{0}, 0, 2}},
        {"beside the rows", {1, 2}, 2, true, 0, 0, {{1, 2}, 2, 0}},
    };
    const ScopedDoubleClickTime singleClicks(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int row = 0; row < grid->GetItemCount(); ++row) {
            const bool selected = std::find(c.selectedBefore.begin(), c.selectedBefore.end(), row) != c.selectedBefore.end();
            grid->SelectItem(row, selected);
        }
        grid->SetFocusRow(c.focusedBefore);
        grid->SetCurrentColumn(0);
        menus.clear();
        const wxPoint at = c.beside ? grid->ClientToScreen(grid->GetCellRect(grid->GetItemCount(), 0).GetPosition() + wxPoint(20, 30))
                                    : CellCentre(c.row, c.column);
        m_sim.MouseMove(at);
        Settle();
        m_sim.MouseClick(wxMOUSE_BTN_RIGHT);
        Settle();
        ASSERT_EQ(menus.size(), 1u) << "one context menu event";
        EXPECT_EQ(menus[0].selected, c.expected.selected);
        EXPECT_EQ(menus[0].focused, c.expected.focused);
        EXPECT_EQ(menus[0].column, c.expected.column);
    }

    // The list view of the kanji selection window: the item under the pointer.
    grid->SetView(CGridListCtrl::View::List);
    grid->Focus(0);
    menus.clear();
    m_sim.MouseMove(CellCentre(3, 0));
    Settle();
    m_sim.MouseClick(wxMOUSE_BTN_RIGHT);
    Settle();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].selected, std::vector<int>{3});
    EXPECT_EQ(menus[0].focused, 3);
}

TEST_F(GridListCtrlTest, TheHoverTipShowsTheRowsTexts)
{
    m_sim.MouseMove(CellCentre(0, 1));
    Settle();
    m_sim.MouseMove(CellCentre(0, 1) + wxPoint(3, 0));
    CHoverTipDlg* tip = grid->GetHoverTip();
    ASSERT_TRUE(WaitUntil([tip] { return tip->IsShown(); }, CGridListCtrl::kHoverDelayMs + 2000));
    EXPECT_EQ(tip->GetField(0)->GetText(), Sjis(L"家"));
    EXPECT_EQ(tip->GetField(2)->GetText(), " - house\r\n - home");
    EXPECT_EQ(tip->GetField(3)->GetText(), "a,\r\nb");
    for (int field = 0; field < 4; ++field) EXPECT_TRUE(tip->GetField(field)->IsShown()) << field;
    const wxFont entry = tip->GetField(0)->GetEditFont()->GetWxFont();
    EXPECT_EQ(entry.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(tip->GetField(0)->GetEditFont()->GetLogFont().height, -24);
    EXPECT_EQ(tip->GetField(3)->GetEditFont()->GetLogFont().height, -11);
    SaveScreenshot(m_frame, wxS("grid_hover_tip.png"), 120);

    // A row with an empty comment hides that field; a row without entry text shows no tip.
    // The tip stands below the pointer, over the next rows: the pointer goes there left of it.
    m_sim.MouseMove(CellCentre(1, 1) - wxPoint(20, 0));
    const std::string water = Sjis(L"水");
    ASSERT_TRUE(WaitUntil([tip, &water] { return tip->IsShown() && tip->GetField(0)->GetText() == water; },
                          CGridListCtrl::kHoverDelayMs + 2000));
    EXPECT_FALSE(tip->GetField(3)->IsShown());
    m_sim.MouseMove(CellCentre(4, 1) - wxPoint(40, 0));
    EXPECT_TRUE(WaitUntil([tip] { return !tip->IsShown(); }));
    Pump(CGridListCtrl::kHoverDelayMs + 300);  // the hover delay runs out: still no tip
    EXPECT_FALSE(tip->IsShown());
}

// The row under the resting pointer, as the grid sees it; -1 for none.
int RowUnderPointer(const CGridListCtrl* grid)
{
    int row = -1;
    int column = -1;
    return grid->CellFromPoint(grid->ScreenToClient(wxGetMousePosition()), row, column) ? row : -1;
}

// A turn of the wheel moves other rows under the resting pointer: the tip then describes the row
// under the pointer, whether it showed before the turn or its delay was still running.
TEST_F(GridListCtrlTest, AfterTheWheelTheTipDescribesTheRowUnderThePointer)
{
    grid->DeleteAllItems();
    for (int i = 0; i < 60; ++i) grid->InsertItem(i, {"word" + std::to_string(i), "", "meaning", ""});
    Settle();
    CHoverTipDlg* tip = grid->GetHoverTip();
    const auto tipRow = [tip] { return tip->GetField(0)->GetText(); };
    const auto tipComes = [tip] {
        return tessra::test::WaitUntil([tip] { return tip->IsShown(); }, CGridListCtrl::kHoverDelayMs + 2000);
    };
    // The pointer onto a row (its tip's delay starts), the wheel before the delay is out.
    m_sim.MouseMove(CellCentre(4, 0));
    Settle();
    tessra::test::TurnWheel(1);
    Settle();
    ASSERT_GT(grid->GetTopItem(), 0);
    ASSERT_TRUE(tipComes());
    EXPECT_EQ(tipRow(), "word" + std::to_string(RowUnderPointer(grid))) << "the tip of the row that was under it";

    // The tip showed: it goes with the turn, and the new row's tip comes.
    const int top = grid->GetTopItem();
    tessra::test::TurnWheel(1);
    Settle();
    ASSERT_GT(grid->GetTopItem(), top);
    EXPECT_FALSE(tip->IsShown()) << "the tip of the row that scrolled away";
    ASSERT_TRUE(tipComes()) << "no tip for the row now under the pointer";
    EXPECT_EQ(tipRow(), "word" + std::to_string(RowUnderPointer(grid)));
}

// Near the bottom and the right of the screen the tip stays on the screen: over the pointer when
// it does not fit below, and it stays while the pointer moves a little.
TEST_F(GridListCtrlTest, TheTipStaysOnTheScreen)
{
    const wxRect screen = wxDisplay(0u).GetGeometry();
    m_frame->Move(screen.GetRight() - m_frame->GetSize().x + 1, screen.GetBottom() - m_frame->GetSize().y + 1);
    ASSERT_TRUE(tessra::test::WaitUntil([this, screen] { return m_frame->GetScreenRect().GetBottom() == screen.GetBottom(); }));
    for (int i = 0; i < 30; ++i) grid->InsertItem(grid->GetItemCount(), {Sjis(L"家"), Sjis(L"いえ"), "house;home;family", "a; b"});
    Settle();
    CHoverTipDlg* tip = grid->GetHoverTip();
    const int row = grid->GetCountPerPage() - 1;  // the last row in view, at the bottom of the screen
    const wxRect cell = grid->GetCellRect(row, 3);
    const wxPoint at = grid->ClientToScreen(wxPoint(cell.GetRight() - 4, cell.y + cell.height / 2));
    m_sim.MouseMove(at - wxPoint(3, 0));
    Settle();
    m_sim.MouseMove(at);
    ASSERT_TRUE(tessra::test::WaitUntil([tip] { return tip->IsShown(); }, CGridListCtrl::kHoverDelayMs + 2000));
    const wxRect place = tip->GetScreenRect();
    EXPECT_TRUE(screen.Contains(place)) << place.x << "," << place.y << " " << place.width << "x" << place.height;
    EXPECT_LE(place.GetBottom(), at.y) << "over the pointer";
    tessra::test::SaveScreen(wxS("grid_tip_at_the_screen_corner.png"));
    m_sim.MouseMove(at + wxPoint(-6, 4));
    Settle();
    EXPECT_TRUE(tip->IsShown()) << "a small move keeps it";
    m_sim.MouseMove(at + wxPoint(0, 40));
    Settle();
    EXPECT_FALSE(tip->IsShown()) << "away from it, it goes";
}

// The tip goes when the grid's window loses the focus, though the mouse stays on the row and the
// keyboard was in another control of the window (so the grid itself never had the focus to lose).
TEST_F(GridListCtrlTest, TheHoverTipHidesWhenTheWindowLosesTheFocus)
{
    auto* field = new wxTextCtrl(m_owner, wxID_ANY, wxString(), wxPoint(5, 290), wxSize(200, 24));
    ASSERT_TRUE(WaitForFrame(*field));
    field->SetFocus();
    m_sim.MouseMove(CellCentre(0, 1));
    Settle();
    m_sim.MouseMove(CellCentre(0, 1) + wxPoint(3, 0));
    CHoverTipDlg* tip = grid->GetHoverTip();
    ASSERT_TRUE(tessra::test::WaitUntil([tip] { return tip->IsShown(); }, CGridListCtrl::kHoverDelayMs + 1500));

    // Another window takes the focus; it stands away from the grid and the mouse.
    auto* other = new wxFrame(nullptr, wxID_ANY, wxS("Other"), wxPoint(700, 500), wxSize(200, 150));
    other->Show();
    other->Raise();
    EXPECT_TRUE(tessra::test::WaitUntil([tip] { return !tip->IsShown(); }));
    EXPECT_TRUE(grid->GetScreenRect().Contains(wxGetMousePosition()));
    other->Destroy();
    wxTheApp->ProcessIdle();
    Settle();
}

// Counts the owner's answers, to see how many cells a paint reads.
class CountingSource : public tessra::CGridCellSource {
public:
    std::string_view GetCellText(std::uintptr_t itemData, int column) const override
    {
        ++calls;
        static const std::string texts[] = {Sjis(L"漢字"), Sjis(L"かんじ"), "kanji", "note"};
        return itemData % 7 == 0 ? std::string_view() : std::string_view(texts[column % 4]);
    }
    mutable int calls = 0;
};

TEST_F(GridListCtrlTest, OnlyVisibleRowsAreDrawnAndTheOwnerKeepsTheTexts)
{
    CountingSource source;
    grid->DeleteAllItems();
    grid->SetCellSource(&source);
    grid->ReserveItems(100000);
    for (int row = 0; row < 100000; ++row) grid->InsertItem(row, static_cast<std::uintptr_t>(row + 1));
    grid->EnsureVisible(50000);
    wxBitmap bitmap(grid->GetClientSize());
    wxMemoryDC dc(bitmap);
    source.calls = 0;
    grid->PaintRows(dc, wxRect(grid->GetClientSize()));
    const int visible = grid->GetCountPerPage() + 1;
    EXPECT_GT(source.calls, 0);
    EXPECT_LE(source.calls, visible * grid->GetColumnCount());
    EXPECT_EQ(grid->GetItemText(6, 0), "") << "row 7 has no entry text";
    EXPECT_EQ(grid->GetItemText(0, 2), "kanji");

    // The keys move the focused row and keep it in view.
    grid->SetFocus();
    Key(WXK_END);
    EXPECT_EQ(grid->GetFocusedItem(), 99999);
    EXPECT_EQ(grid->GetTopItem() + grid->GetCountPerPage(), 100000);
    Key(WXK_PAGEUP);
    EXPECT_EQ(grid->GetFocusedItem(), 99999 - grid->GetCountPerPage());
    EXPECT_EQ(grid->GetSelectedItemCount(), 1);
    Key(WXK_HOME);
    EXPECT_EQ(grid->GetTopItem(), 0);
    grid->SetCellSource(nullptr);
}

// A grid that counts how often it asks GTK for its client area (style borders and scroll bars:
// dearer than the row itself where a window manager handles the window).
class GeometryCountingGrid : public CGridListCtrl {
public:
    using CGridListCtrl::CGridListCtrl;
    mutable int clientSizeQueries = 0;

protected:
    void DoGetClientSize(int* width, int* height) const override
    {
        ++clientSizeQueries;
        CGridListCtrl::DoGetClientSize(width, height);
    }
};

TEST_F(GridListCtrlTest, AFillAsksForTheWindowsGeometryOnlyForTheRowsInView)
{
    // The grid in place of the fixture's, in the same window.
    grid->Destroy();
    auto* counting = new GeometryCountingGrid(JapaneseFont(), JapaneseFont(), LatinFont(), LatinFont());
    grid = counting;
    grid->Create(m_owner, 77, wxPoint(5, 5), wxSize(540, 280));
    grid->CreateHoverTip(true, true, false);
    grid->InsertColumn(0, wxS("Entry"), 110);
    grid->InsertColumn(1, wxS("Reading"), 110);
    ASSERT_TRUE(WaitForFrame(*grid));
    const std::vector<std::string> texts = {Sjis(L"水"), Sjis(L"みず")};
    const int page = grid->GetCountPerPage();
    const auto fill = [&](int rows) {
        counting->clientSizeQueries = 0;
        grid->ReserveItems(static_cast<std::size_t>(grid->GetItemCount() + rows));
        for (int row = 0; row < rows; ++row) grid->InsertItem(grid->GetItemCount(), texts);
        return counting->clientSizeQueries;
    };
    const int bound = 4 * (page + 2);  // a few looks for each row that lands in view
    EXPECT_LE(fill(20000), bound) << "the first batch of a fill";
    ASSERT_TRUE(WaitForFrame(*grid));  // the scroll bars follow
    EXPECT_LE(fill(20000), bound) << "a batch appended below the rows in view";
}

TEST_F(GridListCtrlTest, ListViewFlowsTheFirstColumn)
{
    for (int i = 0; i < 30; ++i) {
        grid->InsertItem(grid->GetItemCount(), {Sjis(i % 2 ? L"漢" : L"字"), "", "", ""});
    }
    grid->SetColumnWidth(0, 60);
    grid->SetView(CGridListCtrl::View::List);
    ASSERT_TRUE(WaitForFrame(*grid));
    const int perColumn = grid->GetCountPerPage();
    const wxRect second = grid->GetCellRect(perColumn, 0);
    EXPECT_EQ(second.x, 60) << "the next column of the flow";
    EXPECT_EQ(second.y, 0);
    Click(CellCentre(perColumn, 0));
    EXPECT_EQ(grid->GetFocusedItem(), perColumn);
    EXPECT_EQ(begins, 0) << "no editing in list view";
    Key(WXK_RIGHT);
    EXPECT_EQ(grid->GetFocusedItem(), 2 * perColumn) << "Right moves along the flow";
    Key(WXK_LEFT);
    EXPECT_EQ(grid->GetFocusedItem(), perColumn);
    SaveScreenshot(m_frame, wxS("grid_list_view.png"));
    grid->SetView(CGridListCtrl::View::Report);
    SaveScreenshot(m_frame, wxS("grid_report_view.png"));
}

// A cell shows one line of its text cut at its width, however long the text: a megabyte in each
// column is drawn as the first thousands of its bytes are (on a device whose glyph positions cannot
// reach the end of the text whole, not as glyphs over each other), while the row and the hover tip
// keep the whole text; the tip lays out only what it can show.
TEST_F(GridListCtrlTest, ACellOfAMegabyteIsDrawnAsItsHead)
{
    const auto repeated = [](const std::string& piece) {
        std::string text;
        while (text.size() < (1u << 20)) text += piece;
        return text;
    };
    const std::vector<std::string> longTexts{repeated(Sjis(L"長文")), repeated(Sjis(L"ちょうぶん")),
                                             repeated("a very long meaning;"), repeated("a long note, ")};
    std::vector<std::string> heads;
    for (const std::string& text : longTexts) heads.push_back(text.substr(0, 4000));
    grid->DeleteAllItems();
    grid->InsertItem(0, longTexts);
    grid->InsertItem(1, heads);
    grid->SetFocusRow(-1);
    ASSERT_EQ(grid->GetItemText(0, 2).size(), longTexts[2].size()) << "the row keeps the whole text";

    wxBitmap bitmap(grid->GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        grid->PaintRows(dc, wxRect(grid->GetClientSize()));
    }
    const wxImage image = bitmap.ConvertToImage();
    for (int column = 0; column < 4; ++column) {
        const wxRect cell = grid->GetCellRect(0, column);
        const wxRect head = grid->GetCellRect(1, column);
        ASSERT_EQ(head.y, cell.y + cell.height) << column;
        const wxImage drawn = image.GetSubImage(cell);
        const wxImage expected = image.GetSubImage(wxRect(head.x, head.y, cell.width, cell.height));
        int ink = 0;
        for (int x = 0; x < drawn.GetWidth(); ++x) {
            for (int y = 0; y < drawn.GetHeight(); ++y) ink += drawn.GetRed(x, y) < 128 ? 1 : 0;
        }
        EXPECT_GT(ink, 20) << "column " << column << " shows its text";
        EXPECT_EQ(0, memcmp(drawn.GetData(), expected.GetData(), static_cast<std::size_t>(cell.width * cell.height * 3)))
            << "column " << column << " is drawn as the head of its text";
    }
    SaveScreenshot(m_frame, wxS("grid_megabyte_cells.png"));

    CHoverTipDlg* tip = grid->GetHoverTip();
    tip->SetFieldText(2, longTexts[2], tessra::kCodePageWestern);
    const std::string meaning = tip->GetField(2)->GetText();
    EXPECT_EQ(meaning.rfind(" - a very long meaning\r\n - a very long meaning\r\n", 0), 0u) << "the tip lists the meanings";
    EXPECT_LT(meaning.size(), 100000u) << "the tip holds what it can show";
    tip->FitToContents();
    EXPECT_LE(tip->GetSize().y, CHoverTipDlg::kFieldLimitHeight + 10 * CHoverTipDlg::kMargin);
}

}  // namespace
