#pragma once
// CContextMenu: the builder of every right-click menu. An owner object describes its menu as a
// list of items (text, sub-menu name, command id, handler, enabled and checked); the builder turns
// the list into an owner-drawn popup with an optional title line, groups the items of one sub-menu
// name into one sub-menu, attaches the images of one toolbar, shows the popup at a screen point
// and calls the chosen item's handler on the owner.

#include "controls/menu_types.h"

#include <functional>
#include <string>
#include <vector>

class CDrawnMenu;

// One menu line. Its handler is bound to the builder's target when the item is added.
class CContextMenuItem {
public:
    static constexpr UINT kSeparatorId = 0xFFFFFFFFu;

    CContextMenuItem(std::string text, std::string subMenu, UINT commandId, std::function<void()> handler, UINT flags);

    const std::string& GetText() const { return m_text; }
    std::string GetSubmenu() const { return m_subMenu; }
    UINT GetCommandId() const { return m_commandId; }
    UINT GetFlags() const { return m_flags; }
    bool HasHandler() const { return static_cast<bool>(m_handler); }
    bool IsSeparator() const { return m_commandId == kSeparatorId; }
    void Call() const
    {
        if (m_handler) m_handler();
    }

private:
    std::string m_text;     // ANSI, five blanks appended; empty for a separator
    std::string m_subMenu;  // "" = the top level
    UINT m_commandId;
    std::function<void()> m_handler;
    UINT m_flags;           // MF_GRAYED, MF_CHECKED
};

// The part of the builder that does not depend on the owner's class.
class CContextMenuBase {
public:
    static constexpr UINT kTitleId = 75203957;

    CContextMenuBase() = default;
    CContextMenuBase(const CContextMenuBase&) = delete;
    CContextMenuBase& operator=(const CContextMenuBase&) = delete;

    void SetTitle(const std::string& title) { m_title = title; }
    const std::string& GetTitle() const { return m_title; }
    void AddSeparator(const std::string& subMenu);
    const std::vector<CContextMenuItem>& GetItems() const { return m_items; }

    // Builds the popup into an empty menu object (title line, items, sub-menus, images).
    void BuildPopup(CDrawnMenu& popup) const;
    // Calls the handler of every item with the command id, in list order.
    void Dispatch(UINT commandId) const;
    // Builds the popup, shows it at the screen point until the user chooses or dismisses it,
    // destroys it, then calls the chosen item's handlers.
    void TrackAndDispatch(int screenX, int screenY) const;

    UINT m_toolbarId = 0;  // toolbar whose button images go to matching command ids; 0 = none

protected:
    void Add(const std::string& subMenu, const std::string& text, std::function<void()> handler, bool enabled, UINT commandId,
             bool checked);

private:
    std::vector<CContextMenuItem> m_items;
    UINT m_nextId = 1;
    std::string m_title;
};

// The builder for an owner of class T whose member functions handle the commands.
template <class T>
class CContextMenu : public CContextMenuBase {
public:
    using Handler = void (T::*)();

    explicit CContextMenu(T* target) : m_target(target) {}

    // A top-level item; command id 0 takes the next free id (1, 2, 3 ...).
    void AddItem(const std::string& text, Handler handler, bool enabled, UINT commandId = 0, bool checked = false)
    {
        Add("", text, Bind(handler), enabled, commandId, checked);
    }
    // An item of the named sub-menu.
    void AddSubmenuItem(const std::string& subMenu, const std::string& text, Handler handler, bool enabled,
                        UINT commandId = 0, bool checked = false)
    {
        Add(subMenu, text, Bind(handler), enabled, commandId, checked);
    }

private:
    std::function<void()> Bind(Handler handler) const
    {
        if (!handler || !m_target) return {};
        T* target = m_target;
        return [target, handler] { (target->*handler)(); };
    }

    T* m_target;
};
