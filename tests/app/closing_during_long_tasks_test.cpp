// The end of the program while a long task lets the events run. Each task of the program that
// pumps events (the dictionary search with and without its index, the analysis, the filter, the
// lookup popup, the kanji windows' fills, the setup's cache fill and index build) gets a close of
// the main window in its first pump, by its close box (what the desktop sends on a click of it),
// File|Exit or the tray's Exit: the task stops, the windows go only once it has returned, and the
// program ends. A close that came that way asks about modified documents as every close does.

#include "app/system_tray.h"
#include "base/code_page.h"
#include "dictionary/dict_file.h"
#include "dictionary/dictionary_setup.h"
#include "dictionary/edict_file.h"
#include "dictionary/edict_index_builder.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/wx/jpn_setup_dlg.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/kanji_info_dialog.h"
#include "dictionary/wx/list_creator.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/strategy_edit.h"
#include "tests/app/app_fixture.h"
#include "tests/controls/wx/act_in_first_pump.h"
#include "tests/support/modal_script.h"
#include "tests/support/scoped_env.h"

#include <gtk/gtk.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <filesystem>
#include <optional>

namespace tessra::test {
namespace {

std::string Euc(const std::string& utf8)
{
    return Utf8ToCodePage(kCodePageEucJp, utf8);
}

std::string Sjis(const std::string& utf8)
{
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

// How the main window is asked to close.
enum class CloseBy { CloseBox, FileExit, TrayExit };

const char* Name(CloseBy how)
{
    switch (how) {
    case CloseBy::CloseBox: return "close box";
    case CloseBy::FileExit: return "File|Exit";
    case CloseBy::TrayExit: return "tray's Exit";
    }
    return "";
}

// The close box of a window: the desktop asks the window to close, as a window manager does when
// the box is clicked; GTK hands the request on as the events run.
void AskToClose(wxTopLevelWindow& window)
{
    gtk_window_close(GTK_WINDOW(window.GetHandle()));
}

// Queues the close, so that it is handled when the events run.
void QueueClose(CloseBy how)
{
    CMainFrame* frame = TheMainFrame();
    ASSERT_NE(frame, nullptr);
    switch (how) {
    case CloseBy::CloseBox: AskToClose(*frame); break;
    case CloseBy::FileExit:
        frame->GetEventHandler()->QueueEvent(
            new wxCommandEvent(wxEVT_MENU, static_cast<int>(ToPlatformCommandId(cmd::kAppExit))));
        break;
    case CloseBy::TrayExit: wxTheApp->CallAfter([] { CSystemTray::RunCommand(cmd::kAppExit); }); break;
    }
}

// 3,000 dictionary lines that hold ん (the header line first): every search for it reads the whole
// file and lets the events run after each thousand lines.
std::string ManyLinesWithN()
{
    std::string text = "\xA1\xA1\xA1\xA9\xA1\xA9\xA1\xA9 /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary Files/\n";
    for (int i = 0; i < 3000; ++i) text += Euc("ほん" + std::to_string(i) + " [ほん] /(n) book " + std::to_string(i) + "/\n");
    return text;
}

// 3,000 KANJIDIC records, one for each kanji of the first level of JIS X 0208 in turn, each with
// its own JIS code: a look-up of a kanji of the second level reads them all, and a whole fill
// caches 3,000 records.
std::string ManyKanjidicLines()
{
    std::string text = "# KANJIDIC\n";
    for (int i = 0; i < 3000; ++i) {
        const int row = 0x30 + i / 94;
        const int cell = 0x21 + i % 94;
        char code[8];
        std::snprintf(code, sizeof code, " %02X%02X", row, cell);
        text += std::string{static_cast<char>(row + 0x80), static_cast<char>(cell + 0x80)} + code;
        text += " U4e9c B1 G8 S7 IN" + std::to_string(i + 1) + Euc(" ア つ.ぐ") + " {meaning " + std::to_string(i) + "}\n";
    }
    return text;
}

class ClosingDuringLongTasksTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        CacheClear();
        m_xdgData.emplace("XDG_DATA_HOME", m_data.Path().string());
        WriteWholeFile(File("edict"), ManyLinesWithN());
        WriteWholeFile(File("kanjidic"), ManyKanjidicLines());
        m_profile->WriteProfileString("DictFiles", "Kanjidic", File("kanjidic"));
        ConfigureEdict("");
    }
    void TearDown() override
    {
        AppTest::TearDown();
        CacheClear();
        m_xdgData.reset();
    }

    void ConfigureEdict(const std::string& index)
    {
        EdictFileInfo info;
        info.active = true;
        info.title = "Big";
        info.dictFile = File("edict");
        info.indexFile = index;
        info.lineCount = 3001;
        m_profile->WriteProfileString("DictFiles", EdictValueName(kEdictPrefix, 0), FormatEdictFileInfo(info));
        m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    }

    static std::shared_ptr<CJpnToolWindowManager> Manager()
    {
        return std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
    }

    // Runs the program's main loop with the task started in it and a close in the task's first
    // pump: the loop ends by itself, the task was told to stop in that pump, and the main window is
    // gone.
    void ExpectTheCloseEndsTheProgram(ActInFirstPump& close, std::function<void()> task)
    {
        EXPECT_TRUE(MainLoopEndsAfter(std::move(task))) << "the program ran on";
        EXPECT_TRUE(close.Acted()) << "the task never let the events run";
        EXPECT_TRUE(close.AnsweredStopped()) << "the close did not stop the task";
        EXPECT_EQ(Frame(), nullptr);
    }

    TempFolder m_data;
    std::optional<ScopedEnv> m_xdgData;
};

// The dictionary search for ん, with the index and without, closed by each road.
struct SearchCase {
    bool withIndex;
    CloseBy how;
};

class DictionarySearchClose : public ClosingDuringLongTasksTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(DictionarySearchClose, StopsTheSearchAndEndsTheProgram)
{
    if (GetParam().withIndex) {
        std::string error;
        ASSERT_TRUE(BuildEdictIndex(File("edict"), File("edict.idx"), error)) << error;
        ConfigureEdict(File("edict.idx"));
    }
    ASSERT_TRUE(Start());
    ActInFirstPump close([] { QueueClose(GetParam().how); });
    ExpectTheCloseEndsTheProgram(close, [] { GetLanguageSupport()->ShowListCreator(Sjis("ん")); });
}

INSTANTIATE_TEST_SUITE_P(Roads, DictionarySearchClose,
                         testing::Values(SearchCase{false, CloseBy::CloseBox}, SearchCase{false, CloseBy::FileExit},
                                         SearchCase{false, CloseBy::TrayExit}, SearchCase{true, CloseBy::CloseBox},
                                         SearchCase{true, CloseBy::FileExit}),
                         [](const testing::TestParamInfo<SearchCase>& road) {
                             std::string name = std::string(road.param.withIndex ? "WithIndex" : "WithoutIndex") + "_" +
                                                Name(road.param.how);
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST_F(ClosingDuringLongTasksTest, TheAnalysisStopsAndTheProgramEnds)
{
    ASSERT_TRUE(Start());
    ActInFirstPump close([] { QueueClose(CloseBy::CloseBox); });
    ExpectTheCloseEndsTheProgram(close, [] { CToolWindowManager::GetInstance()->ShowListCreator(Sjis("ほんを読んだ"), 1); });
}

// The filter of the rows found (Ctrl+E and its kin) walks the kept hits under its own progress
// window.
TEST_F(ClosingDuringLongTasksTest, TheDictionaryFilterStopsAndTheProgramEnds)
{
    ASSERT_TRUE(Start());
    GetLanguageSupport()->ShowListCreator(Sjis("ん"));
    CListCreator* window = Manager()->GetListCreator();
    ASSERT_EQ(window->GetResults().GetHitCount(), 3000u);
    ActInFirstPump close([] { QueueClose(CloseBy::CloseBox); });
    ExpectTheCloseEndsTheProgram(close, [window] { window->ApplyFilter(); });
}

// F5 in the Textpad: the lookup popup searches every EDICT line read as the text.
TEST_F(ClosingDuringLongTasksTest, TheLookupPopupStopsAndTheProgramEnds)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Run(cmd::kTextpad));
    CStrategyEdit* field = Manager()->GetTextpad()->GetTextField();
    field->SetText(Sjis("ほん"));
    field->SelectAll();
    ActInFirstPump close([] { QueueClose(CloseBy::CloseBox); });
    // The popup's reader is the process's own: it takes its progress window from the test for now.
    struct OwnProgressAgain {
        OwnProgressAgain() { GetProcessEdictFile().SetProgress(nullptr); }
        ~OwnProgressAgain() { GetProcessEdictFile().SetProgress(nullptr); }
    } ownProgress;
    ExpectTheCloseEndsTheProgram(close, [field] { field->ConvertToKanji(); });
}

// A kanji of the second level, which the KANJIDIC file does not hold: the information window reads
// the whole file for it, under a progress window from the start.
TEST_F(ClosingDuringLongTasksTest, TheKanjiInformationFillStopsAndTheProgramEnds)
{
    ASSERT_TRUE(Start());
    Manager()->GetKanjiInfo()->SetProgressDelay(std::chrono::milliseconds(0));
    ActInFirstPump close([] { QueueClose(CloseBy::CloseBox); });
    ExpectTheCloseEndsTheProgram(close, [] { GetLanguageSupport()->ShowKanjiInfo(Sjis("亞")); });
}

TEST_F(ClosingDuringLongTasksTest, TheKanjiSelectionSearchStopsAndTheProgramEnds)
{
    ASSERT_TRUE(Start());
    ActInFirstPump close([] { QueueClose(CloseBy::FileExit); });
    ExpectTheCloseEndsTheProgram(close, [] { GetLanguageSupport()->ShowKanjiSelection(Sjis("つぐ")); });
}

// JpnTools|Setup reads the KANJIDIC file into the kanji cache before the dialog shows: closed then,
// the program ends and the dialog never opens.
TEST_F(ClosingDuringLongTasksTest, TheSetupsCacheFillStopsAndTheSetupNeverOpens)
{
    ModalScript script;
    ASSERT_TRUE(Start());
    ActInFirstPump close([] { QueueClose(CloseBy::CloseBox); });
    ExpectTheCloseEndsTheProgram(close, [this] { Frame()->ExecuteCommand(cmd::kDictionaryFiles); });
    EXPECT_TRUE(script.titles.empty()) << "a dialog opened after the close";
    EXPECT_LT(CacheCount(), 3000) << "the fill went on";
    // A fill that nothing stops caches every record of the file.
    CacheClear();
    EXPECT_TRUE(FillCache(false));
    EXPECT_EQ(CacheCount(), 3000);
}

// The first start offers the setup in a hint; closed while the setup reads its files, the program
// ends without the setup and without the second hint.
TEST_F(ClosingDuringLongTasksTest, TheFirstRunHintsStopWithTheSetupsCacheFill)
{
    m_profile->WriteProfileInt("App", "Runs", 0);
    m_prompter->QueueAnswer(PromptAnswer::Yes);  // configure now
    ModalScript script;
    std::optional<ActInFirstPump> close;
    m_beforeFirstIdle = [&close] { close.emplace([] { QueueClose(CloseBy::CloseBox); }); };
    ASSERT_TRUE(Start());  // the hints come on its first idle pass
    EXPECT_TRUE(close->Acted());
    EXPECT_TRUE(WaitUntil([this] { return Frame() == nullptr; })) << "the program ran on";
    ASSERT_EQ(m_prompter->messages.size(), 1u) << "a hint came after the close";
    EXPECT_EQ(m_prompter->messages[0].caption, "Configuration hint");
    EXPECT_TRUE(script.titles.empty()) << "a dialog opened after the close";
}

// On a fresh profile the setup builds the index it proposes (Debian's EDICT file) before it shows:
// closed during the build, the program ends, the dialog never opens and no index is left behind.
TEST_F(ClosingDuringLongTasksTest, TheSetupsFirstIndexBuildStopsAndLeavesNoIndex)
{
    if (!std::filesystem::exists(kDebianEdictPath)) GTEST_SKIP() << "missing " << kDebianEdictPath;
    // A profile that names the KANJIDIC file only.
    m_profile = std::make_shared<MemoryProfile>();
    m_profile->WriteProfileInt("App", "Runs", 4);
    m_profile->WriteProfileString("DictFiles", "Kanjidic", File("kanjidic"));
    ModalScript script;
    ASSERT_TRUE(Start());
    ActInFirstPump close([] { QueueClose(CloseBy::CloseBox); }, std::string(kDefaultEdictTitle));
    ExpectTheCloseEndsTheProgram(close, [this] { Frame()->ExecuteCommand(cmd::kDictionaryFiles); });
    EXPECT_TRUE(script.titles.empty()) << "a dialog opened after the close";
    const std::filesystem::path folder = m_data.Path() / "tessra";
    EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder)) << "an index was left behind";
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "EdictCount"), "");
}

// A close during a task, of a program with a modified document: the question comes once the task
// has returned; Cancel keeps the program, which goes on as before, and Yes saves and ends it.
TEST_F(ClosingDuringLongTasksTest, AModifiedDocumentIsAskedAboutOnceTheTaskReturned)
{
    const std::string path = File("cards.tsq");
    WriteWholeFile(path, SampleDocument());
    ASSERT_TRUE(Start(path));
    ASSERT_TRUE(ActiveDoc()->GetModel()->GetLessons().front()->SetName("Renamed", false));
    ActiveDoc()->Modify(true);
    {
        m_prompter->QueueAnswer(PromptAnswer::Cancel);
        ActInFirstPump close([] { QueueClose(CloseBy::CloseBox); });
        GetLanguageSupport()->ShowListCreator(Sjis("ん"));
        EXPECT_TRUE(close.AnsweredStopped());
        EXPECT_TRUE(m_prompter->messages.empty()) << "asked while the search ran";
        Idle();
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].buttons, PromptButtons::YesNoCancel);
        ASSERT_NE(Frame(), nullptr) << "Cancel keeps the program";
        EXPECT_TRUE(ActiveDoc()->IsModified());
    }
    // A search runs to its end again.
    GetLanguageSupport()->ShowListCreator(Sjis("ん"));
    EXPECT_EQ(Manager()->GetListCreator()->GetResults().GetHitCount(), 3000u);

    // Another task (the dictionary window's reader keeps the progress window it has).
    m_prompter->QueueAnswer(PromptAnswer::Yes);
    ActInFirstPump close([] { QueueClose(CloseBy::FileExit); });
    ExpectTheCloseEndsTheProgram(close, [] { GetLanguageSupport()->ShowKanjiSelection(Sjis("つぐ")); });
    EXPECT_EQ(m_prompter->messages.size(), 2u);
    EXPECT_NE(ReadWholeFile(path).find("Renamed"), std::string::npos) << "Yes saved the document";
}

}  // namespace
}  // namespace tessra::test
