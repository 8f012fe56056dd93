#include "app/child_frame.h"

CChildFrame::CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent, const wxString& title)
    : wxDocMDIChildFrame(doc, view, parent, wxID_ANY, title, wxDefaultPosition, wxSize(kWidth, 400),
                         wxDEFAULT_FRAME_STYLE & ~wxMAXIMIZE_BOX)
{
    SetMinSize(wxSize(kWidth, kMinHeight));
}
