#pragma once
// CSystemTray: the program's icon in the desktop's notification area. Its menu (menu 148) pastes
// the clipboard into the dictionary, kanji-information or kanji-selection window; a double click
// runs the menu's default item, "Paste -> &Dictionary". Where the desktop has no notification area
// there is no icon, and nothing else changes.

#include "controls/menu_types.h"

#include <wx/icon.h>

#include <memory>
#include <string>

class wxMenu;
class wxTaskBarIcon;

class CSystemTray {
public:
    CSystemTray();
    ~CSystemTray();
    CSystemTray(const CSystemTray&) = delete;
    CSystemTray& operator=(const CSystemTray&) = delete;

    // Puts the icon with its tooltip into the notification area; the menu's first popup is its
    // menu. False, and no icon, when the desktop has no notification area.
    bool Create(const std::string& tooltip, const wxIcon& icon, UINT menuId);
    // The item that a double click runs: a position in the menu's popup, or a command id.
    void SetMenuDefaultItem(UINT item, bool byPosition);
    // Takes the icon out of the notification area.
    void RemoveIcon();
    bool IsEnabled() const { return m_enabled; }
    wxTaskBarIcon* GetTaskBarIcon() const { return m_icon.get(); }

    // The menu of a right click (null when menu resource cannot be loaded), and the command of a
    // double click (0 when it cannot be found).
    wxMenu* CreatePopupMenu() const;
    UINT GetDefaultCommand() const;
    // A double click: the main window comes to the front and runs the default command.
    void OnDoubleClick();
    // An item chosen in the menu: the main window runs its command.
    static void RunCommand(UINT command);

private:
    class Icon;

    std::unique_ptr<wxTaskBarIcon> m_icon;
    bool m_enabled = false;
    UINT m_menuId = 0;
    UINT m_defaultItem = 0;
    bool m_defaultByPosition = true;
};
