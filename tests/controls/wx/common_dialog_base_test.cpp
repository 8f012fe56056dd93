/*
 * Checks the dialog base class through a small derived dialog: taking over the derived background
 * colour, staying on top, reading single pixels, and shrinking the dialog to the shape of a
 * picture. Dialogs are made on the heap and ended with Destroy(), which deletes them itself.
 */
#include "controls/wx/common_dialog_base.h"
#include "controls/wx/menu_wx_convert.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/statbmp.h>

namespace {

constexpr COLORREF kOwnColor = tessra::Rgb(200, 120, 40);

class ColouredDialog : public CCommonDialogBase {
public:
    ColouredDialog() : CCommonDialogBase(100, nullptr)
    {
        // The window must exist before a child can be made in it.
        Create(wxS("Coloured"));
        button = new wxButton(this, wxID_OK, wxS("OK"), wxPoint(10, 10));
    }
    COLORREF GetBkColor() override { return kOwnColor; }

    wxButton* button;
};

wxBitmap Picture(int width, int height)
{
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLUE_BRUSH);
    // For 40 x 30 this covers x 2 to 37 and y 2 to 27, leaving a white margin of two pixels around
    // a black outline and a blue inside.
    dc.DrawRectangle(2, 2, width - 4, height - 4);
    return bitmap;
}

// The derived dialog's colour reaches the dialog and its buttons when it is shown.
TEST(CommonDialogBase, InitDialogTakesTheDerivedBackgroundColour)
{
    auto* dialog = new ColouredDialog;
    // The constructor leaves the colour alone; InitDialog applies it.
    EXPECT_FALSE(dialog->GetBackgroundBrush().IsOk());
    dialog->InitDialog();
    EXPECT_EQ(dialog->GetBackgroundBrush(), tessra::ToWxColour(kOwnColor));
    EXPECT_EQ(dialog->GetBackgroundColour(), tessra::ToWxColour(kOwnColor));
    EXPECT_EQ(dialog->button->GetBackgroundColour(), tessra::ToWxColour(kOwnColor));
    dialog->Destroy();
}

TEST(CommonDialogBase, BringToFrontKeepsTheWindowOnTopOnlyWhenAskedTo)
{
    auto* dialog = new ColouredDialog;
    dialog->Show();
    dialog->BringToFront();
    EXPECT_FALSE(dialog->HasFlag(wxSTAY_ON_TOP));
    dialog->SetAlwaysOnTop(true);
    dialog->BringToFront();
    EXPECT_TRUE(dialog->IsAlwaysOnTop());
    EXPECT_TRUE(dialog->HasFlag(wxSTAY_ON_TOP));
    dialog->SetAlwaysOnTop(false);
    // Switching it off drops the flag at once, without another BringToFront.
    EXPECT_FALSE(dialog->HasFlag(wxSTAY_ON_TOP));
    dialog->Destroy();
}

TEST(CommonDialogBase, BitmapPixelsAndThePictureShape)
{
    const wxBitmap bitmap = Picture(40, 30);
    EXPECT_EQ(CCommonDialogBase::GetBitmapPixel(bitmap, 0, 0), tessra::Rgb(255, 255, 255));
    EXPECT_EQ(CCommonDialogBase::GetBitmapPixel(bitmap, 10, 10), tessra::Rgb(0, 0, 255));
    // Column 40 is one past the last, 39. The answer has its high byte set, so it can't be
    // mistaken for white, 0x00FFFFFF.
    EXPECT_EQ(CCommonDialogBase::GetBitmapPixel(bitmap, 40, 0), 0xFFFFFFFFu);

    auto* dialog = new ColouredDialog;
    auto* picture = new wxStaticBitmap(dialog, 1039, bitmap, wxPoint(25, 15));
    // Finds the picture by its id, moves it from (25, 15) to the corner, fits the client area to
    // it and removes the caption.
    dialog->SetBitmapRegion(1039);
    EXPECT_EQ(picture->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(dialog->GetClientSize(), picture->GetClientSize());
    EXPECT_FALSE(dialog->HasFlag(wxCAPTION));
    dialog->Destroy();
}

}  // namespace
