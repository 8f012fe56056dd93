#pragma once
// CHoverTipDlg: the small borderless popup that a grid shows under the mouse with the four texts
// of the row below it: the entry in large bold type, its reading, its translations as a dashed
// list and its comment in small type. Empty fields are hidden and take no room. The popup never
// takes the focus.

#include "controls/hover_tip_text.h"
#include "japanese/wx/strategy_edit.h"

#include <wx/popupwin.h>

#include <array>
#include <memory>
#include <string>

class CHoverTipDlg : public wxPopupWindow {
public:
    static constexpr int kMargin = 5;
    static constexpr int kFieldLimitWidth = 400;
    static constexpr int kFieldLimitHeight = 100;

    explicit CHoverTipDlg(wxWindow* parent);

    // The field's font made from the grid column's font: the entry's half as high again and bold,
    // the comment's four fifths as high; the reading and translation take the column's font.
    void SetFieldFont(int index, std::shared_ptr<const tessra::Font> font);
    // The text is in the code page given; a field whose font has another one shows it converted
    // (what that code page lacks as "?").
    void SetFieldText(int index, const std::string& text, int codePage);
    // Stacks the fields that have text and sizes the popup around them.
    void FitToContents();

    CStrategyEdit* GetField(int index) const { return m_fields[static_cast<std::size_t>(index)]; }

private:
    std::array<CStrategyEdit*, tessra::kHoverTipFields> m_fields{};
};
