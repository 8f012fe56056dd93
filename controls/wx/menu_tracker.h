#pragma once
// CMenuTracker: shows a popup menu at a screen point in the project's own popup windows and runs
// until the user chooses an item or dismisses the menu: arrows, Home and End move, Right and Enter
// open sub-menus, Left and Escape close them, Enter chooses, a typed mnemonic chooses its item;
// the pointer highlights, opens sub-menus and chooses on release (not the release of the click
// that opened the menu, where it opened); a click outside dismisses.

#include "controls/menu_navigator.h"
#include "controls/wx/menu_popup_window.h"

#include <wx/event.h>
#include <wx/eventfilter.h>

#include <vector>

class wxGUIEventLoop;

namespace tessra {

class CMenuTracker {
public:
    // The chosen command id, or 0 when the menu was dismissed (or could not be shown).
    static UINT Track(MenuHandle menu, UINT flags, const wxPoint& screenPoint, wxWindow* owner);
    // The tracking in progress, or null.
    static CMenuTracker* GetActive();

    const MenuNavigator& GetNavigator() const { return m_navigator; }
    // The windows of the open levels, the popup first.
    const std::vector<CMenuPopupWindow*>& GetWindows() const { return m_windows; }
    // A pressed key (wx key code, and its character or 0); true when the menu used it.
    bool HandleKey(int keyCode, int character);
    // Ends the tracking as if the menu was dismissed.
    void Cancel();

private:
    class KeyFilter : public wxEventFilter {
    public:
        explicit KeyFilter(CMenuTracker& tracker) : m_tracker(tracker) {}
        int FilterEvent(wxEvent& event) override;

    private:
        CMenuTracker& m_tracker;
    };

    CMenuTracker(MenuHandle menu, wxWindow* owner);
    ~CMenuTracker();
    UINT Run(const wxPoint& screenPoint);
    void Apply(MenuNavigator::Outcome outcome);
    void SyncWindows();
    CMenuPopupWindow* OpenLevel(std::size_t level);
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    MenuNavigator m_navigator;
    wxWindow* m_owner;
    wxPoint m_point;
    wxPoint m_openedAt;  // the pointer when the menu opened
    // A button release chooses once the pointer has moved or a button was pressed in the menu.
    bool m_releaseChooses = false;
    std::vector<CMenuPopupWindow*> m_windows;
    std::vector<CMenuPopupWindow*> m_closed;  // hidden, deleted when the tracking ends
    KeyFilter m_filter;
    wxGUIEventLoop* m_loop = nullptr;
    bool m_done = false;
};

}  // namespace tessra
