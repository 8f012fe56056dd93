#pragma once
// CRadicalPicker: the popup grid of the 214 classical radicals, 16 columns by 14 rows, from which
// the kanji selection window takes the radical to search with. A click on a radical hands it to
// the window and closes the picker; a click beyond the last radical does nothing; the picker also
// closes on Escape (the window stays) and when it loses the activation.

#include "controls/menu_types.h"
#include "dictionary/radical_picker_layout.h"

#include <wx/dialog.h>

class CKanjiSelectionDialog;

class CRadicalPicker : public wxDialog {
public:
    static constexpr UINT kTemplateId = 179;

    explicit CRadicalPicker(CKanjiSelectionDialog* owner);

    tessra::CellSize GetCellSize() const { return m_cell; }
    // Opens the picker with a corner at the screen point, where there is room for it.
    void Popup(const wxPoint& screenCentre);
    // A left-button release at the client point.
    void ClickAt(const wxPoint& point);

    bool ShouldPreventAppExit() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnActivate(wxActivateEvent& event);

    CKanjiSelectionDialog* m_owner;
    tessra::CellSize m_cell;
    bool m_active = false;
};
