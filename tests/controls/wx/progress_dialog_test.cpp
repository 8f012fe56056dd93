#include "controls/wx/progress_dialog.h"
#include "tests/support/gui_input.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>

namespace {

// Pumps until the test holds or about two seconds went by.
template <typename Test>
bool PumpUntil(CProgressDialog& progress, Test test)
{
    for (int i = 0; i < 200 && !test(); ++i) {
        progress.PumpMessages();
        wxMilliSleep(10);
    }
    return test();
}

TEST(ProgressDialog, BarModeShowsTheBarAndStop)
{
    CProgressDialog progress;
    EXPECT_FALSE(progress.IsOpen());
    EXPECT_TRUE(progress.PumpMessages());  // closed: stopped
    progress.CreateModeless(true);
    ASSERT_NE(progress.GetWindow(), nullptr);
    wxDialog* window = progress.GetWindow();
    EXPECT_TRUE(progress.IsOpen());
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetTitle(), wxS("Please wait..."));
    auto* bar = dynamic_cast<wxGauge*>(window->FindWindow(CProgressDialog::kBarId));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->GetRange(), 100);
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_FALSE(window->FindWindow(CProgressDialog::kTextId)->IsShown());
    auto* stop = dynamic_cast<wxButton*>(window->FindWindow(CProgressDialog::kStopId));
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetLabel(), wxS("Stop"));

    progress.StepIt();
    progress.StepIt();
    EXPECT_EQ(bar->GetValue(), 20);
    progress.SetPos(55);
    EXPECT_EQ(bar->GetValue(), 55);
    for (int i = 0; i < 12; ++i) progress.StepIt();
    EXPECT_EQ(bar->GetValue(), 100);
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
    ASSERT_TRUE(PumpUntil(progress, [stop] { return stop->IsShownOnScreen(); }));
    ASSERT_TRUE(tessra::test::WaitForFrame(*stop));  // the button stands where it is clicked
    wxUIActionSimulator simulator;
    simulator.MouseMove(stop->GetScreenRect().GetPosition() + stop->GetSize() / 2);
    simulator.MouseClick();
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
    modal.CallAfter([&modal, &stopped] {
        CProgressDialog progress;
        progress.CreateModeless(true);
        wxWindow* stop = progress.GetWindow()->FindWindow(CProgressDialog::kStopId);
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

TEST(ProgressDialog, CommandsArrivingDuringThePumpMayCloseOrDeleteIt)
{
    CProgressDialog progress;
    progress.CreateModeless(false);
    EXPECT_FALSE(progress.GetWindow()->IsShown());
    EXPECT_TRUE(progress.IsOpen());
    wxTheApp->CallAfter([&progress] { progress.Close(); });
    EXPECT_TRUE(PumpUntil(progress, [&progress] { return !progress.IsOpen(); }));

    // A close box or Escape ends it like Stop.
    progress.CreateModeless(true);
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, progress.GetWindow()->GetId());
    close.SetEventObject(progress.GetWindow());
    progress.GetWindow()->ProcessWindowEvent(close);
    EXPECT_FALSE(progress.IsOpen());

    // Deleted by a command while it pumps: the pump reports "stopped" and touches nothing.
    auto* owned = new CProgressDialog;
    owned->CreateModeless(true);
    wxTheApp->CallAfter([owned] { delete owned; });
    EXPECT_TRUE(owned->PumpMessages());

    // A pump inside a pump processes nothing and returns.
    CProgressDialog outer;
    CProgressDialog inner;
    outer.CreateModeless(false);
    inner.CreateModeless(false);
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
    tessra::InstallProgressFactory({});
    const std::unique_ptr<tessra::IProgress> silent = tessra::MakeProgress();
    EXPECT_EQ(dynamic_cast<CProgressDialog*>(silent.get()), nullptr);
}

}  // namespace
