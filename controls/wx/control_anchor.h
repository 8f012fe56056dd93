#pragma once
// CControlAnchor: keeps the controls of a resizable dialog in place when the dialog changes size.
// The dialog registers its controls once they exist (AddControl, with the flags of
// controls/control_anchor_rules.h) and calls Reposition from its size handler. Distances are
// measured against the dialog's client area, in screen coordinates.

#include "controls/control_anchor_rules.h"

#include <wx/window.h>

class CControlAnchor {
public:
    virtual ~CControlAnchor() = default;

    // The dialog whose controls are anchored; set before AddControl.
    void SetParent(wxWindow* parent) { m_parent = parent; }
    // Measures the control now and keeps the record under its id (a second call replaces it).
    // Nothing is registered without a parent or when the dialog has no control of that id.
    void AddControl(int id, UINT flags);
    // Lays the registered controls out again, in ascending id order; a control that no longer
    // exists ends the pass.
    void Reposition();

private:
    wxWindow* m_parent = nullptr;
    tessra::AnchorTable m_table;
};
