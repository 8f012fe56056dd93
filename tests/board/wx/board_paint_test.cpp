// What the board paints: only the rows and stacks that a change touches, and in every colour mode
// a board whose selection and focus show (written as board_<mode>.png in the screenshots folder
// beside the test program).

#include "tests/board/wx/board_test_support.h"
#include "tests/support/gui_screenshot.h"

#include "board/wx/board_drawing.h"
#include "board/wx/color_sample_button.h"
#include "board/wx/level_stack_button.h"
#include "base/profile.h"
#include "dictionary/wx/japanese_support.h"
#include "model/level_stack.h"

#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/imagpng.h>

namespace tessra::test {
namespace {

class BoardPaintTest : public BoardTest {
protected:
    // Paints what is pending, also what the events that wait ask for, and returns what the canvas
    // drew.
    BoardPaintStats Repaint()
    {
        Canvas().Update();
        Settle();
        Canvas().Update();
        return Canvas().GetPaintStats();
    }
    // Paints what is pending and forgets it.
    void RepaintAndForget()
    {
        Repaint();
        Canvas().ResetPaintStats();
    }
};

TEST_F(BoardPaintTest, OneStackChangeRepaintsThatStackOnly)
{
    RepaintAndForget();
    Stack(2, 3)->SetFillColor(0x123456);  // tells the board the stack's fill changed
    const BoardPaintStats stats = Repaint();
    EXPECT_EQ(stats.stacks, 1);
    EXPECT_EQ(stats.captions, 0);

    // Selecting a stack repaints it, and the stack that loses the focus.
    Click(StackPoint(0, 1));
    RepaintAndForget();
    Stack(3, 4)->GetCell().Click(false);
    EXPECT_EQ(Repaint().stacks, 2);
}

TEST_F(BoardPaintTest, CutAndPasteRepaintTheirLessonMoveRepaintsTwoRows)
{
    ASSERT_GT(Stack(1, 2)->GetEntryCount(), 0);
    RepaintAndForget();
    Stack(1, 2)->CutToClipboard();
    BoardPaintStats stats = Repaint();
    EXPECT_EQ(stats.rows, 1);
    EXPECT_EQ(stats.stacks, 5);  // the lesson's fills are shares of its entries
    ASSERT_TRUE(m_clipboard->text.has_value());

    Canvas().ResetPaintStats();
    Stack(3, 1)->PasteFromClipboard();
    stats = Repaint();
    EXPECT_EQ(stats.rows, 1);

    // A lesson moves: the view lays the board out again and the two rows that swapped repaint.
    Canvas().ResetPaintStats();
    m_file->MoveLessonUp(Lesson(2));
    m_panel->RecalcBoardLayout();
    stats = Repaint();
    EXPECT_EQ(stats.rows, 2);
    EXPECT_EQ(stats.captions, 2);
}

TEST_F(BoardPaintTest, ModeSwitchRepaintsTheVisibleRowsAndTheLegend)
{
    RepaintAndForget();
    const int visible = Canvas().GetClientSize().y / Canvas().GetLayout().GetRowPitch() + 1;
    m_file->SetColorMode(104, true);
    const BoardPaintStats stats = Repaint();
    EXPECT_EQ(stats.rows, visible);
    EXPECT_EQ(stats.stacks, 5 * visible);
}

// The board in every colour mode, with a lesson, a block and a single stack selected and the
// focus on the single stack, read back from the screen.
TEST_F(BoardPaintTest, EveryColourModeShowsSelectionAndFocus)
{
    Click(StackPoint(1, 1));
    Click(StackPoint(1, 3), wxMOD_SHIFT);
    Click(CaptionPoint(3), wxMOD_CONTROL);
    Click(StackPoint(4, 2), wxMOD_CONTROL);
    ASSERT_EQ(Focused(), "4.2");

    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    // The program's own language support, which draws the Shift-JIS lesson names.
    InstallProfile(nullptr);
    CJapaneseSupport::Create();
    struct Restore {
        ~Restore() { ResetLanguageSupport(); }
    } restore;
    const BoardColors& colors = BoardColors::Get();
    const CLevelStackButton probe(Stack(4, 2), "");
    for (const int id : {104, 101, 102, 103, 105}) {
        m_file->SetColorMode(id, true);
        m_frame->Refresh();
        m_frame->Update();
        Settle();
        // The panel's window with its child windows, as the X server shows it.
        const wxSize size = m_panel->GetClientSize();
        wxBitmap shot(size);
        {
            wxClientDC screen(m_panel);
            wxMemoryDC memory(shot);
            memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        }
        const wxImage image = shot.ConvertToImage();
        image.SaveFile(tessra::test::ScreenshotFolder() + wxString::Format(wxS("/board_%d.png"), id), wxBITMAP_TYPE_PNG);

        auto pixel = [&image](const wxPoint& point) {
            return tessra::Rgb(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
                               image.GetBlue(point.x, point.y));
        };
        const wxRect focused = Canvas().GetCellClientRect(4, 2);
        const wxPoint origin = Canvas().GetPosition();
        // The focused stack is pressed in: shadow above, highlight below; its face is the selected one.
        EXPECT_EQ(pixel(origin + focused.GetPosition() + wxPoint(5, 0)), colors.shadow) << id;
        EXPECT_EQ(pixel(origin + wxPoint(focused.x + 5, focused.GetBottom())), colors.highlight) << id;
        EXPECT_EQ(pixel(origin + focused.GetPosition() + wxPoint(3, 3)), probe.GetSelectedColor()) << id;
        // A stack that is not selected is raised.
        const wxRect plain = Canvas().GetCellClientRect(0, 1);
        EXPECT_EQ(pixel(origin + plain.GetPosition() + wxPoint(5, 0)), colors.highlight) << id;
        EXPECT_EQ(pixel(origin + plain.GetPosition() + wxPoint(3, 3)), colors.menu) << id;
    }
}

TEST_F(BoardPaintTest, ColourSampleShowsItsColourHatchAndReadableCaption)
{
    auto* sample = new CColorSampleButton(m_frame, wxID_ANY, wxS("12 days"), true, wxPoint(0, 0), wxSize(40, 30));
    sample->SetColor(0x202020);  // dark: the caption is white
    wxBitmap bitmap(40, 30);
    {
        wxMemoryDC dc(bitmap);
        sample->PaintSample(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    int white = 0;
    int sampleColour = 0;
    for (int y = 20; y < 29; ++y) {  // below the caption
        for (int x = 0; x < 40; ++x) {
            const COLORREF pixel = tessra::Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            white += pixel == 0xFFFFFF ? 1 : 0;
            sampleColour += pixel == 0x202020 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(sampleColour, 5 * white);  // diagonals over the colour, not a white field

    // Clicking it changes no selection.
    Click(StackPoint(0, 1));
    Click(sample->GetScreenRect().GetPosition() + wxPoint(20, 15));
    EXPECT_EQ(Selected(), (std::vector<std::string>{"0.1"}));
    sample->Destroy();
}

}  // namespace
}  // namespace tessra::test
