#pragma once
// One selectable thing of a board: a level stack, a lesson, a level header, the file button or
// the colour-mode legend. The model keeps the selection state; the board buttons show it and
// observe the board selection (board_selection.h) for changes.

#include <list>

class CLevelStack;

class CSelectable {
public:
    // The kinds of selectable things. Only group 0 stands for stacks.
    static constexpr unsigned kGroupStack = 0;
    static constexpr unsigned kGroupLesson = 1;
    static constexpr unsigned kGroupLevelHeader = 2;
    static constexpr unsigned kGroupFile = 3;
    static constexpr unsigned kGroupLegend = 4;

    explicit CSelectable(unsigned group);
    // Leaves the selection and gives up the focus, without notifications.
    virtual ~CSelectable();
    CSelectable(const CSelectable&) = delete;
    CSelectable& operator=(const CSelectable&) = delete;

    unsigned GetGroup() const { return m_group; }
    bool HasOwner(unsigned group) const { return m_group == group; }
    bool IsSelected() const { return m_selected; }
    // True for the focused stack.
    bool IsFocused() const;
    // The stack of a group-0 item; null for the other groups.
    virtual CLevelStack* GetStack() const { return nullptr; }

    // Takes the keyboard focus (a stack also becomes the focused stack); when it is not selected
    // yet, joins the selection and runs OnSelected.
    void Select();
    // Repaints; when it is selected, leaves the selection and runs OnDeselected.
    void Deselect();
    // A click: without Ctrl the whole selection is dropped first; then Select.
    void Click(bool ctrlHeld);
    // Joins / leaves the selection without notifying the subclass (used to show a state that
    // follows from other selections).
    void AddToSelection();
    void MarkUnselected();

protected:
    virtual void OnSelected() {}
    virtual void OnDeselected() {}

private:
    friend class CBoardSelection;

    unsigned m_group;
    bool m_selected = false;
    std::list<CSelectable*>::iterator m_position;  // in the selection list while selected
};
