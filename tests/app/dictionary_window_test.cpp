// The dictionary window in the running program: the learner's road from a word typed in romaji to
// a new card of the selected stack (real mouse and keys), and the rows printed as a list.

#include "app/doc_tool_window_manager.h"
#include "base/code_page.h"
#include "dictionary/dict_file.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/kanji_info_dialog.h"
#include "dictionary/wx/list_creator.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/strategy_edit.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/wx/pdf_print.h"
#include "study/test_session.h"
#include "study/wx/flash_frame.h"
#include "app/system_tray.h"
#include "tests/app/app_fixture.h"
#include "tests/controls/wx/choose_from_context_menu.h"
#include "tests/support/shown_window.h"
#include "tests/app/stand_alone_tray.h"
#include "tests/app/zoom_outline_watch.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"
#include "tests/support/window_manager.h"

#include <gtk/gtk.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <filesystem>

namespace tessra::test {
namespace {

constexpr const char* kDebianEdict = "/usr/share/edict/edict";

std::string Sjis(const char* utf8)
{
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

class DictionaryWindowTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        if (!std::filesystem::exists(kDebianEdict)) GTEST_SKIP() << "missing " << kDebianEdict << " (apt-get install edict)";
        EdictFileInfo info;
        info.active = true;
        info.title = "EDICT";
        info.dictFile = kDebianEdict;
        info.lineCount = 267381;
        m_profile->WriteProfileString("DictFiles", EdictValueName(kEdictPrefix, 0), FormatEdictFileInfo(info));
        m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    }

    CListCreator* Dictionary() const
    {
        auto manager = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
        return manager != nullptr ? manager->GetListCreator() : nullptr;
    }

    static void ClickAt(const wxPoint& screen)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(screen);
        Settle();
        simulator.MouseClick();
        Settle();
    }
    static wxPoint Centre(const wxWindow* window)
    {
        return window->GetScreenRect().GetPosition() + wxPoint(window->GetSize().x / 2, window->GetSize().y / 2);
    }
    static void ClickOn(const wxWindow* window) { ClickAt(Centre(window)); }

    static GtkWidget* FindGtkToolbar(GtkWidget* widget)
    {
        if (widget == nullptr || GTK_IS_TOOLBAR(widget)) return widget;
        if (!GTK_IS_CONTAINER(widget)) return nullptr;
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        GtkWidget* found = nullptr;
        for (GList* child = children; child != nullptr && found == nullptr; child = child->next) {
            found = FindGtkToolbar(static_cast<GtkWidget*>(child->data));
        }
        g_list_free(children);
        return found;
    }

    // The middle of a toolbar button on the screen, where GTK placed it.
    static wxPoint ToolButtonCentre(CListCreator* window, unsigned command)
    {
        wxToolBar* toolbar = window->GetToolBar();
        const int pos = toolbar->GetToolPos(static_cast<int>(ToPlatformCommandId(command)));
        EXPECT_GE(pos, 0) << "no button of command " << command;
        GtkWidget* widget = FindGtkToolbar(toolbar->GetHandle());
        if (widget == nullptr || pos < 0) return {};
        GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(widget), pos);
        GtkAllocation area;
        gtk_widget_get_allocation(GTK_WIDGET(item), &area);
        return toolbar->ClientToScreen(wxPoint(area.x + area.width / 2, area.y + area.height / 2));
    }

    // A new file whose first stack is selected with a click on its button, as the target of the
    // dictionary's cards; null when that failed.
    CLevelStack* SelectFirstStackOfNewFile()
    {
        if (!Start() || !Run(cmd::kFileNew)) return nullptr;
        CLevelStack* stack = ActiveDoc()->GetModel()->GetLessons().front()->FindStack(1);
        if (stack == nullptr) return nullptr;
        Frame()->Raise();
        if (!WaitUntil([this] { return IsMapped(*Frame()); })) return nullptr;
        Settle();  // the frame is in front and laid out
        const std::optional<Rect> button = CDocToolWindowManager::StackButtonOnScreen(*stack);
        if (!button.has_value()) return nullptr;
        ClickAt(wxPoint((button->left + button->right) / 2, (button->top + button->bottom) / 2));
        return WaitUntil([stack] { return stack->IsSelected(); }) ? stack : nullptr;
    }

    // The dictionary window opened on a query, once it shows on the screen; null when it never did.
    CListCreator* ShowDictionaryFor(const char* query) const
    {
        GetLanguageSupport()->ShowListCreator(Sjis(query));
        CListCreator* window = Dictionary();
        if (window == nullptr || !WaitUntil([window] { return window->IsShownOnScreen(); })) return nullptr;
        return window;
    }

    int RowOf(const char* entry) const
    {
        CGridListCtrl* list = Dictionary()->GetResultList();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            if (list->GetItemText(row, 0) == Sjis(entry)) return row;
        }
        return -1;
    }
    // The row that shows the entry once the search listed it (-1 when it never came), scrolled
    // into view, and the middle of its cell in the column on the screen.
    int ShowRowOf(const char* entry, int column, wxPoint& cellCentre) const
    {
        if (!WaitUntil([this, entry] { return RowOf(entry) >= 0; })) return -1;
        CGridListCtrl* list = Dictionary()->GetResultList();
        const int row = RowOf(entry);
        list->EnsureVisible(row);
        Settle();
        const wxRect cell = list->GetCellRect(row, column);
        cellCentre = list->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
        return row;
    }
};

TEST_F(DictionaryWindowTest, TheLearnersRoadFromRomajiToANewCard)
{
    // A click on the stack's button selects it.
    CLevelStack* stack = SelectFirstStackOfNewFile();
    ASSERT_NE(stack, nullptr);
    const int before = stack->GetEntryCount();

    // The tool command opens the dictionary.
    ASSERT_TRUE(Run(cmd::kDictionary));
    CListCreator* window = Dictionary();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([window] { return IsMapped(*window); }));

    // Into the query field; romaji becomes hiragana there.
    ASSERT_TRUE(ClickForKeyboard(*window, Centre(window->GetQueryField())));
    if (!CRomajiTable::GetInstance().IsRomajiMode()) {
        ASSERT_TRUE(window->RunCommand(listcmd::kHiraganaMode));
    }
    wxUIActionSimulator simulator;
    simulator.Text("taberu");
    ASSERT_TRUE(WaitUntil([window] { return window->GetQueryField()->GetText() == Sjis("たべる"); }))
        << window->GetQueryField()->GetText();

    // Go!, then a click on the row of 食べる and on "Add to selected stack".
    ClickOn(window->GetControl(CListCreator::kGoId));
    wxPoint onRow;
    const int row = ShowRowOf("食べる", 0, onRow);
    ASSERT_GE(row, 0);
    CGridListCtrl* list = window->GetResultList();
    ClickAt(onRow);
    ASSERT_TRUE(WaitUntil([list, row] { return list->IsItemSelected(row) && list->GetSelectedItemCount() == 1; }));
    // The button comes on with the selection, as the program's idle time updates it.
    const int addId = static_cast<int>(ToPlatformCommandId(listcmd::kAddToStack));
    ASSERT_TRUE(WaitUntil([this, window, addId] {
        Idle();
        return window->GetToolBar()->GetToolEnabled(addId);
    }));
    ClickAt(ToolButtonCentre(window, listcmd::kAddToStack));
    ASSERT_TRUE(WaitUntil([stack, before] { return stack->GetEntryCount() == before + 1; }));
    EXPECT_TRUE(m_prompter->messages.empty());
    SaveScreen(wxS("dictionary_added_to_stack.png"));

    // A test of the stack shows the word with its reading and meaning.
    window->Hide();
    ASSERT_TRUE(Run(cmd::kTest));
    CFlashFrameWnd* test = CFlashFrameWnd::PeekInstance();
    ASSERT_NE(test, nullptr);
    const CStackEntry* card = test->GetSession().GetCurrent();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetAttr1(), Sjis("食べる"));
    EXPECT_EQ(card->GetAttr2(), Sjis("たべる"));
    EXPECT_NE(card->GetAttr3().find("to eat"), std::string::npos);
    test->Hide();

    // The saved file holds it.
    const std::string path = File("learner.tsq");
    m_prompter->QueueFile(FileAnswer{path, 1, {}});
    ASSERT_TRUE(Run(cmd::kFileSaveAs));
    const std::string saved = ReadWholeFile(path);
    EXPECT_NE(saved.find(Sjis("食べる")), std::string::npos);
    EXPECT_NE(saved.find(Sjis("たべる")), std::string::npos);
}

// The hover tip of a row goes with the mouse: after "Add to selected stack" from the row's context
// menu (whose own loop holds the mouse while the tip's timer runs), the tip is gone once the mouse
// is over the board, and it lists each word type of the entry once.
TEST_F(DictionaryWindowTest, TheHoverTipLeavesWithTheMouse)
{
    CLevelStack* stack = SelectFirstStackOfNewFile();
    ASSERT_NE(stack, nullptr);

    CListCreator* window = ShowDictionaryFor("たべる");
    ASSERT_NE(window, nullptr);
    wxPoint onRow;
    const int row = ShowRowOf("食べる", 1, onRow);
    ASSERT_GE(row, 0);
    CGridListCtrl* list = window->GetResultList();
    ClickAt(onRow);
    ASSERT_TRUE(WaitUntil([list, row] { return list->IsItemSelected(row); }));

    // The tip of the row: (v1,vt) stands before each of the two senses of 食べる.
    wxUIActionSimulator simulator;
    simulator.MouseMove(onRow + wxPoint(3, 0));
    CHoverTipDlg* tip = list->GetHoverTip();
    ASSERT_TRUE(WaitUntil([tip] { return tip->IsShown(); }, 3000));
    EXPECT_EQ(tip->GetField(3)->GetText(), "Ichidan verb,\r\ntransitive verb");

    // A right click on the row, "Add to selected stack" in its menu.
    const int before = stack->GetEntryCount();
    ChooseFromContextMenu choose(listcmd::kAddToStack);
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitUntil([stack, before] { return stack->GetEntryCount() == before + 1; }, 5000));

    // Over the board, away from the dictionary window.
    const wxRect board = Frame()->GetScreenRect();
    const wxRect dictionary = window->GetScreenRect();
    const wxPoint away(std::max(board.GetLeft() + 40, dictionary.GetRight() + 40), board.GetBottom() - 60);
    ASSERT_TRUE(board.Contains(away));
    simulator.MouseMove(away);
    EXPECT_TRUE(WaitUntil([tip] { return !tip->IsShown(); })) << "the tip stayed over the board";
    EXPECT_TRUE(WaitUntil([] { return FindZoomOutline() == nullptr; }, 5000)) << "the zoom to the stack never ended";
    Settle();
    SaveScreen(wxS("dictionary_tip_after_add_to_stack.png"));
    window->Move(window->GetPosition() + wxPoint(30, 30));
    Pump(CGridListCtrl::kHoverDelayMs + 100);  // the hover delay runs out: a delay left running would show the tip
    EXPECT_FALSE(tip->IsShown());
}

// With another row selected, a real right click on the row of 食べる and a command chosen with the
// mouse in its menu act on 食べる: "Add to selected stack" adds it, "Add whole entry to Textpad"
// sends its line.
TEST_F(DictionaryWindowTest, TheMenuOfARightClickedRowActsOnThatRow)
{
    CLevelStack* stack = SelectFirstStackOfNewFile();
    ASSERT_NE(stack, nullptr);
    CListCreator* window = ShowDictionaryFor("たべる");
    ASSERT_NE(window, nullptr);
    wxPoint onOther;
    const int other = ShowRowOf("喰べる", 0, onOther);
    wxPoint onRow;
    const int row = ShowRowOf("食べる", 0, onRow);
    ASSERT_GE(other, 0);
    ASSERT_GE(row, 0);
    CGridListCtrl* list = window->GetResultList();
    ASSERT_LT(std::max(row, other), list->GetTopItem() + list->GetCountPerPage()) << "both rows in view";
    ASSERT_GE(std::min(row, other), list->GetTopItem());
    const wxRect otherCell = list->GetCellRect(other, 0);
    onOther = list->ClientToScreen(otherCell.GetPosition() + wxPoint(otherCell.width / 2, otherCell.height / 2));
    const ScopedDoubleClickTime singleClicks(1);
    wxUIActionSimulator simulator;
    const auto click = [&simulator](const wxPoint& at, int button) {
        simulator.MouseMove(at);
        Settle();
        simulator.MouseClick(button);
        Settle();
    };
    const auto selectOther = [&] {
        click(onOther, wxMOUSE_BTN_LEFT);
        ASSERT_TRUE(WaitUntil([list, other] { return list->IsItemSelected(other) && list->GetSelectedItemCount() == 1; }));
    };

    selectOther();
    const int before = stack->GetEntryCount();
    {
        ChooseFromContextMenu choose(listcmd::kAddToStack);
        click(onRow, wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(WaitUntil([stack, before] { return stack->GetEntryCount() == before + 1; }, 5000));
        EXPECT_TRUE(choose.Clicked());
    }
    std::vector<std::string> added;
    for (const CStackEntry* entry : stack->GetEntries()) added.push_back(entry->GetAttr1());
    EXPECT_EQ(added, std::vector<std::string>{Sjis("食べる")});
    EXPECT_TRUE(list->IsItemSelected(row));
    EXPECT_EQ(list->GetSelectedItemCount(), 1);

    selectOther();
    auto manager = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
    CStrategyEdit* textpad = manager->GetTextpad()->GetTextField();
    {
        ChooseFromContextMenu choose(listcmd::kAddToTextpad);
        click(onRow, wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(WaitUntil([textpad] { return !textpad->GetText().empty(); }, 5000));
        EXPECT_TRUE(choose.Clicked());
    }
    EXPECT_NE(textpad->GetText().find(Sjis("食べる")), std::string::npos) << textpad->GetText();
    EXPECT_EQ(textpad->GetText().find(Sjis("喰べる")), std::string::npos) << "the selected row's word went";
    EXPECT_TRUE(m_prompter->messages.empty());
}

// On a desktop (openbox): with the tip of a row showing, F8 opens the kanji information window,
// which becomes the active window; the dictionary's tip goes, though the mouse stays where it was,
// and while the kanji window is active no tip of the dictionary comes over the rows.
TEST_F(DictionaryWindowTest, TheHoverTipHidesWhenTheKanjiWindowBecomesActive)
{
    ScopedWindowManager windowManager;
    if (windowManager.Missing()) GTEST_SKIP() << windowManager.Problem();
    ASSERT_EQ(windowManager.Problem(), "");
    ASSERT_TRUE(Start());
    GetLanguageSupport()->ShowListCreator(Sjis("たべる"));
    CListCreator* window = Dictionary();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([window] { return window->IsShownOnScreen() && ScopedWindowManager::Manages(*window); }, 5000));
    wxPoint onRow;
    const int row = ShowRowOf("食べる", 1, onRow);
    ASSERT_GE(row, 0);
    CGridListCtrl* list = window->GetResultList();
    wxUIActionSimulator simulator;
    simulator.MouseMove(onRow);
    Settle();
    simulator.MouseClick();
    Settle();
    ASSERT_TRUE(WaitUntil([window] { return ActiveWindow() == XWindowOf(*window) && window->IsActive(); }, 5000));
    // The click hid any tip; the pointer moves on to the row's entry, another cell, and rests.
    const wxRect entryCell = list->GetCellRect(row, 0);
    simulator.MouseMove(list->ClientToScreen(entryCell.GetPosition() + wxPoint(entryCell.width / 2, entryCell.height / 2)));
    CHoverTipDlg* tip = list->GetHoverTip();
    ASSERT_TRUE(WaitUntil([tip] { return tip->IsShown(); }, 3000));

    simulator.Char(WXK_F8);
    auto manager = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
    wxTopLevelWindow* kanji = manager->GetKanjiInfo();
    ASSERT_TRUE(WaitUntil([kanji] { return kanji->IsShownOnScreen() && ActiveWindow() == XWindowOf(*kanji); }, 5000));
    EXPECT_TRUE(WaitUntil([tip] { return !tip->IsShown(); })) << "the tip stayed over the kanji window";
    ASSERT_FALSE(kanji->GetScreenRect().Contains(onRow + wxPoint(0, list->GetRowHeight())));
    simulator.MouseMove(onRow + wxPoint(0, list->GetRowHeight()));
    Settle();
    Pump(CGridListCtrl::kHoverDelayMs + 300);  // the hover delay runs out: no tip may come
    EXPECT_FALSE(tip->IsShown()) << "a tip came while another window is active";
    EXPECT_EQ(ActiveWindow(), XWindowOf(*kanji));
    SaveScreen(wxS("dictionary_tip_after_f8.png"));
}

TEST_F(DictionaryWindowTest, SelectedRowsPrintAsAListInJapanese)
{
    ASSERT_TRUE(Start());
    const std::string pdf = File("rows.pdf");
    InstallPrintHost(std::make_shared<CPdfPrintHost>(pdf, kPaperA4Portrait));
    GetLanguageSupport()->ShowListCreator(Sjis("たべる"));
    CListCreator* window = Dictionary();
    ASSERT_NE(window, nullptr);
    CGridListCtrl* list = window->GetResultList();
    ASSERT_GT(list->GetItemCount(), 2);
    for (int row = 0; row < 3; ++row) list->SelectItem(row, true);
    ASSERT_TRUE(window->RunCommand(listcmd::kPrintList));
    InstallPrintHost(nullptr);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::string text = File("rows.txt");
    ASSERT_EQ(std::system(("pdftotext -enc UTF-8 " + pdf + " " + text).c_str()), 0);
    const std::string printed = ReadWholeFile(text);
    EXPECT_NE(printed.find("Yomalith dictionary query result"), std::string::npos);
    EXPECT_NE(printed.find("たべる"), std::string::npos) << printed;
    for (int row = 0; row < 3; ++row) {
        const std::string entry = CodePageToUtf8(kCodePageShiftJis, std::string(list->GetItemText(row, 0)));
        EXPECT_NE(printed.find(entry), std::string::npos) << entry;
    }
    EXPECT_TRUE(m_prompter->messages.empty());
}


// The program ends when its main window closes, whatever else it shows: here the tray icon with its
// menu opened once, and the dictionary window hidden with Escape while it holds results.
TEST_F(DictionaryWindowTest, ClosingTheMainWindowEndsTheProgramWithTheTrayAndAHiddenDictionary)
{
    StandAloneTray tray;
    ASSERT_TRUE(tray.IsRunning()) << "trayer could not start on the display";
    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_app->GetTray()->IsEnabled());

    CListCreator* window = ShowDictionaryFor("たべる");
    ASSERT_NE(window, nullptr);
    ASSERT_GT(window->GetResultList()->GetItemCount(), 0);
    ASSERT_TRUE(ClickForKeyboard(*window, Centre(window->GetResultList())));
    wxUIActionSimulator input;
    input.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitUntil([window] { return !window->IsShown(); }));
    EXPECT_GT(window->GetResultList()->GetItemCount(), 0) << "hidden, the window keeps its rows";

    // The tray's menu, opened and dismissed.
    wxPoint icon;
    ASSERT_TRUE(WaitUntil([&icon] { return (icon = StandAloneTray::IconCentre()) != wxDefaultPosition; }, 5000))
        << "the tray never showed the icon";
    const KeysInTrayMenu dismiss({WXK_ESCAPE});
    input.MouseMove(icon);
    Settle();
    input.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitUntil([&] { return dismiss.Pressed(); }, 3000)) << "the tray's menu never showed";
    ASSERT_TRUE(WaitUntil([] { return ShownGtkMenu() == nullptr; })) << "Escape left the tray's menu open";

    EXPECT_TRUE(MainLoopEndsAfter([this] { Frame()->Close(); })) << "the program ran on after its main window closed";
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_FALSE(m_app->GetTray() != nullptr && m_app->GetTray()->IsEnabled()) << "the tray icon went with the main window";
    EXPECT_TRUE(WaitUntil([this] { return Dictionary() == nullptr; })) << "the dictionary window went with the main window";
}

}  // namespace
}  // namespace tessra::test
