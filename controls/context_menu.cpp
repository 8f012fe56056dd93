/*
 * Keeps a menu as a plain list and turns it into a popup only when one is shown. Add and
 * AddSeparator fill m_items; TrackAndDispatch has BuildPopup copy that list into a fresh popup,
 * waits for the choice and hands the chosen id to Dispatch, which looks the handlers up in the
 * same list. The command id is the one link between the popup and the list.
 */
#include "controls/context_menu.h"

#include "controls/drawn_menu.h"
#include "controls/menu_platform.h"

#include <utility>

using namespace tessra;

CContextMenuItem::CContextMenuItem(std::string text, std::string subMenu, UINT commandId, std::function<void()> handler, UINT flags)
    : m_text(std::move(text)), m_subMenu(std::move(subMenu)), m_commandId(commandId), m_handler(std::move(handler)), m_flags(flags)
{
}

void CContextMenuBase::Add(const std::string& subMenu, const std::string& text, std::function<void()> handler, bool enabled,
                           UINT commandId, bool checked)
{
    if (commandId == 0) commandId = m_nextId++;
    // Tests the handler before it is moved into the item below. An item without a handler is
    // grayed even when enabled is true.
    UINT flags = enabled && handler ? 0 : MF_GRAYED;
    if (checked) flags |= MF_CHECKED;
    m_items.emplace_back(text + "     ", subMenu, commandId, std::move(handler), flags);
}

void CContextMenuBase::AddSeparator(const std::string& subMenu)
{
    m_items.emplace_back("", subMenu, CContextMenuItem::kSeparatorId, std::function<void()>(), 0);
}

void CContextMenuBase::BuildPopup(CDrawnMenu& popup) const
{
    popup.CreatePopupMenu();
    if (!m_title.empty()) {
        popup.AppendMenu(MF_DISABLED, kTitleId, m_title + "          ");
        SetMenuDefaultItem(popup.GetSafeHmenu(), 0, true);
        popup.AppendMenu(MF_SEPARATOR, 0, "");
    }
    // Only the sub-menu opened last is remembered: items of A, the top level and A again share one
    // sub-menu, while A, B, A makes two named A.
    std::string openSubMenuName;
    CDrawnMenu* openSubMenu = nullptr;
    CDrawnMenu* target = &popup;
    for (const CContextMenuItem& item : m_items) {
        const std::string subMenu = item.GetSubmenu();
        if (subMenu.empty()) {
            target = &popup;
        } else if (subMenu != openSubMenuName) {
            // A new sub-menu takes its place among the top-level items where its first item stands.
            openSubMenuName = subMenu;
            CDrawnMenu* created = CDrawnMenu::NewSubMenu();
            created->CreatePopupMenu();
            if (!popup.AppendMenu(MF_POPUP, created->GetSafeHmenu(), subMenu)) {
                // The popup takes over a sub-menu only by a successful append, so here it is still
                // ours to delete.
                delete created;
                openSubMenuName.clear();
                continue;
            }
            openSubMenu = created;
        }
        if (!subMenu.empty()) target = openSubMenu;  // also when top-level items came in between
        if (!target) continue;
        if (item.IsSeparator()) target->AppendMenu(MF_SEPARATOR, 0, "");
        else target->AppendMenu(item.GetFlags(), item.GetCommandId(), item.GetText());
    }
    if (m_toolbarId != 0) popup.LoadToolbar(m_toolbarId);
}

void CContextMenuBase::Dispatch(UINT commandId) const
{
    // Zero means the popup was dismissed without a choice.
    if (commandId == 0) return;
    for (const CContextMenuItem& item : m_items) {
        if (item.GetCommandId() == commandId && item.HasHandler()) item.Call();
    }
}

void CContextMenuBase::TrackAndDispatch(int screenX, int screenY) const
{
    UINT chosen = 0;
    {
        CDrawnMenu popup;
        BuildPopup(popup);
        chosen = MenuPlatform().TrackPopupMenu(popup.GetSafeHmenu(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screenX, screenY);
        popup.DestroyMenu();
    }
    // Runs after the inner block, so no handler is called while the popup still exists.
    Dispatch(chosen);
}
