// The kanji information window against Debian's KANJIDIC: the data of a kanji, the list that
// accumulates until Clear, the radical picture, the selection texts, the transfers and a screenshot.

#include "dictionary/wx/kanji_info_dialog.h"
#include "dictionary/wx/kanji_window_support.h"

#include "controls/context_menu.h"
#include "controls/menu_platform.h"
#include "controls/wx/wx_menu_platform.h"
#include "controls/wx/progress_dialog.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "japanese/wx/painted_static.h"
#include "japanese/wx/strategy_edit.h"
#include "tests/controls/wx/choose_from_context_menu.h"
#include "tests/dictionary/wx/kanji_window_fixture.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>

namespace tessra::test {
namespace {

std::vector<std::string> Items(const COwnerDrawListBox& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) items.push_back(Utf8FromSjis(list.GetString(i)));
    return items;
}

std::string ClipboardText()
{
    wxClipboardLocker locker;
    wxTextDataObject data;
    if (!locker || !wxTheClipboard->GetData(data)) return {};
    return data.GetText().utf8_string();
}

class KanjiInfoTest : public KanjiWindowTest {
protected:
    void SetUp() override
    {
        KanjiWindowTest::SetUp();
        TESSRA_REQUIRE_FILE(kDebianKanjidic);
    }

    std::vector<std::string> Fields() const
    {
        std::vector<std::string> fields;
        for (const int id : {CKanjiInfoDialog::kIdGrade, CKanjiInfoDialog::kIdStrokes, CKanjiInfoDialog::kIdRadicalNumber,
                             CKanjiInfoDialog::kIdIndexNumber, CKanjiInfoDialog::kIdNelsonNumber}) {
            fields.push_back(Info()->GetFieldText(id));
        }
        return fields;
    }
};

TEST_F(KanjiInfoTest, ShowsTheDataOfTheFirstKanjiOfAWord)
{
    m_manager->ShowKanjiInfo(Sjis("食べる"));
    EXPECT_TRUE(Info()->IsShown());
    EXPECT_EQ(Items(*Info()->GetKanjiList()), (std::vector<std::string>{"食"}));
    EXPECT_TRUE(Info()->GetKanjiList()->IsSelected(0));
    EXPECT_EQ(Fields(), (std::vector<std::string>{"2", "9", "184", "322", "6674"}));
    EXPECT_EQ(Utf8FromSjis(Info()->GetLargeKanji()->GetWindowCodePageText()), "食");
    EXPECT_EQ(Utf8FromSjis(Info()->GetRadicalCharacter()->GetWindowCodePageText()), "食");  // radical 184
    EXPECT_TRUE(Info()->GetRadicalCharacter()->IsShown());
    EXPECT_FALSE(Info()->GetRadicalPicture()->IsShown());
    EXPECT_EQ(Items(*Info()->GetOnList()), (std::vector<std::string>{"ショク", "ジキ"}));
    EXPECT_EQ(Items(*Info()->GetKunList()), (std::vector<std::string>{"く.う", "く.らう", "た.べる", "は.む", "ぐい"}));
    ASSERT_EQ(Info()->GetMeaningsList()->GetCount(), 2U);
    EXPECT_EQ(Info()->GetMeaningsList()->GetString(0), wxS("eat"));
    EXPECT_EQ(Info()->GetMeaningsList()->GetString(1), wxS("food"));
    ASSERT_TRUE(WaitUntilMapped(*Info()));
    SaveScreenshot(Info(), wxS("kanji_info.png"));
}

// At its first size the window shows every label whole, and its reading lists hold the readings
// of the usual kanji whole, in rows and across: 食 with five kun readings, 美 with a long one.
TEST_F(KanjiInfoTest, AtItsFirstSizeLabelsAndReadingsShowWhole)
{
    const auto fitsAcross = [](const wxWindow* list, const wxString& text) {
        int width = 0;
        list->GetTextExtent(text, &width, nullptr);
        return width <= list->GetClientSize().x;
    };
    const struct {
        const char* kanji;
        const char* screenshot;
    } cases[] = {{"食", "kanji_info_first_size.png"}, {"美", "kanji_info_first_size_long_reading.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kanji);
        m_manager->ShowKanjiInfo(Sjis(c.kanji));
        ASSERT_TRUE(WaitUntilMapped(*Info()));
        EXPECT_EQ(Info()->GetSize(), Info()->GetMinSize());  // not made larger since it started
        for (COwnerDrawListBox* list : {Info()->GetOnList(), Info()->GetKunList()}) {
            EXPECT_GT(list->GetCount(), 0);
            EXPECT_LE(list->GetCount() * list->GetItemHeight(), list->GetClientSize().y);
            for (int i = 0; i < list->GetCount(); ++i) {
                EXPECT_TRUE(fitsAcross(list, tessra::SjisToWx(list->GetString(i)))) << Utf8FromSjis(list->GetString(i));
            }
        }
        const wxRect client(Info()->GetClientSize());
        for (wxWindow* child : Info()->GetChildren()) {
            if (!child->IsShown() || child->IsTopLevel()) continue;
            EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetId();
            if (auto* label = dynamic_cast<wxStaticText*>(child)) {
                EXPECT_LE(label->GetBestSize().x, label->GetSize().x) << label->GetLabel();
                EXPECT_LE(label->GetBestSize().y, label->GetSize().y) << label->GetLabel();
            }
            if (auto* field = dynamic_cast<wxTextCtrl*>(child)) {
                EXPECT_TRUE(fitsAcross(field, field->GetValue())) << field->GetValue();
            }
        }
        SaveScreenshot(Info(), wxString::FromUTF8(c.screenshot));
        Info()->Clear();
    }
}

TEST_F(KanjiInfoTest, KanjiAccumulateOnceUntilClearWhichKeepsTheNumbers)
{
    Info()->ShowKanjiOfText(Sjis("食べる"));
    Info()->ShowKanjiOfText(Sjis("食堂で食べる"));
    EXPECT_EQ(Items(*Info()->GetKanjiList()), (std::vector<std::string>{"食", "堂"}));
    Info()->ShowKanjiOfText(Sjis("たべる and more"));  // no kanji: the list stays
    EXPECT_EQ(Items(*Info()->GetKanjiList()), (std::vector<std::string>{"食", "堂"}));

    Info()->Clear();
    EXPECT_EQ(Info()->GetKanjiList()->GetCount(), 0);
    EXPECT_EQ(Info()->GetOnList()->GetCount(), 0);
    EXPECT_EQ(Info()->GetKunList()->GetCount(), 0);
    EXPECT_EQ(Info()->GetMeaningsList()->GetCount(), 0U);
    EXPECT_EQ(Info()->GetLargeKanji()->GetWindowCodePageText(), "");
    EXPECT_EQ(Fields(), (std::vector<std::string>{"2", "9", "184", "322", "6674"}));
}

TEST_F(KanjiInfoTest, RadicalsWithoutACharacterShowTheirPicture)
{
    for (const char* kanji : {"印", "乙", "央"}) {  // radicals 2, 5, 2
        SCOPED_TRACE(kanji);
        Info()->Clear();
        Info()->ShowKanjiOfText(Sjis(kanji));
        const bool picture = Info()->GetFieldText(CKanjiInfoDialog::kIdRadicalNumber) == "2";
        EXPECT_EQ(Info()->GetRadicalPicture()->IsShown(), picture);
        EXPECT_EQ(Info()->GetRadicalCharacter()->IsShown(), !picture);
    }
}

TEST_F(KanjiInfoTest, SelectionTextsAndCopy)
{
    Info()->Show();
    Info()->ShowKanjiOfText(Sjis("食"));
    COwnerDrawListBox* kun = Info()->GetKunList();
    kun->Select(0);
    kun->Select(2);
    wxCommandEvent change(wxEVT_LISTBOX, kun->GetId());
    change.SetEventObject(kun);
    kun->GetEventHandler()->ProcessEvent(change);
    EXPECT_FALSE(Info()->GetKanjiList()->IsSelected(0));  // a data list's selection clears the others
    EXPECT_EQ(Info()->GetActiveList(), kun);
    EXPECT_EQ(Utf8FromSjis(Info()->GetFirstSelectedItem(kun)), "く.う");
    ASSERT_TRUE(Info()->RunCommand(CKanjiInfoDialog::kCmdCopy));
    EXPECT_EQ(ClipboardText(), "くう\r\nたべる");
    EXPECT_FALSE(Info()->IsCommandEnabled(CKanjiInfoDialog::kCmdSelectKanji));  // two selected
    EXPECT_FALSE(Info()->IsCommandEnabled(CKanjiInfoDialog::kCmdAddToStack));

    // The on readings keep every character.
    kun->DeselectAll();
    Info()->GetOnList()->Select(0);
    Info()->GetOnList()->Select(1);
    ASSERT_TRUE(Info()->RunCommand(CKanjiInfoDialog::kCmdCopy));
    EXPECT_EQ(ClipboardText(), "ショク\r\nジキ");

    // One kun reading searches its kanji in the selection window.
    Info()->GetOnList()->DeselectAll();
    kun->Select(2);
    ASSERT_TRUE(Info()->RunCommand(CKanjiInfoDialog::kCmdSelectKanji));
    EXPECT_TRUE(Selection()->IsShown());
    EXPECT_EQ(Utf8FromSjis(Selection()->GetQueryEdit()->GetText()), "た.べる");
}

TEST_F(KanjiInfoTest, InsertAddsTheSelectedKanjiAsCards)
{
    Info()->Show();
    Info()->ShowKanjiOfText(Sjis("食堂"));
    Info()->GetKanjiList()->Select(1);
    ASSERT_EQ(Info()->GetKanjiList()->GetSelectedCount(), 2U);
    EXPECT_FALSE(Info()->IsCommandEnabled(CKanjiInfoDialog::kCmdSameRadical));  // two kanji selected
    EXPECT_EQ(Fields()[0], "2");  // the earlier kanji stays on display

    // A click into the kanji list below its kanji gives it the focus and selects nothing.
    ASSERT_TRUE(WaitUntilMapped(*Info()->GetKanjiList()));
    const wxRect list = Info()->GetKanjiList()->GetScreenRect();
    ASSERT_GT(list.height, 3 * Info()->GetKanjiList()->GetItemHeight());
    ClickAt(wxPoint(list.x + list.width / 2, list.GetBottom() - 5));
    ASSERT_TRUE(WaitUntil([this] { return wxWindow::FindFocus() == Info()->GetKanjiList(); }));
    ASSERT_EQ(Info()->GetKanjiList()->GetSelectedCount(), 2U);
    wxUIActionSimulator keys;
    keys.Char(WXK_INSERT);
    ASSERT_TRUE(WaitUntil([&] { return !m_manager->addedFrom.empty(); }));
    ASSERT_TRUE(m_clipboard->stackText.has_value());
    const std::string lines = Utf8FromSjis(*m_clipboard->stackText);
    EXPECT_EQ(lines.substr(0, lines.find('\n') + 1), "食\tショク, ジキ; く.う, く.らう\teat; food\t\t0\t0\t0\r\n");
    EXPECT_NE(lines.find("\n堂\t"), std::string::npos);
    EXPECT_EQ(m_manager->addedFrom.front().Width(), Info()->GetScreenRect().width);

    // A clipboard that refuses the cards: nothing is pasted, nothing asked.
    m_clipboard->failSet = true;
    ASSERT_TRUE(Info()->RunCommand(CKanjiInfoDialog::kCmdAddToStack));
    EXPECT_EQ(m_manager->addedFrom.size(), 1U);
    EXPECT_TRUE(m_prompter->messages.empty());
}

TEST_F(KanjiInfoTest, ContextMenuFollowsTheActiveList)
{
    Info()->ShowKanjiOfText(Sjis("食"));
    CContextMenu<CKanjiInfoDialog> menu(Info());
    Info()->FillContextMenu(menu);
    std::vector<std::string> texts;
    for (const CContextMenuItem& item : menu.GetItems()) texts.push_back(item.GetText());
    ASSERT_EQ(texts.size(), 8U);
    EXPECT_EQ(texts[1].substr(0, 28), "Select kanji with radical 18");
    menu.Dispatch(CKanjiInfoDialog::kCmdQuery);
    ASSERT_EQ(m_manager->queries.size(), 1U);
    EXPECT_EQ(Utf8FromSjis(m_manager->queries[0].first), "食");
    EXPECT_EQ(m_manager->queries[0].second, 0);
}

// A real right click on an item that is not selected, and "Search in dictionary" chosen with the
// mouse: the dictionary is asked for that item, in each list of the window.
TEST_F(KanjiInfoTest, TheMenuOfARightClickedItemActsOnThatItem)
{
    InstallWxMenuPlatform();
    Info()->Show();
    Info()->ShowKanjiOfText(Sjis("食堂"));
    ASSERT_TRUE(WaitUntil([this] { return Info()->IsShownOnScreen(); }));
    ASSERT_TRUE(Info()->GetKanjiList()->IsSelected(0));
    wxListBox* meanings = Info()->GetMeaningsList();
    // A point inside the item: the native list answers only where a point lies.
    const auto inside = [meanings](wxWindow* list, int item) {
        if (list != meanings) {
            const wxRect rect = static_cast<COwnerDrawListBox*>(list)->GetItemRect(static_cast<size_t>(item));
            return rect.GetPosition() + wxPoint(8, rect.height / 2);
        }
        int top = 0;
        while (top < list->GetClientSize().y && meanings->HitTest(wxPoint(8, top)) != item) ++top;
        return wxPoint(8, top + 4);
    };
    const struct {
        const char* name;
        wxWindow* list;
        int item;
        const char* query;
    } cases[] = {
        {"kun reading of 食", Info()->GetKunList(), 2, "たべる"},
        {"kanji", Info()->GetKanjiList(), 1, "堂"},
        {"on reading of 堂", Info()->GetOnList(), 0, "ドウ"},
        {"meaning of 堂", meanings, 1, "hall"},
    };
    const ScopedDoubleClickTime singleClicks(1);
    wxUIActionSimulator simulator;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = m_manager->queries.size();
        {
            ChooseFromContextMenu choose(CKanjiInfoDialog::kCmdQuery);
            simulator.MouseMove(c.list->ClientToScreen(inside(c.list, c.item)));
            Settle();
            simulator.MouseClick(wxMOUSE_BTN_RIGHT);
            Settle();
            EXPECT_TRUE(WaitUntil([this, before] { return m_manager->queries.size() > before; }, 5000));
        }
        ASSERT_EQ(m_manager->queries.size(), before + 1);
        EXPECT_EQ(Utf8FromSjis(m_manager->queries.back().first), c.query);
    }
    InstallMenuPlatform(nullptr);
}

TEST_F(KanjiInfoTest, AMissingDictionaryIsReportedAndChangesNothing)
{
    Info()->ShowKanjiOfText(Sjis("食"));
    UseKanjidic("/nonexistent/kanjidic");
    Info()->ShowKanjiOfText(Sjis("堂"));
    ASSERT_EQ(m_prompter->messages.size(), 1U);
    EXPECT_NE(m_prompter->messages[0].text.find("\"/nonexistent/kanjidic\" cannot be read: No such file or directory."),
              std::string::npos);
    EXPECT_EQ(Items(*Info()->GetKanjiList()), (std::vector<std::string>{"食"}));
}

// The progress window as the user meets it: once it shows, its picture is taken and Stop is
// clicked with the mouse; the work waits meanwhile, as it waits for the user.
class StopPressingProgress final : public CProgressDialog {
public:
    explicit StopPressingProgress(int& shown) : m_shown(shown) {}

    bool PumpMessages() override
    {
        if (CProgressDialog::PumpMessages()) return true;
        if (m_pressed || GetWindow() == nullptr || !GetWindow()->IsShown()) return false;
        m_pressed = true;
        const wxWindow* stop = GetWindow()->FindWindow(kStopId);
        if (!PumpUntil([stop] { return IsMapped(*stop); })) return false;
        ++m_shown;
        EXPECT_TRUE(PaintNow(*GetWindow()));
        SaveScreen(wxS("kanji_info_progress.png"));
        wxUIActionSimulator simulator;
        simulator.MouseMove(stop->GetScreenRect().GetPosition() + stop->GetSize() / 2);
        simulator.MouseClick();
        return PumpUntil([this] { return !IsOpen(); });
    }

private:
    // Lets the events run until the condition holds (true) or five seconds went by (false).
    bool PumpUntil(const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            CProgressDialog::PumpMessages();
            wxMilliSleep(5);
        }
        return true;
    }

    int& m_shown;
    bool m_pressed = false;
};

// Every kanji of KANJIDIC twice, sent from the Textpad with F8: the window lists each kanji once.
// A look-up that outlasts the progress delay (none here) shows the progress window, whose Stop
// ends it with every kanji still listed.
TEST_F(KanjiInfoTest, ManyKanjiFromTheTextpadShowTheProgressWindowWithStop)
{
    int shown = 0;
    InstallProgressFactory([&shown] { return std::make_unique<StopPressingProgress>(shown); });
    Info()->SetProgressDelay(std::chrono::milliseconds(0));
    CTextPadDialog* pad = m_manager->GetTextpad();
    m_manager->ShowToolWindow(CToolWindowManager::kTextpad, true);
    pad->GetTextField()->SetText(EveryKanjidicKanjiTwice());
    ASSERT_TRUE(WaitUntilMapped(*pad));

    // Into the Textpad's text, all of it selected, F8.
    CStrategyEdit* field = pad->GetTextField();
    ClickAt(field->GetScreenRect().GetPosition() + wxPoint(20, 20));
    field->SelectAll();
    wxUIActionSimulator simulator;
    simulator.Char(WXK_F8);
    ASSERT_TRUE(WaitUntil([this] { return Info()->IsShown() && Info()->GetKanjiList()->GetCount() == 6355; }, 15000))
        << Info()->GetKanjiList()->GetCount();
    InstallProgressFactory({});
    EXPECT_EQ(shown, 1);
    EXPECT_LT(CacheCount(), 6355) << "Stop ended the look-up";
    EXPECT_EQ(Items(*Info()->GetKanjiList()).front(), "亜");
    // The data shown belong to a kanji found before Stop: the file's first, 亜.
    if (CacheCount() > 0) {
        EXPECT_EQ(Utf8FromSjis(Info()->GetLargeKanji()->GetWindowCodePageText()), "亜");
    }
    EXPECT_TRUE(m_prompter->messages.empty());

    // The same text again: every kanji is listed already, no more rows.
    Info()->SetProgressDelay(DelayedProgress::kDefaultDelay);
    Info()->ShowKanjiOfText(EveryKanjidicKanjiTwice());
    EXPECT_EQ(Info()->GetKanjiList()->GetCount(), 6355);
    EXPECT_EQ(Items(*Info()->GetKanjiList()).back(), "熙");
    EXPECT_TRUE(PaintNow(*Info()));
    SaveScreen(wxS("kanji_info_many_kanji.png"), Info()->GetScreenRect());
}

}  // namespace
}  // namespace tessra::test
