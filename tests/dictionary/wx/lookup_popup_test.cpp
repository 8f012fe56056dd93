// The lookup popup as a learner uses it: F5 on kana in a Japanese field shows the words read so,
// the arrow keys choose, Enter inserts the word, Escape hides the popup. Real keys under Xvfb.

#include "base/code_page.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/wx/dict_lookup_popup_wnd.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "japanese/wx/strategy_edit.h"
#include "tests/dictionary/wx/tool_window_fixture.h"
#include "dictionary/edict_file.h"
#include "tests/controls/wx/act_in_first_pump.h"
#include "tests/support/gui_input.h"
#include "tests/support/shown_window.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_manager.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <fstream>

namespace tessra::test {
namespace {

std::string Sjis(const wchar_t* text)
{
    return Utf8ToCodePage(kCodePageShiftJis, wxString(text).utf8_string());
}

std::string Euc(const wchar_t* text)
{
    return Utf8ToCodePage(kCodePageEucJp, wxString(text).utf8_string());
}

class LookupPopupTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        CacheClear();
        const std::string dict = m_folder.File("edict");
        std::ofstream(dict, std::ios::binary) << Euc(L"食べる [たべる] /(v1) to eat/\n"
                                                     L"食べ物 [たべもの] /food/\n"
                                                     L"喰べる [たべる] /(v1) to eat (rare)/\n"
                                                     L"本 [ほん] /book/\n"
                                                     L"歩 [ほ] /step/\n");
        Profile().WriteProfileInt("DictFiles", "EdictCount", 1);
        Profile().WriteProfileString("DictFiles", "Edict1", "+|Small|" + dict + "||4");

        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Fields"), wxPoint(40, 40), wxSize(420, 300));
        auto* panel = new wxPanel(m_frame);
        m_field = new CStrategyEdit(0);
        m_field->Create(panel, wxID_ANY, edit::kWsBorder, wxPoint(10, 10), wxSize(300, 30));
        m_field->SetFont(GetLanguageSupport()->GetGeneralFont());
        m_popup = new CDictLookupPopupWnd;
        m_frame->Show();
        m_frame->Raise();
        // The user clicks into the field, so that the keys go to this window.
        ASSERT_TRUE(WaitUntilMapped(*m_field));
        ClickAt(m_field->GetScreenRect().GetPosition() + wxPoint(20, 15));
    }

    void TearDown() override
    {
        m_frame->Destroy();
        if (m_popup) m_popup->Destroy();
        CacheClear();
        ToolWindowTest::TearDown();
    }

    // The field holds the text, all of it selected and the focus in the field.
    void SelectAllOf(const wchar_t* text)
    {
        m_field->SetText(Sjis(text));
        m_field->SetFocus();
        ASSERT_TRUE(WaitUntil([this] { return wxWindow::FindFocus() == m_field; }));
        m_sim.Char(WXK_HOME);
        m_sim.Char(WXK_END, wxMOD_SHIFT);
        Settle();
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < m_popup->GetList()->GetCount(); ++i) {
            lines.push_back(CodePageToUtf8(kCodePageShiftJis, m_popup->GetList()->GetString(i)));
        }
        return lines;
    }

    TempFolder m_folder;
    wxFrame* m_frame = nullptr;
    CStrategyEdit* m_field = nullptr;
    wxWeakRef<CDictLookupPopupWnd> m_popup;
    wxUIActionSimulator m_sim;
};

TEST_F(LookupPopupTest, F5ShowsTheWordsAndEnterInsertsTheChosenOne)
{
    EXPECT_EQ(CDictLookupPopup::GetInstance(), m_popup.get());
    EXPECT_FALSE(m_popup->IsShown());
    SelectAllOf(L"たべる");
    m_sim.Char(WXK_F5);
    ASSERT_TRUE(WaitUntil([&] { return m_popup->IsShown() && m_popup->GetList()->GetCount() == 2; }));
    // Sorted as the list sorts its lines; the first is selected.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"喰べる   [to eat (rare)]", "食べる   [to eat]"}));
    EXPECT_EQ(m_popup->GetList()->GetSelection(), 0);
    EXPECT_GT(m_popup->GetScreenRect().y, m_field->GetScreenRect().y);
    ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == m_popup->GetList(); }));
    SaveScreenshot(m_popup, wxS("lookup_popup.png"), 60);

    m_sim.Char(WXK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return m_popup->GetList()->GetSelection() == 1; }));
    m_sim.Char(WXK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !m_popup->IsShown(); }));
    EXPECT_EQ(m_field->GetText(), Sjis(L"食べる"));
    EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == m_field; }));
}

// "hon", then Shift+Home to select the word, then F5: the N settles after ほ before the selection
// is made, so the popup lists the words read ほん, and the word chosen replaces the selected ほん.
TEST_F(LookupPopupTest, F5AfterSelectingAWordTypedWithAFinalNLooksItUp)
{
    CRomajiTable::GetInstance().SetRomajiMode(1);
    m_sim.MouseMove(m_field->ClientToScreen(wxPoint(40, m_field->GetClientSize().y / 2)));
    m_sim.MouseClick();
    ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == m_field; }));
    m_sim.Text("hon");
    m_sim.Char(WXK_HOME, wxMOD_SHIFT);
    m_sim.Char(WXK_F5);
    Settle();
    ASSERT_TRUE(WaitUntil([&] { return m_popup->IsShown() && wxWindow::FindFocus() == m_popup->GetList(); }));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"本   [book]"}));
    EXPECT_EQ(m_field->GetText(), Sjis(L"ほん"));
    m_sim.Char(WXK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !m_popup->IsShown(); }));
    EXPECT_EQ(m_field->GetText(), Sjis(L"本"));
}

TEST_F(LookupPopupTest, EscapeHidesThePopupAndChangesNothing)
{
    SelectAllOf(L"たべる");
    m_sim.Char(WXK_F5);
    ASSERT_TRUE(WaitUntil([&] { return m_popup->IsShown() && wxWindow::FindFocus() == m_popup->GetList(); }));
    m_sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !m_popup->IsShown(); }));
    EXPECT_EQ(m_field->GetText(), Sjis(L"たべる"));
}

TEST_F(LookupPopupTest, NothingFoundGivesTheFocusBackToTheField)
{
    SelectAllOf(L"ABC");
    m_sim.Char(WXK_F5);
    Settle();
    EXPECT_EQ(m_popup->GetList()->GetCount(), 0);
    EXPECT_FALSE(m_popup->IsShown());
    EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == m_field; }));
    // Enter on the empty list inserts nothing.
    m_popup->OnOK();
    EXPECT_EQ(m_field->GetText(), "ABC");
}

// A slow lookup (a dictionary without an index, whose only word read たべる is its last line): the
// popup shows at once, on a desktop, while the field keeps the keyboard; the learner's Escape there
// hides the popup and ends the lookup, which lists nothing, and the field is as it was.
TEST_F(LookupPopupTest, APopupShowsDuringASlowLookupAndEscapeEndsIt)
{
    ScopedWindowManager windowManager;
    if (windowManager.Missing()) GTEST_SKIP() << windowManager.Problem();
    ASSERT_EQ(windowManager.Problem(), "");
    std::string lines;
    for (int i = 0; i < 30000; ++i) lines += Euc(L"本 [ほん] /book/\n");
    lines += Euc(L"食べる [たべる] /(v1) to eat/\n");
    const std::string slow = m_folder.File("slow");
    std::ofstream(slow, std::ios::binary) << lines;
    Profile().WriteProfileString("DictFiles", "Edict1", "+|Slow|" + slow + "||30001");
    ASSERT_TRUE(WaitUntil([this] { return ScopedWindowManager::Manages(*m_frame); }, 5000));
    ASSERT_TRUE(ClickForKeyboard(*m_frame, m_field->GetScreenRect().GetPosition() + wxPoint(20, 15)));
    SelectAllOf(L"たべる");

    bool shownWhileLooking = false;
    bool fieldKeptTheKeyboard = false;
    // The process-wide reader takes the progress that acts in its first pump.
    GetProcessEdictFile().SetProgress(nullptr);
    ActInFirstPump escape([&] {
        shownWhileLooking = WaitUntil([this] { return m_popup->IsLookupRunning() && IsMapped(*m_popup); });
        Pump(300);  // what a desktop would do with the focus, it has done
        fieldKeptTheKeyboard = HasKeyboard(*m_frame) && wxWindow::FindFocus() == m_field;
        m_sim.Char(WXK_ESCAPE);
        Settle();
    });
    // F5's action, run here, so that the events run in the lookup's pumps.
    m_field->ConvertToKanji();
    EXPECT_TRUE(escape.Acted()) << "the lookup never let the events run";
    EXPECT_TRUE(shownWhileLooking) << "the popup did not show during the lookup";
    EXPECT_TRUE(fieldKeptTheKeyboard) << "the popup took the keyboard from the field before it had a line";
    EXPECT_TRUE(escape.AnsweredStopped()) << "the lookup went on after Escape";
    EXPECT_FALSE(m_popup->IsLookupRunning());
    EXPECT_FALSE(m_popup->IsShown());
    EXPECT_EQ(m_popup->GetList()->GetCount(), 0) << "the lookup read on to the word";
    EXPECT_EQ(m_field->GetText(), Sjis(L"たべる"));
    EXPECT_TRUE(WaitUntil([this] { return HasKeyboard(*m_frame) && wxWindow::FindFocus() == m_field; }));
}

TEST_F(LookupPopupTest, ThePopupUninstallsItselfWhenItGoes)
{
    CDictLookupPopupWnd* popup = m_popup;
    delete popup;
    EXPECT_EQ(CDictLookupPopup::GetInstance(), nullptr);
}

}  // namespace
}  // namespace tessra::test
