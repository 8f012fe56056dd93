/*
 * Keeps each item's selected flag in step with the board selection's list. Select and Deselect add
 * the subclass hooks; AddToSelection and MarkUnselected change the same state without them.
 */
#include "model/selectable.h"

#include "model/board_selection.h"

CSelectable::CSelectable(unsigned group) : m_group(group) {}

CSelectable::~CSelectable()
{
    CBoardSelection& selection = CBoardSelection::Instance();
    // The selection holds raw pointers, so a dying item must take itself out.
    if (m_selected) selection.Remove(*this);
    if (selection.GetFocusedItem() == this) selection.m_focused = nullptr;
}

bool CSelectable::IsFocused() const
{
    return CBoardSelection::Instance().GetFocusedItem() == this;
}

void CSelectable::Select()
{
    CBoardSelection& selection = CBoardSelection::Instance();
    selection.NotifyKeyboardFocus(*this);
    if (m_group == kGroupStack) selection.SetFocused(this);
    // Selecting again still moves the focus but does not repeat OnSelected.
    if (m_selected) return;
    AddToSelection();
    OnSelected();
}

void CSelectable::Deselect()
{
    // A selected item notifies twice: here with the old state, then from MarkUnselected with the
    // new one.
    CBoardSelection::Instance().NotifyChanged(*this);
    if (!m_selected) return;
    MarkUnselected();
    OnDeselected();
}

void CSelectable::Click(bool ctrlHeld)
{
    if (!ctrlHeld) CBoardSelection::Instance().ClearSelection();
    Select();
}

void CSelectable::AddToSelection()
{
    CBoardSelection& selection = CBoardSelection::Instance();
    if (!m_selected) {
        m_selected = true;
        selection.Append(*this);
    }
    selection.NotifyChanged(*this);
}

void CSelectable::MarkUnselected()
{
    CBoardSelection& selection = CBoardSelection::Instance();
    if (m_selected) {
        m_selected = false;
        selection.Remove(*this);
    }
    selection.NotifyChanged(*this);
}
