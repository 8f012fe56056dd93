#pragma once
// The text drawer for list cells and other fitted text in a code page: the text is converted to
// UTF-16 and laid out by the wide-text painter (kDtCenter centres, kDtVCenter centres the first
// line vertically, kDtCalcRect measures); a cell is drawn through a window-less edit text model, a
// too-wide line ending in "…". A single-line cell lays out only the head of its text that it can
// show.

#include "controls/wx/text_drawer.h"

class CCellTextPainter : public CTextDrawer {
public:
    explicit CCellTextPainter(int codePage) : CTextDrawer(codePage) {}

    void DrawText(wxDC& dc, wxRect& rect, const std::string& text, unsigned format) override;
    void DrawCell(wxDC& dc, wxRect& rect, const std::string& text, unsigned format, int marginX, int marginY) override;
};
