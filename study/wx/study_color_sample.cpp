#include "study/wx/study_color_sample.h"

#include "controls/wx/menu_wx_convert.h"
#include "japanese/wx/language_support.h"
#include "model/color_mode_grid.h"

#include <wx/dcbuffer.h>

CStudyColorSample::CStudyColorSample(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE)
{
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

void CStudyColorSample::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect client = GetClientRect();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(tessra::ToWxColour(m_color)));
    dc.DrawRectangle(client);
    const auto font = GetLanguageSupport()->GetGeneralFontAlt();
    if (font && font->IsOk()) dc.SetFont(font->GetWxFont());
    else dc.SetFont(GetFont());
    dc.SetTextForeground(tessra::ToWxColour(GetTextColor()));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Centred across, at the top of the field.
    dc.DrawLabel(GetLabel(), client, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
}
