#pragma once
// CLessonButton: the button of a lesson row. It stands for the whole lesson in the board selection
// (selecting it selects the row's five stacks), draws the lesson's name and entry count in the
// row's caption cell and opens the lesson menu. CFileMenuButton: the header row's button in the
// same place; it draws nothing, and the header row's "Tessra!" button opens the file menu through it.

#include "board/wx/sel_stack_button.h"

class CHeaderRow;
class CLessonRow;

class CLessonButton : public CSelStackButton {
public:
    // A light red face while selected.
    static constexpr COLORREF kSelectedColor = 0x3333FF;

    explicit CLessonButton(CLessonRow* row);

    CLessonRow* GetRow() const { return m_row; }
    // The caption: the lesson's name, and below it "[12 entries]".
    void DrawItem(wxDC& dc) override;
    // The lesson menu; when more than this lesson is selected, the menu of the selected stacks.
    void OnContextMenu(const wxPoint& screenPoint, const ButtonMouse& mouse) override;

protected:
    CLessonButton(unsigned group, CLessonRow* row, bool showCaption);

private:
    bool m_showCaption;
    CLessonRow* m_row;
};

class CFileMenuButton : public CLessonButton {
public:
    explicit CFileMenuButton(CHeaderRow* header);

    // The right button opens nothing here.
    void OnContextMenu(const wxPoint& screenPoint, const ButtonMouse& mouse) override;
    // The file menu, shown at (10, 50) of the button; the header row's main button calls it.
    void ShowFileMenu();
};
