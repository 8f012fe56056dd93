// The main frame, the child frames and the view: menus that follow the documents, toolbars shown
// and hidden, the board's row layout, the About box, the help book, and the prompter's dialogs.
// With TESSRA_SCREENSHOT_DIR set, screenshots of the main window are written there.

#include "app/about_dlg.h"
#include "board/wx/board_canvas.h"
#include "board/wx/board_panel.h"
#include "app/help_book.h"
#include "app/program_bitmaps.h"
#include "app/tessra_view.h"
#include "app/wx_prompter.h"
#include "board/board_layout.h"
#include "japanese/wx/model_text.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"
#include "tests/app/app_fixture.h"
#include "tests/support/gtk_log.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/shown_window.h"

#include <wx/aui/auibar.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace tessra::test {
namespace {

class FrameTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
    }

    CTessraView* ActiveView() const { return dynamic_cast<CTessraView*>(ActiveDoc()->GetFirstView()); }
};

TEST_F(FrameTest, TheMenuFollowsTheDocumentsAndTheRecentFiles)
{
    EXPECT_FALSE(Frame()->IsShowingDocumentMenu());
    wxMenu* file = Frame()->GetMenuBar()->GetMenu(0);
    const int recent = static_cast<int>(ToPlatformCommandId(57616));
    ASSERT_NE(file->FindItem(recent), nullptr);
    EXPECT_EQ(file->FindItem(recent)->GetItemLabelText(), wxS("Recent File"));
    EXPECT_FALSE(Enabled(57616));

    ASSERT_TRUE(Run(cmd::kFileNew));
    EXPECT_TRUE(Frame()->IsShowingDocumentMenu());
    EXPECT_EQ(Frame()->GetMenuBar()->GetMenuLabelText(1), wxS("Lesson"));
    m_prompter->QueueFile(FileAnswer{File("a&b.tsq"), 1, {}});
    ASSERT_TRUE(Run(cmd::kFileSaveAs));
    file = Frame()->GetMenuBar()->GetMenu(0);
    ASSERT_NE(file->FindItem(recent), nullptr);
    EXPECT_TRUE(file->FindItem(recent)->GetItemLabel().StartsWith(wxS("&1 ")));
    EXPECT_TRUE(file->FindItem(recent)->GetItemLabel().EndsWith(wxS("a&&b.tsq")));
    EXPECT_EQ(file->FindItem(recent)->GetHelp(), wxString());
    EXPECT_EQ(file->FindItem(static_cast<int>(ToPlatformCommandId(cmd::kFileNew)))->GetHelp(), wxS("Create a new document"));

    ASSERT_TRUE(Run(cmd::kFileClose));
    EXPECT_FALSE(Frame()->IsShowingDocumentMenu());
    EXPECT_TRUE(Enabled(57616));
}

TEST_F(FrameTest, ToolbarsAreShownAndHiddenFromTheWindowMenu)
{
    EXPECT_TRUE(Frame()->QueryCommand(cmd::kToolbarJpn).checked);
    ASSERT_TRUE(Run(cmd::kToolbarJpn));
    EXPECT_FALSE(Frame()->QueryCommand(cmd::kToolbarJpn).checked);
    EXPECT_FALSE(Frame()->GetToolbar(cmd::kToolbarJpn)->IsShown());
    ASSERT_TRUE(Run(cmd::kToolbarJpn));
    EXPECT_TRUE(Frame()->QueryCommand(cmd::kToolbarJpn).checked);
    // The four bars stand in one row at the top, in order.
    wxAuiManager& manager = Frame()->GetDockManager();
    int position = -1;
    for (const UINT bar : {cmd::kToolbarFiles, cmd::kToolbarSelectedFile, cmd::kToolbarSelectedStack, cmd::kToolbarJpn}) {
        const wxAuiPaneInfo& pane = manager.GetPane(Frame()->GetToolbar(bar));
        EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_TOP);
        EXPECT_EQ(pane.dock_row, 0);
        EXPECT_GT(pane.dock_pos, position);
        position = pane.dock_pos;
    }
    EXPECT_EQ(manager.GetPane(Frame()->GetToolbar(cmd::kToolbarJpn)).caption, wxS("-Jpn-"));
}

// The board fills the document's frame; its rows stand one under the other from the canvas's top,
// 5 pixels apart, and the canvas lies below the header.
TEST_F(FrameTest, TheViewStacksTheLessonRows)
{
    ASSERT_TRUE(Run(cmd::kFileNew));
    ASSERT_TRUE(Run(cmd::kNewLesson));
    ASSERT_TRUE(Run(cmd::kNewLesson));
    CTessraView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    CBoardPanel* board = view->GetBoard();
    ASSERT_NE(board, nullptr);
    Idle();
    ASSERT_EQ(view->GetFrame()->GetChildren().size(), 1u);
    EXPECT_EQ(board->GetParent(), view->GetFrame());
    EXPECT_EQ(board->GetSize(), view->GetFrame()->GetClientSize());
    EXPECT_EQ(ActiveDoc()->GetModel()->GetBoardView(), board);

    // Lower than the rows, so that the scroll area is the board's own height.
    board->SetSize(board->GetSize().x, board->GetHeaderHeight() + 40);
    CBoardCanvas* canvas = board->GetCanvas();
    const auto& lessons = ActiveDoc()->GetModel()->GetLessons();
    ASSERT_EQ(lessons.size(), 3u);
    int y = 0;
    int row = 0;
    for (const auto& lesson : lessons) {
        ASSERT_EQ(canvas->FindRow(lesson.get()), row);
        const wxRect rect = canvas->GetRowClientRect(row++);
        EXPECT_EQ(rect.GetPosition(), wxPoint(0, y));
        EXPECT_EQ(rect.height, lesson->GetHeight());
        y += lesson->GetHeight() + BoardLayout::kRowGap;
    }
    EXPECT_EQ(canvas->GetVirtualSize().y, y);
    EXPECT_EQ(canvas->GetPosition().y, board->GetHeaderHeight());
    EXPECT_EQ(board->GetHeaderHeight(), ActiveDoc()->GetModel()->GetHeaderRow()->GetHeight() + 2 * BoardLayout::kRowGap);

    // The removed lesson's row goes; the board keeps its width.
    const int width = canvas->GetVirtualSize().x;
    const CLessonRow* removed = lessons.back().get();  // selected: the last new lesson
    ASSERT_TRUE(Run(cmd::kRemoveLesson));
    EXPECT_EQ(lessons.size(), 2u);
    EXPECT_EQ(canvas->FindRow(removed), -1);
    EXPECT_EQ(canvas->GetVirtualSize().y, y - lessons.front()->GetHeight() - BoardLayout::kRowGap);
    EXPECT_EQ(canvas->GetVirtualSize().x, width);
}

// Down and Up move the focus from lesson to lesson and scroll just far enough to show the focused
// row whole; Left and Right do not scroll.
TEST_F(FrameTest, ArrowKeysMoveTheFocusAndScrollItIntoView)
{
    ASSERT_TRUE(Run(cmd::kFileNew));
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(Run(cmd::kNewLesson));
    CTessraView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    CBoardPanel* board = view->GetBoard();
    ASSERT_NE(board, nullptr);
    board->SetSize(500, 300);
    Idle();
    CBoardCanvas* canvas = board->GetCanvas();
    const auto& lessons = ActiveDoc()->GetModel()->GetLessons();
    lessons.front()->FindStack(2)->GetCell().Click(false);
    board->ScrollFocusIntoView();
    const int client = canvas->GetClientSize().y;
    ASSERT_LT(client, canvas->GetVirtualSize().y);
    bool scrolled = false;
    for (std::size_t i = 1; i < lessons.size(); ++i) {
        const int before = canvas->GetScrollY();
        ASSERT_TRUE(canvas->HandleKey(WXK_DOWN, false, false));
        CLevelStack* focused = CBoardSelection::Instance().GetFocused();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->GetLevel(), 2);
        const wxRect row = canvas->GetRowClientRect(canvas->FindRow(focused->GetLesson()));
        EXPECT_GE(row.y, 0);
        EXPECT_LE(row.y + row.height, client);
        if (canvas->GetScrollY() != before) {
            scrolled = true;
            EXPECT_EQ(row.y + row.height, client);  // just far enough
        }
    }
    EXPECT_TRUE(scrolled);
    const int bottom = canvas->GetScrollY();
    ASSERT_TRUE(canvas->HandleKey(WXK_LEFT, false, false));
    EXPECT_EQ(CBoardSelection::Instance().GetFocused()->GetLevel(), 1);
    EXPECT_EQ(canvas->GetScrollY(), bottom);
    for (std::size_t i = 1; i < lessons.size(); ++i) ASSERT_TRUE(canvas->HandleKey(WXK_UP, false, false));
    EXPECT_EQ(CBoardSelection::Instance().GetFocused()->GetLesson(), lessons.front().get());
    EXPECT_EQ(canvas->GetScrollY(), 0);
}

// Caps Lock pressed and pressed again: the status bar shows CAP while it is on, without a poll of
// the keyboard's state (the main window at rest asks nothing).
TEST_F(FrameTest, TheCapsLockIndicatorFollowsTheKey)
{
    wxStatusBar* bar = Frame()->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    const bool wasOn = wxGetKeyState(WXK_CAPITAL);
    const auto shows = [bar](bool on) { return bar->GetStatusText(1) == (on ? wxS("CAP") : wxString()); };
    ASSERT_TRUE(shows(wasOn));
    wxUIActionSimulator keys;
    keys.Char(WXK_CAPITAL);
    EXPECT_TRUE(WaitUntil([&] { return shows(!wasOn); })) << "after the first press";
    keys.Char(WXK_CAPITAL);
    EXPECT_TRUE(WaitUntil([&] { return shows(wasOn); })) << "after the second press";
}

TEST_F(FrameTest, TheAboutBoxTakesThePicturesFieldColour)
{
    CAboutDlg about(Frame());
    about.InitDialog();
    EXPECT_EQ(about.GetTitle(), wxS("About Tessra"));
    const auto* version = dynamic_cast<wxStaticText*>(about.FindWindow(CAboutDlg::kVersionTextId));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetLabel(), wxS("Tessra/J 2.0"));
    EXPECT_EQ(about.GetBkColor(), CCommonDialogBase::GetBitmapPixel(MakeTessraBitmap(), 2, 2));
    EXPECT_NE(about.GetBkColor(), CCommonDialogBase::GetBitmapPixel(MakeTessraBitmap(), 0, 0));
}

// The help commands open the help book at its topics.
TEST_F(FrameTest, HelpCommandsOpenTheBookAtTheirTopics)
{
    ASSERT_FALSE(CHelpBook::FindBookFile().empty());
    const struct {
        UINT command;
        const char* page;
        const char* title;  // read from the page: it was shown as HTML
    } topics[] = {{cmd::kTessraTopics, "index.htm", "Tessra topics"},
                  {cmd::kJpnToolsTopics, "General/Yomalith.htm", "Japanese tools"},
                  {cmd::kTutorials, "Tutorials/tsqTutorials.htm", "Tutorials"},
                  // Pages of the book until the product has a web site.
                  {cmd::kOnlineWordlistArchive, "General/WordLists.htm", "Where word lists come from"},
                  {cmd::kCheckForUpdate, "General/Updates.htm", "Updating Tessra"}};
    for (const auto& topic : topics) {
        ASSERT_TRUE(Run(topic.command));
        wxHtmlHelpController* help = m_app->GetHelpBook().GetController();
        ASSERT_NE(help, nullptr);
        ASSERT_NE(help->GetHelpWindow(), nullptr);
        EXPECT_TRUE(help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage().EndsWith(wxString::FromUTF8(topic.page)))
            << help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage();
        EXPECT_EQ(help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPageTitle(), wxString::FromUTF8(topic.title));
    }
    EXPECT_TRUE(m_prompter->messages.empty());
}

// The viewer's window is deleted after the events in hand, and tells its controller when it goes:
// once the book is gone, the window must not know the controller that went with it.
TEST_F(FrameTest, TheHelpWindowForgetsTheBookThatWent)
{
    ASSERT_TRUE(Run(cmd::kTessraTopics));
    wxWeakRef<wxHtmlHelpWindow> window = m_app->GetHelpBook().GetController()->GetHelpWindow();
    ASSERT_NE(window.get(), nullptr);
    Stop();
    if (window) {
        EXPECT_EQ(window->GetController(), nullptr);
    }
    Idle();
    EXPECT_EQ(window.get(), nullptr);
}

// The help viewer opens, and shows each page of its notebook (Contents, Index, Search), without a
// complaint of GTK: no list stands narrower than its scroll bars.
TEST_F(FrameTest, TheHelpOpensWithoutGtkComplaints)
{
    const GtkComplaints gtk;
    ASSERT_TRUE(Run(cmd::kTessraTopics));
    wxHtmlHelpWindow* window = m_app->GetHelpBook().GetController()->GetHelpWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForFrame(*window));
    auto* book = dynamic_cast<wxNotebook*>(window->FindWindow(wxS("notebook")));
    ASSERT_NE(book, nullptr);
    for (std::size_t page = 0; page < book->GetPageCount(); ++page) {
        book->SetSelection(page);
        ASSERT_TRUE(WaitForFrame(*window));
    }
    EXPECT_EQ(gtk.Messages(), std::vector<std::string>{});
}

// The book promises nothing that no window shows: the match window keeps no score.
TEST(HelpBook, DescribesNoMatchScore)
{
    namespace fs = std::filesystem;
    const fs::path book = fs::path(CHelpBook::FindBookFile()).parent_path();
    ASSERT_FALSE(book.empty());
    for (const auto& page : fs::recursive_directory_iterator(book)) {
        if (page.path().extension() != ".htm") continue;
        std::string text = ReadWholeFile(page.path().string());
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(text.find("score"), std::string::npos) << page.path();
    }
}

TEST(WxPrompter, FiltersAndTextsForTheWindows)
{
    EXPECT_EQ(FileDialogWildcard("Tessra! files (*.tsq)|*.tsq|All files (*.*)|*.*|"),
              wxS("Tessra! files (*.tsq)|*.tsq|All files (*.*)|*.*"));
    EXPECT_EQ(tessra::ModelTextToWx("plain"), wxS("plain"));
    EXPECT_EQ(tessra::ModelTextToWx("\xE6\x97\xA5\xE6\x9C\xAC"), wxString(L"\u65E5\u672C"));  // UTF-8 (a path)
    EXPECT_EQ(tessra::ModelTextToWx("\x93\xFA\x96\x7B"), wxString(L"\u65E5\u672C"));          // Shift-JIS model text
}

// Screenshots of the main window with two documents open, for a person to look at.
TEST_F(FrameTest, Screenshots)
{
    const char* folder = std::getenv("TESSRA_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSRA_SCREENSHOT_DIR is not set";
    const std::string sample = File("Vocabulary.tsq");
    WriteWholeFile(sample, SampleDocument());
    m_prompter->QueueFile(FileAnswer{sample, 1, {}});
    ASSERT_TRUE(Run(cmd::kFileOpen));
    ASSERT_TRUE(Run(cmd::kFileNew));
    ASSERT_TRUE(Run(cmd::kNewLesson));
    ASSERT_TRUE(Run(cmd::kNewLesson));
    Frame()->SetSize(1000, 700);
    const auto shoot = [&](const wchar_t* name) {
        Idle();
        std::vector<wxWeakRef<wxTopLevelWindow>> shown;
        for (wxWindow* window : wxTopLevelWindows) {
            if (window->IsShown()) shown.emplace_back(static_cast<wxTopLevelWindow*>(window));
        }
        for (const wxWeakRef<wxTopLevelWindow>& window : shown) {
            if (window) {
                EXPECT_TRUE(PaintNow(*window)) << window->GetTitle().utf8_string();
            }
        }
        wxExecute(wxS("import -window root ") + wxString::FromUTF8(folder) + wxS("/") + name, wxEXEC_SYNC | wxEXEC_NOEVENTS);
    };
    shoot(L"two_documents.png");
    Frame()->ActivatePrevious();
    shoot(L"sample_document.png");
    ASSERT_TRUE(Run(cmd::kOnlineWordlistArchive));
    shoot(L"help_word_lists.png");
    ASSERT_TRUE(Run(cmd::kCheckForUpdate));
    shoot(L"help_updates.png");
}


}  // namespace
}  // namespace tessra::test
