/*
 * Checks how the arrow button picks its picture, draws with a transparent colour, and turns keys
 * and mouse presses into clicks. The fixture registers two small pictures, puts three buttons on
 * one frame and logs the id of each button event that reaches the frame, so the tests judge clicks
 * by the contents and order of that log. Pictures are registered before the buttons load them and
 * cleared only after the frame is gone.
 */
#include "controls/wx/arrow_bitmap_button.h"
#include "controls/wx/named_bitmaps.h"
#include "tests/support/gui_input.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <array>
#include <vector>

namespace {

using Image = CArrowBitmapButton::Image;

// A 4 x 1 image: the transparent colour, one step off it, and two plain colours.
wxImage TestImage(unsigned char red)
{
    wxImage image(4, 1);
    // A COLORREF keeps blue in its high byte, so 0xBDD6DE is red 0xDE, green 0xD6, blue 0xBD.
    image.SetRGB(0, 0, 0xDE, 0xD6, 0xBD);  // 0xBDD6DE as a COLORREF
    image.SetRGB(1, 0, 0xDE, 0xD6, 0xBC);
    image.SetRGB(2, 0, red, 0, 0);
    image.SetRGB(3, 0, 0, 0, 255);
    return image;
}

class ArrowBitmapButtonTest : public testing::Test {
protected:
    ArrowBitmapButtonTest()
    {
        tessra::RegisterNamedBitmap("TEST_UP", TestImage(200));
        tessra::RegisterNamedBitmap("TEST_DOWN", TestImage(100));
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Arrows"));
        for (int i = 0; i < 3; ++i) {
            // The ids are 100, 101 and 102. The frame owns the buttons and deletes them with
            // itself.
            m_buttons[static_cast<std::size_t>(i)] = new CArrowBitmapButton(m_frame, 100 + i, wxS("b"), wxPoint(10 * i, 0));
            m_buttons[static_cast<std::size_t>(i)]->LoadBitmaps("TEST_UP", "TEST_DOWN");
        }
        // Button events travel up to the parent, so one handler on the frame sees the clicks of
        // all three.
        m_frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { m_clicked.push_back(event.GetId()); });
    }
    ~ArrowBitmapButtonTest() override
    {
        m_frame->Destroy();
        // Destroy() only schedules a top-level window for deletion; the idle pass carries it out
        // while the log that its handler writes to still exists.
        wxTheApp->ProcessIdle();
        tessra::test::Settle();
        tessra::ClearNamedBitmaps();
    }

    // Hands the event straight to the button's handlers, so the button needs no keyboard focus.
    static void Key(CArrowBitmapButton* button, wxEventType type, int key)
    {
        wxKeyEvent event(type);
        event.m_keyCode = key;
        event.m_isRepeat = false;  // wxWidgets leaves it unset in a made-up event
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    wxFrame* m_frame;
    std::array<CArrowBitmapButton*, 3> m_buttons{};
    std::vector<int> m_clicked;
};

TEST_F(ArrowBitmapButtonTest, ImageFollowsTheStateWhereAnImageExists)
{
    const std::array<bool, 4> all{true, true, true, true};
    const std::array<bool, 4> normalOnly{true, false, false, false};
    // Pressed comes before focus, and focus before disabled: the second case is disabled too, yet
    // shows the focus image.
    EXPECT_EQ(CArrowBitmapButton::ChooseImage(true, true, false, all), Image::kSelected);
    EXPECT_EQ(CArrowBitmapButton::ChooseImage(false, true, true, all), Image::kFocus);
    EXPECT_EQ(CArrowBitmapButton::ChooseImage(false, false, true, all), Image::kDisabled);
    EXPECT_EQ(CArrowBitmapButton::ChooseImage(true, true, true, normalOnly), Image::kNormal);

    // Loading needs the normal image; a missing further one fails the load but keeps the rest.
    EXPECT_FALSE(m_buttons[0]->LoadBitmaps("MISSING", "TEST_DOWN"));
    // The normal image did load here, which is why the button can still size itself to 4 x 1
    // below.
    EXPECT_FALSE(m_buttons[0]->LoadBitmaps("TEST_UP", "TEST_DOWN", "MISSING"));
    m_buttons[0]->SizeToContent();
    EXPECT_EQ(m_buttons[0]->GetSize(), wxSize(4, 1));
}

TEST_F(ArrowBitmapButtonTest, OnlyTheExactTransparentColourLetsTheBackgroundThrough)
{
    CMaskedBitmap bitmap;
    ASSERT_TRUE(bitmap.Load("TEST_UP"));
    wxBitmap target(4, 1, 24);
    {
        // The DC must let go of the bitmap before its pixels are read, hence the inner scope.
        wxMemoryDC dc(target);
        dc.SetBackground(*wxGREEN_BRUSH);
        dc.Clear();
        bitmap.Draw(dc, 0, 0, CArrowBitmapButton::kDefaultTransparentColor);
    }
    const wxImage drawn = target.ConvertToImage();
    EXPECT_EQ(wxColour(drawn.GetRed(0, 0), drawn.GetGreen(0, 0), drawn.GetBlue(0, 0)), *wxGREEN);
    // One step off in blue is enough to be drawn as it is: the match has no tolerance.
    EXPECT_EQ(wxColour(drawn.GetRed(1, 0), drawn.GetGreen(1, 0), drawn.GetBlue(1, 0)), wxColour(0xDE, 0xD6, 0xBC));
    EXPECT_EQ(drawn.GetRed(2, 0), 200);
}

TEST_F(ArrowBitmapButtonTest, ArrowKeysPressAndClickTheNeighbour)
{
    m_buttons[1]->SetNeighbours(m_buttons[0], m_buttons[2], nullptr, nullptr);
    m_buttons[2]->Disable();

    Key(m_buttons[1], wxEVT_KEY_DOWN, WXK_LEFT);
    EXPECT_TRUE(m_buttons[0]->IsPressed());
    EXPECT_EQ(m_buttons[0]->GetShownImage(), Image::kSelected);
    // Key down only presses the neighbour; the click comes with key up and carries the neighbour's
    // id, 100, not that of the button that got the key.
    EXPECT_TRUE(m_clicked.empty());
    Key(m_buttons[1], wxEVT_KEY_UP, WXK_LEFT);
    EXPECT_FALSE(m_buttons[0]->IsPressed());
    EXPECT_EQ(m_clicked, std::vector<int>{100});

    // A disabled neighbour, or none in that direction: the key is left to the default handling.
    Key(m_buttons[1], wxEVT_KEY_DOWN, WXK_RIGHT);
    Key(m_buttons[1], wxEVT_KEY_UP, WXK_RIGHT);
    Key(m_buttons[1], wxEVT_KEY_UP, WXK_UP);
    EXPECT_EQ(m_clicked, std::vector<int>{100});

    // Space presses the button itself and clicks it on release.
    Key(m_buttons[1], wxEVT_KEY_DOWN, WXK_SPACE);
    Key(m_buttons[1], wxEVT_KEY_UP, WXK_SPACE);
    EXPECT_EQ(m_clicked, (std::vector<int>{100, 101}));
}

// Clicking a button twice quickly clicks it twice, though GTK makes the second press a double click.
TEST_F(ArrowBitmapButtonTest, AQuickSecondClickClicksAgain)
{
    // With a whole minute as the double-click time, the second click counts as a double click
    // however slow the machine is.
    const tessra::test::ScopedDoubleClickTime quick(60 * 1000);
    CArrowBitmapButton* button = m_buttons[1];
    // At 30 x 30 the button has room for a real pointer, which is aimed at its centre, (15, 15).
    button->SetSize(40, 40, 30, 30);
    m_frame->Show();
    ASSERT_TRUE(tessra::test::WaitForFrame(*m_frame));
    wxUIActionSimulator simulator;
    simulator.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(15, 15));
    tessra::test::Settle();
    simulator.MouseClick();
    tessra::test::Settle();
    EXPECT_EQ(m_clicked, std::vector<int>{101});
    simulator.MouseClick();
    tessra::test::Settle();
    EXPECT_EQ(m_clicked, (std::vector<int>{101, 101}));
    EXPECT_FALSE(button->IsPressed());
}

}  // namespace
