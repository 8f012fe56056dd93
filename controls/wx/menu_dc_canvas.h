#pragma once
// The menu drawing surface over a wx device context, with the menu font.

#include "controls/menu_canvas.h"

#include <wx/dc.h>
#include <wx/font.h>

namespace tessra {

// The font of menu texts: the desktop's GUI font.
wxFont MenuFont();

class DcMenuCanvas : public IMenuCanvas {
public:
    explicit DcMenuCanvas(wxDC& dc);

    void FillRect(const Rect& rect, COLORREF color) override;
    void DrawText(const Rect& rect, std::wstring_view text, UINT format, COLORREF color) override;
    void DrawImage(int x, int y, const PixelImage& image) override;
    void Ellipse(const Rect& rect, COLORREF color) override;

private:
    wxDC& m_dc;
};

}  // namespace tessra
