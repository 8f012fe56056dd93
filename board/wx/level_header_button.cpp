/*
 * Draws one level's heading over its whole rectangle and turns a right click into a selection
 * followed by a menu. The label comes from the level alone, so a button without a file still draws
 * its text. Such a button has no cell, so it never shows as selected and its right click does
 * nothing.
 */
#include "board/wx/level_header_button.h"

#include "board/wx/board_drawing.h"
#include "controls/wx/text_drawer.h"
#include "model/header_row.h"
#include "model/stack_file.h"

CLevelHeaderButton::CLevelHeaderButton(CStackFile* file, int level)
    : CSelStackButton(CSelectable::kGroupLevelHeader, file != nullptr ? &file->GetHeaderRow()->GetLevelHeader(level) : nullptr),
      m_file(file),
      m_level(level),
      m_text(CHeaderRow::GetLevelLabel(level))
{
    SetSelectedColor(kSelectedColor);
}

void CLevelHeaderButton::DrawItem(wxDC& dc)
{
    tessra::Rect rect = GetRect();
    FillOutlined(dc, rect, GetCurrentColor());
    Draw(dc, rect, kFrameFlat);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(BoardFont(rect.bottom - rect.top));
    wxRect box = ToWxRect(rect);
    CTextDrawer().DrawText(dc, box, m_text, kDtCenter | kDtVCenter | kDtSingleLine | kDtNoClip | kDtEndEllipsis);
}

void CLevelHeaderButton::OnContextMenu(const wxPoint& screenPoint, const ButtonMouse& mouse)
{
    if (m_file == nullptr) return;
    // The selection has to change before the menu is built, because the menu acts on the stacks
    // selected at that moment.
    if (mouse.control) m_file->SelectLevel(m_level);
    else Click(false);
    m_file->BuildStackMenu(screenPoint.x, screenPoint.y);
}
