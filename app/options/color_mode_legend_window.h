#pragma once
// The colour band of the options page: a small window that draws a colour-mode legend of the
// page's working set, without the mode's name. It is disabled: it takes no clicks and opens no menu.

#include "board/wx/color_mode_button.h"

#include <wx/window.h>

class CColorModeLegendWindow final : public wxWindow {
public:
    CColorModeLegendWindow(wxWindow* parent, int id, const wxSize& size);

    // The set whose selected mode the band shows.
    void SetColorModes(CColorModeParameter* colorModes);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    CColorModeButton m_legend;
};
