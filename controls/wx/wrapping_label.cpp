#include "controls/wx/wrapping_label.h"

#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <algorithm>

CWrappingLabel::CWrappingLabel(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxStaticText(parent, id, wxString(), wxDefaultPosition, size, wxST_NO_AUTORESIZE)
{
    SetMinSize(size);
    // The label breaks its lines itself: GTK's own breaking would size the label for a width of
    // its guessing, not for the room it has.
    gtk_label_set_line_wrap(GTK_LABEL(GetHandle()), FALSE);
    Bind(wxEVT_SIZE, &CWrappingLabel::OnSize, this);
}

void CWrappingLabel::SetText(const wxString& text)
{
    if (text == m_text) return;
    m_text = text;
    m_wrappedAt = -1;
    Rewrap();
}

void CWrappingLabel::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (event.GetSize().x != m_wrappedAt) CallAfter(&CWrappingLabel::Rewrap);
}

void CWrappingLabel::Rewrap()
{
    const int width = GetSize().x;
    if (width == m_wrappedAt) return;
    m_wrappedAt = width;
    SetLabel(m_text);
    if (width > 0) Wrap(width);
    // The label's lines decide its height; its width is the room the window gives it.
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    wxCoord linesWidth = 0;
    wxCoord linesHeight = 0;
    dc.GetMultiLineTextExtent(GetLabelText(), &linesWidth, &linesHeight);
    SetMinSize(wxSize(GetMinSize().x, std::max<int>(linesHeight, GetCharHeight())));
    wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    if (top == nullptr || top->GetSizer() == nullptr) return;
    const wxSize needed = top->GetSizer()->GetMinSize();
    const wxSize client = top->GetClientSize();
    if (needed.y > client.y) top->SetClientSize(client.x, needed.y);
    top->Layout();
}
