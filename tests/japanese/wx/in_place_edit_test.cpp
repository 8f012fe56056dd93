// The grid's cell editor: Return, Tab and Escape end the edit and report to the grid's parent; the
// editor grows with its text up to the grid's edges.

#include "base/code_page.h"
#include "japanese/wx/in_place_edit.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/ime_access.h"
#include "dictionary/wx/japanese_support.h"
#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tessra::test::Settle;
using tessra::test::WaitUntil;

std::shared_ptr<tessra::Font> JapaneseFont()
{
    tessra::LogFont record;
    record.height = -16;
    record.charset = tessra::kShiftJisCharset;
    record.faceName = "MS Gothic";
    return std::make_shared<tessra::Font>(record, tessra::FontHeightUnit::Logical);
}

// Builds frame, panel and grid, with each editor opened as a child of the grid. The panel records
// the end-of-edit events in ended, and the grid records the keys it receives in gridKeys, so a
// test can type and then compare both lists.
class InPlaceEditTest : public testing::Test {
protected:
    struct Ended {
        long row;
        int column;
        bool cancelled;
        std::string text;
    };

    void SetUp() override
    {
        CJapaneseSupport::Create();
        CRomajiTable::Release();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Grid"), wxPoint(40, 40), wxSize(420, 300));
        m_owner = new wxPanel(m_frame);
        // wxWANTS_CHARS lets the grid receive Tab and Return, which the panel would otherwise use
        // for navigation. The id 77 is what the end event must carry.
        m_grid = new wxWindow(m_owner, 77, wxPoint(10, 10), wxSize(300, 200), wxWANTS_CHARS);
        m_owner->Bind(wxEVT_LIST_END_LABEL_EDIT, [this](wxListEvent& event) {
            ended.push_back({event.GetIndex(), event.GetColumn(), event.IsEditCancelled(),
                             CInPlaceEdit::EndLabelEditText(event)});
            EXPECT_EQ(event.GetId(), 77);
            EXPECT_EQ(event.GetEventObject(), m_grid);
        });
        m_grid->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) { gridKeys.push_back(event.GetKeyCode()); });
        m_frame->Show();
        m_frame->Raise();
        wxTheApp->SetTopWindow(m_frame);
        // The editors are typed into: the frame must have the keyboard.
        ASSERT_TRUE(WaitUntil([this] { return m_frame->IsActive(); }));
    }

    void TearDown() override
    {
        // The app must not keep a pointer to a frame about to go. Destroy only schedules the
        // deletion, and ProcessIdle carries it out along with the child windows.
        wxTheApp->SetTopWindow(nullptr);
        m_frame->Hide();
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        Settle();
        CRomajiTable::Release();
        ResetLanguageSupport();
    }

    // Opens an editor for row 3, column 2. It must have the focus on return, because the simulated
    // keys go to whichever window holds it. The window hierarchy owns the editor, so tests don't
    // delete it.
    CInPlaceEdit* Open(const std::string& text, const wxPoint& pos = wxPoint(20, 20), const wxSize& size = wxSize(60, 24))
    {
        auto* editor = new CInPlaceEdit(3, 2, text, JapaneseFont(), 0);
        editor->Create(m_grid, pos, size);
        EXPECT_EQ(wxWindow::FindFocus(), editor);
        return editor;
    }

    std::vector<Ended> ended;
    std::vector<int> gridKeys;
    wxFrame* m_frame = nullptr;
    wxPanel* m_owner = nullptr;
    wxWindow* m_grid = nullptr;
    wxUIActionSimulator m_sim;
};

TEST_F(InPlaceEditTest, ReturnEndsTheEditWithTheText)
{
    CInPlaceEdit* editor = Open("ab");
    std::string selected;
    editor->GetSelectedText(selected);
    EXPECT_EQ(selected, "ab") << "the text starts selected";
    // Typing replaces the selected "ab", so the result is "xyz" and not "abxyz".
    m_sim.Text("xyz");
    m_sim.Char(WXK_RETURN);
    WaitUntil([this] { return !ended.empty(); });
    // Stops the test if the wait timed out, before ended[0] is read from an empty list.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].row, 3);
    EXPECT_EQ(ended[0].column, 2);
    EXPECT_FALSE(ended[0].cancelled);
    EXPECT_EQ(ended[0].text, "xyz");
}

TEST_F(InPlaceEditTest, EscapeEndsTheEditWithoutText)
{
    Open("ab");
    m_sim.Text("q");
    m_sim.Char(WXK_ESCAPE);
    WaitUntil([this] { return !ended.empty(); });
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].cancelled);
    EXPECT_EQ(ended[0].text, "");
}

TEST_F(InPlaceEditTest, TabMovesTheGridToTheNextColumn)
{
    Open("ab");
    m_sim.Char(WXK_TAB);
    // The end event and the two grid keys are separate results, so the wait covers both. The grid
    // gets Tab to move on, then F2.
    WaitUntil([this] { return !ended.empty() && gridKeys.size() >= 2; });
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].text, "ab");
    EXPECT_EQ(gridKeys, (std::vector<int>{WXK_TAB, WXK_F2}));
}

TEST_F(InPlaceEditTest, GrowsWithItsTextUpToTheGridsEdges)
{
    CInPlaceEdit* editor = Open("");
    const wxSize start = editor->GetSize();
    EXPECT_GE(start.x, 60);
    m_sim.Text("a longer text typed into the cell");
    WaitUntil([editor] { return editor->GetText() == "a longer text typed into the cell"; });
    const wxRect grown = editor->GetRect();
    EXPECT_GT(grown.width, start.x);
    // GetRight is the last pixel inside, so adding 1 gives the edge just past it. That edge may
    // reach 298, two pixels short of the grid's width of 300.
    EXPECT_LE(grown.GetRight() + 1, 300 - 2);
    m_sim.Text(" that goes on and on until it has to wrap into lines");
    // 33 characters from before plus 52 new ones make 85.
    WaitUntil([editor] { return editor->GetText().size() == 85; });
    const wxRect wrapped = editor->GetRect();
    EXPECT_EQ(wrapped.GetRight() + 1, 300 - 2) << "as wide as the grid allows";
    EXPECT_GT(wrapped.height, grown.height) << "then taller";
    EXPECT_EQ(wrapped.y, 20);

    // At the grid's bottom the editor grows upward.
    CInPlaceEdit* low = Open("", wxPoint(20, 170), wxSize(60, 24));
    for (int i = 0; i < 4; ++i) {
        m_sim.Char('w');
        // Control+Return breaks the line, where a plain Return would end the edit. Four rounds
        // leave four "w" lines and an empty fifth.
        m_sim.Char(WXK_RETURN, wxMOD_CONTROL);
    }
    EXPECT_TRUE(WaitUntil([low] { return low->GetText() == "w\r\nw\r\nw\r\nw\r\n"; })) << low->GetText();
    EXPECT_LT(low->GetRect().y, 170);
    // The cell's bottom edge is 170 + 24 = 194. The editor may not pass it, so the added height
    // has to move its top above 170.
    EXPECT_LE(low->GetRect().GetBottom() + 1, 194);
}

}  // namespace
