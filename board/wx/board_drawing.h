#pragma once
// The drawing vocabulary of the board buttons: colours as the model keeps them, rectangles of the
// board (with their wx conversions), and fills with the exact pixel coverage that the button drawing is laid out for.

#include "base/wx/wx_rect.h"
#include "model/color_ref.h"
#include "model/lesson_row.h"

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

wxColour ToWxColour(COLORREF color);
COLORREF FromWxColour(const wxColour& color);
bool Intersects(const tessra::Rect& a, const wxRect& b);
// BlendColor of two colours given by value.
COLORREF Blend(COLORREF from, COLORREF to, double factor);

// The system colours that the buttons are painted with, read once.
struct BoardColors {
    COLORREF menu = 0;       // a button's face
    COLORREF shadow = 0;     // frames, the entry count
    COLORREF highlight = 0;  // frames
    COLORREF window = 0;     // the board beneath the buttons
    static const BoardColors& Get();
};

// A rectangle drawn without an outline: fills [left, right - 1) x [top, bottom - 1).
void FillWithoutOutline(wxDC& dc, const tessra::Rect& rect, COLORREF color);
// A rectangle drawn with a black outline: the whole rectangle, its border black, inside the colour.
void FillOutlined(wxDC& dc, const tessra::Rect& rect, COLORREF color);
// White forward diagonals (from upper left to lower right, 8 pixels apart) over what a rectangle
// drawn without an outline covers; the pixels between them stay as they are.
void HatchWithoutOutline(wxDC& dc, const tessra::Rect& rect);
// A horizontal or vertical line of single pixels from (x0, y0) up to, not including, (x1, y1).
void DrawPixelLine(wxDC& dc, int x0, int y0, int x1, int y1, COLORREF color);

// The general UI font as the settings give it, at a logical height in pixels. Cached by height;
// made anew when the language support changed.
wxFont BoardFont(int height);
