#include "app/tessra_app.h"

#include "app/main_frame.h"

#include <wx/docview.h>

bool CTessraApp::OnInit()
{
    if (!wxApp::OnInit()) return false;
    SetAppName(wxS("Tessra"));
    auto* manager = new wxDocManager;
    auto* frame = new CMainFrame(manager, wxS("Tessra!"));
    frame->Show();
    SetTopWindow(frame);
    return true;
}

int CTessraApp::OnExit()
{
    delete wxDocManager::GetDocumentManager();
    return wxApp::OnExit();
}
