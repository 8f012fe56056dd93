#include "app/main_frame.h"

#include <wx/menu.h>

CMainFrame::CMainFrame(wxDocManager* manager, const wxString& title)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(900, 640))
{
    auto* fileMenu = new wxMenu;
    fileMenu->Append(wxID_EXIT, wxS("E&xit"));
    auto* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, wxS("&File"));
    SetMenuBar(menuBar);
    CreateStatusBar();
    SetStatusText(wxS("Ready"));
}
