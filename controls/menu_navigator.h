#pragma once
// What the user does in an open popup menu, and what the menu does in answer: the open levels
// (the popup and the sub-menus opened from it), the highlighted item of each, and the end of the
// tracking with a chosen command or without one. Keys, mnemonics, pointer and clicks arrive here
// from the popup window; the window shows what this says.

#include "controls/system_menu.h"

#include <vector>

namespace tessra {

enum class MenuKey { Up, Down, Left, Right, Home, End, Enter, Escape };

class MenuNavigator {
public:
    enum class Outcome { Continue, Chosen, Dismissed };
    struct Level {
        MenuHandle menu = 0;
        int highlighted = -1;
    };

    explicit MenuNavigator(MenuHandle root);

    const std::vector<Level>& GetLevels() const { return m_levels; }
    UINT GetChosenCommand() const { return m_chosen; }

    Outcome Key(MenuKey key);
    // A typed character: the first item whose text holds "&" and the character is taken as if
    // highlighted and entered.
    Outcome Character(UINT character);
    // The pointer over an item of a level (position -1: over no item of any level).
    Outcome Hover(int level, int position);
    // A click released over an item of a level.
    Outcome Click(int level, int position);
    // A click outside every level.
    Outcome ClickOutside();

private:
    bool IsSelectable(MenuHandle menu, int position) const;
    bool IsChoosable(MenuHandle menu, int position) const;
    int Step(const Level& level, int from, int direction) const;
    void CloseAbove(std::size_t level);
    void OpenSubMenu(bool highlightFirst);
    Outcome Enter();

    std::vector<Level> m_levels;
    UINT m_chosen = 0;
    Outcome m_outcome = Outcome::Continue;
};

}  // namespace tessra
