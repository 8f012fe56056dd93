// Settling in the GUI tests: Settle returns once nothing moves in the shown windows, so that a test
// that checks that nothing more happens sees what the program does, not a step of GTK's animation.

#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace {

using tessra::test::Pump;
using tessra::test::Settle;
using tessra::test::WaitUntil;

// A window whose vertical range overflows from the start: its new scroll bar takes on the theme's
// look step by step over 300 ms, redrawing the window beneath it each step. The test programs keep
// GTK's animations off; this test turns them on, as a user has them.
TEST(Settle, WaitsUntilWhatGtkAnimatesIsAtRest)
{
    GtkSettings* settings = gtk_settings_get_default();
    gboolean animations = FALSE;
    g_object_get(settings, "gtk-enable-animations", &animations, nullptr);
    g_object_set(settings, "gtk-enable-animations", TRUE, nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Settle"), wxPoint(40, 40), wxSize(300, 200));
    auto* panel = new wxPanel(frame);
    auto* window = new wxWindow(panel, wxID_ANY, wxPoint(10, 10), wxSize(150, 70), wxVSCROLL);
    window->SetScrollbar(wxVERTICAL, 0, 4, 10);
    int paints = 0;
    window->Bind(wxEVT_PAINT, [window, &paints](wxPaintEvent&) {
        wxPaintDC dc(window);
        ++paints;
    });
    frame->Show();
    EXPECT_TRUE(WaitUntil([&paints] { return paints > 0; }));

    Settle();
    paints = 0;
    Pump(300);
    EXPECT_EQ(paints, 0);
    frame->Destroy();
    Settle();
    g_object_set(settings, "gtk-enable-animations", animations, nullptr);
}

}  // namespace
