// The tray icon and the start splash in the running program. The tray needs a notification area:
// Xvfb has none, so the tray test starts Debian's stand-alone tray (trayer) on the display; without
// it the program starts all the same and shows no icon.

#include "app/start_splash.h"
#include "app/system_tray.h"
#include "dictionary/wx/japanese_support.h"
#include "tests/app/app_fixture.h"
#include "tests/app/stand_alone_tray.h"
#include "tests/app/zoom_outline_watch.h"
#include "tests/support/gui_screenshot.h"

#include <wx/taskbar.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <optional>

namespace tessra::test {
namespace {

// Records the paste requests that the tray's commands make.
class RecordingSupport : public CJapaneseSupport {
public:
    void ActivateListCreator() override { requests.push_back("dictionary"); }
    void ActivateKanjiInfo() override { requests.push_back("info"); }
    void ActivateKanjiSelection() override { requests.push_back("kanji"); }
    std::vector<std::string> requests;
};

TEST_F(AppTest, WithoutANotificationAreaThereIsNoIcon)
{
    ASSERT_FALSE(wxTaskBarIcon::IsAvailable());
    ASSERT_TRUE(Start());
    ASSERT_NE(m_app->GetTray(), nullptr);
    EXPECT_FALSE(m_app->GetTray()->IsEnabled());
    EXPECT_NE(Frame(), nullptr);
}

TEST_F(AppTest, TheTrayIconShowsItsMenuAndRunsTheDefaultItem)
{
    StandAloneTray tray;
    ASSERT_TRUE(tray.IsRunning()) << "trayer could not start on the display";
    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_app->GetTray()->IsEnabled());
    EXPECT_EQ(m_app->GetTray()->GetDefaultCommand(), cmd::kPasteToDictionary);
    auto support = std::make_shared<RecordingSupport>();
    SetLanguageSupport(support);
    Pump(500);
    const wxPoint icon = StandAloneTray::IconCentre();
    ASSERT_NE(icon, wxDefaultPosition);
    SaveScreen(wxS("tray_icon.png"), wxRect(1280 - 200, 0, 200, 40));

    // A right click opens the menu; the keys choose its first item while it is open.
    wxUIActionSimulator input;
    wxTimer choose;
    choose.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        SaveScreen(wxS("tray_menu.png"), wxRect(1280 - 320, 0, 320, 160));
        input.Char(WXK_DOWN);
        input.Char(WXK_RETURN);
    });
    choose.StartOnce(600);
    input.MouseMove(icon);
    Pump(50);
    input.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return !support->requests.empty(); }, 3000));
    EXPECT_EQ(support->requests, std::vector<std::string>{"kanji"});

    // A single click runs nothing (GTK reports it as an activation); a double click runs the
    // default item.
    support->requests.clear();
    Pump(300);
    input.MouseMove(icon);
    Pump(50);
    input.MouseClick();
    Pump(800);
    EXPECT_TRUE(support->requests.empty());
    input.MouseDblClick();
    EXPECT_TRUE(WaitUntil([&] { return !support->requests.empty(); }, 3000));
    EXPECT_EQ(support->requests, std::vector<std::string>{"dictionary"});
    // The icon goes before the notification area: GTK's embedding of an icon whose area dies
    // under it reads freed memory of its own.
    Stop();
}

TEST_F(AppTest, TheSplashGrowsFromItsCentreAndHidesAfterItsTimer)
{
    m_splash = true;
    ASSERT_TRUE(Start());
    CStartSplash* splash = m_app->GetSplash();
    ASSERT_NE(splash, nullptr);
    // The outline grows from the centre before the picture shows.
    std::optional<wxRect> growing;
    bool pictureBeforeOutline = false;
    {
        ZoomOutlineWatch watch([&](const wxRect& place) {
            if (growing) return;
            growing = place;
            pictureBeforeOutline = splash->IsShown();
        });
        ASSERT_TRUE(WaitUntil([&] { return splash->IsShown(); }, 10000));
    }
    EXPECT_FALSE(pictureBeforeOutline);
    ASSERT_TRUE(growing.has_value()) << "no outline was seen before the picture";
    EXPECT_LT(growing->width, splash->GetSize().x);
    EXPECT_TRUE(splash->GetScreenRect().Contains(*growing));
    EXPECT_EQ(FindZoomOutline(), nullptr);
    Pump(100);
    SaveScreen(wxS("splash.png"));

    // The main window keeps its enabled state, whatever it is.
    Frame()->Disable();
    splash->StartCloseTimer(150);
    EXPECT_TRUE(WaitUntil([&] { return !splash->IsShown(); }, 5000));
    EXPECT_FALSE(Frame()->IsEnabled());
    Frame()->Enable();
}

TEST_F(AppTest, AClickHidesTheSplashAtOnce)
{
    m_splash = true;
    ASSERT_TRUE(Start());
    CStartSplash* splash = m_app->GetSplash();
    splash->StartCloseTimer(60000);  // only the click hides it while the test waits
    ASSERT_TRUE(WaitUntil([&] { return splash->IsShown(); }, 10000));
    wxUIActionSimulator input;
    input.MouseMove(splash->GetScreenRect().GetPosition() + wxPoint(40, 40));
    Pump(50);
    input.MouseClick();
    EXPECT_TRUE(WaitUntil([&] { return !splash->IsShown(); }, 5000));
    // The timer still comes, and changes nothing.
    splash->StartCloseTimer(50);
    Pump(200);
    EXPECT_FALSE(splash->IsShown());
    EXPECT_TRUE(Frame()->IsEnabled());
}

TEST_F(AppTest, ASplashClosedWhileItGrowsNeverShows)
{
    m_splash = true;
    ASSERT_TRUE(Start());
    CStartSplash* splash = m_app->GetSplash();
    splash->Close();
    EXPECT_TRUE(WaitUntil([] { return FindZoomOutline() == nullptr; }, 5000));
    Pump(50);
    EXPECT_FALSE(splash->IsShown());
}

}  // namespace
}  // namespace tessra::test
