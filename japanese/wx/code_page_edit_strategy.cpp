/*
 * Connects an edit field to a text model that holds its text, caret and selection. Handlers for
 * keys, characters and the mouse change the model, mostly ask for the caret to be followed, and
 * then call Synchronize. That lays the text out for the window's width, gives the line count to
 * the field and scrolls it. OnPaint draws from the model into a back buffer and copies it to the
 * screen. The field owns the first visible line, so it is asked for afresh wherever points or
 * lines are worked out.
 */
#include "japanese/wx/code_page_edit_strategy.h"

#include "base/code_page.h"
#include "base/windows_text.h"
#include "controls/wx/incoming_text_field.h"
#include "japanese/edit_keys.h"
#include "japanese/edit_view.h"
#include "japanese/wx/dc_text_canvas.h"
#include "japanese/wx/edit_host.h"
#include "japanese/wx/ime_access.h"
#include "japanese/wx/language_support.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>

using namespace edit;

namespace {

wxColour ToColour(COLORREF colour)
{
    return wxColour(static_cast<unsigned char>(tessra::RedOf(colour)), static_cast<unsigned char>(tessra::GreenOf(colour)),
                    static_cast<unsigned char>(tessra::BlueOf(colour)));
}

wxString Utf8Text(const std::string& utf8)
{
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

}  // namespace

CCodePageEditStrategy::CCodePageEditStrategy(CEditHost* edit, int codePage)
    : CEditStrategy(edit, codePage), m_model(codePage, edit && edit->IsEditCreated() ? edit->GetEditStyle() : kWsChild)
{
    m_active = 1;
}

// Null until the field's window exists; a result that is not null also means that m_edit is set,
// which callers rely on.
wxWindow* CCodePageEditStrategy::Window() const
{
    return m_edit && m_edit->IsEditCreated() ? m_edit->GetEditWindow() : nullptr;
}

bool CCodePageEditStrategy::HasFocus() const
{
    wxWindow* window = Window();
    return window && wxWindow::FindFocus() == window;
}

unsigned CCodePageEditStrategy::Style() const
{
    return m_edit ? m_edit->GetEditStyle() : kWsChild;
}

void CCodePageEditStrategy::Invalidate()
{
    if (wxWindow* window = Window()) window->Refresh();
}

void CCodePageEditStrategy::EnsureMeasure()
{
    // The measure is made once, on first need, and then kept for the life of the strategy.
    if (m_measure || !m_edit) return;
    const tessra::Font* font = m_edit->GetEditFont();
    wxFont wxfont = font && font->IsOk() ? font->GetWxFont() : wxFont();
    if (!wxfont.IsOk() && Window()) wxfont = Window()->GetFont();
    m_measure = std::make_shared<CFontTextMeasure>(wxfont);
    m_model.Measure(m_measure);
}

int CCodePageEditStrategy::Inset() const
{
    // A frame is drawn inside the client area: the text keeps clear of it.
    return m_margin + (m_edit && m_edit->HasBorder() ? 2 : 0);
}

wxPoint CCodePageEditStrategy::TextOrigin() const
{
    return {Inset(), Inset() + 1};
}

// With a margin of 3 and a frame the inset is 5, so a client area of 100 by 30 gives 5, 6, 95, 24.
// The width of 90 equals the client width less two insets, which is what Synchronize lays lines
// out for.
tessra::Rect CCodePageEditStrategy::TextArea() const
{
    const wxWindow* window = Window();
    const wxSize client = window ? window->GetClientSize() : wxSize();
    return {Inset(), Inset() + 1, client.x - Inset(), client.y - Inset() - 1};
}

int CCodePageEditStrategy::LinesPerPage() const
{
    return std::max(1, m_model.WholeLinesIn(TextArea().Height()));
}

// Adds the text origin that the mouse handlers take off: the model counts points from the origin,
// the window from its client corner.
wxPoint CCodePageEditStrategy::CaretClientPoint() const
{
    const CTextPoint point = m_model.CaretPoint(m_edit ? m_edit->GetFirstVisibleLine() : 0);
    return wxPoint(point.x, point.y) + TextOrigin();
}

void CCodePageEditStrategy::GetText(std::string& out)
{
    out = m_model.Text();
}

void CCodePageEditStrategy::SetText(const std::string& text)
{
    m_model.CaretToEnd();
    m_model.SetText(text);
    EnsureMeasure();
    m_model.Measure();
    if (wxWindow* window = Window()) m_model.Layout(window->GetClientSize().x - 2 * Inset());
    else m_model.Layout(m_model.MaxLineWidth());
    m_textReplaced = true;
    // A text put in shows from its first line, wherever the caret stands in it.
    m_followCaret = false;
    if (Window()) m_edit->ScrollEditLines(-m_edit->GetFirstVisibleLine());
    Invalidate();
}

void CCodePageEditStrategy::ReplaceSel(const std::string& text)
{
    EndTyping();
    m_model.InsertText(text);
    FollowCaret();
    Synchronize(true);
}

void CCodePageEditStrategy::Copy()
{
    const std::string selected = m_model.GetSelectedText();
    // The lock closes the clipboard again when the method returns.
    wxClipboardLocker lock;
    if (!lock) return;
    const std::string utf8 = tessra::CodePageToUtf8(GetCodePage(), tessra::FromWindowsLineEnds(selected));
    // The clipboard takes ownership of the data object, so it is not deleted here. Flush keeps the
    // text available after the program ends.
    wxTheClipboard->SetData(new wxTextDataObject(Utf8Text(utf8)));
    wxTheClipboard->Flush();
}

void CCodePageEditStrategy::Cut()
{
    Copy();
    m_model.DeleteSelection();
    FollowCaret();
    Synchronize(true);
}

void CCodePageEditStrategy::Paste()
{
    const tessra::IncomingText incoming = GetLanguageSupport()->ReadClipboardText(GetCodePage());
    TakeIn(incoming);
}

void CCodePageEditStrategy::TakeIn(const tessra::IncomingText& incoming)
{
    // The learner is told even when nothing usable is left; an empty text then leaves the
    // selection unreplaced.
    if (incoming.leftOut) tessra::TellCharactersLeftOut();
    if (!incoming.text.empty()) ReplaceSel(incoming.text);
}

bool CCodePageEditStrategy::HasSelection()
{
    return m_model.HasSelection();
}

void CCodePageEditStrategy::SelectAll()
{
    EndTyping();
    m_model.SelectAll();
    Invalidate();
}

void CCodePageEditStrategy::GetSelectedText(std::string& out)
{
    out = m_model.GetSelectedText();
}

// Uses a model of its own, so the field's text and layout stay untouched. The incoming width is
// that of the text alone, while the one given back includes both insets: a widest line of 80 with
// an inset of 5 gives 90. The height holds the lines only.
int CCodePageEditStrategy::CalcTextRect(wxDC& dc, wxRect& rect, const std::string& text)
{
    CEditTextModel model(GetCodePage(), Style());
    model.SetText(text);
    model.Measure(std::make_shared<CDcTextMeasure>(dc));
    model.Layout(rect.width);
    rect.width = model.MaxLineWidth() + 2 * Inset();
    rect.height = model.LineCount() * model.LineHeight();
    return rect.height;
}

void CCodePageEditStrategy::OnSetFocus(wxWindow*)
{
    m_model.SetShowSelection(true);
    Invalidate();
    if (wxWindow* window = Window()) GetImeAccess()->SetOpenStatus(true, window);
}

void CCodePageEditStrategy::OnKillFocus(wxWindow*)
{
    m_model.SetShowSelection(false);
    if (wxWindow* window = Window()) {
        window->Refresh();
        // Repaints at once instead of waiting for the next paint event, so the selection goes away
        // immediately.
        window->Update();
        GetImeAccess()->SetOpenStatus(false, window);
    }
}

void CCodePageEditStrategy::OnSize(int, int, int)
{
    if (wxWindow* window = Window(); window && window->IsShown()) Synchronize(true);
}

void CCodePageEditStrategy::OnLButtonDown(unsigned, const wxPoint& point)
{
    if (!m_edit) return;
    EndTyping();
    const wxPoint at = point - TextOrigin();
    m_model.ClickAt({at.x, at.y}, m_edit->GetFirstVisibleLine());
    FollowCaret();
    Synchronize(true);
}

// The capture keeps a drag going when the pointer leaves the field, until OnLButtonUp releases it.
// It is asked for at every move of the drag, so the field has to accept repeated calls.
void CCodePageEditStrategy::OnMouseMove(unsigned flags, const wxPoint& point)
{
    if (!(flags & kMkLButton) || !m_edit) return;
    m_edit->CaptureEditMouse();
    const wxPoint at = point - TextOrigin();
    m_model.DragTo({at.x, at.y}, m_edit->GetFirstVisibleLine());
    FollowCaret();
    Synchronize(true);
}

void CCodePageEditStrategy::OnLButtonUp(unsigned, const wxPoint&)
{
    if (m_edit) m_edit->ReleaseEditMouse();
}

// The caret is brought into view after any character, including one that was refused or that
// inserts nothing.
void CCodePageEditStrategy::OnChar(int ch)
{
    if ((Style() & kEsWantReturn) && ch == '\r') {
        m_model.InsertText("\r\n");
    } else if (IsPrintableChar(static_cast<char32_t>(ch))) {
        // A printable character that the code page lacks is refused: the text, the caret and the
        // selection stay as they are.
        const std::string bytes = UnicodeCharToCodePage(GetCodePage(), static_cast<char32_t>(ch));
        if (bytes.empty()) tessra::RefuseTypedCharacters();
        else m_model.InsertText(bytes);
    }
    FollowCaret();
    Synchronize(true);
}

// Only stores the values: the colours show at the next paint, and the margin changes the line
// width at the next Synchronize.
void CCodePageEditStrategy::SetColors(COLORREF background, COLORREF frame, int margin)
{
    m_backgroundColor = background;
    m_frameColor = frame;
    m_margin = margin;
    m_customColors = true;
}

void CCodePageEditStrategy::SetTextOffset(int x, int y)
{
    m_model.SetTextOffset(x, y);
}

void CCodePageEditStrategy::SetReadOnly(bool readOnly)
{
    m_model.SetReadOnly(readOnly);
}

bool CCodePageEditStrategy::IsReadOnly()
{
    return m_model.IsReadOnly();
}

// Brings the layout, the field's scroll range and the view in line with the model. The order
// matters: the layout needs the measure, the line count comes from the layout, and scrolling to
// the caret needs the new line count in the field.
void CCodePageEditStrategy::Synchronize(bool invalidate)
{
    m_initialised = true;
    wxWindow* window = Window();
    if (!window) return;
    if (m_parentRedrawRequested) {
        // Cleared before the repaint, because Update can run paint handlers at once and one that
        // comes back here must not start it again.
        m_parentRedrawRequested = false;
        if (wxWindow* parent = window->GetParent()) {
            wxRect around = window->GetRect();
            // The scroll bar's strip at the right is left out, then 5 pixels are added on each
            // side: a field 100 wide with a bar of 17 gives 93.
            around.width -= wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, window);
            around.Inflate(5);
            parent->RefreshRect(around);
            parent->Update();
        }
    }
    // Hands the mark on: m_tookReplacedText is true only from the first Synchronize after a
    // SetText until the next one.
    m_tookReplacedText = m_textReplaced;
    m_textReplaced = false;

    EnsureMeasure();
    m_model.Measure();
    m_model.Layout(window->GetClientSize().x - 2 * Inset());
    m_lineCount = m_model.LineCount();
    m_edit->SetScrollLineCount(m_lineCount, LinesPerPage());
    if (m_followCaret) {
        m_followCaret = false;
        const int first = m_edit->GetFirstVisibleLine();
        m_edit->ScrollEditLines(FirstLineShowing(m_model.CaretLine(), first, m_lineCount, LinesPerPage()) - first);
    }
    // OnPaint passes false, since it is about to draw anyway and a further repaint request would
    // be wasted.
    if (invalidate) Invalidate();
}

void CCodePageEditStrategy::ScrollCaretIntoView()
{
    FollowCaret();
    Synchronize(true);
}

// True means that the message is used up, false that it goes on to further handling. A scroll is
// laid out afresh without following the caret, so the view stays where the scroll bar put it, and
// is then passed on.
bool CCodePageEditStrategy::PreTranslateMessage(const CEditMessage& message)
{
    // No native edit lies beneath an active strategy: the strategy handles the keys whatever the
    // font, also one of the system's own language.
    if (!m_edit) return false;
    switch (message.kind) {
    case CEditMessage::KeyDown: return HandleKey(message);
    case CEditMessage::VScroll: Synchronize(true); return false;
    case CEditMessage::Activate: Synchronize(true); return true;
    case CEditMessage::SetText:
        SetText(message.text);
        Synchronize(true);
        return true;
    case CEditMessage::Cut: Cut(); return true;
    case CEditMessage::Copy: Copy(); return true;
    case CEditMessage::Paste: Paste(); return true;
    }
    return false;
}

bool CCodePageEditStrategy::HandleKey(const CEditMessage& message)
{
    const EditCommand command = MapEditKey(message.key, message.ctrl, message.shift);
    if (EndsTyping(command)) EndTyping();
    // Prepares the selection before the caret moves. Without Shift it is dropped; with Shift a new
    // one starts at the old caret position, unless there is one to extend already. Starting it
    // after the move would lose the end where it began.
    if (IsCaretKey(command)) {
        if (!message.shift) m_model.ClearSelection();
        else if (!m_model.HasSelection()) m_model.StartSelection();
    }
    switch (command) {
    case EditCommand::MoveUp: m_model.MoveUp(); break;
    case EditCommand::MoveDown: m_model.MoveDown(); break;
    case EditCommand::MoveHome: m_model.MoveHome(); break;
    case EditCommand::MoveEnd: m_model.MoveEnd(); break;
    case EditCommand::MoveLeft: m_model.MoveLeft(); break;
    case EditCommand::MoveRight: m_model.MoveRight(); break;
    case EditCommand::MoveTextStart: m_model.MoveTextStart(); break;
    case EditCommand::MoveTextEnd: m_model.MoveTextEnd(); break;
    case EditCommand::Backspace:
        if (m_model.HasSelection()) {
            m_model.DeleteSelection();
        } else if (m_model.CanMoveLeft()) {
            // In a read-only field the key is used up but deletes nothing. With no selection and
            // no character to the left, it is passed on instead.
            if (!m_model.IsReadOnly()) m_model.DeleteBackward();
        } else {
            return false;
        }
        FollowCaret();
        Synchronize(true);
        return true;
    case EditCommand::Delete:
        if (m_model.HasSelection()) m_model.DeleteSelection();
        else m_model.DeleteForward(1);
        FollowCaret();
        Synchronize(true);
        return true;
    case EditCommand::LineBreak:
        m_model.InsertLineBreak();
        FollowCaret();
        Synchronize(true);
        return true;
    case EditCommand::Redraw: Invalidate(); return false;
    case EditCommand::SelectAll:
        // The selection takes the whole text; the view stays where it is.
        m_model.SelectAll();
        Synchronize(true);
        return true;
    case EditCommand::Copy: Copy(); return true;
    case EditCommand::Cut: Cut(); return true;
    case EditCommand::Paste: Paste(); return true;
    default: return false;
    }
    // Only the eight caret moves get here, as the other commands return inside the switch. With
    // Shift held, the selection now stretches to the new caret position.
    if (message.shift) m_model.ExtendSelection();
    FollowCaret();
    Synchronize(true);
    return true;
}

void CCodePageEditStrategy::OnPaint(wxDC& dc)
{
    wxWindow* window = Window();
    if (!window) return;
    if (m_textReplaced || !m_initialised) Synchronize(false);
    // Read after Synchronize, which may have scrolled the field.
    const int first = m_edit->GetFirstVisibleLine();
    const wxSize client = window->GetClientSize();
    // A bitmap cannot be made with an empty size.
    if (client.x <= 0 || client.y <= 0) return;

    if (!m_backBuffer.IsOk() || m_backBuffer.GetSize() != client) m_backBuffer.Create(client);
    {
        // The inner block ends the memory DC before the bitmap is drawn below, as a bitmap should
        // not be drawn while it is selected into another DC. The overlay and the composition come
        // after the content so that they lie on top of it.
        wxMemoryDC memory(m_backBuffer);
        DrawContent(memory);
        DrawOverlay(memory);
        DrawComposition(memory);
    }

    if (HasFocus()) {
        // The caret stands inside the text area, as the lines do.
        const tessra::Rect area = TextArea();
        wxPoint caret = CaretClientPoint();
        caret.x = std::min(caret.x, area.right - 1);
        // Cuts the caret off at the lower edge of the text area: at y 20 with a line height of 16
        // and an edge at 24, it is 4 high. At zero or less it is hidden.
        const int height = std::min(m_model.LineHeight(), area.bottom - caret.y);
        m_edit->SetCaretPos(caret, height);
        m_caretShown = m_model.IsCaretVisible(first, area.Height()) && height > 0;
        m_edit->ShowCaret(m_caretShown && !(Style() & kEsReadOnly));
        GetImeAccess()->SetCompositionWindow(caret + wxPoint(0, 1), window);
    } else {
        m_edit->ShowCaret(false);
    }
    // A scroll, or a line count that differs from the field's, asks for one more full paint. The
    // remembered line starts at -1, so the first paint does so too.
    if (first != m_lastFirstVisibleLine || m_edit->GetScrollLineCount() != m_lineCount) {
        m_lastFirstVisibleLine = first;
        Invalidate();
    }
    dc.DrawBitmap(m_backBuffer, 0, 0);
}

// Needs an existing window, which OnPaint has checked. Colours set by SetColors come before the
// system's read-only and normal ones.
void CCodePageEditStrategy::DrawContent(wxDC& dc)
{
    wxWindow* window = Window();
    const wxSize client = window->GetClientSize();
    wxColour background;
    if (m_customColors) background = ToColour(m_backgroundColor);
    else if (Style() & kEsReadOnly) background = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    else background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);

    dc.SetBrush(wxBrush(background));
    if (m_edit->HasBorder()) {
        const wxColour frame = m_customColors ? ToColour(m_frameColor) : wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW);
        dc.SetPen(wxPen(frame, 1));
    } else {
        dc.SetPen(*wxTRANSPARENT_PEN);
    }
    dc.DrawRectangle(0, 0, client.x, client.y);

    // The lines are drawn inside the text area only: a line that the area holds only in part (below
    // a text offset, or in a field lower than a line) is cut at its edge, off the frame.
    const tessra::Rect text = TextArea();
    if (text.IsEmpty()) return;
    // The clipping ends with this method, so DrawOverlay and DrawComposition may draw beyond the
    // text area.
    const wxDCClipper clip(dc, wxRect(text.left, text.top, text.Width(), text.Height()));
    const tessra::Font* font = m_edit->GetEditFont();
    dc.SetFont(font && font->IsOk() ? font->GetWxFont() : window->GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    CDcTextCanvas canvas(dc, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), background);
    m_model.Draw(canvas, text, m_edit->GetFirstVisibleLine());
}

// Shows the text still being composed in the input method at the caret. It is not in the model
// yet, so it is painted over the lines on solid white and moves no other text.
void CCodePageEditStrategy::DrawComposition(wxDC& dc)
{
    wxWindow* window = Window();
    const std::string composition = GetImeAccess()->GetCompositionString(window);
    if (composition.empty() || !HasFocus()) return;
    const wxString text = Utf8Text(composition);
    const tessra::Font* font = m_edit->GetEditFont();
    dc.SetFont(font && font->IsOk() ? font->GetWxFont() : window->GetFont());
    const wxPoint at = CaretClientPoint();
    const wxSize extent = dc.GetTextExtent(text);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.SetTextBackground(*wxWHITE);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, at);
    dc.SetPen(wxPen(*wxBLACK, 1));
    // Underlines the composition on the last pixel row of its extent: text at y 6 and 16 high gets
    // its line at y 21.
    dc.DrawLine(at.x, at.y + extent.y - 1, at.x + extent.x, at.y + extent.y - 1);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}
