#pragma once
// The text drawer: lays one cell's text into a rectangle of a device context, for the grids, the
// owner-drawn list box and the entry printing. The caller selects the font; the drawer decides how
// the text is laid out. A centred text that does not fit is drawn from the left edge and cut with
// an ellipsis, instead of being centred and clipped on both sides.

#include "base/code_page.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <string>
#include <string_view>

// Format flags of DrawText, with the values that callers and stored settings know.
enum : unsigned {
    kDtLeft = 0x0,
    kDtCenter = 0x1,
    kDtRight = 0x2,
    kDtTop = 0x0,
    kDtVCenter = 0x4,
    kDtBottom = 0x8,
    kDtWordBreak = 0x10,
    kDtSingleLine = 0x20,
    kDtNoClip = 0x100,
    kDtCalcRect = 0x400,
    kDtNoPrefix = 0x800,
    kDtEndEllipsis = 0x8000,
};

class CTextDrawer {
public:
    // Texts are bytes in the code page given here (the system's, for a plain drawer).
    explicit CTextDrawer(int codePage = tessra::kCodePageWestern) : m_codePage(codePage) {}
    virtual ~CTextDrawer() = default;

    // Draws the whole text into the rectangle with the format flags; with kDtCalcRect it draws
    // nothing and sets the rectangle's size to the text's extent.
    virtual void DrawText(wxDC& dc, wxRect& rect, const std::string& text, unsigned format);
    // Draws a cell's text; this drawer ignores the margins.
    virtual void DrawCell(wxDC& dc, wxRect& rect, const std::string& text, unsigned format, int marginX, int marginY);

    int GetCodePage() const { return m_codePage; }

protected:
    // What a draw with the format shows of the text: the head that one line of the rectangle can
    // show (controls/text_head.h) when the text is drawn on a single line that stays inside
    // the rectangle, else the whole text. DrawText ends a text so cut with "…".
    std::string_view ShownText(std::string_view text, const wxRect& rect, unsigned format) const;
    // The device's text drawing with the format flags (lines at LF, word breaks, alignment,
    // ellipsis, measuring).
    virtual void DeviceDrawText(wxDC& dc, wxRect& rect, const wxString& text, unsigned format);

private:
    int m_codePage;
};
