// The program's entry point: wxWidgets makes the application object and runs it.

#include "app/tessra_app.h"

wxIMPLEMENT_APP(CTessraApp);
