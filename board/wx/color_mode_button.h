#pragma once
// CColorModeButton: the legend of a file's active colour mode, across the top of the header row:
// a gradient from the mode's old colour (left) to its new colour (right), marked boxes for the
// entries without test data and the highlighted ones, the values at both ends and the mode's name
// in the middle. A click on the name, or the right button anywhere, opens the menu that switches
// the file's colour mode. The legend never joins the board selection.

#include "board/wx/sel_stack_button.h"

class CColorModeParameter;
class CStackFile;

class CColorModeButton : public CSelStackButton {
public:
    // The height of the end labels' and the name's font.
    static constexpr int kLabelHeight = 14;

    CColorModeButton();
    // A two-colour blend: GetGradientColor runs from the old to the new colour.
    CColorModeButton(COLORREF oldColor, COLORREF newColor);

    void SetColorModeParameter(CColorModeParameter* colorModes) { m_colorModes = colorModes; }
    void SetShowModeName(bool show) { m_showModeName = show; }
    // The file whose colour mode the menu switches; without one the legend opens no menu.
    void SetStackFile(CStackFile* file) { m_file = file; }
    CStackFile* GetStackFile() const { return m_file; }

    // The new colour at t >= 1, else the blend of the old and the new colour at t.
    COLORREF GetGradientColor(double t) const;
    // The name is drawn in a stronger blend while the mode menu is open.
    void SetPressed(bool pressed);
    double GetNameFactor() const { return m_nameFactor; }
    // Where the name was last drawn, in the window's client coordinates; empty before.
    const tessra::Rect& GetNameRect() const { return m_nameRect; }

    void DrawItem(wxDC& dc) override;
    // On the name: the mode menu below the legend. Anywhere else: nothing.
    void OnLButtonDown(const ButtonMouse& mouse) override;
    void OnContextMenu(const wxPoint& screenPoint, const ButtonMouse& mouse) override;
    // The menu of the five colour modes at a screen point, the active one checked.
    void ShowModeMenu(const wxPoint& screenPoint);

private:
    void DrawMarkedBox(wxDC& dc, const tessra::Rect& box, COLORREF color);
    void DrawLabels(wxDC& dc);

    COLORREF m_newColor;
    COLORREF m_oldColor;
    CColorModeParameter* m_colorModes = nullptr;
    bool m_showModeName = true;
    double m_nameFactor = 1.2;
    tessra::Rect m_nameRect;
    CStackFile* m_file = nullptr;
};
