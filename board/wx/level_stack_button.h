#pragma once
// CLevelStackButton: the cell of the board that shows one level stack of one lesson. It shows how
// full the stack is (its share of the lesson's entries) and, inside the filled part, the colours of
// its entries under the active colour mode as bands with a gloss stripe, a darkened right edge and
// a white hatch over marked bands. It is where the user selects stacks (click, Ctrl-click,
// Shift-click, sweeping with the left button held), starts the stack's study with a double click
// and opens the stack menu.

#include "board/wx/sel_stack_button.h"

#include <string>

class CLevelStack;

class CLevelStackButton : public CSelStackButton {
public:
    CLevelStackButton(CLevelStack* stack, std::string caption);

    CLevelStack* GetStack() const { return m_stack; }
    const std::string& GetCaption() const { return m_caption; }
    // The colour the shading starts from: base, fill and gloss colour, and the dark colour halfway
    // to black; the light colour follows the selection. Repaints when asked.
    void SetBaseColor(COLORREF color, bool repaint);
    COLORREF GetBaseColor() const { return m_baseColor; }
    // White, or 70 % of the way from the base colour to white while the stack is selected.
    COLORREF GetLightColor() const;

    void DrawItem(wxDC& dc) override;
    // Face, frame and, when the stack has entries, its colour bands.
    void DrawFillState(wxDC& dc, const tessra::Rect& rect);

    // Shift-click spans the rectangle from the selection to this stack; otherwise Ctrl toggles
    // and a plain click selects this stack alone.
    void OnLButtonDown(const ButtonMouse& mouse) override;
    // Sweeping with the left button held (without Ctrl) spans the rectangle up to this stack.
    void OnMouseMove(const ButtonMouse& mouse) override;
    // The stack's own study: learn below level 3, else test; nothing on an empty stack.
    void OnLButtonDblClk(const ButtonMouse& mouse) override;
    // The stack menu; when more stacks are selected, the menu of the selected stacks.
    void OnContextMenu(const wxPoint& screenPoint, const ButtonMouse& mouse) override;

private:
    // Selects this stack, fills the rectangle of the selection and selects it again (focus).
    void SelectSpan();

    std::string m_caption;
    COLORREF m_baseColor = 0x0000FF;
    COLORREF m_fillColor = 0x0000FF;
    COLORREF m_darkColor = 0;
    COLORREF m_glossColor = 0x0000FF;
    CLevelStack* m_stack;
};
