/*
 * Ties menu handles to the objects holding them through one process-wide map. Attach enters the
 * pair and Detach removes it, and creating and destroying go through these two so that the map
 * follows the object's handle.
 */
#include "controls/menu_object.h"

#include <unordered_map>

namespace {

std::unordered_map<tessra::MenuHandle, CMenu*>& HandleMap()
{
    static std::unordered_map<tessra::MenuHandle, CMenu*> map;
    return map;
}

}  // namespace

CMenu::~CMenu()
{
    // Qualified because a derived class's override can no longer run here.
    CMenu::DestroyMenu();
}

bool CMenu::Attach(tessra::MenuHandle menu)
{
    if (m_hMenu || !tessra::IsMenuHandle(menu)) return false;
    m_hMenu = menu;
    HandleMap()[menu] = this;
    return true;
}

tessra::MenuHandle CMenu::Detach()
{
    const tessra::MenuHandle menu = m_hMenu;
    if (menu) {
        const auto it = HandleMap().find(menu);
        // Another object may have attached the same handle since; its entry must survive.
        if (it != HandleMap().end() && it->second == this) HandleMap().erase(it);
    }
    m_hMenu = 0;
    return menu;
}

bool CMenu::CreateMenu()
{
    // The handle is tested first, so no menu is created that could not be attached.
    return !m_hMenu && Attach(tessra::CreateMenu());
}

bool CMenu::CreatePopupMenu()
{
    return !m_hMenu && Attach(tessra::CreatePopupMenu());
}

bool CMenu::DestroyMenu()
{
    if (!m_hMenu) return false;
    // Detaching first takes the handle out of the map before it becomes invalid.
    return tessra::DestroyMenu(Detach());
}

CMenu* CMenu::FromHandlePermanent(tessra::MenuHandle menu)
{
    const auto it = HandleMap().find(menu);
    return it == HandleMap().end() ? nullptr : it->second;
}
