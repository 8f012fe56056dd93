#pragma once
// CMenuPopupWindow: the window that shows one open level of a popup menu, drawn by the project in
// the menu style in force. The menu tracker creates, places and feeds it.

#include "controls/popup_menu_view.h"

#include <wx/bitmap.h>
#include <wx/popupwin.h>

namespace tessra {

class CMenuPopupWindow : public wxPopupWindow {
public:
    CMenuPopupWindow(wxWindow* parent, MenuHandle menu);

    PopupMenuView& GetView() { return m_view; }
    MenuHandle GetMenu() const { return m_view.GetMenu(); }
    void SetHighlighted(int position);
    int GetHighlighted() const { return m_highlighted; }
    // The item's rectangle on the screen.
    wxRect GetItemScreenRect(int position) const;
    // The window as it paints itself.
    wxBitmap Render() const;

private:
    void OnPaint(wxPaintEvent& event);

    PopupMenuView m_view;
    int m_highlighted = -1;
};

}  // namespace tessra
