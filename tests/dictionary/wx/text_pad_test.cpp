// The Textpad as its owners and a user meet it: text sent in is appended or replaces the
// selection, the toolbar follows the selection, the clipboard and the entry modes, the requests
// reach the tool-window manager, closing hides it (and the lookup popup it opened), and a
// screenshot with Japanese text.

#include "dictionary/wx/text_pad_dialog.h"

#include "base/code_page.h"
#include "base/incoming_text.h"
#include "controls/command_ids.h"
#include "japanese/wx/strategy_edit.h"
#include "dictionary/edict_file.h"
#include "dictionary/wx/dict_lookup_popup_wnd.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/list_creator.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "tests/controls/wx/act_in_first_pump.h"
#include "tests/dictionary/wx/tool_window_fixture.h"
#include "tests/japanese/wx/field_view.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <fstream>
#include <functional>
#include <string>

namespace tessra::test {
namespace {

int ToolId(UINT command)
{
    return static_cast<int>(ToPlatformCommandId(command));
}

std::string Sjis(const char* utf8)
{
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

class TextpadTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        m_manager = std::make_shared<CJpnToolWindowManager>(false);
        m_manager->CreateAll();
        CToolWindowManager::SetInstance(m_manager);
        ASSERT_NE(Pad(), nullptr);
    }

    void TearDown() override
    {
        m_manager.reset();
        ToolWindowTest::TearDown();
    }

    CTextPadDialog* Pad() const { return m_manager->GetTextpad(); }
    CStrategyEdit* Field() const { return Pad()->GetTextField(); }
    void Key(int key, bool shift = false) const
    {
        CEditMessage message;
        message.key = key;
        message.shift = shift;
        Field()->GetStrategy()->PreTranslateMessage(message);
    }

    std::shared_ptr<CJpnToolWindowManager> m_manager;
};

TEST_F(TextpadTest, AppendingTwiceKeepsBothTextsAfterTheOldContent)
{
    ASSERT_TRUE(Field()->IsShiftJisFont());
    Field()->SetText(Sjis("メモ"));
    GetLanguageSupport()->SendToTextpad(Sjis("日本語"), true);
    GetLanguageSupport()->SendToTextpad("water", true);
    EXPECT_EQ(Field()->GetText(), Sjis("メモ日本語\r\nwater\r\n"));
    EXPECT_TRUE(Pad()->IsShown());
}

// Words added one after the other to a pad that they overfill: the last one shows, below what the
// pad held before.
TEST_F(TextpadTest, AnAppendedWordStaysInView)
{
    m_manager->ShowToolWindow(CToolWindowManager::kTextpad, true);
    ASSERT_TRUE(WaitUntilMapped(*Pad()));
    for (int word = 1; word <= 40; ++word) GetLanguageSupport()->SendToTextpad("word " + std::to_string(word), true);
    const FieldView view = ViewOf(*Field());
    EXPECT_GT(view.firstLine, 0) << Describe(view);
    EXPECT_EQ(view.caretLine, 39) << "the caret where the last word starts";
    EXPECT_TRUE(view.firstLine <= 39 && 39 <= view.lastLine) << Describe(view);
}

TEST_F(TextpadTest, ReplacingAnEmptySelectionInsertsAtTheCaret)
{
    Field()->SetText(Sjis("水曜日"));
    Key(edit::kVkHome);
    Key(edit::kVkRight);
    ASSERT_FALSE(Field()->HasSelection());
    GetLanguageSupport()->SendToTextpad(Sjis("と"), false);
    EXPECT_EQ(Field()->GetText(), Sjis("水と曜日"));
    EXPECT_TRUE(Pad()->IsShown());
    // A selection is replaced whole.
    Field()->SelectAll();
    Pad()->ShowText(Sjis("火"));
    EXPECT_EQ(Field()->GetText(), Sjis("火"));
}

// Kana typing in the Textpad: Return after "hon" keeps the final ん before the line break.
TEST_F(TextpadTest, ReturnAfterAFinalNKeepsItBeforeTheLineBreak)
{
    m_manager->ShowToolWindow(CToolWindowManager::kTextpad, true);
    ASSERT_TRUE(WaitUntilMapped(*Pad()));
    CRomajiTable::GetInstance().SetRomajiMode(1);
    ClickAt(Field()->GetScreenRect().GetPosition() + wxPoint(30, 10));
    ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == Field(); }));
    wxUIActionSimulator user;
    user.Text("hon");
    Settle();
    user.Char(WXK_RETURN);
    user.Text("ka");
    WaitUntil([&] { return Field()->GetText() == Sjis("ほん\r\nか"); });
    EXPECT_EQ(Field()->GetText(), Sjis("ほん\r\nか"));
}

TEST_F(TextpadTest, TheToolbarFollowsTheSelectionTheClipboardAndTheEntryModes)
{
    m_manager->ShowToolWindow(CToolWindowManager::kTextpad, true);
    CRomajiTable::GetInstance().SetKanaFocus(1);
    CRomajiTable::GetInstance().SetRomajiMode(1);
    struct Case {
        const char* text;
        bool selectAll;
        bool clipboardText;
        bool lookUp, kanjiInfo, cutCopy, paste;
    };
    const Case cases[] = {
        {"水曜日", false, false, false, false, false, false},
        {"水曜日", true, true, true, true, true, true},
        {"かな", true, false, true, false, true, false},
        {"", true, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Field()->SetText(Sjis(c.text));
        if (c.selectAll) Field()->SelectAll();
        m_clipboard->plainText = c.clipboardText ? std::optional<std::string>("x") : std::nullopt;
        m_manager->OnIdleUpdateCmdUI();
        const wxToolBar* toolbar = Pad()->GetToolBar();
        const auto enabled = [&](UINT command) {
            const bool state = Pad()->IsCommandEnabled(command);
            EXPECT_EQ(toolbar->GetToolEnabled(ToolId(command)), state) << command;
            return state;
        };
        EXPECT_EQ(enabled(cmd::kQuery), c.lookUp);
        EXPECT_EQ(enabled(cmd::kAnalyze), c.lookUp);
        EXPECT_EQ(enabled(cmd::kSelectKanjiOfText), c.lookUp);
        EXPECT_EQ(enabled(cmd::kKanjiInfo), c.kanjiInfo);
        EXPECT_EQ(enabled(cmd::kEditCut), c.cutCopy);
        EXPECT_EQ(enabled(cmd::kEditCopy), c.cutCopy);
        EXPECT_EQ(enabled(cmd::kEditPaste), c.paste);
        EXPECT_FALSE(enabled(cmd::kAddToTextpad));
        EXPECT_TRUE(enabled(cmd::kConvertToKanji));
    }

    // The entry-mode buttons: enabled by the kana flag, pressed by the romaji mode.
    ASSERT_TRUE(Pad()->RunCommand(cmd::kRomajiEntryMode));
    EXPECT_EQ(CRomajiTable::GetInstance().IsRomajiMode(), 0);
    m_manager->OnIdleUpdateCmdUI();
    EXPECT_TRUE(Pad()->GetToolBar()->GetToolState(ToolId(cmd::kRomajiEntryMode)));
    EXPECT_FALSE(Pad()->GetToolBar()->GetToolState(ToolId(cmd::kKanaEntryMode)));
    ASSERT_TRUE(Pad()->RunCommand(cmd::kKanaEntryMode));
    EXPECT_EQ(CRomajiTable::GetInstance().IsRomajiMode(), 1);
    CRomajiTable::GetInstance().SetKanaFocus(0);
    EXPECT_FALSE(Pad()->IsCommandEnabled(cmd::kKanaEntryMode));
    EXPECT_FALSE(Pad()->IsCommandEnabled(cmd::kRomajiEntryMode));
}

// The Paste button takes the clipboard's text in as every field does: what Shift-JIS lacks is left
// out (the learner is told once), the TAB becomes a blank.
TEST_F(TextpadTest, PasteLeavesOutWhatTheFieldCannotHold)
{
    Field()->SetText(Sjis("メモ"));
    Key(edit::kVkEnd);
    {
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        // 日, an emoji, a TAB, 本, 한
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8("日\xF0\x9F\x98\x80\t本\xED\x95\x9C")));
    }
    m_clipboard->plainText = "text";  // the clipboard as the toolbar's enabling sees it
    ASSERT_TRUE(Pad()->RunCommand(cmd::kEditPaste));
    EXPECT_EQ(Field()->GetText(), Sjis("メモ日 本"));
    EXPECT_TRUE(WaitUntil([this] { return !m_prompter->messages.empty(); }));
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, kLeftOutMessage);
    wxClipboardLocker lock;
    wxTheClipboard->Clear();
}

TEST_F(TextpadTest, RequestsGoToTheToolWindowsThroughTheManager)
{
    Field()->SetText(Sjis("水曜日"));
    Field()->SelectAll();
    // The dictionary window takes the query (no dictionary is active: it says so).
    ASSERT_TRUE(Pad()->RunCommand(cmd::kQuery));
    CListCreator* dictionary = m_manager->GetListCreator();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_TRUE(dictionary->IsShown());
    EXPECT_EQ(dictionary->GetQueryField()->GetText(), Sjis("水曜日"));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "No dictionary is active: select one or more in the list of dictionaries.");
    m_prompter->messages.clear();
    Field()->SelectAll();
    // Copy and paste through the field.
    ASSERT_TRUE(Pad()->RunCommand(cmd::kEditCut));
    EXPECT_EQ(Field()->GetText(), "");
}

TEST_F(TextpadTest, ToggleShowsAndHidesAndClosingOnlyHides)
{
    EXPECT_FALSE(m_manager->IsToolWindowVisible(CToolWindowManager::kTextpad));
    m_manager->ToggleToolWindow(CToolWindowManager::kTextpad);
    EXPECT_TRUE(Pad()->IsShown());
    EXPECT_TRUE(m_manager->IsToolWindowVisible(CToolWindowManager::kTextpad));
    m_manager->ToggleToolWindow(CToolWindowManager::kTextpad);
    EXPECT_FALSE(Pad()->IsShown());

    // The other windows toggle the same way; an index out of range is no window.
    m_manager->ToggleToolWindow(CToolWindowManager::kListCreator);
    EXPECT_TRUE(m_manager->IsToolWindowVisible(CToolWindowManager::kListCreator));
    m_manager->ToggleToolWindow(CToolWindowManager::kKanjiInfo);
    EXPECT_TRUE(m_manager->IsToolWindowVisible(CToolWindowManager::kKanjiInfo));
    m_manager->ToggleToolWindow(7);
    EXPECT_FALSE(m_manager->IsToolWindowVisible(7));

    m_manager->ShowToolWindow(CToolWindowManager::kTextpad, true);
    ASSERT_TRUE(WaitUntilMapped(*Pad()));
    CTextPadDialog* pad = Pad();
    pad->Close();
    Settle();
    EXPECT_EQ(Pad(), pad);
    EXPECT_FALSE(pad->IsShown());
    EXPECT_FALSE(pad->ShouldPreventAppExit());
}

// The lookup popup goes with the Textpad that opened it: closing the Textpad while the lookup runs,
// or while the popup shows the words, hides the popup, and a choice made then (Enter) neither
// writes into the Textpad nor brings it back. A field that gets a new font during its lookup (and
// so a new edit strategy) is left alone by the choice too.
TEST_F(TextpadTest, ThePopupGoesWithTheTextpad)
{
    std::string dictionary;
    for (int i = 0; i < 3000; ++i) {
        dictionary += Utf8ToCodePage(kCodePageEucJp, "ほん" + std::to_string(i) + " [ほん] /(n) book " + std::to_string(i) + "/\n");
    }
    const TempFolder folder;
    const std::string edict = folder.File("edict");
    std::ofstream(edict, std::ios::binary) << dictionary;
    Profile().WriteProfileInt("DictFiles", "EdictCount", 1);
    Profile().WriteProfileString("DictFiles", "Edict1", "+|Big|" + edict + "||3000");
    auto* popup = dynamic_cast<CDictLookupPopupWnd*>(CDictLookupPopup::GetInstance());
    ASSERT_NE(popup, nullptr);

    struct Case {
        const char* name;
        bool duringTheLookup;
        std::function<void()> act;
        bool textpadShows;
    };
    const Case cases[] = {
        {"closed while the lookup runs", true, [this] { Pad()->Close(); }, false},
        {"closed while the popup shows", false, [this] { Pad()->Close(); }, false},
        {"a new font while the lookup runs", true, [this] { Field()->SetFontHeight(-31); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_manager->ShowToolWindow(CToolWindowManager::kTextpad, true);
        ASSERT_TRUE(WaitUntilMapped(*Pad()));
        Field()->SetText(Sjis("ほん"));
        Field()->SelectAll();
        if (c.duringTheLookup) {
            // The lookup's reader is the process's own: it takes its progress window from the test.
            GetProcessEdictFile().SetProgress(nullptr);
            const ActInFirstPump act(c.act);
            Field()->ConvertToKanji();
            EXPECT_TRUE(act.Acted()) << "the lookup never let the events run";
            GetProcessEdictFile().SetProgress(nullptr);
        } else {
            Field()->ConvertToKanji();
            ASSERT_TRUE(popup->IsShown());
            ASSERT_GT(popup->GetList()->GetCount(), 0);
            c.act();
        }
        EXPECT_TRUE(WaitUntil([popup] { return !popup->IsShown(); })) << "the popup stayed";
        popup->OnOK();
        Pump();
        EXPECT_EQ(Field()->GetText(), Sjis("ほん"));
        EXPECT_EQ(Pad()->IsShown(), c.textpadShows);
    }
}

TEST_F(TextpadTest, Screenshot)
{
    Field()->SetText(Sjis("今日は水曜日です。\r\n日本語の勉強\r\nkanji: 漢字"));
    m_manager->ShowToolWindow(CToolWindowManager::kTextpad, true);
    Field()->SetFocus();
    Key(edit::kVkEnd);
    Key(edit::kVkLeft);
    Key(edit::kVkLeft);
    Key(edit::kVkLeft, true);
    Key(edit::kVkLeft, true);
    m_manager->OnIdleUpdateCmdUI();
    ASSERT_TRUE(WaitUntilMapped(*Pad()));
    EXPECT_TRUE(PaintNow(*Pad()));
    SaveScreen(wxS("textpad.png"), Pad()->GetScreenRect());
}

}  // namespace
}  // namespace tessra::test
