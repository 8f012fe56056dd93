/*
 * Answers the menu code's questions about colours, text sizes and screen depth through wxWidgets,
 * and passes popup tracking to CMenuTracker. Text is measured without a window, in a memory device
 * context that lives as long as the platform object.
 */
#include "controls/wx/wx_menu_platform.h"

#include "controls/menu_text.h"
#include "controls/wx/menu_dc_canvas.h"
#include "controls/wx/menu_tracker.h"
#include "controls/wx/menu_wx_convert.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>

#include <algorithm>
#include <string>

namespace tessra {

// The bitmap is declared before the device context, so it exists when it is selected. The font is
// set only here; all later measures use it.
WxMenuPlatform::WxMenuPlatform() : m_scratch(1, 1), m_measure(std::make_unique<wxMemoryDC>(m_scratch))
{
    m_measure->SetFont(MenuFont());
}

WxMenuPlatform::~WxMenuPlatform()
{
    // Releases the bitmap from the device context before the two are destroyed.
    m_measure->SelectObject(wxNullBitmap);
}

COLORREF WxMenuPlatform::GetSysColor(int index) const
{
    wxSystemColour colour = wxSYS_COLOUR_MENU;
    switch (index) {
    case COLOR_MENU: colour = wxSYS_COLOUR_MENU; break;
    case COLOR_MENUTEXT: colour = wxSYS_COLOUR_MENUTEXT; break;
    case COLOR_HIGHLIGHT: colour = wxSYS_COLOUR_HIGHLIGHT; break;
    case COLOR_HIGHLIGHTTEXT: colour = wxSYS_COLOUR_HIGHLIGHTTEXT; break;
    case COLOR_3DFACE: colour = wxSYS_COLOUR_3DFACE; break;
    case COLOR_3DSHADOW: colour = wxSYS_COLOUR_3DSHADOW; break;
    case COLOR_GRAYTEXT: colour = wxSYS_COLOUR_GRAYTEXT; break;
    case COLOR_3DHILIGHT: colour = wxSYS_COLOUR_3DHIGHLIGHT; break;
    case COLOR_3DDKSHADOW: colour = wxSYS_COLOUR_3DDKSHADOW; break;
    case COLOR_3DLIGHT: colour = wxSYS_COLOUR_3DLIGHT; break;
    // An index without a wxWidgets counterpart in this list gets the classic colour, not one of
    // the theme.
    default: return ClassicSysColor(index);
    }
    return FromWxColour(wxSystemSettings::GetColour(colour));
}

MenuSize WxMenuPlatform::GetMenuTextExtent(std::wstring_view text) const
{
    // A TAB counts as one blank, as in the item's own measure of its label and accelerator.
    std::wstring measured(text);
    std::replace(measured.begin(), measured.end(), L'\t', L' ');
    wxCoord width = 0;
    wxCoord height = 0;
    // Empty text is measured as a blank to learn the line's height, and is then returned with
    // width 0.
    m_measure->GetTextExtent(measured.empty() ? wxString(wxS(" ")) : wxString(measured), &width, &height);
    return {measured.empty() ? 0 : width, height};
}

int WxMenuPlatform::GetMenuLineHeight() const
{
    // A menu line holds the font with a little room, and never less than the classic 19 pixels.
    return std::max(19, GetMenuTextExtent(L"Ag").cy + 5);
}

bool WxMenuPlatform::IsPaletteDevice() const
{
    return wxDisplayDepth() <= 8;
}

UINT WxMenuPlatform::TrackPopupMenu(MenuHandle menu, UINT flags, int x, int y)
{
    return CMenuTracker::Track(menu, flags, wxPoint(x, y), wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
}

void InstallWxMenuPlatform()
{
    // The constructor makes a bitmap and a device context, so wxWidgets must be running before
    // this call.
    InstallMenuPlatform(std::make_shared<WxMenuPlatform>());
}

}  // namespace tessra
