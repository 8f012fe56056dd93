// The application tests run with the program's own application object.

#include "app/tessra_app.h"
#include "tests/support/gui_test_app.h"

wxApp* CreateTestApp()
{
    return new CTessraApp;
}
