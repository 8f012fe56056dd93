#pragma once
// CChildFrame: the frame of one document's view inside the main frame (a tab of the main window's
// document area). It cannot be maximised and is at least 510 x 150 pixels.

#include <wx/docmdi.h>

class CChildFrame : public wxDocMDIChildFrame {
public:
    static constexpr int kWidth = 510;
    static constexpr int kMinHeight = 150;

    CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent, const wxString& title);
};
