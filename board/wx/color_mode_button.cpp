/*
 * Draws the legend of a colour mode and runs the menu that switches it. Each draw takes the two
 * end colours anew from the active mode, fills the marked boxes and gradient bands, then writes
 * the end values and the mode's name on top. Drawing the name also records its rectangle, which
 * later decides whether a left click opens the menu. The colour mode parameter is needed for
 * drawing and the file for the menu; without them those steps do nothing.
 */
#include "board/wx/color_mode_button.h"

#include "board/wx/board_drawing.h"
#include "controls/context_menu.h"
#include "controls/wx/text_drawer.h"
#include "board/board_shading.h"
#include "model/color_mode_kinds.h"
#include "model/color_mode_parameter.h"
#include "model/color_modes.h"
#include "model/menu_ids.h"
#include "model/stack_file.h"

#include <wx/window.h>

#include <algorithm>

// In COLORREF byte order these are green for the old colour and red for the new one.
CColorModeButton::CColorModeButton() : CColorModeButton(0x00FF00, 0x0000FF) {}

CColorModeButton::CColorModeButton(COLORREF oldColor, COLORREF newColor)
    : CSelStackButton(CSelectable::kGroupLegend, nullptr), m_newColor(newColor), m_oldColor(oldColor)
{
}

COLORREF CColorModeButton::GetGradientColor(double t) const
{
    return t >= 1.0 ? m_newColor : Blend(m_oldColor, m_newColor, t);
}

void CColorModeButton::SetPressed(bool pressed)
{
    // Only stores the factor that DrawLabels blends the name's colour with; the caller has to
    // repaint for it to show.
    m_nameFactor = pressed ? 3.0 : 1.2;
}

void CColorModeButton::DrawMarkedBox(wxDC& dc, const tessra::Rect& box, COLORREF color)
{
    // The colour must go first, as the hatch draws only its diagonals and leaves the pixels
    // between them alone.
    FillWithoutOutline(dc, box, color);
    HatchWithoutOutline(dc, box);
}

void CColorModeButton::DrawItem(wxDC& dc)
{
    // Without a mode source nothing is drawn and the constructor's colours stay, so a button made
    // as a plain two-colour blend keeps working through GetGradientColor.
    if (m_colorModes == nullptr) return;
    const CColorMode& mode = m_colorModes->GetActiveColorMode();
    // Read on every draw, so after a mode switch a repaint is enough. GetGradientColor and
    // DrawLabels use these members and therefore need them set first.
    m_oldColor = mode.GetColor(CColorMode::kColOld);
    m_newColor = mode.GetColor(CColorMode::kColNew);

    const tessra::Rect& rect = GetRect();
    const LegendLayout layout = LayOutLegend(rect, mode.GetIniUsed(), mode.GetHilUsed());
    if (layout.hasInitialBox) DrawMarkedBox(dc, layout.initialBox, mode.GetColor(CColorMode::kColIni));
    if (layout.hasHighlightBox) DrawMarkedBox(dc, layout.highlightBox, mode.GetColor(CColorMode::kColHil));
    // Each band is filled with a single colour, taken at the band's position along the gradient.
    for (const GradientBand& band : LegendGradientBands(layout.gradient)) {
        FillWithoutOutline(dc, band.rect, GetGradientColor(band.position));
    }
    DrawLabels(dc);
}

void CColorModeButton::DrawLabels(wxDC& dc)
{
    const CColorMode& mode = m_colorModes->GetActiveColorMode();
    const tessra::Rect& client = GetRect();
    // The legend's texts are the program's own (plain ASCII): a plain drawer lays them out.
    CTextDrawer plain;
    CTextDrawer* drawer = &plain;
    dc.SetFont(BoardFont(kLabelHeight));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // The texts for the two ends of the scale: 0.0 is the old end, 1.0 the new one.
    const std::string texts[2] = {mode.GetTooltip(0.0), mode.GetTooltip(1.0)};
    int labelWidth = 0;
    for (const std::string& text : texts) {
        wxRect measured(0, 0, 300, 50);
        // With kDtCalcRect the call measures and leaves the text's size in the rectangle. Both
        // labels then get the wider width: texts of 30 and 42 pixels both get boxes laid out for
        // 42.
        drawer->DrawText(dc, measured, text, kDtCalcRect | kDtCenter | kDtVCenter);
        labelWidth = std::max(labelWidth, measured.width);
    }
    for (int i = 0; i < 2; ++i) {
        wxRect box = ToWxRect(LegendLabelRect(client, labelWidth, kLabelHeight, i));
        // Each end is labelled in the colour of the other end.
        dc.SetTextForeground(ToWxColour(i == 0 ? m_newColor : m_oldColor));
        drawer->DrawText(dc, box, texts[i], kDtCenter | kDtVCenter);
    }

    // Leaves m_nameRect untouched, so a legend that has never drawn its name has an empty one and
    // no left click hits it.
    if (!m_showModeName) return;
    const std::string& name = ColorModeKinds::NameOfId(mode.GetId());
    wxRect measured(0, 0, 0, 0);
    drawer->DrawText(dc, measured, name, kDtCalcRect | kDtCenter | kDtVCenter);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // Centres the name in the legend: a name 60 wide in a legend 200 wide starts 70 from its left
    // edge. A name wider than the legend sticks out evenly on both sides.
    wxRect box(client.left + (width - measured.width) / 2, client.top + (height - measured.height) / 2, measured.width,
               measured.height);
    dc.SetTextForeground(ToWxColour(Blend(m_oldColor, m_newColor, m_nameFactor)));
    // The drawer works on a copy, so the click area recorded below is exactly the box computed
    // here.
    wxRect drawn = box;
    drawer->DrawText(dc, drawn, name, kDtCenter | kDtVCenter);
    m_nameRect = tessra::FromWxRect(box);
}

void CColorModeButton::OnLButtonDown(const ButtonMouse& mouse)
{
    // A reference, not a copy: the Update call below can redraw the legend and with it renew this
    // rectangle.
    const tessra::Rect& name = m_nameRect;
    const bool onName = mouse.point.x >= name.left && mouse.point.x < name.right && mouse.point.y >= name.top &&
                        mouse.point.y < name.bottom;
    if (!onName || m_file == nullptr) return;
    SetPressed(true);
    if (GetParent() != nullptr) {
        GetParent()->RefreshRect(ToWxRect(name), false);
        // Paints the pressed name at once; a mere refresh would wait for the event loop, while the
        // menu is opened right after.
        GetParent()->Update();
    }
    // The name's rectangle is in window coordinates, the point passed here is relative to the
    // legend. With the name at 120 and the legend at 100, x is 20; y is the legend's height, so
    // the menu opens at its lower edge.
    ShowModeMenu(ClientToScreen(wxPoint(name.left - GetRect().left, GetRect().bottom - GetRect().top)));
    SetPressed(false);
    Invalidate();
}

void CColorModeButton::OnContextMenu(const wxPoint& screenPoint, const ButtonMouse&)
{
    ShowModeMenu(screenPoint);
}

void CColorModeButton::ShowModeMenu(const wxPoint& screenPoint)
{
    // A legend without a file (the options page's) has nothing to switch.
    if (m_file == nullptr || m_colorModes == nullptr) return;
    // Compared with the id of each mode below, so that the item of the selected mode carries the
    // check mark.
    const int selected = m_colorModes->GetSelectedId();
    CContextMenu<CStackFile> menu(m_file);
    menu.m_toolbarId = menu_id::kLessonToolbar;
    menu.AddItem("ColorMode RepeatAdvisor", &CStackFile::SelectRepeatAdvisor, true, menu_id::kRepeatAdvisor,
                 selected == CColorModeRepeatAdvisor::kId);
    menu.AddItem("ColorMode RefreshDate", &CStackFile::SelectRefreshDate, true, menu_id::kRefreshDate,
                 selected == CColorModeRefreshDate::kId);
    menu.AddItem("ColorMode SuccessRatio", &CStackFile::SelectSuccessRatio, true, menu_id::kSuccessRatio,
                 selected == CColorModeSuccessRatio::kId);
    menu.AddItem("ColorMode FailureCount", &CStackFile::SelectFailureCount, true, menu_id::kFailureCount,
                 selected == CColorModeFailureCount::kId);
    menu.AddItem("ColorMode SuccessCount", &CStackFile::SelectSuccessCount, true, menu_id::kSuccessCount,
                 selected == CColorModeSuccessCount::kId);
    menu.TrackAndDispatch(screenPoint.x, screenPoint.y);
}
