// The tray icon and the start splash in the running program. The tray needs a notification area:
// Xvfb has none, so the tray test starts Debian's stand-alone tray (trayer) on the display; without
// it the program starts all the same and shows no icon.

#include "app/start_splash.h"
#include "app/system_tray.h"
#include "dictionary/wx/japanese_support.h"
#include "tests/app/app_fixture.h"
#include "tests/app/stand_alone_tray.h"
#include "tests/app/zoom_outline_watch.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"

#include <wx/eventfilter.h>
#include <wx/taskbar.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <optional>

namespace tessra::test {
namespace {

// Counts the timer events that reach the window, as they come.
class TimerTicks final : public wxEventFilter {
public:
    explicit TimerTicks(const wxWindow& window) : m_window(window) { wxEvtHandler::AddFilter(this); }
    ~TimerTicks() override { wxEvtHandler::RemoveFilter(this); }
    TimerTicks(const TimerTicks&) = delete;
    TimerTicks& operator=(const TimerTicks&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_TIMER && static_cast<wxTimerEvent&>(event).GetTimer().GetOwner() == &m_window) {
            ++m_count;
        }
        return Event_Skip;
    }
    int Count() const { return m_count; }

private:
    const wxWindow& m_window;
    int m_count = 0;
};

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
    wxPoint icon;
    ASSERT_TRUE(WaitUntil([&icon] { return (icon = StandAloneTray::IconCentre()) != wxDefaultPosition; }, 5000))
        << "the tray never showed the icon";
    SaveScreen(wxS("tray_icon.png"), wxRect(1280 - 200, 0, 200, 40));

    // A right click opens the menu; the keys choose its first item while it is open.
    wxUIActionSimulator input;
    const KeysInTrayMenu choose({WXK_DOWN, WXK_RETURN}, [] { SaveScreen(wxS("tray_menu.png"), wxRect(1280 - 320, 0, 320, 160)); });
    input.MouseMove(icon);
    Settle();
    input.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return !support->requests.empty(); }, 3000));
    EXPECT_TRUE(choose.Pressed()) << "the menu never showed";
    EXPECT_EQ(support->requests, std::vector<std::string>{"kanji"});
    ASSERT_TRUE(WaitUntil([] { return ShownGtkMenu() == nullptr; }));

    // A single click runs nothing (GTK reports it as an activation); a double click runs the
    // default item.
    support->requests.clear();
    const auto click = [&input] {
        input.MouseClick();
        Settle();
    };
    {
        const ScopedDoubleClickTime single(1);
        click();
        EXPECT_TRUE(support->requests.empty()) << "the first single click";
        wxMilliSleep(2);  // the next click comes later than the double-click time after it
        click();
        EXPECT_TRUE(support->requests.empty()) << "the second single click";
    }
    const ScopedDoubleClickTime quick(60 * 1000);  // with the click before, a double click
    click();
    EXPECT_TRUE(WaitUntil([&] { return !support->requests.empty(); }, 3000));
    EXPECT_EQ(support->requests, std::vector<std::string>{"dictionary"});

    // Two clicks further apart than the double-click time are two single clicks, also when the
    // program, busy in between, gets to them together: what counts is when the user pressed.
    support->requests.clear();
    {
        const ScopedDoubleClickTime apart(100);
        input.MouseClick();
        wxMilliSleep(300);  // the user's pause, while the program handles nothing
        input.MouseClick();
        Settle();
        EXPECT_TRUE(support->requests.empty()) << "two clicks 300 ms apart made a double click";
    }
    // The icon goes before the notification area: GTK's embedding of an icon whose area dies
    // under it reads freed memory of its own.
    Stop();
}

// GTK may report a press on the icon without the time the user made it (no event of the user's
// behind it): the program's clock times the press, and two quick presses still make a double
// click.
TEST_F(AppTest, TwoQuickPressesWithoutTheirTimesMakeADoubleClick)
{
    StandAloneTray tray;
    ASSERT_TRUE(tray.IsRunning()) << "trayer could not start on the display";
    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_app->GetTray()->IsEnabled());
    auto support = std::make_shared<RecordingSupport>();
    SetLanguageSupport(support);
    wxTaskBarIcon* icon = m_app->GetTray()->GetTaskBarIcon();
    const auto press = [icon] {
        ASSERT_EQ(gtk_get_current_event_time(), static_cast<guint32>(GDK_CURRENT_TIME)) << "a press with its time";
        wxTaskBarIconEvent event(wxEVT_TASKBAR_LEFT_DOWN, icon);
        icon->ProcessEvent(event);
    };
    const ScopedDoubleClickTime quick(60 * 1000);
    press();
    EXPECT_TRUE(support->requests.empty()) << "a single press";
    press();
    EXPECT_TRUE(WaitUntil([&] { return !support->requests.empty(); }, 3000));
    EXPECT_EQ(support->requests, std::vector<std::string>{"dictionary"});
    Stop();  // the icon goes before the notification area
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
    Settle();  // the picture is drawn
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
    Settle();
    input.MouseClick();
    EXPECT_TRUE(WaitUntil([&] { return !splash->IsShown(); }, 5000));
    // The timer still comes, and changes nothing.
    const TimerTicks ticks(*splash);
    splash->StartCloseTimer(50);
    ASSERT_TRUE(WaitUntil([&] { return ticks.Count() > 0; }));
    Settle();
    EXPECT_FALSE(splash->IsShown());
    EXPECT_TRUE(Frame()->IsEnabled());
}

// The outline goes with the splash at once.
TEST_F(AppTest, ASplashClosedWhileItGrowsNeverShows)
{
    m_splash = true;
    ASSERT_TRUE(Start());
    CStartSplash* splash = m_app->GetSplash();
    const wxWeakRef<wxTopLevelWindow> outline = FindZoomOutline();
    ASSERT_TRUE(outline);
    splash->Close();
    EXPECT_FALSE(outline && outline->IsShown());
    Idle();  // the outline's window is deleted
    EXPECT_FALSE(outline);
    EXPECT_FALSE(splash->IsShown());
}

}  // namespace
}  // namespace tessra::test
