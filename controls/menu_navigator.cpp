/*
 * Tracks an open popup menu as a stack of levels, the root popup first and the deepest open
 * sub-menu last. Keys and typed characters act on the last level, while hovering and clicking name
 * a level; hovering may cut the stack back to that level before opening another sub-menu. Every
 * input method answers an outcome, and once this is Chosen or Dismissed it is final: later input
 * changes nothing. Nothing is drawn here, and item states are asked of the menu handles each time.
 */
#include "controls/menu_navigator.h"

#include "controls/drawn_menu.h"

namespace tessra {

MenuNavigator::MenuNavigator(MenuHandle root)
{
    // The root level is never removed, so m_levels.back() is valid throughout.
    m_levels.push_back({root, -1});
}

// Grayed and disabled items count as selectable: they can be highlighted, and IsChoosable refuses
// them later.
bool MenuNavigator::IsSelectable(MenuHandle menu, int position) const
{
    const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return state != kMenuItemNotFound && !(state & MF_SEPARATOR);
}

bool MenuNavigator::IsChoosable(MenuHandle menu, int position) const
{
    const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return state != kMenuItemNotFound && !(state & (MF_SEPARATOR | MF_POPUP | MF_GRAYED | MF_DISABLED));
}

// Finds the next selectable item, wrapping at both ends: with 4 items, down from 3 gives (3 + 1 +
// 4) % 4 = 0 and up from 0 gives 3. A negative from starts at the first or last item by direction.
// At most count steps are tried, so a menu of separators ends with -1.
int MenuNavigator::Step(const Level& level, int from, int direction) const
{
    const int count = GetMenuItemCount(level.menu);
    if (count <= 0) return -1;
    int position = from;
    for (int tries = 0; tries < count; ++tries) {
        position = position < 0 ? (direction > 0 ? 0 : count - 1) : (position + direction + count) % count;
        if (IsSelectable(level.menu, position)) return position;
    }
    return -1;
}

void MenuNavigator::CloseAbove(std::size_t level)
{
    if (m_levels.size() > level + 1) m_levels.resize(level + 1);
}

// Works on the last level's highlighted item, so callers set that highlight and close deeper
// levels first.
void MenuNavigator::OpenSubMenu(bool highlightFirst)
{
    const Level& top = m_levels.back();
    const MenuHandle subMenu = GetSubMenu(top.menu, top.highlighted);
    if (!subMenu) return;
    if (GetMenuState(top.menu, static_cast<UINT>(top.highlighted), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) return;
    Level opened{subMenu, -1};
    // Keyboard opening highlights an item at once; opening by pointer leaves the new level without
    // a highlight.
    if (highlightFirst) opened.highlighted = Step(opened, -1, +1);
    m_levels.push_back(opened);
}

MenuNavigator::Outcome MenuNavigator::Enter()
{
    const Level& top = m_levels.back();
    if (top.highlighted < 0) return Outcome::Continue;
    // Popup items are handled first because they carry no command to choose. A grayed one opens
    // nothing and tracking goes on.
    if (GetSubMenu(top.menu, top.highlighted)) {
        OpenSubMenu(true);
    } else if (IsChoosable(top.menu, top.highlighted)) {
        m_chosen = GetMenuItemID(top.menu, top.highlighted);
        return m_outcome = Outcome::Chosen;
    }
    return Outcome::Continue;
}

MenuNavigator::Outcome MenuNavigator::Key(MenuKey key)
{
    if (m_outcome != Outcome::Continue) return m_outcome;
    Level& top = m_levels.back();
    switch (key) {
    case MenuKey::Down: top.highlighted = Step(top, top.highlighted, +1); break;
    case MenuKey::Up: top.highlighted = Step(top, top.highlighted, -1); break;
    case MenuKey::Home: top.highlighted = Step(top, -1, +1); break;
    case MenuKey::End: top.highlighted = Step(top, -1, -1); break;
    case MenuKey::Right:
        if (top.highlighted >= 0 && GetSubMenu(top.menu, top.highlighted)) OpenSubMenu(true);
        break;
    case MenuKey::Left:
        if (m_levels.size() > 1) m_levels.pop_back();
        break;
    case MenuKey::Enter: return Enter();
    case MenuKey::Escape:
        if (m_levels.size() > 1) m_levels.pop_back();
        else return m_outcome = Outcome::Dismissed;
        break;
    }
    return Outcome::Continue;
}

MenuNavigator::Outcome MenuNavigator::Character(UINT character)
{
    if (m_outcome != Outcome::Continue) return m_outcome;
    Level& top = m_levels.back();
    const long found = CDrawnMenu::FindKeyboardShortcut(character, MF_POPUP, CMenu::FromHandlePermanent(top.menu));
    // The answer packs two values: the action in the high word and the item's position in the low
    // word.
    if ((static_cast<unsigned long>(found) >> 16) != MNC_EXECUTE) return Outcome::Continue;
    top.highlighted = static_cast<int>(found & 0xFFFF);
    return Enter();
}

MenuNavigator::Outcome MenuNavigator::Hover(int level, int position)
{
    if (m_outcome != Outcome::Continue) return m_outcome;
    if (level < 0 || level >= static_cast<int>(m_levels.size()) || position < 0) {
        // Away from every item: the deepest level loses its highlight unless it opened a sub-menu.
        Level& top = m_levels.back();
        top.highlighted = -1;
        return Outcome::Continue;
    }
    const auto index = static_cast<std::size_t>(level);
    Level& target = m_levels[index];
    if (!IsSelectable(target.menu, position)) {
        CloseAbove(index);
        target.highlighted = -1;
        return Outcome::Continue;
    }
    // The pointer is back on the item whose sub-menu is already open. That sub-menu stays, but
    // loses its highlight and anything opened from it.
    const bool opensOpenLevel = target.highlighted == position && m_levels.size() > index + 1;
    if (opensOpenLevel) {
        m_levels[index + 1].highlighted = -1;
        CloseAbove(index + 1);
        return Outcome::Continue;
    }
    // Must come before OpenSubMenu, which takes the last level as the parent. Opening may
    // reallocate m_levels, so target is not used after it.
    CloseAbove(index);
    target.highlighted = position;
    if (GetSubMenu(target.menu, position)) OpenSubMenu(false);
    return Outcome::Continue;
}

MenuNavigator::Outcome MenuNavigator::Click(int level, int position)
{
    if (m_outcome != Outcome::Continue) return m_outcome;
    if (level < 0 || level >= static_cast<int>(m_levels.size()) || position < 0) return Outcome::Continue;
    const auto index = static_cast<std::size_t>(level);
    const MenuHandle menu = m_levels[index].menu;
    if (GetSubMenu(menu, position)) {
        // When this item's sub-menu is already open the click leaves it alone; Hover would clear
        // its highlight and close the levels below it.
        if (!(m_levels[index].highlighted == position && m_levels.size() > index + 1)) Hover(level, position);
        return Outcome::Continue;
    }
    if (!IsChoosable(menu, position)) return Outcome::Continue;
    m_chosen = GetMenuItemID(menu, position);
    return m_outcome = Outcome::Chosen;
}

MenuNavigator::Outcome MenuNavigator::ClickOutside()
{
    if (m_outcome != Outcome::Continue) return m_outcome;
    return m_outcome = Outcome::Dismissed;
}

}  // namespace tessra
