#pragma once
// The MDI main frame: documents open in it as child windows.

#include <wx/docmdi.h>

class CMainFrame : public wxDocMDIParentFrame {
public:
    CMainFrame(wxDocManager* manager, const wxString& title);
};
