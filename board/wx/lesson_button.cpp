/*
 * Paints a lesson's caption into the board and routes its right click to a menu. Selection lives
 * in the row's cell, which the constructor hands to the base, so a null row gives a button that
 * draws nothing and opens no menu. The file button reuses the class with the caption switched off
 * and needs the row only to reach the document for its menu.
 */
#include "board/wx/lesson_button.h"

#include "board/wx/board_drawing.h"
#include "controls/wx/text_drawer.h"
#include "japanese/wx/language_support.h"
#include "model/header_row.h"
#include "model/lesson_row.h"
#include "board/board_shading.h"
#include "model/stack_file.h"

#include <string>

CLessonButton::CLessonButton(CLessonRow* row) : CLessonButton(CSelectable::kGroupLesson, row, true) {}

CLessonButton::CLessonButton(unsigned group, CLessonRow* row, bool showCaption)
    : CSelStackButton(group, row != nullptr ? &row->GetCell() : nullptr), m_showCaption(showCaption), m_row(row)
{
    SetSelectedColor(kSelectedColor);
}

void CLessonButton::DrawItem(wxDC& dc)
{
    if (!m_showCaption || m_row == nullptr) return;
    tessra::Rect cell;
    m_row->GetStackRect(0, cell);
    // The box is laid out relative to the button's corner, so it has to move by that corner to
    // reach window coordinates.
    tessra::Rect box = LessonCaptionBox(cell).Offset(GetRect().left, GetRect().top);
    FillOutlined(dc, box, GetCurrentColor());
    Draw(dc, box, kFrameFlat);

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Draw has already taken one pixel off each side of the box, so a caption 40 high gets its
    // font from 38.
    dc.SetFont(BoardFont(box.bottom - box.top));
    dc.SetTextForeground(*wxBLACK);
    wxRect nameBox = ToWxRect(box);
    GetLanguageSupport()->GetTextDrawer()->DrawText(dc, nameBox, m_row->GetName(), kDtCenter);

    dc.SetTextForeground(ToWxColour(BoardColors::Get().shadow));
    wxRect countBox = ToWxRect(box.Offset(0, 20));
    CTextDrawer plain;
    plain.DrawText(dc, countBox, "[" + std::to_string(m_row->GetEntryCount()) + " entries]",
                   kDtCenter | kDtVCenter | kDtSingleLine | kDtNoClip);
}

void CLessonButton::OnContextMenu(const wxPoint& screenPoint, const ButtonMouse& mouse)
{
    if (m_row == nullptr) return;
    if (mouse.control) m_row->SelectAll();
    else Click(false);
    CStackFile* file = m_row->GetDocument();
    if (file == nullptr) return;
    // Asked only after the selection has changed above, since the answer decides between the
    // lesson's own menu and the common stack menu.
    CLessonRow* lesson = file->GetSingleSelectedLesson();
    if (lesson == nullptr) {
        file->BuildStackMenu(screenPoint.x, screenPoint.y);
        return;
    }
    lesson->ShowContextMenu(screenPoint.x, screenPoint.y);
}

CFileMenuButton::CFileMenuButton(CHeaderRow* header) : CLessonButton(CSelectable::kGroupFile, header, false) {}

void CFileMenuButton::OnContextMenu(const wxPoint&, const ButtonMouse&) {}

void CFileMenuButton::ShowFileMenu()
{
    CStackFile* file = GetRow() != nullptr ? GetRow()->GetDocument() : nullptr;
    if (file == nullptr) return;
    const wxPoint point = ClientToScreen(wxPoint(10, 50));
    file->ShowFileMenu(point.x, point.y);
}
