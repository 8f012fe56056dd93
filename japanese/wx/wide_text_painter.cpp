/*
 * Turns code-page text into UTF-16, has a CWideTextLayout break it into placed lines, and draws
 * those lines on the device context. The painter's public fields are copied into a fresh layout on
 * every Draw, and the hit and caret results are copied back afterwards. Draw calls made between
 * BeginMeasure and EndMeasure add their sizes up in the painter.
 */
#include "japanese/wx/wide_text_painter.h"

#include "base/code_page.h"
#include "base/wx/wx_rect.h"
#include "japanese/wx/dc_text_canvas.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <optional>

std::u16string CodePageToUtf16(int codePage, const std::string& text)
{
    const std::string utf8 = tessra::CodePageToUtf8(codePage, text);
    const wxString wide = wxString::FromUTF8(utf8.data(), utf8.size());
    std::u16string out;
    for (const wxUniChar ch : wide) {
        // A character above 0xFFFF becomes a single U+FFFD rather than a surrogate pair, so
        // ToWxString can widen the units one by one.
        const auto value = static_cast<char32_t>(ch.GetValue());
        out += value > 0xFFFF ? char16_t{0xFFFD} : static_cast<char16_t>(value);
    }
    return out;
}

namespace {

wxString ToWxString(const std::u16string& text)
{
    wxString out;
    for (const char16_t ch : text) out += static_cast<wchar_t>(ch);
    return out;
}

}  // namespace

void CWideTextPainter::BeginMeasure()
{
    m_measuring = true;
    m_measuredWidth = 0;
    m_measuredHeight = 0;
}

void CWideTextPainter::EndMeasure(wxSize& size)
{
    size = wxSize(m_measuredWidth, m_measuredHeight);
    m_measuring = false;
    m_measuredWidth = 0;
    m_measuredHeight = 0;
}

int CWideTextPainter::Draw(wxDC& dc, const wxRect& rect, const std::string& text, int mode, int firstLine)
{
    const wxFont oldFont = dc.GetFont();
    if (mode == 2) {
        wxFont scaled = oldFont;
        // Width 0 leaves the glyph width to follow from the height.
        scaled.SetPixelSize(wxSize(0, rect.height));
        dc.SetFont(scaled);
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // Created once the font is set, so that mode 2 is measured in the scaled font.
    CDcTextMeasure measure(dc);
    CWideTextLayout layout(measure);
    layout.selectionStart = selectionStart;
    layout.selectionEnd = selectionEnd;
    layout.caretIndex = caretIndex;
    layout.caretPoint = {caretPoint.x, caretPoint.y};
    layout.hitTest = hitTest;
    layout.useEllipsis = useEllipsis;
    if (m_measuring) layout.BeginMeasure();

    std::vector<CWideLine> lines;
    const tessra::Rect area = tessra::FromWxRect(rect);
    const int height = layout.Layout(area, CodePageToUtf16(m_codePage, text), mode, firstLine, lines);

    if (m_measuring) {
        int width = 0;
        int measured = 0;
        layout.EndMeasure(width, measured);
        // Successive draws count as stacked blocks: 80 x 16 followed by 120 x 32 measures 120 x
        // 48.
        m_measuredWidth = std::max(m_measuredWidth, width);
        m_measuredHeight += measured;
    }
    if (hitTest) hitIndex = layout.hitIndex;
    // Without a caret found, caretPoint keeps the value it had before the call.
    if (layout.caretFound) caretPoint = wxPoint(layout.caretPoint.x, layout.caretPoint.y);

    const wxColour textColour = dc.GetTextForeground();
    const wxColour background = dc.GetTextBackground();
    for (const CWideLine& line : lines) {
        const wxString shown = ToWxString(line.text);
        dc.DrawText(shown, line.x, line.y);
        if (line.selectionRight > line.selectionLeft) {
            // The selection's span inverted: text colour behind, the text in the background colour.
            const wxRect span(line.selectionLeft, line.y, line.selectionRight - line.selectionLeft, measure.LineHeight());
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(textColour));
            dc.DrawRectangle(span);
            // The whole line is drawn again from its own start, so the glyphs fall exactly on the
            // first drawing; the clip keeps the inverted colour inside the span and ends with this
            // block, before the next line is drawn.
            wxDCClipper clip(dc, span);
            dc.SetTextForeground(background);
            dc.DrawText(shown, line.x, line.y);
            dc.SetTextForeground(textColour);
        }
    }
    if (mode == 2) dc.SetFont(oldFont);
    return height;
}
