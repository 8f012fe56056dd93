#pragma once
// Paints a label whose text is in a code page: the background in the button face colour, the text
// in the general font, centred, wrapped and ended with an ellipsis where it does not fit; in fill
// mode the font is scaled to the label's height.

#include "japanese/wx/static_painter.h"

class wxWindow;

class CStaticTextPainter : public CStaticPainter {
public:
    // window: the label; its text is read through CCodePageWindow when it is one, else its label.
    CStaticTextPainter(wxWindow* window, int codePage) : m_codePage(codePage), m_window(window) {}

    void Paint(wxDC& dc) override;
    void SetFillMode(bool fill) override { m_fillHeight = fill; }
    int GetCodePage() const { return m_codePage; }

private:
    int m_codePage;
    wxWindow* m_window;
    bool m_fillHeight = false;
};
