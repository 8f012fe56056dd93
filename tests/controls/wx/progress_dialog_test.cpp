/*
 * Exercises CProgressDialog the way running work uses it: the work opens the dialog, reports steps
 * and text, and calls PumpMessages() in between, where true means the dialog is no longer open.
 * Clicks and queued calls take effect while events are pumped, so the tests loop through PumpUntil
 * until the state they expect appears. The plain tests check the controls, closing, deletion and
 * nested pumping, using simulated mouse input for Stop. The desktop fixture adds a window manager
 * and another program's window, and compares the stacking order after each click.
 */
#include "controls/wx/progress_dialog.h"
#include "controls/wx/owned_window.h"
#include "tests/support/gui_input.h"
#include "tests/support/shown_window.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// After gtest, whose names X11's macros (None, Bool) would break.
#include "tests/support/other_program_window.h"
#include "tests/support/window_manager.h"

namespace {

using namespace tessra::test;

// Pumps until the test holds or about two seconds went by.
template <typename Test>
bool PumpUntil(CProgressDialog& progress, Test test)
{
    // The test runs before each pump, so a condition that already holds pumps nothing. 200 rounds
    // of 10 ms give the two seconds, plus the time the pumping takes.
    for (int i = 0; i < 200 && !test(); ++i) {
        // The answer is dropped because the caller's test decides when to end. The dialog object
        // must outlive the loop, so work that may delete it cannot be pumped from here.
        progress.PumpMessages();
        wxMilliSleep(10);
    }
    // Asked once more so that a change made by the last round still counts. The test therefore has
    // to be repeatable without side effects.
    return test();
}

TEST(ProgressDialog, BarModeShowsTheBarAndStop)
{
    CProgressDialog progress;
    EXPECT_FALSE(progress.IsOpen());
    EXPECT_TRUE(progress.PumpMessages());  // closed: stopped
    progress.CreateModeless(true);
    ASSERT_NE(progress.GetWindow(), nullptr);
    // This pointer and the controls found through it are good only until Close(), after which
    // GetWindow() is null.
    wxDialog* window = progress.GetWindow();
    EXPECT_TRUE(progress.IsOpen());
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetTitle(), wxS("Please wait..."));
    auto* bar = dynamic_cast<wxGauge*>(window->FindWindow(CProgressDialog::kBarId));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->GetRange(), 100);
    EXPECT_EQ(bar->GetValue(), 0);
    // The text control exists in bar mode too and is merely hidden, so the lookup by id finds it
    // in either mode.
    EXPECT_FALSE(window->FindWindow(CProgressDialog::kTextId)->IsShown());
    auto* stop = dynamic_cast<wxButton*>(window->FindWindow(CProgressDialog::kStopId));
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetLabel(), wxS("Stop"));

    progress.StepIt();
    progress.StepIt();
    // Each step adds 10: two steps from 0 give 20.
    EXPECT_EQ(bar->GetValue(), 20);
    progress.SetPos(55);
    EXPECT_EQ(bar->GetValue(), 55);
    // From 55, four steps reach 95 and the fifth would pass the range. Twelve would make 175, so
    // the bar has to stop at 100 and not wrap round.
    for (int i = 0; i < 12; ++i) progress.StepIt();
    EXPECT_EQ(bar->GetValue(), 100);
    // In bar mode the text goes to the window title, since the text control is hidden.
    progress.SetText("EDICT");
    EXPECT_EQ(window->GetTitle(), wxS("EDICT"));
    EXPECT_FALSE(progress.PumpMessages());  // nothing waiting, still open
    progress.Close();
    EXPECT_EQ(progress.GetWindow(), nullptr);
    EXPECT_TRUE(progress.PumpMessages());
}

TEST(ProgressDialog, TextModeHidesTheBar)
{
    CProgressDialog progress;
    // Set before CreateModeless(), so the window already opens with the text in place of the bar.
    progress.SetMode(tessra::IProgress::kTextMode);
    progress.CreateModeless(true);
    wxDialog* window = progress.GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->FindWindow(CProgressDialog::kBarId)->IsShown());
    auto* text = dynamic_cast<wxStaticText*>(window->FindWindow(CProgressDialog::kTextId));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsShown());
    EXPECT_EQ(text->GetLabel(), wxS("Press stop to interrupt the query."));
}

TEST(ProgressDialog, ClickOnStopIsSeenByTheNextPump)
{
    CProgressDialog progress;
    progress.CreateModeless(true);
    wxWindow* stop = progress.GetWindow()->FindWindow(CProgressDialog::kStopId);
    // A click goes to a screen position, so the button has to be on screen before its rectangle is
    // of use.
    ASSERT_TRUE(PumpUntil(progress, [stop] { return stop->IsShownOnScreen(); }));
    ASSERT_TRUE(tessra::test::WaitForFrame(*stop));  // the button stands where it is clicked
    wxUIActionSimulator simulator;
    // Aims at the middle: a button at (100, 200) sized 80 by 30 is clicked at (140, 215).
    simulator.MouseMove(stop->GetScreenRect().GetPosition() + stop->GetSize() / 2);
    simulator.MouseClick();
    // Watches the dialog object and not the button, which goes away with the window when Stop
    // works.
    EXPECT_TRUE(PumpUntil(progress, [&progress] { return !progress.IsOpen(); }));
    EXPECT_TRUE(progress.PumpMessages());
    EXPECT_EQ(progress.GetWindow(), nullptr);
}

// Work that runs inside a modal dialog (the setup's index build) shows its progress window over the
// dialog: Stop takes a real click there too, which the modal dialog does not swallow.
TEST(ProgressDialog, StopTakesAClickWhileAModalDialogRuns)
{
    wxDialog modal(nullptr, wxID_ANY, wxS("Setup"), wxPoint(40, 40), wxSize(400, 300));
    bool stopped = false;
    // Queued before ShowModal(), which blocks, so the work runs from the modal loop. The captured
    // locals stay alive because ShowModal() returns only after EndModal().
    modal.CallAfter([&modal, &stopped] {
        CProgressDialog progress;
        progress.CreateModeless(true);
        wxWindow* stop = progress.GetWindow()->FindWindow(CProgressDialog::kStopId);
        // An if and not an ASSERT: returning early from here would skip EndModal() and leave the
        // modal loop running. On failure stopped stays false and the check after ShowModal()
        // reports it.
        if (PumpUntil(progress, [stop] { return stop->IsShownOnScreen(); }) && tessra::test::WaitForFrame(*stop)) {
            wxUIActionSimulator simulator;
            simulator.MouseMove(stop->GetScreenRect().GetPosition() + stop->GetSize() / 2);
            simulator.MouseClick();
            stopped = PumpUntil(progress, [&progress] { return !progress.IsOpen(); });
        }
        modal.EndModal(wxID_OK);
    });
    modal.ShowModal();
    EXPECT_TRUE(stopped);
}

// On a desktop (openbox): the learner clicks into the window whose work runs, into a window of
// another program, into the working window again and on Stop. The progress window stays in front
// of the working window and goes behind the other program's window, and Stop ends the work.
class ProgressDialogOnDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        m_windowManager.emplace();
        // A window manager that is not there skips the test; one that is there but has a problem
        // fails it on the next line.
        if (m_windowManager->Missing()) GTEST_SKIP() << m_windowManager->Problem();
        ASSERT_EQ(m_windowManager->Problem(), "");
    }
    void TearDown() override { m_windowManager.reset(); }

    static void ClickAt(const wxPoint& screen)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(screen);
        Settle();
        mouse.MouseClick();
        Settle();
        // A fatal failure returns only from this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(ScopedWindowManager::Sync());  // it has stacked the windows for the click
    }

    // The names of the windows from the bottom up.
    static std::string Describe(const std::vector<std::pair<Window, std::string>>& names)
    {
        std::string text;
        for (const Window id : WindowStack()) {
            // Windows not in the list stay "?", so a result may read "[?] [other] [owner]
            // [progress] ", with the topmost last.
            std::string name = "?";
            for (const auto& [window, known] : names) {
                if (window == id) name = known;
            }
            text += "[" + name + "] ";
        }
        return text;
    }

    // The learner's clicks while the work of the owner runs under its progress window.
    static void ClickAroundWhileItWorks(wxTopLevelWindow& owner, wxTopLevelWindow& main, const OtherProgramWindow& other)
    {
        const wxPoint inOwner = owner.GetScreenPosition() + wxPoint(30, 60);
        ASSERT_TRUE(ClickForKeyboard(owner, inOwner));  // where the learner starts the work
        CProgressDialog progress;
        progress.CreateModeless(true);
        wxDialog& window = *progress.GetWindow();
        const Window progressId = XWindowOf(window);
        const Window ownerId = XWindowOf(owner);
        // Used in failure messages, where it is evaluated only if the check fails and so shows the
        // stack at that moment.
        const auto names = [&] {
            return Describe({{progressId, "progress"}, {ownerId, "owner"}, {XWindowOf(main), "main"}, {other.Id(), "other"}});
        };
        // Both conditions are needed: the stacking order says little until the window manager has
        // taken the progress window.
        ASSERT_TRUE(PumpUntil(progress, [&] { return ScopedWindowManager::Manages(window) && StacksAbove(progressId, ownerId); }))
            << names();
        wxWindow* stop = window.FindWindow(CProgressDialog::kStopId);
        ASSERT_TRUE(WaitForFrame(*stop));

        ASSERT_NO_FATAL_FAILURE(ClickAt(inOwner));
        // Shows that the click arrived. Without it the stacking check below could pass simply
        // because nothing happened.
        EXPECT_EQ(ActiveWindow(), ownerId) << "the click did not reach the window";
        EXPECT_TRUE(StacksAbove(progressId, ownerId)) << "a click into the window hid its progress window: " << names();
        ASSERT_NO_FATAL_FAILURE(ClickAt(other.Middle()));
        // The progress window must be above its owner only, not above all windows of the desktop.
        EXPECT_TRUE(StacksAbove(other.Id(), progressId)) << "the progress window stands over another program: " << names();
        ASSERT_NO_FATAL_FAILURE(ClickAt(inOwner));
        EXPECT_TRUE(StacksAbove(progressId, ownerId)) << names();
        // With the check above, this fixes the whole order from the bottom up: other, owner,
        // progress.
        EXPECT_TRUE(StacksAbove(ownerId, other.Id())) << names();

        ASSERT_NO_FATAL_FAILURE(ClickAt(stop->GetScreenRect().GetPosition() + stop->GetSize() / 2));
        EXPECT_TRUE(PumpUntil(progress, [&progress] { return !progress.IsOpen(); })) << "Stop took no click";
    }

    std::optional<ScopedWindowManager> m_windowManager;
};

TEST_F(ProgressDialogOnDesktop, StaysInFrontOfTheWindowWhoseWorkItShows)
{
    enum class Kind { ModalOfTheMainWindow, WindowOfTheMainWindow, WindowOfItsOwn };
    struct Case {
        const char* name;
        Kind kind;
    };
    const Case cases[] = {
        {"a modal dialog of the main window (the setup)", Kind::ModalOfTheMainWindow},
        {"a window of the main window (a study window)", Kind::WindowOfTheMainWindow},
        {"a window of its own (a tool window)", Kind::WindowOfItsOwn},
    };
    // Starts at x = 1000, right of the main window (0 to 900) and the owner (40 to 600), so a
    // click meant for one does not land on another.
    const OtherProgramWindow other(wxRect(1000, 60, 240, 160));
    ASSERT_EQ(other.Problem(), "");
    auto* main = new wxFrame(nullptr, wxID_ANY, wxS("Main"), wxPoint(0, 0), wxSize(900, 800));
    main->Show();
    ASSERT_TRUE(WaitUntil([main] { return ScopedWindowManager::Manages(*main); }, 5000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxPoint place(40, 40);
        const wxSize size(560, 440);
        wxTopLevelWindow* owner = nullptr;
        switch (c.kind) {
        case Kind::ModalOfTheMainWindow: owner = new wxDialog(main, wxID_ANY, wxS("Owner"), place, size); break;
        case Kind::WindowOfTheMainWindow:
            owner = new wxFrame(nullptr, wxID_ANY, wxS("Owner"), place, size);
            // The frame has no wx parent; its tie to the main window is made by this call alone.
            tessra::SetWindowOwner(*owner, main);
            break;
        case Kind::WindowOfItsOwn: owner = new wxFrame(nullptr, wxID_ANY, wxS("Owner"), place, size); break;
        }
        // The control that has the focus as the work begins, away from the clicks.
        (new wxButton(new wxPanel(owner), wxID_ANY, wxS("Work"), wxPoint(400, 300)))->SetFocus();
        if (auto* dialog = dynamic_cast<wxDialog*>(owner); dialog != nullptr) {
            // Only the modal case comes here. ShowModal() blocks, so the clicks are queued first,
            // and a fatal failure inside the helper still reaches EndModal().
            dialog->CallAfter([&] {
                ClickAroundWhileItWorks(*dialog, *main, other);
                dialog->EndModal(wxID_OK);
            });
            dialog->ShowModal();
        } else {
            owner->Show();
            ClickAroundWhileItWorks(*owner, *main, other);
        }
        owner->Destroy();
        // Destroy() defers the deletion of a top-level window, so pumping lets the old owner go
        // before the next case opens its own.
        Pump();
    }
    main->Destroy();
    Pump();
}

TEST(ProgressDialog, CommandsArrivingDuringThePumpMayCloseOrDeleteIt)
{
    CProgressDialog progress;
    // False creates the window without showing it. IsOpen() is true all the same: it tells whether
    // the window exists, not whether it is visible.
    progress.CreateModeless(false);
    EXPECT_FALSE(progress.GetWindow()->IsShown());
    EXPECT_TRUE(progress.IsOpen());
    wxTheApp->CallAfter([&progress] { progress.Close(); });
    EXPECT_TRUE(PumpUntil(progress, [&progress] { return !progress.IsOpen(); }));

    // A close box or Escape ends it like Stop.
    progress.CreateModeless(true);
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, progress.GetWindow()->GetId());
    close.SetEventObject(progress.GetWindow());
    // The event is handled within this call, so the dialog is closed without a pump.
    progress.GetWindow()->ProcessWindowEvent(close);
    EXPECT_FALSE(progress.IsOpen());

    // Deleted by a command while it pumps: the pump reports "stopped" and touches nothing.
    auto* owned = new CProgressDialog;
    owned->CreateModeless(true);
    wxTheApp->CallAfter([owned] { delete owned; });
    // The queued call is the only delete, and it runs inside this pump. The pointer dangles
    // afterwards, so PumpMessages() is called once and directly.
    EXPECT_TRUE(owned->PumpMessages());

    // A pump inside a pump processes nothing and returns.
    CProgressDialog outer;
    CProgressDialog inner;
    outer.CreateModeless(false);
    inner.CreateModeless(false);
    // Starts as true so that false at the end proves the nested pump ran and answered.
    bool innerAnswer = true;
    wxTheApp->CallAfter([&inner, &innerAnswer] { innerAnswer = inner.PumpMessages(); });
    EXPECT_FALSE(outer.PumpMessages());
    EXPECT_FALSE(innerAnswer);
}

TEST(ProgressDialog, FactoryMakesDialogs)
{
    InstallProgressDialogFactory();
    const std::unique_ptr<tessra::IProgress> progress = tessra::MakeProgress();
    EXPECT_NE(dynamic_cast<CProgressDialog*>(progress.get()), nullptr);
    // An empty factory takes the dialog one out again, so later MakeProgress() calls in this
    // process make no dialogs.
    tessra::InstallProgressFactory({});
    const std::unique_ptr<tessra::IProgress> silent = tessra::MakeProgress();
    EXPECT_EQ(dynamic_cast<CProgressDialog*>(silent.get()), nullptr);
}

}  // namespace
