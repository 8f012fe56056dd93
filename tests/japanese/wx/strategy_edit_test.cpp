// The edit fields as a new user meets them: romaji typed into a Japanese field becomes kana, Caps
// Lock gives katakana, the mouse selects, the clipboard carries text between two fields, keys go to
// the field's strategy or to the Japanese tools, and screenshots of a selection and of a wrapped
// field for a human to look at.

#include "base/code_page.h"
#include "japanese/wx/strategy_edit.h"
#include "dictionary/tool_window_manager.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/code_page_edit_strategy.h"
#include "japanese/wx/dict_lookup_popup.h"
#include "japanese/wx/ime_access.h"
#include "dictionary/wx/japanese_support.h"
#include "japanese/wx/jpn_edit.h"
#include "tests/japanese/wx/field_view.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/input_method_session.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace edit;

namespace {

std::string Sjis(const wchar_t* text)
{
    const std::string utf8 = wxString(text).ToStdString(wxConvUTF8);
    return tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, utf8);
}

std::shared_ptr<tessra::Font> MakeFont(int charset, const char* face, int height = -16)
{
    tessra::LogFont record;
    record.height = height;
    record.charset = static_cast<unsigned char>(charset);
    record.faceName = face;
    return std::make_shared<tessra::Font>(record, tessra::FontHeightUnit::Logical);
}

using tessra::test::InInputMethodSession;
using tessra::test::InputMethodRun;
using tessra::test::Pump;
using tessra::test::RunInInputMethodSession;
using tessra::test::SaveScreenshot;
using tessra::test::ScopedDoubleClickTime;
using tessra::test::Settle;
using tessra::test::WaitUntil;

// Records what the Japanese tools were asked for.
class RecordingToolManager : public CToolWindowManager {
public:
    void ShowListCreator(const std::string& text, int analyze) override { calls.push_back("list:" + text + ":" + std::to_string(analyze)); }
    void ShowKanjiSelection(const std::string& text) override { calls.push_back("select:" + text); }
    void ShowKanjiInfo(const std::string& text) override { calls.push_back("info:" + text); }
    std::vector<std::string> calls;
};

// A lookup popup that records what the field asked of it.
class RecordingPopup : public CDictLookupPopup {
public:
    void ShowTopmostAt(wxWindow& field, const wxRect& screenRect) override
    {
        shownFor = &field;
        shownAt = screenRect;
    }
    void SetTargetEdit(CJpnEdit* edit) override { target = edit; }
    CJpnEdit* GetTargetEdit() const override { return target; }
    bool IsOpenFor(const CJpnEdit*) const override { return false; }
    void SetText(const std::string& text) override { looked = text; }
    int DoLookup() override { return 0; }

    wxWindow* shownFor = nullptr;
    wxRect shownAt;
    CJpnEdit* target = nullptr;
    std::string looked;
};

class StrategyEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
        CJapaneseSupport::Create();
        InstallPlatformImeAccess();
        CRomajiTable::Release();
        CJpnEdit::SetCapsLockProbe(nullptr);
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Fields"), wxPoint(40, 40), wxSize(520, 360));
        m_panel = new wxPanel(m_frame);
        m_frame->Show();
        m_frame->Raise();
        wxTheApp->SetTopWindow(m_frame);
        // The fields are typed into: the frame must have the keyboard.
        ASSERT_TRUE(WaitUntil([this] { return m_frame->IsActive(); }));
    }

    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        m_frame->Hide();
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        Settle();
        CJpnEdit::SetCapsLockProbe(nullptr);
        CRomajiTable::Release();
        CToolWindowManager::Release();
        SetImeAccess(nullptr);
        ResetLanguageSupport();
    }

    // A window that searches on Return reads its field in its char hook, as the dictionary window
    // and the find dialog do: m_readOnReturn holds what the field held when Return last came.
    void ReadOnReturn(CStrategyEdit* field)
    {
        m_frame->Bind(wxEVT_CHAR_HOOK, [this, field](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_RETURN) m_readOnReturn = field->GetText();
            event.Skip();
        });
    }

    CStrategyEdit* MakeField(const wxPoint& pos, const wxSize& size, unsigned style = kWsBorder, int mode = 0,
                             std::shared_ptr<tessra::Font> font = MakeFont(tessra::kShiftJisCharset, "MS Gothic"))
    {
        auto* field = new CStrategyEdit(mode);
        field->Create(m_panel, wxID_ANY, style, pos, size);
        if (font) field->SetFont(font);
        EXPECT_TRUE(tessra::test::WaitForFrame(*field));  // in its place before the pointer goes there
        return field;
    }

    void Focus(wxWindow* window)
    {
        m_frame->Raise();
        window->SetFocus();
        EXPECT_TRUE(WaitUntil([this, window] { return m_frame->IsActive() && wxWindow::FindFocus() == window; }));
    }

    // The screen point of a client x in the first line of a field.
    static wxPoint AtX(CStrategyEdit* field, int x) { return field->ClientToScreen(wxPoint(x, 8)); }

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    std::string m_readOnReturn;
    wxUIActionSimulator m_sim;
};

TEST_F(StrategyEditTest, StrategyFollowsTheFont)
{
    CStrategyEdit* japanese = MakeField({10, 10}, {200, 30});
    EXPECT_NE(dynamic_cast<CJpnEdit*>(japanese->GetStrategy()), nullptr);
    EXPECT_TRUE(japanese->CanTypeKana());
    EXPECT_TRUE(japanese->IsShiftJisFont());
    EXPECT_EQ(japanese->GetNativeEdit(), nullptr);

    // A font of the system's own code page: a native edit, its text in that code page.
    CStrategyEdit* plain = MakeField({10, 50}, {200, 30}, kWsBorder, 0, MakeFont(tessra::kAnsiCharset, "MS Sans Serif"));
    EXPECT_EQ(plain->GetStrategy(), nullptr);
    ASSERT_NE(plain->GetNativeEdit(), nullptr);
    plain->SetText("caf\xE9");
    EXPECT_EQ(plain->GetNativeEdit()->GetValue(), wxString(L"caf\u00e9"));
    EXPECT_EQ(plain->GetText(), "caf\xE9");
    EXPECT_FALSE(plain->CanTypeKana());

    // Mode 1 asks for kana typing whatever the font.
    CStrategyEdit* forced = MakeField({10, 90}, {200, 30}, kWsBorder, 1, MakeFont(tessra::kAnsiCharset, "MS Sans Serif"));
    EXPECT_NE(dynamic_cast<CJpnEdit*>(forced->GetStrategy()), nullptr);

    // Another height keeps the text and takes the strategy of the font.
    japanese->SetText(Sjis(L"日本語"));
    japanese->SetFontHeight(-24);
    EXPECT_EQ(japanese->GetText(), Sjis(L"日本語"));
    EXPECT_EQ(japanese->GetEditFont()->GetLogFont().height, -24);
    EXPECT_NE(dynamic_cast<CJpnEdit*>(japanese->GetStrategy()), nullptr);
}

TEST_F(StrategyEditTest, RomajiBecomesKanaAndCapsLockKatakana)
{
    CStrategyEdit* field = MakeField({10, 10}, {300, 30});
    CRomajiTable::GetInstance().SetRomajiMode(1);
    Focus(field);
    EXPECT_EQ(CRomajiTable::GetInstance().HasKanaFocus(), 1);

    m_sim.Text("nihongo");
    WaitUntil([&] { return field->GetText() == Sjis(L"にほんご"); });
    EXPECT_EQ(field->GetText(), Sjis(L"にほんご"));

    // Caps Lock on the keyboard: katakana.
    m_sim.Char(WXK_CAPITAL);
    Settle();
    const bool capsOn = wxGetKeyState(WXK_CAPITAL);
    m_sim.Text("ka");
    // Katakana or hiragana, as the display's Caps Lock state has it: one more kana either way.
    WaitUntil([&] { return field->GetText().size() == Sjis(L"にほんごカ").size(); });
    m_sim.Char(WXK_CAPITAL);  // leave the keyboard as it was
    Settle();
    if (capsOn) {
        EXPECT_EQ(field->GetText(), Sjis(L"にほんごカ"));
    } else {
        // The display has no Caps Lock state to read: the same through the probe.
        CJpnEdit::SetCapsLockProbe([] { return true; });
        field->SetText(Sjis(L"にほんご"));
        auto* strategy = dynamic_cast<CJpnEdit*>(field->GetStrategy());
        strategy->GetModel().CaretToEnd();
        m_sim.Text("ka");
        WaitUntil([&] { return field->GetText() == Sjis(L"にほんごカ"); });
        EXPECT_EQ(field->GetText(), Sjis(L"にほんごカ"));
    }

    // F2 turns romaji mode off: letters stay letters.
    CJpnEdit::SetCapsLockProbe([] { return false; });
    m_sim.Char(WXK_F2);
    WaitUntil([] { return CRomajiTable::GetInstance().IsRomajiMode() == 0; });
    EXPECT_EQ(CRomajiTable::GetInstance().IsRomajiMode(), 0);
    m_sim.Text("ab");
    WaitUntil([&] { return field->GetText() == Sjis(L"にほんごカ") + "ab"; });
    EXPECT_EQ(field->GetText(), Sjis(L"にほんごカ") + "ab");
}

TEST_F(StrategyEditTest, PendingRomajiWaitsAndBackspaceTakesItBack)
{
    CStrategyEdit* field = MakeField({10, 10}, {300, 30});
    CRomajiTable::GetInstance().SetRomajiMode(1);
    CJpnEdit::SetCapsLockProbe([] { return false; });
    Focus(field);
    auto* strategy = dynamic_cast<CJpnEdit*>(field->GetStrategy());
    ASSERT_NE(strategy, nullptr);
    m_sim.Text("ash");
    WaitUntil([strategy] { return strategy->GetPending() == "SH"; });
    EXPECT_EQ(field->GetText(), Sjis(L"あ"));
    EXPECT_EQ(strategy->GetPending(), "SH");
    m_sim.Char(WXK_BACK);
    WaitUntil([strategy] { return strategy->GetPending() == "S"; });
    EXPECT_EQ(strategy->GetPending(), "S");
    EXPECT_EQ(field->GetText(), Sjis(L"あ")) << "Backspace takes back pending romaji, not the text";
    m_sim.Char(WXK_BACK);
    m_sim.Char(WXK_BACK);
    WaitUntil([field] { return field->GetText().empty(); });
    EXPECT_EQ(field->GetText(), "");
    // A text set from outside leaves no romaji waiting.
    m_sim.Text("k");
    ASSERT_TRUE(WaitUntil([strategy] { return strategy->GetPending() == "K"; }));
    field->SetText("x");
    EXPECT_EQ(strategy->GetPending(), "");
}

// "hon" ends in a pending N: whatever ends the typing (Tab, Return that a window around acts on, a
// click into another field) turns it into ん before anyone reads the field; other pending letters
// keep waiting.
TEST_F(StrategyEditTest, AFinalNBecomesNWhenTheTypingEnds)
{
    CStrategyEdit* field = MakeField({10, 10}, {300, 30});
    CStrategyEdit* other = MakeField({10, 60}, {300, 30});
    ReadOnReturn(field);
    CRomajiTable::GetInstance().SetRomajiMode(1);
    auto* strategy = dynamic_cast<CJpnEdit*>(field->GetStrategy());
    ASSERT_NE(strategy, nullptr);
    // Each click lands elsewhere, so that no two make a double click.
    int clicks = 0;
    const auto clickInto = [&](CStrategyEdit* target) {
        m_sim.MouseMove(AtX(target, 40 + 30 * (clicks++ % 8)));
        Settle();
        m_sim.MouseClick();
        Settle();
    };

    struct Case {
        const char* name;
        const char* keys;
        bool capsLock;
        std::function<void()> end;
        const wchar_t* text;
        const char* pending;
    };
    const Case cases[] = {
        {"Tab", "hon", false, [this] { m_sim.Char(WXK_TAB); }, L"ほん", ""},
        {"Return", "hon", false, [this] { m_sim.Char(WXK_RETURN); }, L"ほん", ""},
        {"a click elsewhere", "hon", false, [&] { clickInto(other); }, L"ほん", ""},
        {"Caps Lock", "hon", true, [this] { m_sim.Char(WXK_TAB); }, L"ホン", ""},
        {"another letter", "hok", false, [this] { m_sim.Char(WXK_TAB); }, L"ほ", "K"},
    };
    for (const Case& c : cases) {
        field->SetText("");
        m_readOnReturn.clear();
        CJpnEdit::SetCapsLockProbe([capsLock = c.capsLock] { return capsLock; });
        clickInto(field);
        ASSERT_EQ(wxWindow::FindFocus(), field) << c.name;
        m_sim.Text(c.keys);
        WaitUntil([&] { return strategy->GetPending() == (c.keys[2] == 'n' ? "N" : "K"); });
        ASSERT_EQ(field->GetText(), Sjis(c.text).substr(0, 2)) << c.name << ": the last letter waits";
        c.end();
        WaitUntil([&] { return field->GetText() == Sjis(c.text); });
        EXPECT_EQ(field->GetText(), Sjis(c.text)) << c.name;
        EXPECT_EQ(strategy->GetPending(), c.pending) << c.name;
        if (std::string(c.name) == "Return") {
            EXPECT_EQ(m_readOnReturn, Sjis(L"ほん")) << "read on Return";
        }
    }
}

// "hon" leaves N waiting after ほ. A key or click that takes the caret elsewhere, makes a selection
// or puts other text in settles it in its own place first: Shift+Home then selects ほん, and what
// comes after (Tab, Return that a window around acts on, a click into another field, F5) finds
// ほん, selected as the learner selected it; typing goes on where the caret went.
TEST_F(StrategyEditTest, APendingNStaysInItsPlaceWhenTheCaretMoves)
{
    RecordingPopup popup;
    CDictLookupPopup::SetInstance(&popup);
    const struct Uninstall {
        ~Uninstall() { CDictLookupPopup::SetInstance(nullptr); }
    } uninstall;
    CStrategyEdit* field = MakeField({10, 10}, {300, 30});
    CStrategyEdit* other = MakeField({10, 60}, {300, 30});
    ReadOnReturn(field);
    CRomajiTable::GetInstance().SetRomajiMode(1);
    CJpnEdit::SetCapsLockProbe([] { return false; });
    auto* strategy = dynamic_cast<CJpnEdit*>(field->GetStrategy());
    ASSERT_NE(strategy, nullptr);
    const ScopedDoubleClickTime singleClicks(1);
    const auto clickAt = [&](CStrategyEdit* target, int x) {
        m_sim.MouseMove(AtX(target, x));
        m_sim.MouseClick();
        Settle();
    };
    const auto selectToTheStart = [&] { m_sim.Char(WXK_HOME, wxMOD_SHIFT); };
    {
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        wxTheClipboard->SetData(new wxTextDataObject(wxString(L"日")));
    }

    struct Case {
        const char* name;
        std::function<void()> act;
        const wchar_t* text;
        const wchar_t* selected;
    };
    const Case cases[] = {
        {"Shift+Home, Tab", [&] { selectToTheStart(); m_sim.Char(WXK_TAB); }, L"ほん", L"ほん"},
        {"Shift+Home, Return", [&] { selectToTheStart(); m_sim.Char(WXK_RETURN); }, L"ほん", L"ほん"},
        {"Shift+Home, a click into another field", [&] { selectToTheStart(); Settle(); clickAt(other, 50); }, L"ほん", L"ほん"},
        {"Shift+Home, F5", [&] { selectToTheStart(); m_sim.Char(WXK_F5); }, L"ほん", L"ほん"},
        {"Ctrl+A, F5", [&] { m_sim.Char('a', wxMOD_CONTROL); m_sim.Char(WXK_F5); }, L"ほん", L"ほん"},
        {"Shift+Left", [&] { m_sim.Char(WXK_LEFT, wxMOD_SHIFT); }, L"ほん", L"ん"},
        {"Home, then typing", [&] { m_sim.Char(WXK_HOME); m_sim.Text("ka"); }, L"かほん", L""},
        {"a click before ほ, then typing", [&] { clickAt(field, strategy->TextOrigin().x + 1); m_sim.Text("ka"); }, L"かほん", L""},
        {"Ctrl+V", [&] { m_sim.Char('v', wxMOD_CONTROL); }, L"ほん日", L""},
    };
    for (const Case& c : cases) {
        field->SetText("");
        m_readOnReturn.clear();
        popup.looked.clear();
        clickAt(field, 200);
        ASSERT_EQ(wxWindow::FindFocus(), field) << c.name;
        m_sim.Text("hon");
        ASSERT_TRUE(WaitUntil([&] { return strategy->GetPending() == "N"; })) << c.name;
        ASSERT_EQ(field->GetText(), Sjis(L"ほ")) << c.name;
        c.act();
        Settle();
        EXPECT_TRUE(WaitUntil([&] { return field->GetText() == Sjis(c.text); })) << c.name;
        EXPECT_EQ(field->GetText(), Sjis(c.text)) << c.name;
        EXPECT_EQ(strategy->GetPending(), "") << c.name;
        std::string selected;
        field->GetSelectedText(selected);
        EXPECT_EQ(selected, Sjis(c.selected)) << c.name;
        const std::string name = c.name;
        if (name.ends_with("Return")) {
            EXPECT_EQ(m_readOnReturn, Sjis(L"ほん")) << c.name << ": read on Return";
        }
        if (name.ends_with("F5")) {
            EXPECT_EQ(popup.looked, Sjis(L"ほん")) << c.name << ": looked up";
        }
    }
}

TEST_F(StrategyEditTest, MouseSelectionCopiedAndPastedIntoAnotherField)
{
    CStrategyEdit* source = MakeField({10, 10}, {300, 30});
    CStrategyEdit* target = MakeField({10, 60}, {300, 30});
    source->SetText(Sjis(L"日本語のテキスト"));
    auto* strategy = dynamic_cast<CCodePageEditStrategy*>(source->GetStrategy());
    ASSERT_NE(strategy, nullptr);
    const auto& records = strategy->GetModel().LineRecords(0);
    const int left = strategy->TextOrigin().x;
    const int afterThird = left + records[0].width + records[1].width + records[2].width;

    m_sim.MouseMove(AtX(source, left + 1));
    Settle();
    m_sim.MouseDown();
    Settle();
    m_sim.MouseMove(AtX(source, afterThird - 3));
    Settle();
    m_sim.MouseMove(AtX(source, afterThird + 1));
    Settle();
    m_sim.MouseUp();
    Settle();
    std::string selected;
    source->GetSelectedText(selected);
    EXPECT_EQ(selected, Sjis(L"日本語"));

    m_sim.Char('c', wxMOD_CONTROL);
    Settle();
    {
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        wxTextDataObject data;
        ASSERT_TRUE(wxTheClipboard->GetData(data));
        EXPECT_EQ(data.GetText(), wxString(L"日本語"));
    }
    SaveScreenshot(m_frame, wxS("field_with_selection.png"));

    Focus(target);
    m_sim.Text("x");
    m_sim.Char('v', wxMOD_CONTROL);
    WaitUntil([target] { return target->GetText() == "x" + Sjis(L"日本語"); });
    EXPECT_EQ(target->GetText(), "x" + Sjis(L"日本語"));
}

TEST_F(StrategyEditTest, KeysEditSelectAndReachTheTools)
{
    auto tools = std::make_shared<RecordingToolManager>();
    CToolWindowManager::SetInstance(tools);
    CStrategyEdit* field = MakeField({10, 10}, {300, 30});
    Focus(field);
    m_sim.Text("abc");
    WaitUntil([field] { return field->GetText() == "abc"; });
    m_sim.Char(WXK_LEFT, wxMOD_SHIFT);
    m_sim.Char(WXK_LEFT, wxMOD_SHIFT);
    std::string selected;
    WaitUntil([&] {
        field->GetSelectedText(selected);
        return selected == "bc";
    });
    EXPECT_EQ(selected, "bc");

    m_sim.Char(WXK_F6);  // not the strategy's: it reaches the dictionary
    m_sim.Char(WXK_F8);
    WaitUntil([&tools] { return tools->calls.size() == 2; });
    ASSERT_EQ(tools->calls.size(), 2u);
    EXPECT_EQ(tools->calls[0], "list:bc:0");
    EXPECT_EQ(tools->calls[1], "info:bc");

    m_sim.Char(WXK_DELETE);
    m_sim.Char(WXK_HOME);
    m_sim.Char(WXK_DELETE);
    WaitUntil([field] { return field->GetText().empty(); });
    EXPECT_EQ(field->GetText(), "");
    // A double click selects nothing.
    const ScopedDoubleClickTime quick(60 * 1000);
    int doubleClicks = 0;
    field->Bind(wxEVT_LEFT_DCLICK, [&doubleClicks](wxMouseEvent& event) {
        ++doubleClicks;
        event.Skip();
    });
    field->SetText("word");
    m_sim.MouseMove(AtX(field, 12));
    Settle();
    m_sim.MouseDblClick();
    Settle();
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_FALSE(field->HasSelection());
}

TEST_F(StrategyEditTest, WrappedFieldKeepsItsCaretLineInView)
{
    CStrategyEdit* field = MakeField({10, 10}, {150, 70}, kWsBorder | kEsMultiline | kEsAutoVScroll | kEsWantReturn);
    CStrategyEdit* other = MakeField({200, 10}, {150, 70}, kWsBorder | kEsMultiline | kEsAutoVScroll);
    other->SetText(Sjis(L"一行目\r\n二行目"));
    field->SetText(Sjis(L"日本語を勉強しています。毎日新しい言葉を覚えます。"));
    auto* strategy = dynamic_cast<CCodePageEditStrategy*>(field->GetStrategy());
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy->GetModel().LineCount(), 3);
    EXPECT_EQ(field->GetScrollLineCount(), 3);
    SaveScreenshot(m_frame, wxS("wrapped_three_lines.png"));

    // Return goes on typing in a new line at the end; the field scrolls its own lines only.
    Focus(field);
    m_sim.Char(WXK_END, wxMOD_CONTROL);
    strategy->GetModel().CaretToEnd();
    m_sim.Char(WXK_RETURN);
    m_sim.Char(WXK_RETURN);
    WaitUntil([strategy] { return strategy->GetModel().LineCount() == 5; });
    EXPECT_EQ(strategy->GetModel().LineCount(), 5);
    EXPECT_GT(field->GetFirstVisibleLine(), 0);
    EXPECT_EQ(other->GetFirstVisibleLine(), 0);

    // Both fields settle: no field keeps the other repainting.
    int fieldPaints = 0;
    int otherPaints = 0;
    const auto counter = [](int& paints) {
        return [&paints](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        };
    };
    field->Bind(wxEVT_PAINT, counter(fieldPaints));
    other->Bind(wxEVT_PAINT, counter(otherPaints));
    field->Refresh();
    other->Refresh();
    ASSERT_TRUE(WaitUntil([&] { return fieldPaints > 0 && otherPaints > 0; }));
    Settle();
    fieldPaints = 0;
    otherPaints = 0;
    Pump(300);  // time for a repaint that one field's paint would ask of the other: none comes
    EXPECT_EQ(fieldPaints + otherPaints, 0);
}

// A field of twenty lines, custom-drawn (a Japanese font) and native (a font of the system's code
// page), as a learner uses it: a text put in shows from its first line, also where the caret stood
// at the end of the text before; the caret's line stays in view, wholly inside the field, as Down,
// Ctrl+End, Up, Ctrl+Home and typing move the caret; the wheel scrolls the view and leaves the caret
// where it is, until the next key brings the view back to it; nothing is drawn on the frame.
TEST_F(StrategyEditTest, MultiLineFieldShowsItsTextFromTheTopAndKeepsTheCaretInView)
{
    const std::string text = tessra::test::NumberedLines(20);
    struct Case {
        const char* name;
        std::shared_ptr<tessra::Font> font;
    };
    const Case cases[] = {
        {"custom-drawn", MakeFont(tessra::kShiftJisCharset, "MS Gothic")},
        {"native", MakeFont(tessra::kAnsiCharset, "MS Sans Serif")},
    };
    const unsigned style = kWsBorder | kWsVScroll | kEsMultiline | kEsAutoVScroll | kEsWantReturn;
    // What the keys and the wheel bring may take long on a loaded machine.
    constexpr int kViewWaitMs = 10 * 1000;
    int x = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CStrategyEdit* field = MakeField({x, 10}, {200, 100}, style, 0, c.font);
        x += 240;
        // Five lines high: the text area (inside the frame) holds four whole lines and a part.
        wxClientDC dc(field);
        dc.SetFont(c.font->GetWxFont());
        field->SetSize(200, 5 * dc.GetCharHeight() + 1);
        ASSERT_TRUE(tessra::test::WaitForFrame(*field));
        const auto view = [field] { return tessra::test::ViewOf(*field); };

        // Set twice, as a study window shows an entry: the caret stood at the end of the first.
        field->SetText(text);
        field->SetText(text);
        ASSERT_TRUE(WaitUntil([&] { return view().firstLine == 0; }, kViewWaitMs)) << Describe(view());
        const int shown = view().lastLine + 1;
        ASSERT_GE(shown, 3);
        ASSERT_LT(shown, 20);

        m_sim.MouseMove(field->ClientToScreen(wxPoint(30, 8)));
        Settle();
        m_sim.MouseClick();
        Settle();
        ASSERT_TRUE(WaitUntil([&] { return view().caretLine == 0 && view().caretInside; }, kViewWaitMs)) << Describe(view());
        for (int down = 1; down <= shown + 2; ++down) m_sim.Char(WXK_DOWN);
        EXPECT_TRUE(WaitUntil([&] { return view().caretLine == shown + 2; }, kViewWaitMs)) << Describe(view());
        EXPECT_TRUE(view().ShowsCaretLine()) << "Down: " << Describe(view());
        EXPECT_GT(view().firstLine, 0) << "Down: " << Describe(view());
        SaveScreenshot(m_frame, wxS("field_down_") + wxString::FromUTF8(c.name) + wxS(".png"));
        if (field->IsStrategyActive()) {
            EXPECT_EQ(tessra::test::DarkPixelsOutsideTheText(*field), 0);
        }

        m_sim.Char(WXK_END, wxMOD_CONTROL);
        EXPECT_TRUE(WaitUntil([&] { return view().caretLine == 19; }, kViewWaitMs)) << Describe(view());
        EXPECT_TRUE(view().ShowsCaretLine()) << "Ctrl+End: " << Describe(view());
        EXPECT_EQ(view().lastLine, 19) << "the last page is full";
        for (int up = 1; up <= shown; ++up) m_sim.Char(WXK_UP);
        EXPECT_TRUE(WaitUntil([&] { return view().caretLine == 19 - shown; }, kViewWaitMs)) << Describe(view());
        EXPECT_TRUE(view().ShowsCaretLine()) << "Up: " << Describe(view());
        m_sim.Char(WXK_HOME, wxMOD_CONTROL);
        EXPECT_TRUE(WaitUntil([&] { return view().caretLine == 0; }, kViewWaitMs)) << Describe(view());
        EXPECT_TRUE(view().ShowsCaretLine()) << "Ctrl+Home: " << Describe(view());
        EXPECT_EQ(view().firstLine, 0);

        // The wheel scrolls the view; the caret stays on the first line, out of view.
        m_sim.MouseMove(field->ClientToScreen(wxPoint(30, field->GetClientSize().y / 2)));
        Settle();
        tessra::test::TurnWheel(2);
        Settle();
        EXPECT_TRUE(WaitUntil([&] { return view().firstLine > 0; }, kViewWaitMs)) << "the wheel: " << Describe(view());
        EXPECT_EQ(view().caretLine, 0);
        const int scrolled = view().firstLine;
        tessra::test::TurnWheel(-1);
        Settle();
        EXPECT_TRUE(WaitUntil([&] { return view().firstLine < scrolled; }, kViewWaitMs)) << "the wheel back: " << Describe(view());
        // Typing goes in at the caret, which comes back into view.
        m_sim.Char('x');
        EXPECT_TRUE(WaitUntil([&] { return field->GetText().starts_with("xline 1"); }, kViewWaitMs)) << field->GetText();
        EXPECT_TRUE(WaitUntil([&] { return view().ShowsCaretLine(); }, kViewWaitMs)) << "typing: " << Describe(view());
        EXPECT_EQ(view().firstLine, 0);
    }
}

TEST_F(StrategyEditTest, ContextMenuOfReadOnlyAndTextpadFields)
{
    CStrategyEdit* field = MakeField({10, 10}, {300, 30});
    field->SetText(Sjis(L"漢字"));
    auto texts = [](const CContextMenu<CStrategyEdit>& menu) {
        std::vector<std::string> out;
        for (const CContextMenuItem& item : menu.GetItems()) {
            std::string text = item.GetText();
            while (!text.empty() && text.back() == ' ') text.pop_back();
            out.push_back(item.IsSeparator() ? "-" : text.substr(0, text.find('\t')));
        }
        return out;
    };
    CContextMenu<CStrategyEdit> editable(field);
    field->BuildContextMenu(editable);
    EXPECT_EQ(texts(editable), (std::vector<std::string>{"Kana input mode", "Convert to Kanji", "-",
                                                         "Search in dictionary", "Analyze", "Select kanji",
                                                         "Show kanji info", "Add to Textpad", "-", "Cut", "Copy",
                                                         "Paste", "-", "Clear", "Select all"}));
    EXPECT_EQ(editable.m_toolbarId, 105u);

    field->SetReadOnly(true);
    m_panel->SetLabel(wxS("TextPad"));
    CContextMenu<CStrategyEdit> readOnly(field);
    field->BuildContextMenu(readOnly);
    EXPECT_EQ(texts(readOnly), (std::vector<std::string>{"Search in dictionary", "Analyze", "Select kanji",
                                                         "Show kanji info", "-", "Copy"}));

    // Choosing an item runs its handler on the field.
    field->SetReadOnly(false);
    CContextMenu<CStrategyEdit> menu(field);
    field->BuildContextMenu(menu);
    menu.Dispatch(CStrategyEdit::kIdSelectAll);
    EXPECT_TRUE(field->HasSelection());
    menu.Dispatch(CStrategyEdit::kIdKanaInputMode);
    EXPECT_EQ(CRomajiTable::GetInstance().IsRomajiMode(), 1);
}

// A real input method: ibus with Anthy composes にほんご, Space converts it, Return commits 日本語
// into the field. The test runs itself again inside a D-Bus session with an ibus daemon.
TEST_F(StrategyEditTest, InputMethodComposesJapanese)
{
    if (!InInputMethodSession()) {
        const InputMethodRun run = RunInInputMethodSession("StrategyEditTest.InputMethodComposesJapanese");
        if (run.skipped) GTEST_SKIP() << run.reason;
        EXPECT_TRUE(run.passed) << run.reason;
        return;
    }

    CStrategyEdit* field = MakeField({10, 10}, {300, 30});
    Focus(field);
    m_sim.Text("nihongo");
    const auto composing = [field] { return wxString::FromUTF8(GetImeAccess()->GetCompositionString(field)); };
    WaitUntil([&] { return composing() == wxString(L"にほんご"); }, 10000);
    EXPECT_TRUE(GetImeAccess()->IsCompositionActive(field));
    EXPECT_EQ(composing(), wxString(L"にほんご"));
    SaveScreenshot(m_frame, wxS("ime_composition.png"));
    m_sim.Char(' ');
    EXPECT_TRUE(WaitUntil([&] { return composing() != wxString(L"にほんご"); }, 10000)) << "Space converts";
    m_sim.Char(WXK_RETURN);
    WaitUntil([field] { return !GetImeAccess()->IsCompositionActive(field); }, 10000);
    EXPECT_FALSE(GetImeAccess()->IsCompositionActive(field));
    EXPECT_EQ(field->GetText(), Sjis(L"日本語"));
}

TEST_F(StrategyEditTest, ConvertToKanjiOpensTheLookupPopupAtTheCaret)
{
    RecordingPopup popup;
    CDictLookupPopup::SetInstance(&popup);
    CStrategyEdit* field = MakeField({10, 10}, {300, 30});
    field->SetText(Sjis(L"にほんご"));
    Focus(field);
    m_sim.Char(WXK_END, wxMOD_SHIFT);
    m_sim.Char(WXK_F5);
    WaitUntil([&popup] { return !popup.looked.empty(); });
    EXPECT_EQ(popup.looked, Sjis(L"にほんご"));
    EXPECT_EQ(popup.target, field->GetStrategy());
    EXPECT_EQ(popup.shownFor, field);
    EXPECT_EQ(popup.shownAt.GetSize(), wxSize(300, 130));
    EXPECT_GT(popup.shownAt.y, field->GetScreenRect().y) << "below the caret line";
    // A field that goes away is no longer the popup's target.
    field->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(popup.target, nullptr);
    CDictLookupPopup::SetInstance(nullptr);
}

TEST_F(StrategyEditTest, FitToTextMovesTheFieldToItsText)
{
    CStrategyEdit* field = MakeField({10, 10}, {50, 20});
    EXPECT_EQ(field->FitToText(wxPoint(10, 10), wxSize(300, 100)), wxSize(0, 0));
    EXPECT_EQ(field->GetSize(), wxSize(50, 20)) << "an empty text moves nothing";
    field->SetText(Sjis(L"漢字"));
    const wxSize size = field->FitToText(wxPoint(20, 30), wxSize(300, 100));
    EXPECT_EQ(field->GetPosition(), wxPoint(20, 30));
    EXPECT_EQ(field->GetSize(), size);
    EXPECT_GT(size.x, 20);
    EXPECT_LT(size.x, 300);
}

TEST_F(StrategyEditTest, FinishedCompositionIsInsertedAsAWhole)
{
    CStrategyEdit* field = MakeField({10, 10}, {300, 30});
    field->SetText("a");
    GetImeAccess()->SetResultString(Sjis(L"漢字"));
    field->InsertImeResult();
    EXPECT_EQ(field->GetText(), Sjis(L"漢字") + "a");
}

}  // namespace
