/*
 * Keeps the program-wide list of selected items and the one focused item, and passes changes on to
 * the registered listeners. Each item stores its own position in the list, so Append and Remove
 * have to stay paired. Stack queries read the list through the items' owner group. Every
 * notification walks a copy of the listener list, because a listener may add or remove listeners
 * while it is being called.
 */
#include "model/board_selection.h"

#include "model/level_stack.h"

#include <algorithm>

CBoardSelection& CBoardSelection::Instance()
{
    // Never destroyed, so that a selectable thing that outlives the statics can still leave it.
    static CBoardSelection* const selection = new CBoardSelection;
    return *selection;
}

void CBoardSelection::ClearSelection()
{
    // Focus goes first, so listeners hear of its loss while the items are still selected.
    SetFocused(nullptr);
    // Deselecting runs notifications that may deselect further items; walk a copy, and take
    // quietly out whatever the notifications brought back in.
    const std::vector<CSelectable*> items(m_items.begin(), m_items.end());
    for (CSelectable* item : items) {
        // An item in the copy may already have been deselected by an earlier item's notification.
        if (item->IsSelected()) item->Deselect();
    }
    while (!m_items.empty()) m_items.front()->MarkUnselected();
}

int CBoardSelection::CountSelected(unsigned group) const
{
    return static_cast<int>(
        std::count_if(m_items.begin(), m_items.end(), [group](const CSelectable* item) { return item->HasOwner(group); }));
}

CLevelStack* CBoardSelection::GetSingleSelected() const
{
    if (CountSelected(CSelectable::kGroupStack) != 1) return nullptr;
    return m_items.front()->GetStack();
}

CLevelStack* CBoardSelection::GetFocused() const
{
    return m_focused != nullptr ? m_focused->GetStack() : nullptr;
}

CLevelStack* CBoardSelection::GetSelectedStack(int mode) const
{
    CLevelStack* stack = GetSingleSelected();
    if (stack == nullptr || mode == 1) return stack;
    // Mode 1 accepts a stack without entries; other modes answer null for it.
    return stack->GetEntryCount() > 0 ? stack : nullptr;
}

void CBoardSelection::GetSelectedStacks(std::list<CLevelStack*>& stacks) const
{
    for (const CSelectable* item : m_items) {
        // Stacks are added behind whatever the caller's list already holds.
        if (item->HasOwner(CSelectable::kGroupStack) && item->GetStack() != nullptr) stacks.push_back(item->GetStack());
    }
}

int CBoardSelection::SelectionEntryCount() const
{
    std::list<CLevelStack*> stacks;
    GetSelectedStacks(stacks);
    int count = 0;
    for (const CLevelStack* stack : stacks) count += stack->GetEntryCount();
    return count;
}

void CBoardSelection::AddListener(ISelectionListener* listener)
{
    // A listener is held once however often it is added, so it hears each change once.
    if (listener != nullptr && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
        m_listeners.push_back(listener);
    }
}

void CBoardSelection::RemoveListener(ISelectionListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void CBoardSelection::Reset()
{
    // Flags are cleared directly, so unlike ClearSelection no listener is told; this must come
    // before the list is emptied, while the items can still be reached.
    for (CSelectable* item : m_items) item->m_selected = false;
    m_items.clear();
    m_focused = nullptr;
}

void CBoardSelection::Append(CSelectable& item)
{
    item.m_position = m_items.insert(m_items.end(), &item);
}

void CBoardSelection::Remove(CSelectable& item)
{
    // The item must be in the list: after removal its position is the end, which may not be
    // erased.
    m_items.erase(item.m_position);
    item.m_position = m_items.end();
}

void CBoardSelection::SetFocused(CSelectable* item)
{
    if (m_focused == item) return;
    CSelectable* previous = m_focused;
    // Stored before the listeners run, so one that calls GetFocused already sees the new item.
    m_focused = item;
    const std::vector<ISelectionListener*> listeners = m_listeners;
    for (ISelectionListener* listener : listeners) listener->FocusedItemChanged(previous, item);
}

void CBoardSelection::NotifyChanged(CSelectable& item)
{
    const std::vector<ISelectionListener*> listeners = m_listeners;
    for (ISelectionListener* listener : listeners) listener->SelectionItemChanged(item);
}

void CBoardSelection::NotifyKeyboardFocus(CSelectable& item)
{
    const std::vector<ISelectionListener*> listeners = m_listeners;
    for (ISelectionListener* listener : listeners) listener->KeyboardFocusRequested(item);
}
