// The dictionary window against Debian's EDICT, with and without the project's index: Go!, the
// filters, the list of dictionaries, the analysis, Escape during a search, the transfers of rows,
// auto paste and the keys, as the user meets them.

#include "dictionary/wx/list_creator.h"

#include "base/code_page.h"
#include "base/profile.h"
#include "controls/wx/progress_dialog.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/tool_window_manager.h"
#include "dictionary/wx/japanese_support.h"
#include "controls/wx/dock_manager.h"
#include "controls/wx/sizing_dialog_bar.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/strategy_edit.h"
#include "tests/controls/wx/act_in_first_pump.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/dictionary/wx/tool_window_fixture.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"
#include "tests/support/window_manager.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace tessra::test {
namespace {

// The manager's side of the transfers, recorded.
class RecordingManager final : public CToolWindowManager {
public:
    void ShowToolWindow(int index, bool show) override { shown.push_back({index, show}); }
    void AppendTextpadText(const std::string& text) override { appended.push_back(text); }
    void SetTextpadText(const std::string& text) override { replaced.push_back(text); }
    bool AddToStack(const tessra::Rect& from) override
    {
        addedFrom.push_back(from);
        return true;
    }

    std::vector<std::pair<int, bool>> shown;
    std::vector<std::string> appended;
    std::vector<std::string> replaced;
    std::vector<tessra::Rect> addedFrom;
};

// Four entries that the query 食べ finds, for the filters: one has 食べ at its third character.
constexpr const char* kFourWordsOfEating = "食べる [たべる] /(v1) to eat/\n"
                                           "食べ物 [たべもの] /food/\n"
                                           "立ち食べ [たちたべ] /eating standing up/\n"
                                           "食べ掛け [たべかけ] /half-eaten/\n";

class ListCreatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallProfile(m_profile);
        CRomajiTable::Release();
        CJapaneseSupport::Create();
        InstallProgressDialogFactory();
        CToolWindowManager::SetInstance(m_manager);
        CacheClear();
    }

    void TearDown() override
    {
        if (m_window != nullptr) m_window->Destroy();
        CToolWindowManager::Release();
        EXPECT_TRUE(WaitUntil(NoTopLevelWindowLeft));
        Settle();
        InstallProgressFactory({});
        CRomajiTable::Release();
        ResetLanguageSupport();
        CacheClear();
        InstallProfile(nullptr);
    }

    // Debian's EDICT as the one active dictionary, with the project's index or without.
    void UseDebianEdict(bool withIndex)
    {
        WriteEdictFileInfo(0, EdictInfo(kDebianEdict, withIndex ? DebianEdictIndex() : std::string()));
        m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    }

    // Dictionaries of EDICT lines (UTF-8), all active.
    void UseDictionaries(const std::vector<std::string>& files)
    {
        for (std::size_t n = 0; n < files.size(); ++n) {
            EdictFileInfo info = EdictInfo(m_folder.Write("edict" + std::to_string(n), Euc(files[n])));
            info.title = "Dictionary " + std::to_string(n + 1);
            WriteEdictFileInfo(static_cast<int>(n), info);
        }
        m_profile->WriteProfileInt("DictFiles", "EdictCount", static_cast<int>(files.size()));
    }

    CListCreator& Window()
    {
        if (m_window == nullptr) {
            m_window = new CListCreator();
            m_window->Show();
            EXPECT_TRUE(WaitUntilMapped(*m_window));
        }
        return *m_window;
    }

    // Types the query (UTF-8) into the field and presses Go!.
    void Go(const std::string& query)
    {
        Window().GetQueryField()->SetText(Sjis(query));
        wxCommandEvent click(wxEVT_BUTTON, CListCreator::kGoId);
        Window().GetControl(CListCreator::kGoId)->GetEventHandler()->ProcessEvent(click);
        Settle();
    }

    std::vector<std::string> Rows(int column = 0)
    {
        std::vector<std::string> rows;
        CGridListCtrl* list = Window().GetResultList();
        for (int row = 0; row < list->GetItemCount(); ++row) rows.push_back(Utf8FromSjis(std::string(list->GetItemText(row, column))));
        return rows;
    }

    bool HasRow(const std::string& entry)
    {
        const std::vector<std::string> rows = Rows();
        return std::find(rows.begin(), rows.end(), entry) != rows.end();
    }

    std::string Title() { return Window().GetTitle().utf8_string(); }
    std::string ExpectedTitle()
    {
        return "Dictionary (" + std::to_string(Window().GetResultList()->GetItemCount()) + " of " +
               std::to_string(Window().GetResults().GetHitCount()) + ")";
    }

    // A key as the user presses it, with the focus where it is.
    void Key(int key, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator simulator;
        simulator.Char(key, modifiers);
        Settle();
    }

    // The keys go to the list of results: the user clicks into the window (the query field), and
    // the list takes the focus.
    void FocusResultList()
    {
        CStrategyEdit* query = Window().GetQueryField();
        ClickAt(query->GetScreenRect().GetPosition() + wxPoint(20, query->GetSize().y / 2));
        Window().GetResultList()->SetFocus();
        EXPECT_TRUE(WaitUntil([this] { return wxWindow::FindFocus() == Window().GetResultList(); }));
    }

    void SelectRows(std::initializer_list<int> rows)
    {
        CGridListCtrl* list = Window().GetResultList();
        for (int row = 0; row < list->GetItemCount(); ++row) list->SelectItem(row, false);
        for (int row : rows) list->SelectItem(row, true);
        list->Focus(*rows.begin());
        for (int row : rows) list->SelectItem(row, true);
    }

    TempFolder m_folder;
    std::shared_ptr<MemoryProfile> m_profile = std::make_shared<MemoryProfile>();
    std::shared_ptr<RecordingManager> m_manager = std::make_shared<RecordingManager>();
    ScopedFakePrompter m_prompter;
    ScopedFakeClipboard m_clipboard;
    CListCreator* m_window = nullptr;
};

TEST_F(ListCreatorTest, GoFillsTheListWithAndWithoutTheIndex)
{
    TESSRA_REQUIRE_FILE(kDebianEdict);
    struct Case {
        const char* query;
        const char* expected;
    };
    const Case cases[] = {{"たべる", "食べる"}, {"食べる", "食べる"}, {"water", "水"}};
    for (const bool withIndex : {false, true}) {
        UseDebianEdict(withIndex);
        for (const Case& c : cases) {
            Go(c.query);
            EXPECT_TRUE(HasRow(c.expected)) << c.query << (withIndex ? " with index" : "");
            EXPECT_GT(Window().GetResultList()->GetItemCount(), 0);
            EXPECT_EQ(Title(), ExpectedTitle()) << c.query;
            // Every row shows its reading and meaning; each entry once.
            std::set<std::vector<std::string>> seen;
            for (int row = 0; row < Window().GetResultList()->GetItemCount(); ++row) {
                std::vector<std::string> texts;
                for (int column = 0; column < 3; ++column) texts.emplace_back(Window().GetResultList()->GetItemText(row, column));
                EXPECT_FALSE(texts[1].empty());
                EXPECT_TRUE(seen.insert(texts).second) << c.query << ": " << Utf8FromSjis(texts[0]);
            }
        }
    }
    EXPECT_TRUE(m_prompter->messages.empty());
}

// Kana typing in the query: "hon" and Return search ほん, the final N included.
TEST_F(ListCreatorTest, ReturnAfterAFinalNSearchesWithIt)
{
    UseDictionaries({"本 [ほん] /book/\n歩 [ほ] /step/\n"});
    CRomajiTable::GetInstance().SetRomajiMode(1);
    CStrategyEdit* query = Window().GetQueryField();
    ClickAt(query->GetScreenRect().GetPosition() + wxPoint(20, query->GetSize().y / 2));
    ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == query; }));
    wxUIActionSimulator user;
    user.Text("hon");
    Settle();
    Key(WXK_RETURN);
    WaitUntil([&] { return !Rows().empty(); });
    EXPECT_EQ(Utf8FromSjis(query->GetText()), "ほん");
    EXPECT_TRUE(HasRow("本"));
    EXPECT_FALSE(HasRow("歩"));
}

// "hon", then Shift+Home to select the word, then Return: the N settles after ほ before the
// selection is made, so the query is ほん and Return searches it.
TEST_F(ListCreatorTest, ReturnAfterSelectingAWordTypedWithAFinalNSearchesIt)
{
    UseDictionaries({"本 [ほん] /book/\n歩 [ほ] /step/\n"});
    CRomajiTable::GetInstance().SetRomajiMode(1);
    CStrategyEdit* query = Window().GetQueryField();
    wxUIActionSimulator user;
    user.MouseMove(query->GetScreenRect().GetPosition() + wxPoint(20, query->GetSize().y / 2));
    user.MouseClick();
    ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == query; }));
    user.Text("hon");
    user.Char(WXK_HOME, wxMOD_SHIFT);
    Settle();
    std::string selected;
    query->GetSelectedText(selected);
    EXPECT_EQ(Utf8FromSjis(selected), "ほん");
    user.Char(WXK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !Rows().empty(); }));
    EXPECT_EQ(Utf8FromSjis(query->GetText()), "ほん");
    EXPECT_EQ(Rows(), std::vector<std::string>{"本"});
}

// The header's arrow and the rows agree: a new search clears the arrow of the rows it replaces.
TEST_F(ListCreatorTest, ANewSearchClearsTheSortArrow)
{
    UseDictionaries({"食べる [たべる] /(v1) to eat/\n食べ物 [たべもの] /food/\n食べ放題 [たべほうだい] /all you can eat/\n"});
    Window().SetSize(40, 40, 760, 420);
    Go("食べ");
    const std::vector<std::string> fileOrder{"食べる", "食べ物", "食べ放題"};
    ASSERT_EQ(Rows(), fileOrder);
    CGridListCtrl* list = Window().GetResultList();
    const auto arrows = [list] {
        std::vector<int> images;
        for (int column = 0; column < list->GetColumnCount(); ++column) images.push_back(list->GetColumn(column).image);
        return images;
    };

    // A click on the "Meaning" header sorts by the meanings and shows the arrow there.
    const int x = list->GetColumnWidth(0) + list->GetColumnWidth(1) + list->GetColumnWidth(2) / 2;
    ClickAt(list->ClientToScreen(wxPoint(x, 8)));
    ASSERT_TRUE(WaitUntil([list] { return list->IsSortColumn(2); }));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食べ放題", "食べ物", "食べる"}));
    EXPECT_EQ(arrows(), (std::vector<int>{-1, -1, 0, -1}));
    EXPECT_TRUE(PaintNow(Window()));
    SaveScreen(wxS("dictionary_sorted_by_meaning.png"), Window().GetScreenRect());

    // Go! again: the rows come in the file's order, and no header shows an arrow.
    const wxWindow* go = Window().GetControl(CListCreator::kGoId);
    ClickAt(go->GetScreenRect().GetPosition() + go->GetSize() / 2);
    ASSERT_TRUE(WaitUntil([this, list, &fileOrder] { return list->GetItemCount() == 3 && Rows() == fileOrder; }));
    EXPECT_EQ(arrows(), (std::vector<int>{-1, -1, -1, -1}));
    SaveScreen(wxS("dictionary_new_search_unsorted.png"), Window().GetScreenRect());
}

TEST_F(ListCreatorTest, AnEntryOfTwoDictionariesShowsOnce)
{
    const std::string eat = "食べる [たべる] /(v1) to eat/\n";
    UseDictionaries({eat + "食べ物 [たべもの] /food/\n", eat});
    Go("食べ");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食べる", "食べ物"}));
    EXPECT_EQ(Title(), "Dictionary (2 of 2)");
}

TEST_F(ListCreatorTest, BadInputIsToldAndChangesNothing)
{
    UseDictionaries({"食べる [たべる] /(v1) to eat/\n"});
    Go("たべる");
    ASSERT_EQ(Rows().size(), 1u);
    for (const char* query : {"", "a"}) {
        m_prompter->messages.clear();
        Go(query);
        EXPECT_EQ(m_prompter->messages.size(), 1u) << query;
        EXPECT_EQ(Rows().size(), 1u) << query;
    }
    // A dictionary file that is gone: the reader says so, the list is empty.
    std::filesystem::remove(m_folder.Path("edict0"));
    m_prompter->messages.clear();
    Go("たべる");
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Edict file error\n" + m_folder.Path("edict0") + ": No such file or directory.");
    EXPECT_EQ(Title(), "Dictionary (0 of 0)");
}

TEST_F(ListCreatorTest, FilterKeysAndTheFilterBoxRefilterWithoutSearching)
{
    UseDictionaries({kFourWordsOfEating});
    Go("食べ");
    ASSERT_EQ(Rows().size(), 4u);
    // The dictionary is gone: a filter that searched again would find nothing and say so.
    std::filesystem::remove(m_folder.Path("edict0"));
    FocusResultList();

    struct Case {
        int key;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {'E', {}},                                          // exact: no entry is 食べ
        {'3', {"立ち食べ"}},                                 // a term at the third character
        {'H', {"食べる", "食べ物", "食べ掛け"}},             // head
        {'N', {"食べる", "食べ物", "立ち食べ", "食べ掛け"}}, // no restriction
    };
    for (const Case& c : cases) {
        Key(c.key, wxMOD_CONTROL);
        WaitUntil([&] { return Rows() == c.rows; });
        EXPECT_EQ(Rows(), c.rows) << char(c.key);
        EXPECT_TRUE(Window().GetControl(CListCreator::kMatchModeId)->IsShown()) << "the panel shows";
    }
    EXPECT_EQ(Window().GetOptions().matchPosition, 3);

    // The word classes of the panel: verbs off.
    auto* verbs = static_cast<wxCheckBox*>(Window().GetControl(CListCreator::kVerbsId));
    verbs->SetValue(false);
    wxCommandEvent clicked(wxEVT_CHECKBOX, CListCreator::kVerbsId);
    verbs->GetEventHandler()->ProcessEvent(clicked);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食べ物", "立ち食べ", "食べ掛け"}));
    EXPECT_EQ(Title(), "Dictionary (3 of 4)");

    // The Filter box off: the filters go back and every row shows again.
    auto* filter = static_cast<wxToggleButton*>(Window().GetControl(CListCreator::kFilterId));
    filter->SetValue(false);
    wxCommandEvent toggled(wxEVT_TOGGLEBUTTON, CListCreator::kFilterId);
    filter->GetEventHandler()->ProcessEvent(toggled);
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_FALSE(Window().GetControl(CListCreator::kMatchModeId)->IsShown());
    EXPECT_TRUE(m_prompter->messages.empty());
}

// The filter lets events run while it walks the rows found: a search (a query or an analysis from
// the Textpad) or another filter asked for meanwhile is not started inside it, where it would refill
// the rows under it.
TEST_F(ListCreatorTest, NoSearchOrFilterStartsWhileTheFilterRuns)
{
    UseDictionaries({kFourWordsOfEating});
    Go("食べ");
    ASSERT_EQ(Rows().size(), 4u);
    FocusResultList();
    ActInFirstPump inside([this] {
        Window().Query(Sjis("食べ物"));
        Window().Analyze(Sjis("食べた"));
        Window().ApplyFilter();
    });
    Key('H', wxMOD_CONTROL);
    EXPECT_TRUE(inside.Acted());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食べる", "食べ物", "食べ掛け"}));
    EXPECT_EQ(Title(), "Dictionary (3 of 4)");
    EXPECT_EQ(Utf8FromSjis(Window().GetQueryField()->GetText()), "食べ");
    // Once the filter has ended, a query searches again.
    Window().Query(Sjis("食べ物"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食べ物"}));
}

TEST_F(ListCreatorTest, HalpernFiltersNothingUntilBothBoundsAreTyped)
{
    m_profile->WriteProfileString("DictFiles", "Kanjidic",
                                  m_folder.Write("kanjidic", Euc("食 3F29 B184 G2 S9 IN322 H1472\n"
                                                                  "立 4E29 B117 G1 S5 H3\n")));
    UseDictionaries({"食べる [たべる] /(v1) to eat/\n立ち食べ [たちたべ] /eating standing up/\n"});
    Go("食べ");
    ASSERT_EQ(Rows().size(), 2u);
    auto* scheme = static_cast<wxChoice*>(Window().GetControl(CListCreator::kSchemeId));
    scheme->SetSelection(DictionaryFilterOptions::kHalpern);
    wxCommandEvent chosen(wxEVT_CHOICE, CListCreator::kSchemeId);
    scheme->GetEventHandler()->ProcessEvent(chosen);
    auto* lower = static_cast<wxTextCtrl*>(Window().GetControl(CListCreator::kLowerBoundId));
    auto* upper = static_cast<wxTextCtrl*>(Window().GetControl(CListCreator::kUpperBoundId));
    EXPECT_TRUE(lower->IsEnabled());
    EXPECT_TRUE(lower->GetValue().empty());
    const auto apply = [this] {
        wxCommandEvent click(wxEVT_BUTTON, CListCreator::kApplyKanjiId);
        Window().GetControl(CListCreator::kApplyKanjiId)->GetEventHandler()->ProcessEvent(click);
    };
    lower->SetValue(wxS("1000"));
    apply();
    EXPECT_EQ(Rows().size(), 2u) << "one bound filters nothing";
    upper->SetValue(wxS("2000"));
    apply();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食べる"})) << "立 has Halpern number 3";
    // "All kanji" again: every row, and the scheme list stays usable.
    scheme->SetSelection(DictionaryFilterOptions::kAllKanji);
    scheme->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(scheme->IsEnabled());
    EXPECT_FALSE(lower->IsEnabled());
}

TEST_F(ListCreatorTest, SelectingElevenDictionariesActivatesTheFirstTen)
{
    std::vector<std::string> files(11, "食べる [たべる] /(v1) to eat/\n");
    UseDictionaries(files);
    for (int n = 0; n < 11; ++n) {
        EdictFileInfo info = GetEdictFileInfo(n);
        info.active = false;
        info.title = "Dictionary " + std::string(n < 9 ? "0" : "") + std::to_string(n + 1);
        WriteEdictFileInfo(n, info);
    }
    wxListBox* list = Window().GetDictionaryList();
    Window().RefreshDictionaryList();
    ASSERT_EQ(list->GetCount(), 11u);
    for (unsigned item = 0; item < 11; ++item) list->SetSelection(static_cast<int>(item));
    wxCommandEvent changed(wxEVT_LISTBOX, CListCreator::kDictionaryListId);
    list->GetEventHandler()->ProcessEvent(changed);
    for (int n = 0; n < 11; ++n) EXPECT_EQ(GetEdictFileInfo(n).active, n < 10) << n;
    wxArrayInt selected;
    EXPECT_EQ(list->GetSelections(selected), 10);
    EXPECT_FALSE(list->IsSelected(10));
}

TEST_F(ListCreatorTest, AnalyzeFindsTheDictionaryFormOfAnInflectedWord)
{
    TESSRA_REQUIRE_FILE(kDebianEdict);
    for (const bool withIndex : {false, true}) {
        UseDebianEdict(withIndex);
        Window().GetQueryField()->SetText(Sjis("食べなかった"));
        auto* analyze = static_cast<wxCheckBox*>(Window().GetControl(CListCreator::kAnalyzeId));
        analyze->SetValue(true);
        wxCommandEvent clicked(wxEVT_CHECKBOX, CListCreator::kAnalyzeId);
        analyze->GetEventHandler()->ProcessEvent(clicked);
        EXPECT_TRUE(HasRow("食べる")) << withIndex;
        EXPECT_EQ(Utf8FromSjis(Window().GetQueryField()->GetText()), "食べなかった");
        EXPECT_TRUE(analyze->GetValue());
    }
    // The next Go! with the box cleared searches the text as it is.
    auto* analyze = static_cast<wxCheckBox*>(Window().GetControl(CListCreator::kAnalyzeId));
    analyze->SetValue(false);
    Go("食べなかった");
    EXPECT_FALSE(HasRow("食べる"));
}

TEST_F(ListCreatorTest, EscapeStopsASearch)
{
    TESSRA_REQUIRE_FILE(kDebianEdict);
    UseDebianEdict(false);
    // The English "to" is in tens of thousands of lines: the user presses Escape while the scan
    // runs (the key reaches the window while the search lets events run). Without a window manager
    // the keys go to the window the user clicked last, so the user clicks into the list first.
    ClickAt(Window().GetResultList()->GetScreenRect().GetPosition() + wxPoint(40, 40));
    bool pressed = false;
    Window().CallAfter([&] {
        pressed = true;
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    Go("to");
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(Window().IsSearching());
    EXPECT_GT(Window().GetResults().GetHitCount(), 0u);
    EXPECT_LT(Window().GetResults().GetHitCount(), 20000u);
    EXPECT_TRUE(Window().IsShown()) << "Escape stopped the search and did not close the window";
    EXPECT_TRUE(Window().GetControl(CListCreator::kGoId)->IsEnabled());
}

TEST_F(ListCreatorTest, TransfersOfTheSelectedRows)
{
    UseDictionaries({"食べる [たべる] /(v1) to eat/\n食べ物 [たべもの] /food/\n食べ掛け [たべかけ] /half-eaten/\n"});
    Go("食べ");
    ASSERT_EQ(Rows().size(), 3u);

    // Add to selected stack: the rows go over the clipboard, then the manager pastes them.
    SelectRows({0, 2});
    ASSERT_TRUE(Window().RunCommand(listcmd::kAddToStack));
    ASSERT_EQ(m_manager->addedFrom.size(), 1u);
    ASSERT_TRUE(m_clipboard->stackText.has_value());
    EXPECT_EQ(Utf8FromSjis(*m_clipboard->stackText),
              "食べる\tたべる\tto eat\t\t0\t0\t0\r\n食べ掛け\tたべかけ\thalf-eaten\t\t0\t0\t0\r\n");
    const wxRect rect = Window().GetScreenRect();
    EXPECT_EQ(m_manager->addedFrom[0].left, rect.x);

    // A clipboard that refuses them: the message, and nothing is pasted.
    m_clipboard->failSet = true;
    ASSERT_TRUE(Window().RunCommand(listcmd::kAddToStack));
    EXPECT_EQ(m_manager->addedFrom.size(), 1u);
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Copy failed");
    EXPECT_EQ(m_prompter->messages[0].caption, "Error");
    m_clipboard->failSet = false;

    // Three rows to the Textpad: three lines, two line breaks.
    SelectRows({0, 1, 2});
    ASSERT_TRUE(Window().RunCommand(listcmd::kAddToTextpad));
    ASSERT_EQ(m_manager->appended.size(), 1u);
    EXPECT_EQ(Utf8FromSjis(m_manager->appended[0]),
              "食べる [たべる] to eat\r\n食べ物 [たべもの] food\r\n食べ掛け [たべかけ] half-eaten");

    // The right-click menu names what it adds; the print items call one print each.
    {
        CContextMenu<CListCreator> menu(&Window());
        Window().BuildContextMenu(menu);
        std::vector<std::string> texts;
        for (const CContextMenuItem& item : menu.GetItems()) texts.push_back(item.GetText());
        EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                               [](const std::string& text) { return text.find("Add all selected entries to Textpad") == 0; }),
                  texts.end());
        std::set<UINT> printIds;
        for (const CContextMenuItem& item : menu.GetItems()) {
            if (item.GetSubmenu().rfind("Print", 0) == 0) {
                EXPECT_TRUE(printIds.insert(item.GetCommandId()).second);
            }
        }
        EXPECT_EQ(printIds.size(), 4u);
    }

    // Nothing selected: the row commands are off, and a key does nothing.
    SelectRows({0});
    Window().GetResultList()->SelectItem(0, false);
    EXPECT_FALSE(Window().IsCommandEnabled(listcmd::kAddToStack));
    EXPECT_FALSE(Window().RunCommand(listcmd::kAddToStack));
    EXPECT_FALSE(Window().IsCommandEnabled(listcmd::kPrintList));
    CContextMenu<CListCreator> menu(&Window());
    Window().BuildPrintMenu(menu);
    for (const CContextMenuItem& item : menu.GetItems()) {
        EXPECT_TRUE(item.GetFlags() & MF_GRAYED) << item.GetSubmenu() << " " << item.GetText() << ": no row selected";
    }
}

TEST_F(ListCreatorTest, InsertAddsTheSelectedRowToTheStack)
{
    UseDictionaries({"食べる [たべる] /(v1) to eat/\n"});
    Go("たべる");
    FocusResultList();
    Window().GetResultList()->Focus(0);
    Key(WXK_INSERT);
    WaitUntil([this] { return !m_manager->addedFrom.empty(); });
    ASSERT_EQ(m_manager->addedFrom.size(), 1u);
    ASSERT_TRUE(m_clipboard->stackText.has_value());
    EXPECT_EQ(Utf8FromSjis(m_clipboard->stackText->substr(0, m_clipboard->stackText->find('\t'))), "食べる");
}

TEST_F(ListCreatorTest, AutoPasteAnalysesANewClipboardTextOnce)
{
    UseDictionaries({"食べる [たべる] /(v1) to eat/\n"});
    Window();
    const auto copy = [](const wchar_t* text) {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    };
    const auto tick = [this] {
        wxTimer timer(&Window(), CListCreator::kAutoPasteTimerId);
        wxTimerEvent event(timer);
        Window().GetEventHandler()->ProcessEvent(event);
    };
    copy(L"食べた");
    tick();
    EXPECT_TRUE(Rows().empty()) << "auto paste is off";
    ASSERT_TRUE(Window().RunCommand(listcmd::kAutoPaste));
    EXPECT_FALSE(Window().GetQueryField()->IsShown());
    tick();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食べる"}));
    // The same text again: no second analysis (the rows emptied meanwhile stay empty).
    Window().GetResultList()->DeleteAllItems();
    copy(L"食べた");
    tick();
    EXPECT_TRUE(Rows().empty());
    // Off and on again: the clipboard's text is analysed at once.
    ASSERT_TRUE(Window().RunCommand(listcmd::kAutoPaste));
    ASSERT_TRUE(Window().RunCommand(listcmd::kAutoPaste));
    tick();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食べる"}));
    // The window's own timer reads the clipboard while the window shows with auto paste on; hidden,
    // it leaves a new text alone until it shows again.
    Window().GetResultList()->DeleteAllItems();
    copy(L"食べない");
    EXPECT_TRUE(WaitUntil([this] { return Rows() == std::vector<std::string>{"食べる"}; }));
    Window().GetResultList()->DeleteAllItems();
    Window().Hide();
    copy(L"食べます");
    EXPECT_FALSE(WaitUntil([this] { return !Rows().empty(); }, 1500)) << "the hidden window analysed the clipboard";
    Window().Show();
    EXPECT_TRUE(WaitUntil([this] { return Rows() == std::vector<std::string>{"食べる"}; }));
}

TEST_F(ListCreatorTest, ListViewAndCommonToggles)
{
    UseDictionaries({"食べる [たべる] /(v1) to eat/ (P)\n食べ物 [たべもの] /food/\n"});
    Go("食べ");
    ASSERT_EQ(Rows().size(), 2u);
    ASSERT_TRUE(Window().RunCommand(listcmd::kShowOnlyKanji));
    EXPECT_EQ(Window().GetResultList()->GetView(), CGridListCtrl::View::List);
    EXPECT_TRUE(Window().IsCommandChecked(listcmd::kShowOnlyKanji));
    ASSERT_TRUE(Window().RunCommand(listcmd::kShowAllAttributes));
    EXPECT_EQ(Window().GetResultList()->GetView(), CGridListCtrl::View::Report);
    ASSERT_TRUE(Window().RunCommand(listcmd::kShowNotCommon));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"食べる"}));
    ASSERT_TRUE(Window().RunCommand(listcmd::kShowCommon));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Title(), "Dictionary (0 of 2)");
}

// The manager makes the window as its first tool window, docked in a bar of the main frame or
// free; activation analyses the clipboard's text.
TEST_F(ListCreatorTest, TheManagerMakesItAndActivationAnalysesTheClipboard)
{
    UseDictionaries({"食べる [たべる] /(v1) to eat/\n"});
    auto manager = std::make_shared<CJpnToolWindowManager>(false);
    manager->CreateAll();
    CToolWindowManager::SetInstance(manager);
    CListCreator* window = manager->GetListCreator();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsShown());
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(L"食べた"));
    wxTheClipboard->Close();
    GetLanguageSupport()->ActivateListCreator();
    EXPECT_TRUE(window->IsShown());
    ASSERT_EQ(window->GetResultList()->GetItemCount(), 1);
    EXPECT_EQ(window->GetResultList()->GetItemText(0, 0), Sjis("食べる"));
    // A query from another window.
    manager->ShowListCreator(Sjis("たべる"), 0);
    EXPECT_EQ(window->GetQueryField()->GetText(), Sjis("たべる"));
    EXPECT_EQ(window->GetResultList()->GetItemCount(), 1);
    EXPECT_TRUE(m_prompter->messages.empty());
    CToolWindowManager::Release();
    manager.reset();
}

// Docked in a bar of the main frame, the window's controls live in the bar and still work.
TEST_F(ListCreatorTest, DockedTheControlsLiveInABarAndWork)
{
    UseDictionaries({"食べる [たべる] /(v1) to eat/\n食べ物 [たべもの] /food/\n"});
    const DockingFrame main(wxSize(900, 600));
    wxFrame* frame = main.frame;
    ASSERT_TRUE(WaitUntilMapped(*frame));
    {
        const auto manager = InstallDockedToolWindows(frame);
        CListCreator* window = manager->GetListCreator();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetControlHost(), static_cast<wxWindow*>(manager->GetToolBar(CToolWindowManager::kListCreator)));
        manager->ShowListCreator(Sjis("食べ"), 0);
        EXPECT_EQ(window->GetResultList()->GetItemCount(), 2);
        auto* verbs = static_cast<wxCheckBox*>(window->GetControl(CListCreator::kVerbsId));
        ASSERT_NE(verbs, nullptr);
        verbs->SetValue(false);
        wxCommandEvent clicked(wxEVT_CHECKBOX, CListCreator::kVerbsId);
        clicked.SetEventObject(verbs);
        verbs->GetEventHandler()->ProcessEvent(clicked);
        EXPECT_EQ(window->GetResultList()->GetItemCount(), 1);
        EXPECT_TRUE(WaitUntilMapped(*window->GetQueryField()));
        EXPECT_TRUE(WaitUntilMapped(*window->GetResultList()));
        EXPECT_TRUE(PaintNow(*frame));
        SaveScreen(wxS("dictionary_docked.png"), frame->GetScreenRect());
        CToolWindowManager::Release();
    }
}

// The window as the user sees it: the rows of a search with the filter panel, the list view, and
// an analysis (saved as pictures to look at).
TEST_F(ListCreatorTest, Screenshots)
{
    TESSRA_REQUIRE_FILE(kDebianEdict);
    UseDebianEdict(true);
    Window().SetSize(20, 20, 760, 480);
    Go("たべる");
    FocusResultList();
    Key('F', wxMOD_CONTROL);
    ASSERT_TRUE(WaitUntil([this] { return Window().GetControl(CListCreator::kMatchModeId)->IsShown(); }));
    EXPECT_TRUE(PaintNow(Window()));
    SaveScreen(wxS("dictionary_results_filter.png"), Window().GetScreenRect());

    ASSERT_TRUE(Window().RunCommand(listcmd::kShowOnlyKanji));
    Go("食");
    EXPECT_TRUE(PaintNow(Window()));
    SaveScreen(wxS("dictionary_list_view.png"), Window().GetScreenRect());

    ASSERT_TRUE(Window().RunCommand(listcmd::kShowAllAttributes));
    Window().Analyze(Sjis("食べなかった"));
    EXPECT_TRUE(PaintNow(Window()));
    SaveScreen(wxS("dictionary_analysis.png"), Window().GetScreenRect());
    EXPECT_TRUE(HasRow("食べる"));
}

// A dictionary whose one entry has a gloss of a megabyte (after a head of ordinary lines, as a
// dictionary must begin): the search finds it, its Meaning cell is drawn as the same entry with the
// first kilobytes of that gloss is (one line cut at the cell's width, not glyphs over each other),
// and the rows keep the whole gloss for the copies.
TEST_F(ListCreatorTest, AGlossOfAMegabyteIsFoundDrawnAsItsHeadAndCopiedWhole)
{
    std::string gloss;
    while (gloss.size() < (1u << 20)) gloss += "a very long meaning;";
    UseDictionaries({"猫 [ねこ] /cat/\n子猫 [こねこ] /kitten/\n長文 [ちょうぶん] /" + gloss + "/\n長文 [ちょうぶん] /" +
                     gloss.substr(0, 4000) + "/\n"});
    Window().SetSize(20, 20, 760, 480);
    Go("長文");
    ASSERT_EQ(Rows(), (std::vector<std::string>{"長文", "長文"}));
    CGridListCtrl* list = Window().GetResultList();
    ASSERT_EQ(list->GetItemText(0, 2), gloss);
    EXPECT_TRUE(PaintNow(Window()));
    SaveScreen(wxS("dictionary_megabyte_gloss.png"), Window().GetScreenRect());

    // Both rows unselected, drawn where the list stands: the two Meaning cells look alike.
    list->SelectItem(0, false);
    list->SetFocusRow(-1);
    wxBitmap bitmap(list->GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        list->PaintRows(dc, wxRect(list->GetClientSize()));
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxRect whole = list->GetCellRect(0, 2);
    const wxRect head = list->GetCellRect(1, 2);
    const wxImage drawn = image.GetSubImage(whole);
    const wxImage expected = image.GetSubImage(head);
    ASSERT_EQ(drawn.GetSize(), expected.GetSize());
    EXPECT_EQ(0, memcmp(drawn.GetData(), expected.GetData(), static_cast<std::size_t>(whole.width * whole.height * 3)));

    // The row goes to the stack whole.
    SelectRows({0});
    ASSERT_TRUE(Window().RunCommand(listcmd::kAddToStack));
    ASSERT_TRUE(m_clipboard->stackText.has_value());
    EXPECT_NE(m_clipboard->stackText->find("\t" + gloss + "\t"), std::string::npos);
}

// A click selects the row that the learner sees under the pointer, at window sizes where the last
// row shows only in part, after the search and after the wheel: on the last row shown whole, from
// its top pixel to its bottom one, that row is selected and nothing scrolls (the row drawn under the
// pointer is the selected one); on the part of the next row that shows, that row is selected and
// scrolls into view. Real clicks (XTest), under openbox as on a desktop.
TEST_F(ListCreatorTest, AClickSelectsTheRowUnderThePointer)
{
    const ScopedWindowManager windowManager;
    std::string kittens;
    for (int i = 0; i < 11; ++i) kittens += "仔猫" + std::to_string(i) + " [こねこ] /kitten " + std::to_string(i) + "/\n";
    UseDictionaries({kittens});
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const auto screenColour = [](const wxPoint& point) {
        SaveScreen(wxS("dictionary_click_probe.png"), wxRect(point, wxSize(1, 1)));
        const wxImage pixel(ScreenshotFolder() + wxS("/dictionary_click_probe.png"), wxBITMAP_TYPE_PNG);
        return pixel.IsOk() ? wxColour(pixel.GetRed(0, 0), pixel.GetGreen(0, 0), pixel.GetBlue(0, 0)) : wxColour();
    };
    CGridListCtrl* list = nullptr;
    for (const int height : {300, 322, 345}) {
        Window().SetSize(20, 20, 760, height);
        ASSERT_TRUE(WaitForFrame(Window()));
        for (const bool wheel : {false, true}) {
            SCOPED_TRACE(testing::Message() << "height " << height << (wheel ? " after the wheel" : " after the search"));
            Go("こねこ");
            list = Window().GetResultList();
            ASSERT_EQ(list->GetItemCount(), 11);
            ASSERT_TRUE(WaitForFrame(*list));
            if (wheel) {
                wxUIActionSimulator().MouseMove(list->ClientToScreen(wxPoint(60, list->GetClientSize().y / 2)));
                Settle();
                TurnWheel(1);
                Settle();
                ASSERT_GT(list->GetTopItem(), 0);
            }
            const int top = list->GetTopItem();
            const int last = top + list->GetCountPerPage() - 1;
            ASSERT_LT(last + 1, list->GetItemCount());
            const wxRect whole = list->GetCellRect(last, 1);
            for (const int y : {whole.y, whole.y + whole.height / 2, whole.GetBottom()}) {
                const wxPoint screen = list->ClientToScreen(wxPoint(whole.x + 2, y));
                ClickAt(screen);
                EXPECT_EQ(list->GetFirstSelected(), last) << "at " << y - whole.y;
                EXPECT_EQ(list->GetTopItem(), top);
                EXPECT_TRUE(PaintNow(*list));
                EXPECT_EQ(screenColour(screen), highlight) << "the row under the pointer is the selected one, at " << y - whole.y;
            }
            // Where the rows fill the list exactly, no row shows in part.
            const wxRect part = list->GetCellRect(last + 1, 1);
            if (part.y >= list->GetClientSize().y) continue;
            ClickAt(list->ClientToScreen(wxPoint(part.x + 2, part.y)));
            EXPECT_EQ(list->GetFirstSelected(), last + 1);
            EXPECT_EQ(list->GetTopItem(), top + 1);
        }
    }
    SaveScreen(wxS("dictionary_click_last_row.png"), Window().GetScreenRect());
}

}  // namespace
}  // namespace tessra::test

