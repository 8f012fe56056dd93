/*
 * Draws or measures a text in a code page inside a rectangle. DrawText goes through the wide-text
 * painter and DrawCell through a temporary edit text model. Neither keeps anything between calls.
 */
#include "japanese/wx/cell_text_painter.h"

#include "japanese/edit_text_model.h"
#include "japanese/wx/dc_text_canvas.h"
#include "japanese/wx/wide_text_painter.h"

#include <memory>

void CCellTextPainter::DrawText(wxDC& dc, wxRect& rect, const std::string& text, unsigned format)
{
    CWideTextPainter painter(GetCodePage());
    const int mode = (format & kDtCenter) ? 1 : 0;
    // Measuring wraps at the width that the caller put in rect, then overwrites its width and
    // height and draws nothing.
    if (format & kDtCalcRect) {
        painter.BeginMeasure();
        painter.Draw(dc, rect, text, mode, 0);
        wxSize size;
        painter.EndMeasure(size);
        rect.width = size.x;
        rect.height = size.y;
        return;
    }
    wxRect area = rect;
    if (format & kDtVCenter) {
        // A height of 30 and a line of 16 give 7: the area moves down by 7 and keeps 16. For a
        // line higher than the rectangle the value is negative and the area grows instead.
        const int shrink = (area.height - CWideTextPainter::LineHeight(dc)) / 2;
        area.y += shrink;
        area.height -= 2 * shrink;
    }
    painter.Draw(dc, area, text, mode, 0);
}

void CCellTextPainter::DrawCell(wxDC& dc, wxRect& rect, const std::string& text, unsigned format, int marginX, int marginY)
{
    // The model needs its text and measure before Layout can break lines, and the layout before
    // Draw.
    CEditTextModel model(GetCodePage());
    model.SetTextOffset(marginX, marginY);
    model.SetText(std::string(ShownText(text, rect, format)));
    model.Measure(std::make_shared<CDcTextMeasure>(dc));
    model.Layout(rect.width);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    CDcTextCanvas canvas(dc, dc.GetTextForeground(), dc.GetTextBackground());
    model.SetShowSelection(false);
    model.Draw(canvas, {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}, 0);
}
