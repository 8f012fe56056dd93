// The control anchor on a real dialog: controls follow the dialog's client area as it is resized.

#include "controls/wx/control_anchor.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>

TEST(ControlAnchorWindow, ControlsFollowTheResizedDialog)
{
    auto* dialog = new wxDialog(nullptr, wxID_ANY, wxS("Anchored"), wxDefaultPosition, wxDefaultSize,
                                wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    dialog->SetClientSize(400, 300);
    auto* close = new wxButton(dialog, 10, wxS("Close"), wxPoint(300, 260), wxSize(80, 30));
    auto* list = new wxListBox(dialog, 20, wxPoint(10, 10), wxSize(380, 240));
    auto* right = new wxButton(dialog, 30, wxS("Half"), wxPoint(200, 260), wxSize(80, 30));
    dialog->Show();

    CControlAnchor anchor;
    anchor.AddControl(10, tessra::kAnchorMove | tessra::kAnchorHorizontal | tessra::kAnchorVertical);  // no parent yet
    // Parent and controls are registered while the client area is 400 x 300; the later shifts are
    // measured from that size, so registering after the resize would give other results.
    anchor.SetParent(dialog);
    anchor.AddControl(10, tessra::kAnchorMove | tessra::kAnchorHorizontal | tessra::kAnchorVertical);
    anchor.AddControl(20, tessra::kAnchorSize | tessra::kAnchorHorizontal | tessra::kAnchorVertical);
    anchor.AddControl(30, tessra::kAnchorProportional | tessra::kAnchorPropLeft);
    anchor.AddControl(99, tessra::kAnchorMove);  // no such control: nothing registered

    dialog->SetClientSize(600, 400);
    // Lets the pending size events be handled before the controls are placed.
    wxTheApp->Yield(true);
    anchor.Reposition();
    // The area grew by 200 x 100: the button moves from (300, 260) by that much and keeps its
    // size, while the list keeps its corner and grows from 380 x 240.
    EXPECT_EQ(close->GetRect(), wxRect(500, 360, 80, 30));
    EXPECT_EQ(list->GetRect(), wxRect(10, 10, 580, 340));
    EXPECT_EQ(right->GetPosition().x, 300) << "the left edge stays at the middle";
    // The right edge was at 280, 120 short of 400, and 600 - 120 = 480. GetRight() is the last
    // pixel inside, hence the + 1.
    EXPECT_EQ(right->GetRect().GetRight() + 1, 480) << "the right edge keeps its distance";
    dialog->Destroy();
}
