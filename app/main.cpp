#include "app/tessra_app.h"

wxIMPLEMENT_APP(CTessraApp);
