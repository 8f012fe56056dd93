#pragma once
// The working edit strategy: the field's text is kept in the font's code page (Shift-JIS for
// Japanese) in an edit text model, laid out and drawn by the strategy with its own caret and
// selection, double-buffered. Keys move the caret and select, delete, cut, copy and paste; the mouse
// places the caret and drags a selection. The field's own line bookkeeping (its scroll range and
// first visible line) follows the model's layout. A text put in shows from its first line; the
// view follows the caret where the learner moves it or edits at it (keys, typing, clicks, paste),
// and stays where the wheel or the scroll bar put it until then. The text and the caret keep inside
// the field's text area, clear of its frame.

#include "base/incoming_text.h"
#include "base/rect.h"
#include "japanese/edit_text_model.h"
#include "japanese/wx/edit_strategy.h"

#include <wx/bitmap.h>

#include <memory>

class CCodePageEditStrategy : public CEditStrategy {
public:
    CCodePageEditStrategy(CEditHost* edit, int codePage);

    bool PreTranslateMessage(const CEditMessage& message) override;
    void OnPaint(wxDC& dc) override;
    void OnChar(int ch) override;
    void OnLButtonDown(unsigned flags, const wxPoint& point) override;
    void OnLButtonUp(unsigned flags, const wxPoint& point) override;
    void OnMouseMove(unsigned flags, const wxPoint& point) override;
    void GetText(std::string& out) override;
    void SetText(const std::string& text) override;
    void ReplaceSel(const std::string& text) override;
    // The selection goes to the clipboard as text; nothing changes when the clipboard cannot be opened.
    void Copy() override;
    void Cut() override;
    bool HasSelection() override;
    int CalcTextRect(wxDC& dc, wxRect& rect, const std::string& text) override;
    void SelectAll() override;
    void OnSetFocus(wxWindow* previous) override;
    void OnKillFocus(wxWindow* next) override;
    void OnSize(int type, int width, int height) override;
    void GetSelectedText(std::string& out) override;
    void SetColors(COLORREF background, COLORREF frame, int margin) override;
    void SetTextOffset(int x, int y) override;
    void SetReadOnly(bool readOnly) override;
    bool IsReadOnly() override;

    // Re-measures and lays the text out for the field's width and updates the field's line count;
    // after the learner moved the caret or edited at it (FollowCaret), the view takes the caret's
    // line in. With invalidate set the field is repainted.
    virtual void Synchronize(bool invalidate);
    // The view takes the caret's line in, at once.
    void ScrollCaretIntoView();
    virtual void DrawContent(wxDC& dc);
    // Drawn over the content after it (pending romaji in the kana-typing strategy).
    virtual void DrawOverlay(wxDC& /*dc*/) {}

    // The clipboard's text, as it comes into a field of the strategy's code page, replaces the
    // selection; a clipboard without anything the field can hold leaves it as it is.
    void Paste();
    CEditTextModel& GetModel() { return m_model; }
    // The top left of the text inside the field (margin, frame and one pixel).
    wxPoint TextOrigin() const;
    // The space between the field's edge and its text: the margin, and the frame when it has one.
    int Inset() const;
    // Where the lines are drawn, in client coordinates: inside the inset and one pixel more at top
    // and bottom.
    tessra::Rect TextArea() const;
    // The lines that the text area shows whole (at least one).
    int LinesPerPage() const;

protected:
    wxWindow* Window() const;
    bool HasFocus() const;
    unsigned Style() const;
    void Invalidate();
    // The learner moved the caret or edited at it: the next Synchronize brings the caret's line into
    // view.
    void FollowCaret() { m_followCaret = true; }
    // The caret point in client coordinates for the field's first visible line.
    wxPoint CaretClientPoint() const;
    void DrawComposition(wxDC& dc);

    int m_lineCount = 0;
    wxBitmap m_backBuffer;
    bool m_caretShown = true;
    bool m_initialised = false;
    // Set by the kana-typing strategy: the parent is repainted around the field at the next
    // Synchronize (pending romaji drawn past the field's edge).
    bool m_parentRedrawRequested = false;
    // The text was replaced as a whole (SetText); the next Synchronize takes it over.
    bool m_textReplaced = false;
    // The last Synchronize took over a replaced text.
    bool m_tookReplacedText = false;
    CEditTextModel m_model;
    bool m_customColors = false;
    COLORREF m_backgroundColor = 0;
    COLORREF m_frameColor = 0;
    int m_margin = 0;
    // The first visible line of this field's last paint: a scroll is followed by a full repaint.
    int m_lastFirstVisibleLine = -1;
    bool m_followCaret = false;

private:
    // Text coming in replaces the selection; the learner is told of what was left out.
    void TakeIn(const tessra::IncomingText& incoming);
    void EnsureMeasure();
    bool HandleKey(const CEditMessage& message);

    std::shared_ptr<IEditTextMeasure> m_measure;
};
