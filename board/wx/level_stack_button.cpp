/*
 * Paints one stack's cell and changes the board selection from the mouse. Drawing puts down face
 * and frame, has the fill laid out from the stack's fill state, then covers each colour band with
 * its gloss, dark edge and hatch in that order. The colour members are working values that drawing
 * rewrites for each band, while selection and focus are read from the cell each time.
 */
#include "board/wx/level_stack_button.h"

#include "board/wx/board_drawing.h"
#include "board/board_shading.h"
#include "model/level_stack.h"
#include "model/stack_file.h"

CLevelStackButton::CLevelStackButton(CLevelStack* stack, std::string caption)
    : CSelStackButton(CSelectable::kGroupStack, stack != nullptr ? &stack->GetCell() : nullptr),
      m_caption(std::move(caption)),
      m_stack(stack)
{
    SetBaseColor(m_stack != nullptr && m_stack->IsFillStateSet() ? m_stack->GetFillColor() : 0x0000FF, false);
}

void CLevelStackButton::SetBaseColor(COLORREF color, bool repaint)
{
    m_baseColor = color;
    m_fillColor = color;
    m_glossColor = color;
    m_darkColor = Blend(color, 0x000000, 0.5);
    if (repaint) Invalidate();
}

COLORREF CLevelStackButton::GetLightColor() const
{
    return IsSelected() ? Blend(m_baseColor, 0xFFFFFF, 0.7) : 0xFFFFFF;
}

void CLevelStackButton::DrawItem(wxDC& dc)
{
    DrawFillState(dc, GetRect());
}

void CLevelStackButton::DrawFillState(wxDC& dc, const tessra::Rect& rect)
{
    FillOutlined(dc, rect, GetCurrentColor());
    tessra::Rect inner = rect;
    // Focus is tested before selection, so a stack that has both gets the pressed frame.
    Draw(dc, inner, IsFocused() ? kFramePressed : IsSelected() ? kFrameFlat : kFrameRaised);
    if (m_stack == nullptr) return;

    // The layout works in the cell's own coordinates.
    const int dx = rect.left;
    // With the cell at left 200, the inner edge 201 goes to the layout as 1, and each band and
    // shade that comes back is moved by 200 again before it is filled.
    const int dy = rect.top;
    StackFillLayout layout;
    if (!LayOutStackFill(inner.Offset(-dx, -dy), m_stack->GetFillState(), layout)) return;

    for (const ColorBand& band : m_stack->GetColorBands()) {
        const tessra::Rect bandRect = StackBandRect(layout, band.lower, band.upper);
        FillWithoutOutline(dc, bandRect.Offset(dx, dy), band.color);

        // The base colour must be set before GetLightColor, which blends from it. No repaint is
        // asked for, since invalidating the cell from inside its own paint would bring on one
        // paint after another.
        SetBaseColor(band.color, false);
        const COLORREF light = GetLightColor();
        for (const ShadeStep& step : GlossSteps(layout, bandRect)) {
            FillWithoutOutline(dc, step.rect.Offset(dx, dy), Blend(m_glossColor, light, step.factor));
        }
        SetBaseColor(band.color, false);
        for (const ShadeStep& step : DarkEdgeSteps(layout, bandRect)) {
            FillWithoutOutline(dc, step.rect.Offset(dx, dy), Blend(m_fillColor, m_darkColor, step.factor));
        }
        if (band.special) HatchWithoutOutline(dc, bandRect.Offset(dx, dy));
    }
}

void CLevelStackButton::SelectSpan()
{
    Select();
    if (CStackFile* file = m_stack != nullptr ? m_stack->GetFile() : nullptr) file->FillSelectionRect();
    Select();
}

void CLevelStackButton::OnLButtonDown(const ButtonMouse& mouse)
{
    // Shift is tested first, so Ctrl and Shift together span instead of toggling.
    if (mouse.shift) SelectSpan();
    else CSelStackButton::OnLButtonDown(mouse);
}

void CLevelStackButton::OnMouseMove(const ButtonMouse& mouse)
{
    if (mouse.leftDown && !mouse.control) SelectSpan();
}

void CLevelStackButton::OnLButtonDblClk(const ButtonMouse&)
{
    if (m_stack != nullptr) m_stack->LearnOrTest();
}

void CLevelStackButton::OnContextMenu(const wxPoint& screenPoint, const ButtonMouse& mouse)
{
    if (m_stack == nullptr) return;
    if (!IsSelected()) {
        if (mouse.control) Select();
        else Click(false);
    }
    Select();
    // This stack has just been selected, so a count of one means it stands alone.
    if (CountSelected(CSelectable::kGroupStack) != 1) {
        if (CStackFile* file = m_stack->GetFile()) file->BuildStackMenu(screenPoint.x, screenPoint.y);
        return;
    }
    m_stack->ShowContextMenu(screenPoint.x, screenPoint.y);
}
