/*
 * Runs a text field whose editing and painting belong to an edit strategy made by the language
 * support, with a native wxTextCtrl child in its place while the strategy is inactive. SetFont
 * leads to ChooseStrategy, which replaces the strategy, makes or destroys the child and puts the
 * old text back. Events come in here and go on to the active strategy, while the caret place, the
 * first visible line and the scroll bar are kept by the field itself. The text methods ask the
 * strategy first, then the child; with neither, the text rests in m_plainText.
 */
#include "japanese/wx/strategy_edit.h"

#include "base/code_page.h"
#include "base/incoming_text.h"
#include "base/wx/utf8_string.h"
#include "controls/command_ids.h"
#include "controls/wx/incoming_text_field.h"
#include "controls/wx/text_field_scroll_bars.h"
#include "controls/wx/text_drawer.h"
#include "japanese/wx/code_page_edit_strategy.h"
#include "japanese/code_page_helpers.h"
#include "japanese/edit_view.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/ime_access.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/virtual_key.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>

using namespace edit;

namespace {

wxString FromCodePage(int codePage, const std::string& text)
{
    const std::string utf8 = tessra::CodePageToUtf8(codePage, text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

// The native edit's text came in by the rule of incoming text: it holds nothing the code page lacks.
std::string ToCodePage(int codePage, const wxString& text)
{
    return tessra::AdmitUtf8(codePage, tessra::ToUtf8(text)).text;
}

// GTK's text view keeps its text this far inside a native field (frame and margins).
constexpr int kNativeTextInset = 8;

}  // namespace

CStrategyEdit::CStrategyEdit(int mode)
{
    Init(mode);
}

CStrategyEdit::CStrategyEdit(wxWindow* parent, wxWindowID id, unsigned style, const wxPoint& pos, const wxSize& size,
                             int mode)
{
    Init(mode);
    Create(parent, id, style, pos, size);
}

void CStrategyEdit::Init(int mode)
{
    m_mode = mode;
    // This strategy is made before the window exists. Create ends in SetFont, which finds
    // m_chosenFor empty and so chooses again for the font.
    m_strategy = GetLanguageSupport()->CreateEditStrategy(this, m_mode);
}

CStrategyEdit::~CStrategyEdit()
{
    // wxWidgets does not allow a window to be destroyed while it holds the mouse capture.
    if (HasCapture()) ReleaseMouse();
    GetImeAccess()->DetachWindow(this);
    // The strategy was made with a pointer to this field, so it goes first, while the field's
    // other members still exist.
    m_strategy.reset();
}

bool CStrategyEdit::Create(wxWindow* parent, wxWindowID id, unsigned style, const wxPoint& pos, const wxSize& size)
{
    // wxWANTS_CHARS lets Tab and Return reach the key handlers instead of being used up by dialog
    // navigation. The full repaint on resize is needed because a new width can change every line.
    long wxStyle = wxBORDER_NONE | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE;
    // Only a multi-line field with one of the two scroll styles gets wxVSCROLL; UpdateScrollBar
    // does nothing in a field without it.
    if ((style & kEsMultiline) && (style & (kWsVScroll | kEsAutoVScroll))) wxStyle |= wxVSCROLL;
    if (!wxControl::Create(parent, id, pos, size, wxStyle)) return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_style = style;
    m_hasBorder = (style & kWsBorder) != 0;
    // Set before the SetFont call below, which stores the font but chooses no strategy as long as
    // this is false.
    m_created = true;

    Bind(wxEVT_KEY_DOWN, &CStrategyEdit::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CStrategyEdit::OnChar, this);
    Bind(wxEVT_PAINT, &CStrategyEdit::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CStrategyEdit::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CStrategyEdit::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CStrategyEdit::OnMotion, this);
    Bind(wxEVT_LEFT_DCLICK, &CStrategyEdit::OnLeftDClick, this);
    Bind(wxEVT_MOUSEWHEEL, &CStrategyEdit::OnWheel, this);
    Bind(wxEVT_SET_FOCUS, &CStrategyEdit::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CStrategyEdit::OnKillFocusEvent, this);
    Bind(wxEVT_CHAR_HOOK, &CStrategyEdit::OnCharHook, this);
    Bind(wxEVT_SIZE, &CStrategyEdit::OnSize, this);
    Bind(wxEVT_CONTEXT_MENU, &CStrategyEdit::OnContextMenuEvent, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CStrategyEdit::OnCaptureLost, this);
    for (const auto& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                             wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                             wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
        Bind(type, &CStrategyEdit::OnScroll, this);
    }

    GetImeAccess()->AttachWindow(this);
    // The field's first font, as a dialog hands every control its font.
    if (m_font) SetFont(m_font);
    else SetFont(m_mode == 1 ? GetLanguageSupport()->GetGeneralFont() : GetLanguageSupport()->GetGeneralFontAlt());
    return true;
}

int CStrategyEdit::TextCodePage() const
{
    // A strategy that answers 0 names no code page, and the system's is used as when there is no
    // strategy.
    if (m_strategy && m_strategy->GetCodePage() != 0) return m_strategy->GetCodePage();
    return SystemCodePage();
}

void CStrategyEdit::SetFont(std::shared_ptr<const tessra::Font> font)
{
    // The field is laid out again on a new font (its lines, its scroll bar, the windows around):
    // the font it shows already leaves everything as it is.
    const bool unchanged = m_created && font && m_chosenFor && font->GetLogFont() == *m_chosenFor;
    // Read now, while the old strategy or native edit still holds the text: ChooseStrategy drops
    // the strategy and needs the text to fill the new one.
    const std::string text = m_created ? GetText() : std::string();
    // The new font object is kept even when its record equals the old one; only the new layout is
    // skipped.
    m_font = std::move(font);
    if (unchanged) return;
    if (m_font && m_font->IsOk()) wxControl::SetFont(m_font->GetWxFont());
    if (!m_created) return;
    ChooseStrategy(text);
}

tessra::Font CStrategyEdit::FontOfHeight(int height) const
{
    tessra::LogFont record = m_font ? m_font->GetLogFont() : tessra::LogFont{};
    record.height = height;
    return tessra::Font(record, tessra::FontHeightUnit::Logical);
}

void CStrategyEdit::SetFontHeight(int height)
{
    SetFont(std::make_shared<tessra::Font>(FontOfHeight(height)));
}

int CStrategyEdit::LineCountAtFontHeight(int height)
{
    const std::string text = GetText();
    // An empty field counts as one line, and the result below is never less than one.
    if (text.empty()) return 1;
    const tessra::Font font = FontOfHeight(height);
    wxClientDC dc(this);
    if (font.IsOk()) dc.SetFont(font.GetWxFont());
    // The room without a scroll bar: a bar comes only for a text that overflows, and then the
    // text needs the smaller font anyway.
    int width = GetSize().x;
    // Both kinds of field lose some width to their margins: the custom-drawn one its inset on the
    // left and right, the native one a fixed amount. The text is wrapped in what is left, with at
    // least one pixel.
    if (auto* codePage = dynamic_cast<CCodePageEditStrategy*>(m_strategy.get())) width -= 2 * codePage->Inset();
    else if (m_native) width -= kNativeTextInset;
    wxRect rect(0, 0, std::max(width, 1), 0);
    const int textHeight = CalcTextRect(dc, rect, text);
    const int lineHeight = std::max(dc.GetCharHeight(), 1);
    // Rounded up, so a line begun counts as a whole one: a text height of 50 with lines of 16
    // gives (50 + 15) / 16 = 4.
    return std::max((textHeight + lineHeight - 1) / lineHeight, 1);
}

void CStrategyEdit::ChooseStrategy(const std::string& text)
{
    // Empty until the end of this method, so that a SetFont arriving in between is not taken for
    // an unchanged font.
    m_chosenFor.reset();
    // Destroyed before its successor is made; a plain assignment would create the new strategy
    // while the old one is still attached to the field.
    m_strategy.reset();
    m_strategy = GetLanguageSupport()->CreateEditStrategy(this, m_mode);
    m_firstLine = 0;
    // Comes before SetText, which writes to whichever of strategy and native edit is there at that
    // moment.
    UpdateNativeEdit();
    // The new strategy takes the text before its first layout, so that the field's lines (and its
    // scroll bar) go from the old font's to the new font's at once.
    SetText(text);
    if (m_font) m_chosenFor = m_font->GetLogFont();
    Refresh();
}

void CStrategyEdit::UpdateNativeEdit()
{
    if (IsStrategyActive()) {
        if (m_native) {
            // The pointer is cleared at once because the other methods take a non-null m_native to
            // mean a usable child.
            m_native->Destroy();
            m_native = nullptr;
        }
        return;
    }
    // An existing child stays and takes just the new font; its style was fixed when it was made.
    if (m_native) {
        if (m_font && m_font->IsOk()) m_native->SetFont(m_font->GetWxFont());
        return;
    }
    long style = m_hasBorder ? wxBORDER_DEFAULT : wxBORDER_NONE;
    if (m_style & kEsMultiline) style |= wxTE_MULTILINE;
    if (m_style & kEsReadOnly) style |= wxTE_READONLY;
    if (m_style & kEsCenter) style |= wxTE_CENTRE;
    // The child belongs to this window in wxWidgets and is deleted with it, so m_native is a plain
    // pointer that the destructor leaves alone.
    m_native = new wxTextCtrl(this, wxID_ANY, FromCodePage(SystemCodePage(), m_plainText), wxPoint(0, 0),
                              GetClientSize(), style);
    tessra::AdmitIncomingText(*m_native, SystemCodePage());
    if (m_font && m_font->IsOk()) m_native->SetFont(m_font->GetWxFont());
    // Key events do not travel from a child to its parent, so the field's handler is bound on the
    // child too; F5 to F8 work there through it.
    m_native->Bind(wxEVT_KEY_DOWN, &CStrategyEdit::OnKeyDown, this);
    m_native->Bind(wxEVT_CONTEXT_MENU, &CStrategyEdit::OnContextMenuEvent, this);
    m_native->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        m_savedKeyboardLayout = GetImeAccess()->GetKeyboardLayout();
    });
    tessra::FitScrollBarsToRoom(*m_native, m_native->GetSize());
}

// Text access: the active strategy, else the native edit.

void CStrategyEdit::GetText(std::string& out) const
{
    if (IsStrategyActive()) m_strategy->GetText(out);
    else if (m_native) out = ToCodePage(SystemCodePage(), m_native->GetValue());
    else out = m_plainText;
}

std::string CStrategyEdit::GetText() const
{
    std::string text;
    GetText(text);
    return text;
}

void CStrategyEdit::SetText(const std::string& text)
{
    if (IsStrategyActive()) {
        m_strategy->SetText(text);
        if (auto* codePage = dynamic_cast<CCodePageEditStrategy*>(m_strategy.get())) codePage->Synchronize(true);
    } else if (m_native) {
        // As in a custom-drawn field, the caret stays where the old text ended (within the new one)
        // and a multi-line field shows the new text from its first line.
        const long caret = m_native->GetLastPosition();
        tessra::SetProgramText(*m_native, FromCodePage(SystemCodePage(), text));
        if (m_native->IsMultiLine()) {
            // With an old text of 40 characters, the caret goes to 25 in a new text of 25 and to
            // 40 in one of 60.
            m_native->SetInsertionPoint(std::min(caret, m_native->GetLastPosition()));
            m_native->ShowPosition(0);
        }
    } else {
        m_plainText = text;
    }
}

void CStrategyEdit::ScrollCaretIntoView()
{
    if (auto* codePage = dynamic_cast<CCodePageEditStrategy*>(m_strategy.get()); codePage && codePage->IsActive()) {
        codePage->ScrollCaretIntoView();
    } else if (m_native) {
        m_native->ShowPosition(m_native->GetInsertionPoint());
    }
}

void CStrategyEdit::GetSelectedText(std::string& out) const
{
    if (IsStrategyActive()) m_strategy->GetSelectedText(out);
    else if (m_native) out = ToCodePage(SystemCodePage(), m_native->GetStringSelection());
    else out.clear();
}

bool CStrategyEdit::HasSelection() const
{
    if (IsStrategyActive()) return m_strategy->HasSelection();
    if (!m_native) return false;
    long from = 0;
    long to = 0;
    m_native->GetSelection(&from, &to);
    // Equal ends mean a bare caret with nothing selected.
    return from != to;
}

void CStrategyEdit::ReplaceSel(const std::string& text)
{
    if (IsStrategyActive()) m_strategy->ReplaceSel(text);
    else if (m_native) m_native->WriteText(FromCodePage(SystemCodePage(), text));
}

void CStrategyEdit::Cut()
{
    if (IsStrategyActive()) m_strategy->Cut();
    else if (m_native) m_native->Cut();
}

void CStrategyEdit::Copy()
{
    if (IsStrategyActive()) m_strategy->Copy();
    else if (m_native) m_native->Copy();
}

void CStrategyEdit::Paste()
{
    if (IsStrategyActive()) {
        // For the strategy a paste is a message, unlike Cut and Copy, which are direct calls. The
        // answer is not looked at, and the field is redrawn in either case.
        CEditMessage message;
        message.kind = CEditMessage::Paste;
        m_strategy->PreTranslateMessage(message);
        Refresh();
    } else if (m_native) {
        m_native->Paste();
    }
}

void CStrategyEdit::SelectAll()
{
    if (IsStrategyActive()) m_strategy->SelectAll();
    else if (m_native) m_native->SelectAll();
}

void CStrategyEdit::ClearText()
{
    // The read-only test belongs to this command; SetText does not look at the style, so the
    // program can still change a read-only field.
    if (m_style & kEsReadOnly) return;
    SetText(std::string());
}

void CStrategyEdit::SetTextMargins(int x, int y)
{
    if (m_strategy) m_strategy->SetTextOffset(x, y);
}

bool CStrategyEdit::SetReadOnly(bool readOnly)
{
    if (m_strategy) m_strategy->SetReadOnly(readOnly);
    // The state is also kept in m_style, from which ClearText, the context menu and a native edit
    // made later take it.
    if (readOnly) m_style |= kEsReadOnly;
    else m_style &= ~kEsReadOnly;
    if (m_native) m_native->SetEditable(!readOnly);
    Refresh();
    return true;
}

void CStrategyEdit::SetColors(COLORREF background, COLORREF frame, int margin)
{
    if (m_strategy) m_strategy->SetColors(background, frame, margin);
}

int CStrategyEdit::CalcTextRect(wxDC& dc, wxRect& rect, const std::string& text)
{
    if (m_strategy) return m_strategy->CalcTextRect(dc, rect, text);
    CTextDrawer drawer(SystemCodePage());
    // kDtCalcRect draws nothing: the width handed in is the room for wrapping, and the rectangle
    // comes back with the size of the text, whose height is the answer.
    drawer.DrawText(dc, rect, text, kDtCalcRect | kDtWordBreak | kDtNoPrefix);
    return rect.height;
}

wxSize CStrategyEdit::FitToText(const wxPoint& origin, const wxSize& size)
{
    const std::string text = GetText();
    // An empty text leaves the field's size as it is and answers a zero size.
    if (text.empty()) return wxSize(0, 0);
    const wxSize frame = GetSize() - GetClientSize();
    const wxSize half(frame.x / 2, frame.y / 2);
    wxRect rect(origin, size);
    // The frame is taken off for measuring and put back at the end. With a frame of 4 by 4, a size
    // of 200 by 50 leaves 196 by 46; a text measured at 100 by 32 grows to 120 by 37 and the field
    // to 124 by 41.
    rect.Deflate(half.x, half.y);
    wxClientDC dc(this);
    if (m_font && m_font->IsOk()) dc.SetFont(m_font->GetWxFont());
    const std::unique_ptr<CTextDrawer> drawer = GetLanguageSupport()->CreateTextDrawer(m_font.get(), 0);
    drawer->DrawText(dc, rect, text, kDtCalcRect | kDtWordBreak);
    rect.width += 20;
    rect.height += 5;
    rect.Inflate(half.x, half.y);
    SetSize(rect);
    Refresh();
    return rect.GetSize();
}

bool CStrategyEdit::IsShiftJisFont() const
{
    return FontCodePage(m_font.get()) == tessra::kCodePageShiftJis;
}

bool CStrategyEdit::CanTypeKana() const
{
    return m_strategy && m_strategy->CanTypeKana();
}

// The Japanese tools.

void CStrategyEdit::SearchInDictionary()
{
    std::string text;
    GetSelectedText(text);
    GetLanguageSupport()->GetCharsetSupport()->ShowInListCreator(text, 0);
}

void CStrategyEdit::AnalyzeSelection()
{
    std::string text;
    GetSelectedText(text);
    GetLanguageSupport()->GetCharsetSupport()->ShowInListCreator(text, 1);
}

void CStrategyEdit::SelectKanji()
{
    std::string text;
    GetSelectedText(text);
    GetLanguageSupport()->GetCharsetSupport()->ShowKanjiSelection(text);
}

void CStrategyEdit::ShowKanjiInfo()
{
    std::string text;
    GetSelectedText(text);
    GetLanguageSupport()->GetCharsetSupport()->ShowKanjiInfo(text);
}

void CStrategyEdit::AddToTextpad()
{
    std::string text;
    GetSelectedText(text);
    GetLanguageSupport()->SendToTextpad(text, true);
}

void CStrategyEdit::ToggleInputMode()
{
    const auto charsetSupport = GetLanguageSupport()->GetCharsetSupport();
    // The mode is held by the charset support and not by this field, so a toggle here is seen
    // wherever the same support is asked.
    charsetSupport->SetRomajiMode(!charsetSupport->IsRomajiMode());
    Refresh();
}

void CStrategyEdit::ConvertToKanji()
{
    if (m_strategy) m_strategy->ConvertToKanji();
}

void CStrategyEdit::InsertImeResult()
{
    const auto ime = GetImeAccess();
    if (!m_strategy) {
        // With no strategy to take it, the result is dropped, so that it does not wait for a later
        // call.
        ime->ClearResultString();
        return;
    }
    const std::string result = ime->GetResultString();
    if (!result.empty()) {
        m_strategy->ReplaceSel(result);
        Refresh();
        // Refresh only marks the field for painting; Update paints it now, before the composition
        // is placed at the caret. That placing happens for an empty result as well.
        Update();
    }
    ime->PlaceCompositionAtCaret(this);
}

// The context menu.

void CStrategyEdit::BuildContextMenu(CContextMenu<CStrategyEdit>& menu)
{
    const bool shiftJis = IsShiftJisFont();
    const bool hasSelection = HasSelection();
    // A read-only field gets no kana, cut, paste, clear or select-all items. Conditions on the
    // text, the selection or the font are passed as an item's third argument instead.
    const bool editable = !(m_style & kEsReadOnly);
    const std::string text = GetText();
    std::string selected;
    GetSelectedText(selected);
    const auto language = GetLanguageSupport();
    const auto charsetSupport = language->GetCharsetSupport();
    // Points into m_font, so it holds as long as that font is kept; null when the field has no
    // font.
    const tessra::LogFont* font = m_font ? &m_font->GetLogFont() : nullptr;

    if (CanTypeKana() && editable) {
        if (CRomajiTable::GetInstance().IsRomajiMode()) {
            menu.AddItem("Rooma-ji input mode\tF2", &CStrategyEdit::ToggleInputMode, shiftJis, kIdRomajiInputMode);
        } else {
            menu.AddItem("Kana input mode\tF2", &CStrategyEdit::ToggleInputMode, shiftJis, kIdKanaInputMode);
        }
        menu.AddItem("Convert to Kanji\tF5", &CStrategyEdit::ConvertToKanji, hasSelection && shiftJis, kIdConvertToKanji);
        menu.AddSeparator("");
    }
    const bool canSearch = charsetSupport->CanSearchDictionary(selected, font);
    menu.AddItem("Search in dictionary\tF6", &CStrategyEdit::SearchInDictionary, canSearch, kIdSearchInDictionary);
    menu.AddItem("Analyze", &CStrategyEdit::AnalyzeSelection, canSearch, kIdAnalyze);
    menu.AddItem("Select kanji\tF7", &CStrategyEdit::SelectKanji, charsetSupport->CanSelectKanji(selected, font),
                 kIdSelectKanji);
    menu.AddItem("Show kanji info\tF8", &CStrategyEdit::ShowKanjiInfo, charsetSupport->CanShowKanjiInfo(selected, font),
                 kIdShowKanjiInfo);
    const wxWindow* parent = GetParent();
    // The parent's label decides, compared with regard to case: a new title for that window
    // without this word would bring the item into its menu.
    if (!parent || !parent->GetLabel().Contains(wxS("TextPad"))) {
        menu.AddItem("Add to Textpad", &CStrategyEdit::AddToTextpad,
                     hasSelection && language->FontCharsetMatches(m_font.get(), false), kIdAddToTextpad);
    }
    menu.AddSeparator("");
    if (editable) menu.AddItem("Cut\tCtrl+X", &CStrategyEdit::Cut, hasSelection, kIdCut);
    menu.AddItem("Copy\tCtrl+C", &CStrategyEdit::Copy, hasSelection, kIdCopy);
    if (editable) {
        menu.AddItem("Paste\tCtrl+V", &CStrategyEdit::Paste, language->IsClipboardTextAvailable(), kIdPaste);
        menu.AddSeparator("");
        menu.AddItem("Clear", &CStrategyEdit::ClearText, !text.empty(), tessra::cmd::kClearText);
        menu.AddItem("Select all\tCtrl+A", &CStrategyEdit::SelectAll, !text.empty(), tessra::cmd::kSelectAll);
    }
    menu.m_toolbarId = kContextMenuToolbar;
}

void CStrategyEdit::ShowContextMenu(const wxPoint& screenPoint)
{
    CContextMenu<CStrategyEdit> menu(this);
    BuildContextMenu(menu);
    menu.TrackAndDispatch(screenPoint.x, screenPoint.y);
}

void CStrategyEdit::OnContextMenuEvent(wxContextMenuEvent& event)
{
    wxPoint point = event.GetPosition();
    // A menu asked for from the keyboard comes without a position and opens at the caret, which is
    // kept in client coordinates.
    if (point == wxDefaultPosition) point = ClientToScreen(m_caretPos);
    ShowContextMenu(point);
}

// Keys and characters.

bool CStrategyEdit::PreTranslateKeyDown(const wxKeyEvent& event)
{
    CEditMessage message;
    message.kind = CEditMessage::KeyDown;
    message.key = ToVirtualKey(event.GetKeyCode());
    message.ctrl = event.ControlDown();
    message.shift = event.ShiftDown();
    // The strategy has the first say on every key, F5 to F8 included; what it declines, or any key
    // while the native edit is in use, goes on to the commands below.
    if (IsStrategyActive() && m_strategy->PreTranslateMessage(message)) {
        Refresh();
        return true;
    }
    switch (message.key) {
    case kVkF5: ConvertToKanji(); return true;
    case kVkF6: SearchInDictionary(); return true;
    case kVkF7: SelectKanji(); return true;
    case kVkF8: ShowKanjiInfo(); return true;
    default: return false;
    }
}

void CStrategyEdit::OnKeyDown(wxKeyEvent& event)
{
    // While the input method composes, its keys (Backspace, arrows, Return ...) are its own.
    if (GetImeAccess()->IsCompositionActive(this)) {
        event.Skip();
        return;
    }
    // A key that was taken is not skipped, which also keeps wxWidgets from sending a character
    // event for it.
    if (!PreTranslateKeyDown(event)) event.Skip();
}

void CStrategyEdit::OnCharHook(wxKeyEvent& event)
{
    // The field hears Return and Tab before the windows around it, which may read its text on them
    // (a search on Return, a dialog's default button, the next field): its typing ends first.
    const int key = event.GetKeyCode();
    if (IsStrategyActive() && !GetImeAccess()->IsCompositionActive(this) &&
        (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_TAB)) {
        m_strategy->EndTyping();
        Refresh();
    }
    // Skipped in every case: ending the typing must not use up the key, which the windows around
    // still wait for.
    event.Skip();
}

void CStrategyEdit::OnChar(wxKeyEvent& event)
{
    HandleChar(event);
}

void CStrategyEdit::HandleChar(wxKeyEvent& event)
{
    const int ch = static_cast<int>(event.GetUnicodeKey());
    // A key without a character gives WXK_NONE.
    if (ch == WXK_NONE || !IsStrategyActive()) {
        event.Skip();
        return;
    }
    // Tab, Escape and a Return that the field does not take belong to the dialog around.
    if (ch == WXK_TAB || ch == WXK_ESCAPE || (ch == WXK_RETURN && !(m_style & kEsWantReturn))) {
        event.Skip();
        return;
    }
    // A character that the input method claims ends here and does not reach the strategy.
    if (GetImeAccess()->FilterResultChar(ch, this)) return;
    m_strategy->OnChar(ch);
    Refresh();
}

// Painting, mouse, focus, size, scrolling.

void CStrategyEdit::OnPaint(wxPaintEvent&)
{
    // wxWidgets wants a wxPaintDC made in every paint handler, even when little is drawn, or the
    // area stays marked for painting.
    wxPaintDC dc(this);
    if (!IsStrategyActive()) {
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        dc.Clear();
        return;
    }
    m_strategy->OnPaint(dc);
    // The caret is a line drawn by the field over the strategy's painting, so moving, showing or
    // hiding it takes effect only with the next paint.
    if (m_caretShown && FindFocus() == this) {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1));
        dc.DrawLine(m_caretPos.x, m_caretPos.y, m_caretPos.x, m_caretPos.y + m_caretHeight);
    }
}

unsigned CStrategyEdit::MouseFlags(const wxMouseEvent& event) const
{
    unsigned flags = 0;
    if (event.LeftIsDown()) flags |= kMkLButton;
    if (event.ShiftDown()) flags |= kMkShift;
    if (event.ControlDown()) flags |= kMkControl;
    return flags;
}

void CStrategyEdit::OnLeftDown(wxMouseEvent& event)
{
    // With a native edit present the focus is left to that child.
    if (FindFocus() != this && !m_native) SetFocus();
    // The left button flag is added by hand, so that a press carries it whatever the event's
    // button state says.
    if (IsStrategyActive()) m_strategy->OnLButtonDown(MouseFlags(event) | kMkLButton, event.GetPosition());
    Refresh();
    event.Skip();
}

void CStrategyEdit::OnLeftUp(wxMouseEvent& event)
{
    if (IsStrategyActive()) m_strategy->OnLButtonUp(MouseFlags(event), event.GetPosition());
    event.Skip();
}

void CStrategyEdit::OnMotion(wxMouseEvent& event)
{
    if (IsStrategyActive()) {
        m_strategy->OnMouseMove(MouseFlags(event), event.GetPosition());
        // Only a drag redraws the field; a mere move of the mouse does not.
        if (event.LeftIsDown()) Refresh();
    }
    event.Skip();
}

void CStrategyEdit::OnLeftDClick(wxMouseEvent&)
{
    // A double click selects nothing.
}

void CStrategyEdit::OnWheel(wxMouseEvent& event)
{
    if (!IsStrategyActive() || event.GetWheelDelta() == 0) return;
    // One notch of 120 with a delta of 120 gives -3, three lines up. Multiplying first keeps part
    // notches: a rotation of 40 still gives -1, where dividing first would give 0. The test above
    // keeps a zero delta out of the division.
    ScrollEditLines(-3 * event.GetWheelRotation() / event.GetWheelDelta());
    // The message carries only its kind, so it is sent after the first line has moved.
    CEditMessage message;
    message.kind = CEditMessage::VScroll;
    m_strategy->PreTranslateMessage(message);
    Refresh();
}

void CStrategyEdit::OnSetFocus(wxFocusEvent& event)
{
    // The child takes the focus over, and the rest of this method is for a field that edits by
    // itself.
    if (m_native) {
        m_native->SetFocus();
        return;
    }
    // A layout of 0 means that none has been saved yet. A saved one, noted when the focus was
    // lost, is restored before the strategy hears of the focus.
    if (m_savedKeyboardLayout != 0) GetImeAccess()->ActivateKeyboardLayout(m_savedKeyboardLayout);
    if (m_strategy) m_strategy->OnSetFocus(event.GetWindow());
    Refresh();
    event.Skip();
}

void CStrategyEdit::OnKillFocusEvent(wxFocusEvent& event)
{
    HandleKillFocus(event);
}

void CStrategyEdit::HandleKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_strategy) m_strategy->OnKillFocus(event.GetWindow());
    m_savedKeyboardLayout = GetImeAccess()->GetKeyboardLayout();
    Refresh();
}

void CStrategyEdit::OnSize(wxSizeEvent& event)
{
    const wxSize client = GetClientSize();
    if (m_strategy) m_strategy->OnSize(0, client.x, client.y);
    if (m_native) {
        // The scroll bars are suited to the new room before the child takes its size.
        tessra::FitScrollBarsToRoom(*m_native, client);
        m_native->SetSize(tessra::AtLeastItsFrame(*m_native, client));
    }
    Refresh();
    event.Skip();
}

void CStrategyEdit::DoMoveWindow(int x, int y, int width, int height)
{
    // GTK lays the field out as soon as it takes its new size (while the window around it is laid
    // out): its scroll bar must suit the new size before.
    UpdateScrollBar();
    wxControl::DoMoveWindow(x, y, width, height);
}

void CStrategyEdit::OnScroll(wxScrollWinEvent& event)
{
    if (event.GetOrientation() != wxVERTICAL) return;
    const wxEventType type = event.GetEventType();
    int first = m_firstLine;
    if (type == wxEVT_SCROLLWIN_LINEUP) --first;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN) ++first;
    else if (type == wxEVT_SCROLLWIN_PAGEUP) first -= m_linesPerPage;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN) first += m_linesPerPage;
    else if (type == wxEVT_SCROLLWIN_TOP) first = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM) first = m_scrollLines;
    else first = event.GetPosition();
    ScrollEditLines(first - m_firstLine);
    if (IsStrategyActive()) {
        CEditMessage message;
        message.kind = CEditMessage::VScroll;
        m_strategy->PreTranslateMessage(message);
    }
    Refresh();
}

// A window that captures the mouse must handle this event, or wxWidgets raises an assertion; there
// is no capture state here to reset.
void CStrategyEdit::OnCaptureLost(wxMouseCaptureLostEvent&)
{
}

// The field's line bookkeeping and caret.

void CStrategyEdit::SetScrollLineCount(int lines, int linesPerPage)
{
    m_scrollLines = std::max(1, lines);
    m_linesPerPage = std::max(1, linesPerPage);
    // Clamped after both counts are stored, since it depends on them: a text that has become
    // shorter pulls the first line back.
    m_firstLine = ClampFirstLine(m_firstLine, m_scrollLines, m_linesPerPage);
    UpdateScrollBar();
}

void CStrategyEdit::UpdateScrollBar()
{
    if (!HasFlag(wxVSCROLL)) return;
    // A field too low for a scroll bar goes without one and still scrolls by keys and wheel.
    const std::array<int, 3> bar = tessra::HasRoomForVerticalScrollBar(*this)
                                       ? std::array<int, 3>{m_firstLine, m_linesPerPage, m_scrollLines}
                                       : std::array<int, 3>{0, 1, 1};
    // Setting a scroll bar can change the client size and so bring a new layout; equal values stop
    // here and cannot start that round again.
    if (m_scrollBar == bar) return;
    m_scrollBar = bar;
    SetScrollbar(wxVERTICAL, bar[0], bar[1], bar[2]);
}

void CStrategyEdit::ScrollEditLines(int delta)
{
    const int first = ClampFirstLine(m_firstLine + delta, m_scrollLines, m_linesPerPage);
    // At either end of the text the clamped line equals the present one, and nothing is redrawn.
    if (first == m_firstLine) return;
    m_firstLine = first;
    UpdateScrollBar();
    Refresh();
}

void CStrategyEdit::SetCaretPos(const wxPoint& point, int height)
{
    m_caretPos = point;
    m_caretHeight = height;
}

void CStrategyEdit::ShowCaret(bool show)
{
    m_caretShown = show;
}

void CStrategyEdit::CaptureEditMouse()
{
    // wxWidgets stacks captures and wants one release for each, so a second capture by this field
    // is avoided here, as is a release without a capture below.
    if (!HasCapture()) CaptureMouse();
}

void CStrategyEdit::ReleaseEditMouse()
{
    if (HasCapture()) ReleaseMouse();
}
