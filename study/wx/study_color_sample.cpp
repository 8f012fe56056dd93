/*
 * Fills the window with one colour and writes the label over it. SetSample only stores the colour
 * and label and asks for a repaint; OnPaint then works out the text colour and the fitted font
 * afresh. Nothing derived is kept, so a resize or a new caption leaves no stale value behind.
 */
#include "study/wx/study_color_sample.h"

#include "controls/wx/menu_wx_convert.h"
#include "japanese/wx/language_support.h"
#include "model/color_mode_grid.h"
#include "study/form_layout.h"

#include <wx/dcbuffer.h>

#include <algorithm>

CStudyColorSample::CStudyColorSample(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC in OnPaint needs this style, which also stops the background being
    // erased before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CStudyColorSample::OnPaint, this);
}

void CStudyColorSample::SetSample(COLORREF color, const wxString& caption)
{
    m_color = color;
    SetLabel(caption);
    Refresh();
}

COLORREF CStudyColorSample::GetTextColor() const
{
    return ContrastTextColor(m_color);
}

namespace {

// Room left free at each end of the caption.
constexpr int kCaptionMargin = 2;

}  // namespace

wxFont CStudyColorSample::GetGeneralFont() const
{
    const auto font = GetLanguageSupport()->GetGeneralFontAlt();
    return font && font->IsOk() ? font->GetWxFont() : GetFont();
}

int CStudyColorSample::GetStripHeight() const
{
    const wxFont font = GetGeneralFont();
    int height = 0;
    // Measured in the unshrunk font with a tall letter and a descender, so the height does not
    // depend on the caption.
    GetTextExtent(wxS("Tg"), nullptr, &height, nullptr, nullptr, &font);
    return std::max(tessra::kColorSampleHeight, height);
}

wxFont CStudyColorSample::GetCaptionFont() const
{
    wxFont font = GetGeneralFont();
    const int room = GetClientSize().x - 2 * kCaptionMargin;
    // Down to a size that can still be read; below it the caption is cut.
    constexpr double kSmallestPoints = 6;
    // Without any room, as before the first layout, the general font is returned unshrunk.
    while (room > 0 && font.GetFractionalPointSize() > kSmallestPoints) {
        wxCoord width = 0;
        GetTextExtent(GetLabel(), &width, nullptr, nullptr, nullptr, &font);
        if (width <= room) break;
        // At 10 points, with room 80 and width 100, the next try is 10 * 80 / 100 - 0.5 = 7.5
        // points.
        font.SetFractionalPointSize(std::max(kSmallestPoints, font.GetFractionalPointSize() * room / width - 0.5));
    }
    return font;
}

void CStudyColorSample::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect client = GetClientRect();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(tessra::ToWxColour(m_color)));
    dc.DrawRectangle(client);
    dc.SetFont(GetCaptionFont());
    dc.SetTextForeground(tessra::ToWxColour(GetTextColor()));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Centred across, at the top of the field.
    dc.DrawLabel(GetLabel(), client, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
}
