// The kanji selection window and its radical picker against Debian's KANJIDIC: searches by text,
// restriction, index range and radical, typed by a user, the transfers and screenshots.

#include "dictionary/wx/kanji_selection_dialog.h"

#include "controls/menu_platform.h"
#include "controls/wx/wx_menu_platform.h"
#include "dictionary/radical_picker_layout.h"
#include "dictionary/wx/radical_picker.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/strategy_edit.h"
#include "tests/controls/wx/choose_from_context_menu.h"
#include "tests/dictionary/wx/kanji_window_fixture.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/unblocked_fifo.h"

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace tessra::test {
namespace {

// Opens the kanji selection window through the manager and waits until it is mapped, because
// several tests send real mouse and key input to it. A failed ASSERT in SetUp keeps the test body
// from running.
class KanjiSelectionTest : public KanjiWindowTest {
protected:
    void SetUp() override
    {
        KanjiWindowTest::SetUp();
        TESSRA_REQUIRE_FILE(kDebianKanjidic);
        m_manager->ShowToolWindow(CToolWindowManager::kKanjiSelection, true);
        ASSERT_TRUE(WaitUntilMapped(*Selection()));
    }

    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const std::string& row : Selection()->GetRows()) rows.push_back(Utf8FromSjis(row));
        return rows;
    }
    std::string Title() const { return Selection()->GetTitle().utf8_string(); }
    // Fills the query field without searching. The UI update runs at once so that controls
    // depending on the text, such as the exact-ending box, have their new state when the test
    // looks at them.
    void Query(const std::string& text)
    {
        Selection()->GetQueryEdit()->SetText(Sjis(text));
        Selection()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }
};

TEST_F(KanjiSelectionTest, GoWithoutRestrictionListsEveryKanji)
{
    Selection()->ChooseRestriction(kNoRestriction);
    Query("");
    Selection()->Search();
    EXPECT_EQ(Rows().size(), 6355U);
    EXPECT_EQ(Title(), "Kanji Selection (6355 matches)");
}

TEST_F(KanjiSelectionTest, ChoosingARestrictionSetsItsRange)
{
    // The order matters: the two restrictions with an empty range each follow one with numbers, so
    // the empty fields show that the old range was cleared and not merely never set.
    const std::vector<std::tuple<int, const char*, const char*>> cases = {
        {kRestrictStrokes, "1", "20"}, {kRestrictRadicalRange, "", ""}, {kRestrictGrade, "1", "8"},
        {kRestrictKanjiAndKana, "1", "1945"}, {kRestrictDeRoo, "", ""}};
    for (const auto& [restriction, from, to] : cases) {
        Selection()->ChooseRestriction(restriction);
        EXPECT_EQ(Selection()->GetRangeFrom()->GetValue().utf8_string(), from);
        EXPECT_EQ(Selection()->GetRangeTo()->GetValue().utf8_string(), to);
    }
    Selection()->ChooseRestriction(kNoRestriction);
    EXPECT_EQ(Selection()->GetRangeTo()->GetValue().utf8_string(), "");  // unchanged
    EXPECT_FALSE(Selection()->GetRangeFrom()->IsEnabled());
    // Typing into "from" copies the text into "to".
    Selection()->ChooseRestriction(kRestrictStrokes);
    // SetValue sends a text event, as typing does, and that event brings the 9 into "to".
    Selection()->GetRangeFrom()->SetValue(wxS("9"));
    EXPECT_EQ(Selection()->GetRangeTo()->GetValue(), wxS("9"));
}

TEST_F(KanjiSelectionTest, ADottedReadingWithExactEndingSearchesThatReading)
{
    Selection()->ChooseRestriction(kNoRestriction);
    Query("たべる");
    EXPECT_FALSE(Selection()->GetExactEndingBox()->IsEnabled());  // no dot
    // The dot parts the reading from its ending, and only a query with a dot enables the box. With
    // exact ending on, た.べる finds 食 alone.
    Query("た.べる");
    ASSERT_TRUE(Selection()->GetExactEndingBox()->IsEnabled());
    Selection()->GetExactEndingBox()->SetValue(true);
    Selection()->Search();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食"}));
    EXPECT_EQ(Title(), "Kanji Selection (1 match)");
    // Without it the dot goes and every place of it is tried: the same reading, and more.
    Selection()->GetExactEndingBox()->SetValue(false);
    Selection()->Search();
    EXPECT_GE(Rows().size(), 1U);
}

TEST_F(KanjiSelectionTest, KanjiAndKanaRangeListsByIndex)
{
    Query("");
    Selection()->ChooseRestriction(kRestrictKanjiAndKana);
    Selection()->GetRangeFrom()->SetValue(wxS("1"));
    // "From" must be set first, since its text event also writes 1 into "to"; the other way round
    // the range would end as 1 to 1. Both ends count, so 1 to 30 gives 30 rows.
    Selection()->GetRangeTo()->ChangeValue(wxS("30"));
    Selection()->Search();
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 30U);
    EXPECT_EQ(rows[0], "人");
    EXPECT_EQ(Title(), "Kanji Selection (30 matches)");
}

TEST_F(KanjiSelectionTest, ThePickerSetsTheRadicalAndSearches)
{
    Selection()->ChooseRestriction(kNoRestriction);
    Query("");
    wxUIActionSimulator mouse;
    mouse.MouseMove(Selection()->GetScreenRect().GetPosition() + wxPoint(20, 60));
    Settle();
    Selection()->OpenRadicalPicker();
    CRadicalPicker* picker = Selection()->GetRadicalPicker();
    ASSERT_TRUE(WaitUntilMapped(*picker));
    SaveScreenshot(picker, wxS("radical_picker.png"));

    const CellSize cell = picker->GetCellSize();
    // The picker has 16 cells in a row, counted from 0. Row 13, column 15 would be radical 13 * 16
    // + 15 + 1 = 224, past the last one, so the click must neither close the picker nor start a
    // search.
    picker->ClickAt(wxPoint(cell.width * 15 + 2, cell.height * 13 + 2));  // beyond radical 214
    EXPECT_TRUE(picker->IsShown());
    EXPECT_TRUE(Rows().empty());

    // Radical 184 (食) is in row 11, column 7; a real click on it.
    const Rect target = RadicalCell(184, cell);
    // Half a cell is added to aim at the middle: 11 * 16 + 7 + 1 = 184. The simulated mouse needs
    // screen coordinates, while the layout counts from the picker's own corner.
    ClickAt(picker->ClientToScreen(wxPoint(target.left + cell.width / 2, target.top + cell.height / 2)));
    ASSERT_TRUE(WaitUntil([&] { return !picker->IsShown(); }));
    EXPECT_TRUE(Selection()->GetFilter().useRadical);
    EXPECT_EQ(Selection()->GetFilter().radicalText, "184");
    Selection()->Search();
    const std::vector<std::string> rows = Rows();
    ASSERT_FALSE(rows.empty());
    // Finding 食 is not enough, because an unfiltered list holds it too; the absence of 人 shows
    // that the radical really narrowed the search.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "食"), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "人"), rows.end());
}

// At the default sizes the radical number box shows three digits whole: 184 typed with real keys
// stands in its field from the first digit to the last.
TEST_F(KanjiSelectionTest, TheRadicalNumberBoxShowsThreeDigitsWhole)
{
    auto* useRadical = wxDynamicCast(Selection()->FindWindow(CKanjiSelectionDialog::kIdUseRadical), wxCheckBox);
    auto* combo = wxDynamicCast(Selection()->FindWindow(CKanjiSelectionDialog::kIdRadicalCombo), wxComboBox);
    ASSERT_NE(useRadical, nullptr);
    ASSERT_NE(combo, nullptr);
    Selection()->Raise();
    ASSERT_TRUE(WaitUntil([this] { return Selection()->IsShownOnScreen(); }));
    // Clicks follow each other quickly here; the short double-click time keeps two of them from
    // being taken as one double click.
    const ScopedDoubleClickTime singleClicks(1);
    wxUIActionSimulator input;
    const auto clickOn = [&input](const wxWindow* window, const wxPoint& at) {
        input.MouseMove(window->GetScreenRect().GetPosition() + at);
        Settle();
        input.MouseClick();
        Settle();
    };
    // A click toggles the box, so it is made only when the box is unchecked. The combo box accepts
    // input only once it is enabled, hence the wait that follows.
    if (!useRadical->IsChecked()) clickOn(useRadical, wxPoint(8, useRadical->GetSize().y / 2));
    ASSERT_TRUE(WaitUntil([combo] { return combo->IsEnabled(); }));
    clickOn(combo, wxPoint(16, combo->GetSize().y / 2));
    ASSERT_TRUE(WaitUntil([combo] { return wxWindow::FindFocus() == combo; })) << "the click missed the field";
    // End and three Backspaces remove a number of up to three digits that may already stand in the
    // field. Anything left over would fail the comparison with 184 below.
    input.Char(WXK_END);
    for (int i = 0; i < 3; ++i) input.Char(WXK_BACK);
    input.Text("184");
    input.Char(WXK_HOME);
    Settle();
    ASSERT_EQ(combo->GetValue(), wxS("184"));

    // A GTK combo box with a text field holds its entry as the child. The text area is the part of
    // the entry where text is drawn, and the layout's width is that of the whole text, even if
    // some of it is scrolled out of view.
    GtkEntry* entry = GTK_ENTRY(gtk_bin_get_child(GTK_BIN(combo->GetHandle())));
    GdkRectangle area;
    gtk_entry_get_text_area(entry, &area);
    int textWidth = 0;
    pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &textWidth, nullptr);
    EXPECT_LE(textWidth, area.width) << "the field is narrower than its three digits";
    SaveScreenshot(Selection(), wxS("kanji_selection_radical_184.png"));
}

TEST_F(KanjiSelectionTest, AUserTypesAMeaningAndAddsTheHitsToTheStack)
{
    Selection()->ChooseRestriction(kNoRestriction);
    // In this mode the typed letters stay Latin; the check for "water" after the search depends on
    // it.
    CRomajiTable::GetInstance().SetRomajiMode(0);
    ClickAt(Selection()->GetQueryEdit()->GetScreenRect().GetPosition() + wxPoint(5, 5));
    ASSERT_TRUE(WaitUntil([this] { return wxWindow::FindFocus() == Selection()->GetQueryEdit(); }));
    wxUIActionSimulator keys;
    keys.Text("water");
    keys.Char(WXK_RETURN);
    // Simulated keys arrive through the event loop, so the rows appear some time after Return is
    // sent.
    ASSERT_TRUE(WaitUntil([&] { return !Rows().empty(); }));
    EXPECT_EQ(Utf8FromSjis(Selection()->GetQueryEdit()->GetText()), "water");
    const std::vector<std::string> rows = Rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "水"), rows.end());
    SaveScreenshot(Selection(), wxS("kanji_selection.png"));

    CGridListCtrl* list = Selection()->GetResultList();
    list->SelectItem(0);
    list->SelectItem(1);
    // Insert goes to the window with the focus, which is still the query field until this call.
    list->SetFocus();
    keys.Char(WXK_INSERT);
    ASSERT_TRUE(WaitUntil([&] { return !m_manager->addedFrom.empty(); }));
    ASSERT_TRUE(m_clipboard->stackText.has_value());
    const std::string lines = Utf8FromSjis(*m_clipboard->stackText);
    // Each selected kanji gives one line, so two rows make two line feeds. The kanji is the first
    // field, up to the tab.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
    EXPECT_EQ(lines.substr(0, lines.find('\t')), rows[0]);
}

// With one kanji selected, a real right click on another and "Search in dictionary" chosen with the
// mouse: the dictionary is asked for the clicked kanji.
TEST_F(KanjiSelectionTest, TheMenuOfARightClickedKanjiActsOnThatKanji)
{
    InstallWxMenuPlatform();
    Selection()->ChooseRestriction(kNoRestriction);
    Query("water");
    Selection()->Search();
    const std::vector<std::string> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    CGridListCtrl* list = Selection()->GetResultList();
    // Row 0 is made current and the right click goes to row 1, so a query for rows[0] would show
    // that the menu used the earlier selection.
    list->Focus(0);
    const wxRect cell = list->GetCellRect(1, 0);
    const ScopedDoubleClickTime singleClicks(1);
    {
        // The chooser must exist before the right click opens the menu, and the wait stays inside
        // this block so that it lives until the query has arrived.
        ChooseFromContextMenu choose(CKanjiSelectionDialog::kCmdQuery);
        wxUIActionSimulator simulator;
        simulator.MouseMove(list->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2)));
        Settle();
        simulator.MouseClick(wxMOUSE_BTN_RIGHT);
        Settle();
        EXPECT_TRUE(WaitUntil([this] { return !m_manager->queries.empty(); }, 5000));
    }
    ASSERT_EQ(m_manager->queries.size(), 1u);
    EXPECT_EQ(Utf8FromSjis(m_manager->queries[0].first), rows[1]);
    // The menu platform is global, so it is taken out again for the tests that follow.
    InstallMenuPlatform(nullptr);
}

TEST_F(KanjiSelectionTest, AMissingDictionaryIsReportedAndTheListStays)
{
    Selection()->ChooseRestriction(kNoRestriction);
    Query("た.べる");
    // The exact reading leaves a single row. After each failed search the count must still be 1,
    // so a list that was emptied would be noticed.
    Selection()->GetExactEndingBox()->SetValue(true);
    Selection()->Search();
    ASSERT_EQ(Rows().size(), 1U);
    UseKanjidic("/nonexistent/kanjidic");
    Selection()->Search();
    ASSERT_EQ(m_prompter->messages.size(), 1U);
    EXPECT_EQ(Rows().size(), 1U);

    // A FIFO in the file's place is refused at once and named with the reason; the search
    // never waits for a writer.
    TempFolder folder;
    // Opening a FIFO for reading normally blocks until a writer opens it, which would freeze the
    // window during the search.
    const UnblockedFifo fifo(folder.Path("kanjidic"));
    UseKanjidic(fifo.Path());
    EXPECT_TRUE(ReturnsAtOnce([&] { Selection()->Search(); }));
    // The prompter keeps the first message, so the refusal of the FIFO is the second, at index 1.
    ASSERT_EQ(m_prompter->messages.size(), 2U);
    EXPECT_EQ(m_prompter->messages[1].text, "The KANJIDIC file \"" + fifo.Path() +
                                                "\" cannot be read: not a regular file.\nChoose it in the dictionary files setup.");
    EXPECT_EQ(Rows().size(), 1U);
}

}  // namespace
}  // namespace tessra::test
