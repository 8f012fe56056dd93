// Setup|Build index under its progress window: the build lets the events run, its Stop ends it, and
// Cancel (the setup's close box, Escape in the setup) ends it and then the setup. A stopped build
// leaves no index on disk (an older one at its path stays as it was), and the record names the index
// path it named before.

#include "base/code_page.h"
#include "controls/wx/progress_dialog.h"
#include "dictionary/dict_file.h"
#include "dictionary/edict_index.h"
#include "dictionary/edict_index_builder.h"
#include "dictionary/wx/jpn_setup_dlg.h"
#include "tests/app/app_fixture.h"
#include "tests/app/setup_dialog_text.h"
#include "tests/controls/wx/act_in_first_pump.h"
#include "tests/support/gui_input.h"
#include "tests/support/modal_script.h"
#include "tests/support/scoped_env.h"
#include "tests/support/shown_window.h"
#include "tests/support/window_manager.h"

#include <gtk/gtk.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessra::test {
namespace {

using Dlg = CJpnSetupDlg;

class SetupIndexBuildTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_xdgData.emplace("XDG_DATA_HOME", m_data.Path().string());
        // A dictionary of 100,000 lines, whose build lets the events run several times.
        std::string text;
        for (int i = 0; i < 100000; ++i) {
            text += Utf8ToCodePage(kCodePageEucJp, "本" + std::to_string(i) + " [ほん] /(n) book " + std::to_string(i) + "/\n");
        }
        WriteWholeFile(File("edict"), text);
        m_record = "+|Big|" + File("edict") + "||100000";
        m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
        m_profile->WriteProfileString("DictFiles", "Edict1", m_record);
        m_profile->WriteProfileString("DictFiles", "Kanjidic", File("no-kanjidic"));
    }
    void TearDown() override
    {
        AppTest::TearDown();
        m_xdgData.reset();
    }

    // A point of the setup beside the progress window (on one of its controls, disabled while the
    // build runs): nothing while the progress window covers them all.
    static std::optional<wxPoint> InTheSetupBesideTheProgressWindow(wxDialog& dialog, CProgressDialog& progress)
    {
        const wxRect covered = progress.GetWindow()->GetScreenRect();
        for (const int id : {Dlg::kTitleId, Dlg::kListId, Dlg::kKanjidicId, Dlg::kSampleId}) {
            const wxPoint point = dialog.FindWindow(id)->GetScreenRect().GetPosition() + wxPoint(6, 6);
            if (!covered.Contains(point)) return point;
        }
        return std::nullopt;
    }
    // The indexes in the data folder where the setup builds them.
    std::filesystem::path IndexFolder() const { return m_data.Path() / "tessra"; }
    bool NoIndexBuilt() const { return !std::filesystem::exists(IndexFolder()) || std::filesystem::is_empty(IndexFolder()); }
    // The names of the files in the test's folder.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ModalScript m_script;
    TempFolder m_data;
    std::optional<ScopedEnv> m_xdgData;
    std::string m_record;
};

TEST_F(SetupIndexBuildTest, StopEndsTheBuildAndTheRecordNamesNoIndex)
{
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        ASSERT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: none"));
        ActInFirstPump* act = nullptr;
        ActInFirstPump stop(
            [&act] {
                wxWindow* button = act->Window()->GetWindow()->FindWindow(CProgressDialog::kStopId);
                auto* click = new wxCommandEvent(wxEVT_BUTTON, CProgressDialog::kStopId);
                click->SetEventObject(button);
                button->GetEventHandler()->QueueEvent(click);
            },
            std::string("Big"));
        act = &stop;
        Press(&dialog, Dlg::kBuildIndexId);
        EXPECT_TRUE(stop.Acted()) << "the build never let the events run";
        EXPECT_TRUE(stop.AnsweredStopped());
        EXPECT_TRUE(NoIndexBuilt());
        EXPECT_EQ(SetupValue(dialog, Dlg::kIndexFileId), wxString());
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: none"));
        EXPECT_TRUE(m_prompter->messages.empty());
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled()) << "the setup's controls came back";
        EXPECT_TRUE(dialog.FindWindow(Dlg::kBuildIndexId)->IsEnabled());

        // Built to its end, the index is named and up to date.
        Press(&dialog, Dlg::kBuildIndexId);
        const std::string index = (IndexFolder() / "edict.idx").string();
        EXPECT_EQ(SetupValue(dialog, Dlg::kIndexFileId), wxString::FromUTF8(index));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: up to date"));
        Press(&dialog, wxID_OK);
        EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict1"), "+|Big|" + File("edict") + "|" + index + "|100000");
    });
    Run(cmd::kDictionaryFiles);
    EXPECT_EQ(m_script.titles.size(), 1u);
}

// The setup's close box during the build: the build stops, then the setup closes, and nothing of
// the build stays (the profile is as it was).
TEST_F(SetupIndexBuildTest, ClosingTheSetupStopsTheBuildAndLeavesNoIndex)
{
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        ActInFirstPump close([&dialog] { gtk_window_close(GTK_WINDOW(dialog.GetHandle())); }, std::string("Big"));
        Press(&dialog, Dlg::kBuildIndexId);
        EXPECT_TRUE(close.Acted()) << "the build never let the events run";
        EXPECT_TRUE(close.AnsweredStopped());
        EXPECT_FALSE(dialog.IsModal()) << "the setup stayed open";
        EXPECT_TRUE(NoIndexBuilt());
    });
    Run(cmd::kDictionaryFiles);
    EXPECT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict1"), m_record);
    EXPECT_TRUE(m_prompter->messages.empty());
}

// On a desktop (openbox), Escape pressed in the setup itself while the build runs (the user clicks
// into the setup, whose controls the build has disabled, and presses Escape) is the setup's Cancel:
// the build stops, the setup closes, the out-of-date index at the record's path stays as it was and
// no temporary file is left beside it.
TEST_F(SetupIndexBuildTest, EscapeInTheSetupStopsTheBuildAndLeavesTheOldIndex)
{
    ScopedWindowManager windowManager;
    if (windowManager.Missing()) GTEST_SKIP() << windowManager.Problem();
    ASSERT_EQ(windowManager.Problem(), "");
    // An index of the dictionary as it was before its last line came.
    const std::string index = File("edict.idx");
    const std::string text = ReadWholeFile(File("edict"));
    WriteWholeFile(File("edict"), text.substr(0, text.rfind('\n', text.size() - 2) + 1));
    std::string error;
    ASSERT_TRUE(BuildEdictIndex(File("edict"), index, error)) << error;
    WriteWholeFile(File("edict"), text);
    ASSERT_EQ(CheckEdictIndex(File("edict"), index), EdictIndexState::Stale);
    const std::string before = ReadWholeFile(index);
    const std::vector<std::string> files = Files();
    m_record = "+|Big|" + File("edict") + "|" + index + "|100000";
    m_profile->WriteProfileString("DictFiles", "Edict1", m_record);

    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        ASSERT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: out of date"));
        ActInFirstPump* act = nullptr;
        ActInFirstPump escape(
            [&dialog, &act] {
                // A click on a disabled control of the setup, away from the progress window.
                const std::optional<wxPoint> inSetup = InTheSetupBesideTheProgressWindow(dialog, *act->Window());
                ASSERT_TRUE(inSetup) << "the progress window covers the setup";
                ASSERT_TRUE(ClickForKeyboard(dialog, *inSetup));
                wxUIActionSimulator().Char(WXK_ESCAPE);
                Settle();
            },
            std::string("Big"));
        act = &escape;
        Press(&dialog, Dlg::kBuildIndexId);
        EXPECT_TRUE(escape.Acted()) << "the build never let the events run";
        EXPECT_TRUE(escape.AnsweredStopped()) << "Escape did not stop the build";
        EXPECT_FALSE(dialog.IsModal()) << "the setup stayed open";
    });
    Run(cmd::kDictionaryFiles);
    EXPECT_EQ(m_script.titles.size(), 1u);
    EXPECT_TRUE(ReadWholeFile(index) == before) << "the old index was replaced";
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict1"), m_record);
    EXPECT_TRUE(m_prompter->messages.empty());
}

// On a desktop (openbox), the learner clicks into the setup while the build runs: the progress
// window stays in front of the setup (the setup belongs to the main window), and a click on its Stop
// stops the build; the setup stays open.
TEST_F(SetupIndexBuildTest, AClickIntoTheSetupLeavesTheProgressWindowInFrontAndItsStopTakesAClick)
{
    ScopedWindowManager windowManager;
    if (windowManager.Missing()) GTEST_SKIP() << windowManager.Problem();
    ASSERT_EQ(windowManager.Problem(), "");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitUntil([this] { return ScopedWindowManager::Manages(*Frame()); }, 5000));
    ASSERT_TRUE(ScopedWindowManager::Sync());
    m_script.Then([&](wxDialog& dialog) {
        ActInFirstPump* act = nullptr;
        ActInFirstPump clicks(
            [&dialog, &act] {
                wxDialog& progress = *act->Window()->GetWindow();
                const Window setupId = XWindowOf(dialog);
                const Window progressId = XWindowOf(progress);
                ASSERT_TRUE(WaitUntil([&] { return ScopedWindowManager::Manages(progress) && StacksAbove(progressId, setupId); }, 5000))
                    << "the progress window did not come in front of the setup";
                wxWindow* stop = progress.FindWindow(CProgressDialog::kStopId);
                ASSERT_TRUE(WaitForFrame(*stop));
                const std::optional<wxPoint> inSetup = InTheSetupBesideTheProgressWindow(dialog, *act->Window());
                ASSERT_TRUE(inSetup) << "the progress window covers the setup";
                const auto clickAt = [](const wxPoint& point) {
                    wxUIActionSimulator mouse;
                    mouse.MouseMove(point);
                    Settle();
                    mouse.MouseClick();
                    Settle();
                    return ScopedWindowManager::Sync();  // openbox has stacked the windows for the click
                };
                ASSERT_TRUE(clickAt(*inSetup));
                EXPECT_EQ(ActiveWindow(), setupId) << "the click did not reach the setup";
                ASSERT_TRUE(StacksAbove(progressId, setupId)) << "the click into the setup hid the progress window";
                ASSERT_TRUE(clickAt(stop->GetScreenRect().GetPosition() + stop->GetSize() / 2));
            },
            std::string("Big"));
        act = &clicks;
        // The learner works in the setup (a click on it), and Build index starts there.
        ASSERT_TRUE(ClickForKeyboard(dialog, dialog.FindWindow(Dlg::kIndexStateId)->GetScreenRect().GetPosition() + wxPoint(4, 4)));
        ASSERT_EQ(wxGetTopLevelParent(wxGetActiveWindow()), &dialog);
        Press(&dialog, Dlg::kBuildIndexId);
        EXPECT_TRUE(clicks.Acted()) << "the build never let the events run";
        EXPECT_TRUE(clicks.AnsweredStopped()) << "Stop did not stop the build";
        EXPECT_TRUE(NoIndexBuilt());
        EXPECT_TRUE(dialog.IsModal()) << "Stop closed the setup";
    });
    Run(cmd::kDictionaryFiles);
    EXPECT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict1"), m_record);
    EXPECT_TRUE(m_prompter->messages.empty());
}

// An index built to its end and then not stored (Cancel) goes with the setup: what stays on disk
// is what the profile names.
TEST_F(SetupIndexBuildTest, AnIndexBuiltAndThenCancelledGoesWithTheSetup)
{
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        Press(&dialog, Dlg::kBuildIndexId);
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: up to date"));
        EXPECT_FALSE(NoIndexBuilt());
        Press(&dialog, wxID_CANCEL);
    });
    Run(cmd::kDictionaryFiles);
    EXPECT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict1"), m_record);
    EXPECT_TRUE(NoIndexBuilt());
}

}  // namespace
}  // namespace tessra::test
