/*
 * Checks which device calls CTextDrawer makes for a set of format flags and where the ink lands.
 * The fixture keeps a small white bitmap selected in a memory DC with black text, and the tests
 * draw into it. A recording subclass notes the format of each device call and then passes it on to
 * the real one, so the sizes that steer the drawer are real. The tests compare the recorded
 * formats, the changed rectangle or the first dark column.
 */
#include "controls/wx/text_drawer.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <vector>

namespace {

// Records the device calls, measuring for real.
class RecordingDrawer : public CTextDrawer {
public:
    std::vector<unsigned> formats;

protected:
    void DeviceDrawText(wxDC& dc, wxRect& rect, const wxString& text, unsigned format) override
    {
        formats.push_back(format);
        CTextDrawer::DeviceDrawText(dc, rect, text, format);
    }
};

class TextDrawerTest : public testing::Test {
protected:
    TextDrawerTest() : m_bitmap(200, 40, 24)
    {
        m_dc.SelectObject(m_bitmap);
        m_dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.SetTextForeground(*wxBLACK);
        m_dc.Clear();
    }

    // The leftmost column with ink, or -1.
    int FirstInkColumn()
    {
        // The bitmap has to leave the DC before its pixels are read; it goes back before the scan,
        // so either return leaves the DC ready for drawing.
        m_dc.SelectObject(wxNullBitmap);
        const wxImage image = m_bitmap.ConvertToImage();
        m_dc.SelectObject(m_bitmap);
        for (int x = 0; x < image.GetWidth(); ++x) {
            for (int y = 0; y < image.GetHeight(); ++y) {
                // Black on white makes one channel enough; a smoothed edge pixel counts once it is
                // darker than half.
                if (image.GetRed(x, y) < 128) return x;
            }
        }
        return -1;
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

TEST_F(TextDrawerTest, CentredTextThatFitsStaysCentred)
{
    RecordingDrawer drawer;
    const std::string text = "Word";
    const int width = m_dc.GetTextExtent(wxS("Word")).x;
    wxRect rect(0, 0, 200, 40);
    drawer.DrawText(m_dc, rect, text, kDtCenter | kDtSingleLine | kDtVCenter);
    ASSERT_EQ(drawer.formats.size(), 2u);
    // The first call only measures, with kDtCalcRect added to the caller's flags; the second
    // draws.
    EXPECT_EQ(drawer.formats[0], kDtCenter | kDtSingleLine | kDtVCenter | kDtCalcRect);
    EXPECT_EQ(drawer.formats[1], kDtCenter | kDtSingleLine | kDtVCenter);
    EXPECT_NEAR(FirstInkColumn(), (200 - width) / 2, 3);
}

TEST_F(TextDrawerTest, CentredTextTooWideIsDrawnFromTheLeftWithAnEllipsis)
{
    RecordingDrawer drawer;
    const std::string text = "A rather long text";
    const int width = m_dc.GetTextExtent(wxS("A rather long text")).x;
    // One pixel narrower than the text is the smallest overflow. Starting at 20 instead of 0 shows
    // that drawing begins at the rectangle's edge.
    wxRect rect(20, 0, width - 1, 40);
    drawer.DrawText(m_dc, rect, text, kDtCenter | kDtSingleLine);
    ASSERT_EQ(drawer.formats.size(), 2u);
    EXPECT_EQ(drawer.formats[1], kDtSingleLine | kDtEndEllipsis);
    EXPECT_NEAR(FirstInkColumn(), 20, 2);
}

TEST_F(TextDrawerTest, LeftAlignedTextIsDrawnWithoutMeasuring)
{
    RecordingDrawer drawer;
    wxRect rect(0, 0, 10, 40);
    drawer.DrawCell(m_dc, rect, "Left aligned", kDtLeft | kDtSingleLine | kDtNoPrefix, 5, 5);
    ASSERT_EQ(drawer.formats.size(), 1u);
    EXPECT_EQ(drawer.formats[0], kDtLeft | kDtSingleLine | kDtNoPrefix);
}

TEST_F(TextDrawerTest, MeasuringSizesTheRectangle)
{
    CTextDrawer drawer(tessra::kCodePageShiftJis);
    wxRect rect(5, 5, 200, 40);
    drawer.DrawText(m_dc, rect, "ab\ncdef", kDtCalcRect);
    // The widest line sets the width and the two lines set the height, replacing the 200 by 40
    // passed in. Nothing is drawn.
    EXPECT_EQ(rect.width, m_dc.GetTextExtent(wxS("cdef")).x);
    EXPECT_EQ(rect.height, 2 * m_dc.GetCharHeight());
    EXPECT_EQ(FirstInkColumn(), -1);
}

}  // namespace
