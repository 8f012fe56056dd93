#pragma once
// The one selection of the boards, shared by every open document: the selected things in the
// order in which they joined, and the focused stack. Selectable things join and leave it through
// CSelectable; the board buttons observe it through ISelectionListener.

#include "model/selectable.h"

#include <list>
#include <vector>

class CLevelStack;

class ISelectionListener {
public:
    virtual ~ISelectionListener() = default;
    // The item joined or left the selection, or wants repainting.
    virtual void SelectionItemChanged(CSelectable& item) = 0;
    // The focused stack changed; either may be null.
    virtual void FocusedItemChanged(CSelectable* previous, CSelectable* current) = 0;
    // The item's button takes the keyboard focus.
    virtual void KeyboardFocusRequested(CSelectable& item) = 0;
};

class CBoardSelection {
public:
    static CBoardSelection& Instance();

    // No focused stack; every selected item is deselected with its notifications.
    void ClearSelection();
    // The number of selected items of a group.
    int CountSelected(unsigned group) const;
    // The stack when exactly one stack is selected and it stands first in the selection.
    CLevelStack* GetSingleSelected() const;
    // The focused stack, or null.
    CLevelStack* GetFocused() const;
    CSelectable* GetFocusedItem() const { return m_focused; }
    // The single selected stack; mode 1 takes it as it is, any other mode only with entries.
    CLevelStack* GetSelectedStack(int mode) const;
    bool HasSelectedStack(int mode) const { return GetSelectedStack(mode) != nullptr; }
    // Appends the selected stacks, in selection order.
    void GetSelectedStacks(std::list<CLevelStack*>& stacks) const;
    // The number of entries of the selected stacks.
    int SelectionEntryCount() const;
    const std::list<CSelectable*>& GetItems() const { return m_items; }

    void AddListener(ISelectionListener* listener);
    void RemoveListener(ISelectionListener* listener);

    // Drops the selection and the focus without notifications (a fresh start for tests).
    void Reset();

private:
    friend class CSelectable;

    CBoardSelection() = default;
    void Append(CSelectable& item);
    void Remove(CSelectable& item);
    void SetFocused(CSelectable* item);
    void NotifyChanged(CSelectable& item);
    void NotifyKeyboardFocus(CSelectable& item);

    std::list<CSelectable*> m_items;
    CSelectable* m_focused = nullptr;
    std::vector<ISelectionListener*> m_listeners;
};
