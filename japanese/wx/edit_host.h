#pragma once
// What an edit strategy needs of the edit field it serves: the window, its font and style, the
// scroll position of its lines, its caret and the mouse capture. The strategy edit control
// implements it; the strategy holds it as its field and never outlives it.

#include "base/wx/font.h"

#include <wx/gdicmn.h>

class wxWindow;

class CEditHost {
public:
    virtual ~CEditHost() = default;

    virtual wxWindow* GetEditWindow() = 0;
    // False until the window exists (between construction and creation).
    virtual bool IsEditCreated() const = 0;
    // The field's font; null when it has none yet.
    virtual const tessra::Font* GetEditFont() const = 0;
    // The style bits of the field (edit::kEs..., kWsBorder ...).
    virtual unsigned GetEditStyle() const = 0;
    // The field was created with a frame.
    virtual bool HasBorder() const = 0;

    // The field's own line bookkeeping: the first visible line, the number of lines the scroll range
    // covers, and scrolling by lines (clamped to the range).
    virtual int GetFirstVisibleLine() const = 0;
    virtual int GetScrollLineCount() const = 0;
    virtual void SetScrollLineCount(int lines, int linesPerPage) = 0;
    virtual void ScrollEditLines(int delta) = 0;

    // The caret, drawn by the field at a client point.
    virtual void SetCaretPos(const wxPoint& point, int height) = 0;
    virtual wxPoint GetCaretPos() const = 0;
    virtual void ShowCaret(bool show) = 0;
    virtual bool IsCaretShown() const = 0;

    virtual void CaptureEditMouse() = 0;
    virtual void ReleaseEditMouse() = 0;
};
