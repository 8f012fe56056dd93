#pragma once
// CColorModeGridCtrl: the entry editor's grid. Each row's item data is the key under which the
// editor's bookkeeping answers for the row's texts and for the entry the row was written for; the
// test-state column is painted in the colour that the active colour mode of the stack's file gives
// that entry, with black or white text for contrast, and sorting that column orders the rows by
// the mode's value.

#include "controls/grid_rows.h"
#include "japanese/wx/grid_list_ctrl.h"

class CLevelStack;
class CStackEntry;
class IEntryRowTexts;

class CColorModeGridCtrl : public CGridListCtrl, private tessra::CGridCellSource {
public:
    using CGridListCtrl::CGridListCtrl;

    // The stack whose file's colour modes colour the rows (not owned; may be null: white).
    void SetColorStack(const CLevelStack* stack) { m_colorStack = stack; }
    // Where the rows' texts and entries are found (not owned; null: nowhere).
    void SetRowTexts(const IEntryRowTexts* texts);
    // The entry the row was written for; null when none.
    const CStackEntry* GetRowEntry(int row) const;

    void SortByColumn(int column, int state, bool showArrow) override;
    COLORREF GetCellTextColor(int row, COLORREF background) override;
    COLORREF GetCellBkColor(int row) override;

private:
    std::string_view GetCellText(std::uintptr_t itemData, int column) const override;

    const CLevelStack* m_colorStack = nullptr;
    const IEntryRowTexts* m_rowTexts = nullptr;
};
