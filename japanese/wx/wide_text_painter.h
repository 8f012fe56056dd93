#pragma once
// Draws code-page text on a device context as UTF-16, through the line work of CWideTextLayout:
// paragraphs, lines wrapped after blanks, a closing ellipsis, centring, measuring and hit testing.

#include "japanese/wide_text_layout.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <string>

class CWideTextPainter {
public:
    explicit CWideTextPainter(int codePage) : m_codePage(codePage) {}
    virtual ~CWideTextPainter() = default;

    // Mode 0 draws from the left, mode 1 centres each line, mode 2 centres in a font as high as
    // the rectangle. Answers the height used.
    int Draw(wxDC& dc, const wxRect& rect, const std::string& text, int mode, int firstLine);
    void BeginMeasure();
    void EndMeasure(wxSize& size);
    static int LineHeight(wxDC& dc) { return dc.GetCharHeight(); }

    // Selection (character indexes), caret search and hit test, as CWideTextLayout has them.
    int selectionStart = 0;
    int selectionEnd = 0;
    int caretIndex = -1;
    wxPoint caretPoint;
    bool hitTest = false;
    int hitIndex = -1;
    bool useEllipsis = true;

private:
    int m_codePage;
    bool m_measuring = false;
    int m_measuredWidth = 0;
    int m_measuredHeight = 0;
};

// The code-page text as UTF-16.
std::u16string CodePageToUtf16(int codePage, const std::string& text);
