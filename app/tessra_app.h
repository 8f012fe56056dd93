#pragma once
// The one application object of the process.

#include <wx/app.h>

class CTessraApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(CTessraApp);
