#pragma once
// CMenu: an object that holds one menu handle. While attached, the handle finds its object again
// (FromHandlePermanent), which is how a menu reaches the objects of its sub-menus.

#include "controls/system_menu.h"

class CMenu {
public:
    CMenu() = default;
    // Destroys the menu still attached.
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    tessra::MenuHandle GetSafeHmenu() const { return m_hMenu; }
    // Attaches a handle to an object that holds none; false otherwise.
    bool Attach(tessra::MenuHandle menu);
    // Lets go of the handle without destroying the menu; the handle.
    tessra::MenuHandle Detach();
    bool CreateMenu();
    bool CreatePopupMenu();
    // Destroys the attached menu; false when there is none.
    virtual bool DestroyMenu();

    // The object attached to a handle, or null.
    static CMenu* FromHandlePermanent(tessra::MenuHandle menu);

protected:
    tessra::MenuHandle m_hMenu = 0;
};
