// Text coming into the edit fields: what the field's code page cannot hold (an emoji, 𠮷, 한 in a
// Japanese field; Japanese in a Western one) is left out as it is typed, committed by the input
// method or pasted, never shown first and turned into "?" later. Typed, it is refused without a
// message (the learner goes on typing); pasted, the learner is told once for what came in at one
// time. The separators of the document file and the TAB come in as blanks.

#include "base/code_page.h"
#include "base/incoming_text.h"
#include "dictionary/wx/japanese_support.h"
#include "japanese/code_page_helpers.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/ime_access.h"
#include "japanese/wx/jpn_edit.h"
#include "japanese/wx/strategy_edit.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/gui_input.h"
#include "tests/support/shown_window.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

using namespace edit;

namespace {

using tessra::test::ScopedFakePrompter;
using tessra::test::Settle;
using tessra::test::WaitUntil;

std::string Sjis(const wchar_t* text)
{
    return tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, wxString(text).utf8_string());
}

std::shared_ptr<tessra::Font> MakeFont(int charset, const char* face)
{
    tessra::LogFont record;
    record.height = -16;
    record.charset = static_cast<unsigned char>(charset);
    record.faceName = face;
    return std::make_shared<tessra::Font>(record, tessra::FontHeightUnit::Logical);
}

// What GTK's input method hands a custom-drawn field when it commits text (also a single typed
// key): one character event per character, as wxGTK makes them.
void CommitToCustomField(wxWindow* field, const std::u32string& text)
{
    for (const char32_t ch : text) {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_uniChar = static_cast<wxChar>(ch);
        event.m_keyCode = ch < 256 ? static_cast<int>(ch) : WXK_NONE;
        event.SetEventObject(field);
        event.SetId(field->GetId());
        field->HandleWindowEvent(event);
    }
}

// What GTK's input method does with a native text field when it commits text: it inserts it at
// the cursor.
void CommitToNativeField(wxTextCtrl* field, const wxString& text)
{
    GtkWidget* widget = field->GetHandle();
    if (GTK_IS_SCROLLED_WINDOW(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
    g_signal_emit_by_name(widget, "insert-at-cursor", text.utf8_str().data());
}

void PutOnClipboard(const wxString& text)
{
    wxClipboardLocker lock;
    ASSERT_TRUE(!!lock);
    wxTheClipboard->SetData(new wxTextDataObject(text));
}

class IncomingTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetSystemLanguageId(kLangEnglishUs);
        CJapaneseSupport::Create();
        InstallPlatformImeAccess();
        CRomajiTable::Release();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Fields"), wxPoint(40, 40), wxSize(520, 240));
        m_panel = new wxPanel(m_frame);
        m_japanese = MakeField({10, 10}, MakeFont(tessra::kShiftJisCharset, "MS Gothic"));
        m_western = MakeField({10, 110}, MakeFont(tessra::kAnsiCharset, "MS Sans Serif"));
        m_frame->Show();
        wxTheApp->SetTopWindow(m_frame);
        ASSERT_TRUE(tessra::test::WaitForFrame(*m_frame));
        // The fields are typed and pasted into: the frame gets the keyboard with a click below them.
        ASSERT_TRUE(tessra::test::ClickForKeyboard(*m_frame, m_panel->ClientToScreen(wxPoint(470, 205))));
        ASSERT_NE(dynamic_cast<CJpnEdit*>(m_japanese->GetStrategy()), nullptr);
        ASSERT_NE(m_western->GetNativeEdit(), nullptr);
    }

    void TearDown() override
    {
        {
            wxClipboardLocker lock;
            wxTheClipboard->Clear();
        }
        wxTheApp->SetTopWindow(nullptr);
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        Settle();
        CRomajiTable::Release();
        SetImeAccess(nullptr);
        ResetLanguageSupport();
        SetSystemLanguageId(0);
    }

    CStrategyEdit* MakeField(const wxPoint& pos, std::shared_ptr<tessra::Font> font)
    {
        auto* field = new CStrategyEdit(0);
        field->Create(m_panel, wxID_ANY, kWsBorder | kEsMultiline, pos, wxSize(400, 80));
        field->SetFont(font);
        return field;
    }

    void Focus(CStrategyEdit* field)
    {
        wxWindow* target = field->GetNativeEdit() ? static_cast<wxWindow*>(field->GetNativeEdit()) : field;
        m_frame->Raise();
        target->SetFocus();
        ASSERT_TRUE(WaitUntil([this, target] { return m_frame->IsActive() && wxWindow::FindFocus() == target; }));
    }

    // Waits until the learner has been told `count` times in all, and that no more comes after.
    bool ToldTimes(std::size_t count)
    {
        const bool reached = WaitUntil([&] { return m_prompter->messages.size() >= count; });
        Settle();
        wxTheApp->ProcessPendingEvents();
        if (!reached || m_prompter->messages.size() != count) return false;
        for (const tessra::PromptRequest& message : m_prompter->messages) {
            if (message.text != tessra::kLeftOutMessage) return false;
        }
        return true;
    }

    ScopedFakePrompter m_prompter;
    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    CStrategyEdit* m_japanese = nullptr;
    CStrategyEdit* m_western = nullptr;
    wxUIActionSimulator m_sim;
};

// Typed (a key, or what the input method commits): what the field can hold goes in, the rest is
// refused, and no message takes the learner's focus.
TEST_F(IncomingTextTest, TypedCharactersTheCodePageLacksAreLeftOut)
{
    CRomajiTable::GetInstance().SetRomajiMode(1);  // romaji typing takes only ASCII keys
    struct Case {
        const char* name;
        CStrategyEdit* field;
        const wchar_t* typed;
        std::string text;  // in the field's code page
    };
    const Case cases[] = {
        {"emoji, Japanese", m_japanese, L"\U0001F600", ""},
        {"tsuchi-yoshi and hangul around a kanji, Japanese", m_japanese, L"\U00020BB7\u65E5\uD55C", Sjis(L"日")},
        {"e acute, Japanese", m_japanese, L"\u00E9", ""},
        {"emoji, Western", m_western, L"a\U0001F600", "a"},
        {"tsuchi-yoshi, hangul and a kanji, Western", m_western, L"\U00020BB7\uD55C\u65E5\u00E9", "\xE9"},
    };
    for (const Case& c : cases) {
        c.field->SetText("");
        Focus(c.field);
        const std::wstring typed(c.typed);
        if (wxTextCtrl* native = c.field->GetNativeEdit()) {
            CommitToNativeField(native, wxString(typed));
            EXPECT_EQ(native->GetValue().Find(wxS("?")), wxNOT_FOUND) << c.name << ": shown as it was kept";
        } else {
            CommitToCustomField(c.field, std::u32string(typed.begin(), typed.end()));
        }
        EXPECT_EQ(c.field->GetText(), c.text) << c.name;
        EXPECT_TRUE(ToldTimes(0)) << c.name << ": " << m_prompter->messages.size() << " messages";
    }
}

// Pasted: the same rule; separators and the TAB come in as blanks; a paste that brings nothing the
// field can hold leaves the selection it would have replaced.
TEST_F(IncomingTextTest, PastedTextLeavesOutWhatTheCodePageLacksAndBlanksSeparators)
{
    struct Case {
        const char* name;
        CStrategyEdit* field;
        const wchar_t* clipboard;
        std::string text;
        bool told;
    };
    const Case cases[] = {
        {"Japanese", m_japanese, L"\u65E5\U0001F600\u672C\U00020BB7\uD55C\u8A9E", Sjis(L"日本語"), true},
        {"Japanese, separators", m_japanese, L"a\tb\u001Cc\u001Dd\u001Ee", "a b c d e", false},
        {"Japanese, nothing it can hold", m_japanese, L"\U0001F600\uD55C", "old", true},
        {"Western", m_western, L"G\u00E9H\U0001F600\u65E5\u20AC", "G\xE9H\x80", true},
        {"Western, separators", m_western, L"a\tb\u001Cc\u001Dd", "a b c d", false},
        {"Western, nothing it can hold", m_western, L"\U0001F600\u65E5", "old", true},
    };
    std::size_t told = 0;
    for (const Case& c : cases) {
        c.field->SetText("old");
        Focus(c.field);
        c.field->SelectAll();
        PutOnClipboard(wxString(c.clipboard));
        m_sim.Char('v', wxMOD_CONTROL);
        Settle();
        EXPECT_TRUE(WaitUntil([&] { return c.field->GetText() == c.text; })) << c.name;
        EXPECT_EQ(c.field->GetText(), c.text) << c.name;
        if (c.told) ++told;
        EXPECT_TRUE(ToldTimes(told)) << c.name << ": " << m_prompter->messages.size() << " messages";
    }
}

}  // namespace
