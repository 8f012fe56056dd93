#pragma once
// CLevelHeaderButton: one column head of the board ("1 unknown" .. "5 known"). Selecting it
// selects the stack of its level in every lesson; it shows itself selected exactly while that
// level is selected in every lesson. Its right button opens the menu of the selected stacks.

#include "board/wx/sel_stack_button.h"

#include <string>

class CStackFile;

class CLevelHeaderButton : public CSelStackButton {
public:
    static constexpr COLORREF kSelectedColor = 0x3333FF;

    // The header of a level (1 to 5) of the file.
    CLevelHeaderButton(CStackFile* file, int level);

    int GetLevel() const { return m_level; }
    // The button's text: the level's label.
    const std::string& GetText() const { return m_text; }
    void DrawItem(wxDC& dc) override;
    // Ctrl adds the level to the selection, otherwise the level becomes the selection; then the
    // menu of the selected stacks opens.
    void OnContextMenu(const wxPoint& screenPoint, const ButtonMouse& mouse) override;

private:
    CStackFile* m_file;
    int m_level;
    std::string m_text;
};
