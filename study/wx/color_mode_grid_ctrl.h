#pragma once
// CColorModeGridCtrl: the entry editor's grid. Each row's item data is the entry it shows; the
// test-state column is painted in the colour that the active colour mode of the stack's file gives
// the entry, with black or white text for contrast, and sorting that column orders the rows by the
// mode's value.

#include "japanese/wx/grid_list_ctrl.h"

class CLevelStack;

class CColorModeGridCtrl : public CGridListCtrl {
public:
    using CGridListCtrl::CGridListCtrl;

    // The stack whose file's colour modes colour the rows (not owned; may be null: white).
    void SetColorStack(const CLevelStack* stack) { m_colorStack = stack; }

    void SortByColumn(int column, int state, bool showArrow) override;
    COLORREF GetCellTextColor(int row, COLORREF background) override;
    COLORREF GetCellBkColor(int row) override;

private:
    const CLevelStack* m_colorStack = nullptr;
};
