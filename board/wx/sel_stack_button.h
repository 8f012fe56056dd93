#pragma once
// CSelStackButton: the base of every button of a board (level stacks, lessons, level headers, the
// file button, the colour-mode legend). The buttons are light objects, not windows: the window
// that holds them (the board canvas, the header row) places each one in its client area, draws it
// and hands it the mouse. What a button shows as selected or focused is the state of its cell in
// the model's board selection (model/board_selection.h); the button reads it when it draws.

#include "model/board_selection.h"
#include "model/color_ref.h"
#include "model/lesson_row.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <list>

class CLevelStack;
class wxMouseEvent;
class wxWindow;

// The mouse as a button sees it: the point in its window's client coordinates and the keys held.
struct ButtonMouse {
    wxPoint point;
    bool control = false;
    bool shift = false;
    bool leftDown = false;
};

// The mouse of an event of the window that holds the buttons.
ButtonMouse ButtonMouseOf(const wxMouseEvent& event);

class CSelStackButton {
public:
    // The frame states of Draw: pressed in (the focused stack), raised (an unselected stack), flat
    // (a selected stack; always for lesson and level-header buttons).
    enum FrameState { kFramePressed = 0, kFrameRaised = 1, kFrameFlat = 2 };

    // The group of the button (CSelectable::kGroupStack ...) and its cell in the board selection
    // (null for a button that never joins it).
    CSelStackButton(unsigned group, CSelectable* cell);
    virtual ~CSelStackButton() = default;
    CSelStackButton(const CSelStackButton&) = delete;
    CSelStackButton& operator=(const CSelStackButton&) = delete;

    // Places the button in its window (null: drawn only, as into a bitmap) at a rectangle of the
    // window's client coordinates.
    void Create(wxWindow* parent, const tessra::Rect& rect);
    wxWindow* GetParent() const { return m_parent; }
    const tessra::Rect& GetRect() const { return m_rect; }
    // A point of the button (relative to its top-left corner) on the screen.
    wxPoint ClientToScreen(const wxPoint& point) const;
    // Has the window paint the button anew.
    void Invalidate() const;

    unsigned GetGroup() const { return m_group; }
    bool HasOwner(unsigned group) const { return m_group == group; }
    CSelectable* GetCell() const { return m_cell; }
    bool IsSelected() const { return m_cell != nullptr && m_cell->IsSelected(); }
    bool IsFocused() const { return m_cell != nullptr && m_cell->IsFocused(); }
    void Select();
    void Deselect();
    // Without Ctrl the whole selection is dropped first; then Select.
    void Click(bool control);

    COLORREF GetNormalColor() const { return m_normalColor; }
    COLORREF GetSelectedColor() const { return m_selectedColor; }
    // The face colour: the selected colour while selected, else the normal colour.
    COLORREF GetCurrentColor() const { return IsSelected() ? m_selectedColor : m_normalColor; }

    // Draws the button at its rectangle; the base draws nothing.
    virtual void DrawItem(wxDC& dc);
    // Left button down: Ctrl toggles the button in the selection, otherwise a click.
    virtual void OnLButtonDown(const ButtonMouse& mouse);
    virtual void OnMouseMove(const ButtonMouse& mouse);
    // The second click of a quick pair, which comes instead of its press; the base does nothing.
    virtual void OnLButtonDblClk(const ButtonMouse& mouse);
    // The right button (or the menu key) at a screen point; the base does nothing.
    virtual void OnContextMenu(const wxPoint& screenPoint, const ButtonMouse& mouse);

    // The one-pixel frame of a state around the rectangle, which then shrinks by one pixel.
    static void Draw(wxDC& dc, tessra::Rect& rect, int state);

    // The board selection.
    static void ClearSelection();
    static int CountSelected(unsigned group);
    static CLevelStack* GetSingleSelected();
    static CLevelStack* GetFocused();
    static CLevelStack* GetSelectedStack(int mode);
    static bool HasSelectedStack(int mode);
    static void GetSelectedStacks(std::list<CLevelStack*>& stacks);
    static int SelectionEntryCount();

protected:
    void SetSelectedColor(COLORREF color) { m_selectedColor = color; }

private:
    COLORREF m_normalColor;
    COLORREF m_selectedColor;
    unsigned m_group;
    CSelectable* m_cell;
    wxWindow* m_parent = nullptr;
    tessra::Rect m_rect;
};
