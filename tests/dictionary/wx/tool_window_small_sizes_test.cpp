// The tool windows free on a desktop (openbox) and docked in the main frame's bars, as a learner
// sizes them: dragged narrow and low, down to the smallest the window manager allows, and back.
// GTK has nothing to complain of: no
// toolbar, button or check box of theirs is laid out in less room than GTK needs to draw it (the
// window shows what fits of them instead).

#include "controls/wx/dock_manager.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/kanji_info_dialog.h"
#include "dictionary/wx/kanji_selection_dialog.h"
#include "dictionary/wx/list_creator.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "tests/dictionary/wx/tool_window_fixture.h"
#include "tests/support/gtk_log.h"
#include "tests/support/window_manager.h"

#include <wx/frame.h>

#include <functional>
#include <string>
#include <vector>

namespace tessra::test {
namespace {

// The learner drags the window's border until the window has the size; the window manager keeps
// it within what the window allows. What GTK said meanwhile.
std::vector<std::string> ComplaintsWhileSizedTo(wxTopLevelWindow* window, const wxSize& size)
{
    const GtkComplaints gtk;
    XResizeWindow(TestXDisplay(), XWindowOf(*window), static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
    XFlush(TestXDisplay());
    EXPECT_TRUE(ScopedWindowManager::Sync());
    Settle();
    EXPECT_TRUE(WaitForFrame(*window));
    return gtk.Messages();
}

const std::vector<wxSize>& LearnersSizes()
{
    static const std::vector<wxSize> sizes = {wxSize(300, 200), wxSize(160, 90), wxSize(1, 1), wxSize(900, 600)};
    return sizes;
}

struct ToolWindow {
    const char* name;
    std::function<wxTopLevelWindow*()> make;
};

class ToolWindowSmallSizesTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        if (m_desktop.Missing()) GTEST_SKIP() << m_desktop.Problem();
        ASSERT_EQ(m_desktop.Problem(), "");
    }

    ScopedWindowManager m_desktop;
};

TEST_F(ToolWindowSmallSizesTest, NoToolWindowMakesGtkComplainAtAnySize)
{
    const std::vector<ToolWindow> windows = {
        {"Dictionary", [] { return new CListCreator(); }},
        {"Textpad", [] { return new CTextPadDialog(); }},
        {"Kanji info", [] { return new CKanjiInfoDialog(); }},
        {"Kanji selection", [] { return new CKanjiSelectionDialog(); }},
    };
    for (const ToolWindow& tool : windows) {
        wxTopLevelWindow* window = tool.make();
        {
            const GtkComplaints gtk;
            window->Show();
            ASSERT_TRUE(WaitUntilMapped(*window)) << tool.name;
            Settle();
            EXPECT_EQ(gtk.Messages(), std::vector<std::string>()) << tool.name << " shown";
        }
        for (const wxSize& size : LearnersSizes()) {
            EXPECT_EQ(ComplaintsWhileSizedTo(window, size), std::vector<std::string>())
                << tool.name << " at " << size.x << " x " << size.y;
        }
        window->Destroy();
        Settle();
    }
}

TEST_F(ToolWindowSmallSizesTest, NoDockedToolWindowMakesGtkComplainAtAnySizeOfTheMainFrame)
{
    const DockingFrame main(wxSize(900, 600));
    wxFrame* frame = main.frame;
    ASSERT_TRUE(WaitUntilMapped(*frame));
    {
        const GtkComplaints gtk;
        const auto manager = InstallDockedToolWindows(frame);
        manager->ShowListCreator(std::string(), 0);
        Settle();
        EXPECT_TRUE(WaitForFrame(*frame));
        EXPECT_EQ(gtk.Messages(), std::vector<std::string>()) << "docked";
    }
    for (const wxSize& size : LearnersSizes()) {
        EXPECT_EQ(ComplaintsWhileSizedTo(frame, size), std::vector<std::string>())
            << "main frame at " << size.x << " x " << size.y;
    }
    CToolWindowManager::Release();
}

}  // namespace
}  // namespace tessra::test
