// The dictionary-files setup as the user meets it: offered at the first start, filled with Debian's
// files on a fresh profile, and the list, the index and the KANJIDIC file edited inside it. The
// user's data folder is a temporary one, so no index reaches the real profile.

#include "app/help_book.h"
#include "base/code_page.h"
#include "dictionary/dict_file.h"
#include "dictionary/dictionary_setup.h"
#include "dictionary/edict_index.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/kanjidic_file.h"
#include "dictionary/wx/jpn_setup_dlg.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/list_creator.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/language_support.h"
#include "tests/app/app_fixture.h"
#include "tests/app/setup_dialog_text.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/modal_script.h"
#include "tests/support/random_bytes.h"
#include "tests/support/scoped_env.h"
#include "tests/support/unblocked_fifo.h"
#include "tests/support/window_manager.h"

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/html/helpctrl.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace tessra::test {
namespace {

constexpr const char* kEdict = "/usr/share/edict/edict";
constexpr const char* kKanjidic = "/usr/share/edict/kanjidic";

using Dlg = CJpnSetupDlg;

wxListBox& List(wxDialog& dialog)
{
    return *Control<wxListBox>(&dialog, Dlg::kListId);
}

class SetupDialogTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        CacheClear();
        m_xdgData.emplace("XDG_DATA_HOME", m_data.Path());
    }
    void TearDown() override
    {
        AppTest::TearDown();
        CacheClear();
        m_xdgData.reset();
    }

    std::string Profile(const char* key) { return m_profile->GetProfileString("DictFiles", key); }
    // A dictionary of a few lines in the test folder.
    std::string SmallEdict()
    {
        const std::string path = File("edict");
        WriteWholeFile(path, "\xBF\xA9\xA4\xD9\xA4\xEB [\xA4\xBF\xA4\xD9\xA4\xEB] /(v1) to eat/\n");  // 食べる [たべる]
        return path;
    }

    ModalScript m_script;
    TempFolder m_data;
    std::optional<ScopedEnv> m_xdgData;
};

TEST_F(SetupDialogTest, TheFirstStartOffersTheSetupFilledWithDebiansFiles)
{
    if (!std::filesystem::exists(kEdict) || !std::filesystem::exists(kKanjidic)) GTEST_SKIP() << "edict, kanjidic";
    m_profile = std::make_shared<MemoryProfile>();  // never started
    m_prompter->QueueAnswer(PromptAnswer::Yes);     // configure now
    m_prompter->QueueAnswer(PromptAnswer::No);      // no tutorial
    const std::string index = (m_data.Path() / "tessra" / "edict.idx").string();
    m_script.Then([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), wxS("Japanese Language Features Setup"));
        ASSERT_EQ(List(dialog).GetCount(), 1u);
        EXPECT_EQ(List(dialog).GetStringSelection(), wxS("Japanese <-> English"));
        EXPECT_EQ(SetupValue(dialog, Dlg::kDictFileId), wxString::FromUTF8(kEdict));
        EXPECT_EQ(SetupValue(dialog, Dlg::kIndexFileId), wxString::FromUTF8(index));
        EXPECT_EQ(SetupValue(dialog, Dlg::kKanjidicId), wxString::FromUTF8(kKanjidic));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: up to date"));
        // The proposed file's lines are counted before the user sees them.
        EXPECT_EQ(SetupLabel(dialog, Dlg::kLinesId), wxString::Format(wxS("%d"), CountFileLines(kEdict)));
        EXPECT_TRUE(Control<wxCheckBox>(&dialog, Dlg::kActiveId)->GetValue());
        EXPECT_GT(CacheCount(), 6000);  // the KANJIDIC file was read into the cache
        Press(&dialog, wxID_OK);
        EXPECT_FALSE(dialog.IsModal());
    });
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_script.titles.size(), 1u);

    EXPECT_EQ(m_profile->GetProfileInt("DictFiles", "EdictCount", 0), 1);
    const EdictFileInfo record = GetEdictFileInfo(0);
    EXPECT_EQ(record.title, "Japanese <-> English");
    EXPECT_EQ(record.dictFile, kEdict);
    EXPECT_EQ(record.indexFile, index);
    EXPECT_GT(record.lineCount, 100000);
    EXPECT_TRUE(record.active);
    EXPECT_EQ(Profile("Kanjidic"), kKanjidic);
    EXPECT_EQ(CheckEdictIndex(kEdict, index), EdictIndexState::Matches);

    // The dictionary window then finds 食べる (through the index).
    GetLanguageSupport()->ShowListCreator(Utf8ToCodePage(kCodePageShiftJis, "たべる"));
    auto manager = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
    ASSERT_NE(manager, nullptr);
    CListCreator* window = manager->GetListCreator();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> words;
    for (int row = 0; row < window->GetResultList()->GetItemCount(); ++row) {
        words.push_back(CodePageToUtf8(kCodePageShiftJis, std::string(window->GetResultList()->GetItemText(row, 0))));
    }
    EXPECT_NE(std::find(words.begin(), words.end(), "食べる"), words.end());
    EXPECT_TRUE(m_prompter->messages.size() <= 2u) << "no message beyond the two hints";
}

TEST_F(SetupDialogTest, AddAsksAgainForATakenTitleAndRemoveEmptiesTheFields)
{
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Japanese <-> English|" + SmallEdict() + "||2");
    m_prompter->QueueText("Japanese <-> English");
    m_prompter->QueueText("Names");
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        Press(&dialog, Dlg::kAddId);
        ASSERT_EQ(m_prompter->textRequests.size(), 2u);
        EXPECT_EQ(m_prompter->textRequests[0].caption, "Enter symbolic name");
        EXPECT_EQ(m_prompter->textRequests[0].text, "Japanese <-> English");
        EXPECT_EQ(m_prompter->textRequests[1].text, "Japanese <-> English");
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].text, "Please select a different name");
        EXPECT_EQ(m_prompter->messages[0].caption, "Japanese <-> English");
        ASSERT_EQ(List(dialog).GetCount(), 2u);
        EXPECT_EQ(List(dialog).GetStringSelection(), wxS("Names"));
        EXPECT_EQ(SetupValue(dialog, Dlg::kDictFileId), wxString());
        EXPECT_EQ(SetupLabel(dialog, Dlg::kLinesId), wxString());  // counted once the record names its file

        // Renaming moves the entry to its sorted place and keeps it selected.
        Control<wxTextCtrl>(&dialog, Dlg::kTitleId)->SetValue(wxS("All names"));
        EXPECT_EQ(List(dialog).GetString(0), wxS("All names"));
        EXPECT_EQ(List(dialog).GetSelection(), 0);

        Press(&dialog, Dlg::kRemoveId);
        ASSERT_EQ(List(dialog).GetCount(), 1u);
        EXPECT_EQ(SetupValue(dialog, Dlg::kTitleId), wxS("Japanese <-> English"));
        Press(&dialog, Dlg::kRemoveId);
        EXPECT_EQ(List(dialog).GetCount(), 0u);
        for (const int id : {Dlg::kTitleId, Dlg::kDictFileId, Dlg::kIndexFileId}) {
            EXPECT_EQ(SetupValue(dialog, id), wxString()) << id;
            EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
        }
        EXPECT_FALSE(dialog.FindWindow(Dlg::kActiveId)->IsEnabled());

        // Both download buttons open the help page on the Debian packages; over the modal setup
        // the help runs modally too, and is closed here once it shows its page.
        // The help's window lives through its own loop, which uses it until it ends.
        for (const int id : {Dlg::kDownloadDictId, Dlg::kDownloadFontsId}) {
            wxString title;
            wxWeakRef<wxWindow> viewer;
            dialog.CallAfter([this, &title, &viewer] {
                wxHtmlHelpController* help = m_app->GetHelpBook().GetController();
                if (help == nullptr || help->GetHelpWindow() == nullptr) return;
                title = help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPageTitle();
                viewer = wxGetTopLevelParent(help->GetHelpWindow());
                viewer->Close();
            });
            Press(&dialog, id);
            EXPECT_EQ(title, wxS("Dictionary files and fonts")) << id;
            ASSERT_NE(viewer.get(), nullptr) << "the help's window went while its loop still ran";
            EXPECT_FALSE(viewer->IsShown());
        }
        Press(&dialog, wxID_OK);
    });
    Run(cmd::kDictionaryFiles);
    ASSERT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(m_profile->GetProfileInt("DictFiles", "EdictCount", -1), 0);
}

TEST_F(SetupDialogTest, AWrongKanjidicFileKeepsTheDialogOpenAndATypedOneStaysOnCancel)
{
    const std::string kanjidic = File("kanjidic");
    WriteWholeFile(kanjidic, "\xBF\xA9 3F29 U98df {eat}\n");  // 食
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Small|" + SmallEdict() + "||2");
    m_profile->WriteProfileString("DictFiles", "Kanjidic", File("gone"));  // a file that went away
    ASSERT_TRUE(Start());

    m_script.Then([&](wxDialog& dialog) {
        EXPECT_EQ(SetupValue(dialog, Dlg::kKanjidicId), wxString());
        EXPECT_FALSE(dialog.FindWindow(Dlg::kCacheReadAllId)->IsEnabled());
        Control<wxTextCtrl>(&dialog, Dlg::kKanjidicId)->SetValue(wxS("/no/such/kanjidic"));
        Press(&dialog, wxID_OK);
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].text, "Wrong kanjidic file\n/no/such/kanjidic: No such file or directory.");
        EXPECT_EQ(m_prompter->messages[0].caption, "Error");
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(m_profile->GetProfileInt("DictFiles", "EdictCount", -1), 1);  // the list is stored

        // Typing a file that opens stores it at once and reads it into the cache.
        Control<wxTextCtrl>(&dialog, Dlg::kKanjidicId)->SetValue(wxString::FromUTF8(kanjidic));
        EXPECT_EQ(Profile("Kanjidic"), kanjidic);
        EXPECT_EQ(CacheCount(), 1);
        EXPECT_EQ(SetupLabel(dialog, Dlg::kCacheTextId), wxS("Info of 1 Kanji cached (19 bytes)"));
        EXPECT_TRUE(dialog.FindWindow(Dlg::kCacheClearId)->IsEnabled());
        Control<wxTextCtrl>(&dialog, Dlg::kTitleId)->SetValue(wxS("Renamed"));
        dialog.EndModal(wxID_CANCEL);
    });
    Run(cmd::kDictionaryFiles);
    ASSERT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(Profile("Kanjidic"), kanjidic);
    EXPECT_EQ(GetEdictFileInfo(0).title, "Small");  // Cancel stores no list
}

// A change of the field to another KANJIDIC file that opens answers from that file alone: the
// records the cache held from the file before are gone, and a kanji that only the old file holds is
// no longer found.
TEST_F(SetupDialogTest, AnotherKanjidicFileTakesThePlaceOfTheCachedRecords)
{
    const auto record = [](const char* utf8) { return Utf8ToCodePage(kCodePageEucJp, utf8) + "\n"; };
    const std::string both = File("kanjidic");
    WriteWholeFile(both, record("食 3F29 U98df {eat}") + record("水 3F65 U6c34 {water}"));
    const std::string waterOnly = File("kanjidic2");
    const std::string water = record("水 3F65 U6c34 {water} {river}");
    WriteWholeFile(waterOnly, water);
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Small|" + SmallEdict() + "||2");
    m_profile->WriteProfileString("DictFiles", "Kanjidic", both);
    // The record of a kanji as the program's readers find it ("" when none).
    const auto lookUp = [](const char* utf8) {
        CKanjidicRecord found;
        CKanjidicFile().GetKanjiRecord(CJString(Utf8ToCodePage(kCodePageEucJp, utf8), kEncodingEuc), found);
        return found.IsEmpty() ? std::string() : CodePageToUtf8(kCodePageEucJp, found.GetText());
    };
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        ASSERT_EQ(CacheCount(), 2);  // read from the stored file
        auto* field = Control<wxTextCtrl>(&dialog, Dlg::kKanjidicId);
        // Typed key by key: on the way the field names the first file again (kanjidic is the
        // start of kanjidic2), and each file that opens replaces what the cache held.
        for (std::size_t length = 1; length <= waterOnly.size(); ++length) {
            field->SetValue(wxString::FromUTF8(waterOnly.substr(0, length)));
        }
        EXPECT_EQ(Profile("Kanjidic"), waterOnly);
        EXPECT_EQ(CacheCount(), 1);
        EXPECT_EQ(SetupLabel(dialog, Dlg::kCacheTextId), wxString::Format(wxS("Info of 1 Kanji cached (%zu bytes)"), water.size() - 1));
        EXPECT_EQ(lookUp("食"), "");
        EXPECT_EQ(lookUp("水"), "水 3F65 U6c34 {water} {river}");
        // And back: the first file's records again.
        field->SetValue(wxString::FromUTF8(both));
        EXPECT_EQ(CacheCount(), 2);
        EXPECT_EQ(lookUp("食"), "食 3F29 U98df {eat}");
        EXPECT_EQ(lookUp("水"), "水 3F65 U6c34 {water}");
        dialog.EndModal(wxID_CANCEL);
    });
    Run(cmd::kDictionaryFiles);
    ASSERT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(Profile("Kanjidic"), both);
}

// A FIFO or a device typed or chosen as a dictionary or KANJIDIC file is named with the reason at
// once, never waited for, and never stored; the kanji cache keeps the configured file's records.
TEST_F(SetupDialogTest, AFifoOrADeviceIsNamedAndNeverStored)
{
    const std::string kanjidic = File("kanjidic");
    WriteWholeFile(kanjidic, "\xBF\xA9 3F29 U98df {eat}\n");  // 食
    const std::string edict = SmallEdict();
    const std::string record = "+|Small|" + edict + "||2";
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    m_profile->WriteProfileString("DictFiles", "Edict1", record);
    m_profile->WriteProfileString("DictFiles", "Kanjidic", kanjidic);
    const UnblockedFifo fifo(File("fifo"));
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        ASSERT_EQ(CacheCount(), 1);  // read from the stored file
        // OK refuses at once with the message given; the dialog stays open.
        const auto okRefuses = [&](const std::string& message) {
            m_prompter->messages.clear();
            EXPECT_TRUE(ReturnsAtOnce([&] { Press(&dialog, wxID_OK); }));
            EXPECT_TRUE(dialog.IsModal());
            ASSERT_EQ(m_prompter->messages.size(), 1u);
            EXPECT_EQ(m_prompter->messages[0].text, message);
        };
        auto* dictField = Control<wxTextCtrl>(&dialog, Dlg::kDictFileId);
        for (const std::string& path : {fifo.Path(), std::string("/dev/zero"), std::string("/dev/urandom")}) {
            SCOPED_TRACE(path);
            EXPECT_TRUE(ReturnsAtOnce([&] { dictField->SetValue(wxString::FromUTF8(path)); }));
            EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Edict file: not a regular file"));
            EXPECT_EQ(SetupLabel(dialog, Dlg::kLinesId), wxS("0"));
            EXPECT_FALSE(dialog.FindWindow(Dlg::kBuildIndexId)->IsEnabled());
            okRefuses("The dictionary file of \"Small\" cannot be used:\n" + path + ": not a regular file.");
            EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict1"), record);
        }
        // Chosen in the file dialog, it is named at once.
        m_prompter->messages.clear();
        m_prompter->QueueFile(FileAnswer{fifo.Path(), 1, {}});
        EXPECT_TRUE(ReturnsAtOnce([&] { Press(&dialog, Dlg::kDictBrowseId); }));
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].text, "The chosen file cannot be used:\n" + fifo.Path() + ": not a regular file.");
        dictField->SetValue(wxString::FromUTF8(edict));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: none"));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kLinesId), wxS("2"));

        // A KANJIDIC FIFO typed key by key (through paths that name nothing or a folder): not
        // stored, the cache kept, the reason shown below the field.
        EXPECT_EQ(SetupLabel(dialog, Dlg::kKanjidicStateId), wxString());
        EXPECT_TRUE(ReturnsAtOnce([&] {
            for (std::size_t length = 1; length <= fifo.Path().size(); ++length) {
                Control<wxTextCtrl>(&dialog, Dlg::kKanjidicId)->SetValue(wxString::FromUTF8(fifo.Path().substr(0, length)));
            }
        }));
        EXPECT_EQ(Profile("Kanjidic"), kanjidic);
        EXPECT_EQ(CacheCount(), 1);
        EXPECT_EQ(SetupLabel(dialog, Dlg::kKanjidicStateId), wxS("Kanjidic file: not a regular file"));
        EXPECT_FALSE(dialog.FindWindow(Dlg::kCacheReadAllId)->IsEnabled());
        okRefuses("Wrong kanjidic file\n" + fifo.Path() + ": not a regular file.");
        SaveScreenshot(&dialog, wxS("setup_dialog_refused.png"));
        dialog.EndModal(wxID_CANCEL);
    });
    Run(cmd::kDictionaryFiles);
    ASSERT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(Profile("Kanjidic"), kanjidic);
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict1"), record);
    EXPECT_EQ(CacheCount(), 1);
}

// A file that holds no KANJIDIC record (a dictionary, other bytes) is refused as a file that does
// not open is: not taken from the profile, named with its reason below the field, in the file
// chooser's answer and on OK, never stored and never read into the cache; Cancel keeps the file
// stored before.
TEST_F(SetupDialogTest, AFileWithoutKanjidicRecordsIsRefusedBesideTheField)
{
    const std::string kanjidic = File("kanjidic");
    WriteWholeFile(kanjidic, "# KANJIDIC\n\xBF\xA9 3F29 U98df {eat}\n");  // 食
    const std::string edict = SmallEdict();
    const std::string junk = File("junk");
    WriteWholeFile(junk, RandomBytes(1 << 20, 7));
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Small|" + edict + "||2");
    m_profile->WriteProfileString("DictFiles", "Kanjidic", edict);  // stored by mistake before
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        auto* field = Control<wxTextCtrl>(&dialog, Dlg::kKanjidicId);
        EXPECT_EQ(field->GetValue(), wxString());
        EXPECT_EQ(CacheCount(), 0);
        EXPECT_FALSE(dialog.FindWindow(Dlg::kCacheReadAllId)->IsEnabled());

        field->SetValue(wxString::FromUTF8(kanjidic));
        EXPECT_EQ(Profile("Kanjidic"), kanjidic);
        EXPECT_EQ(CacheCount(), 1);

        field->SetValue(wxString::FromUTF8(edict));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kKanjidicStateId), wxS("Kanjidic file: holds no KANJIDIC record"));
        EXPECT_FALSE(dialog.FindWindow(Dlg::kCacheReadAllId)->IsEnabled());
        EXPECT_EQ(Profile("Kanjidic"), kanjidic);
        EXPECT_EQ(CacheCount(), 1);

        m_prompter->QueueFile(FileAnswer{junk, 1, {}});
        Press(&dialog, Dlg::kKanjidicBrowseId);
        EXPECT_EQ(field->GetValue(), wxString::FromUTF8(junk));
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].text, "The chosen file cannot be used:\n" + junk + ": holds no KANJIDIC record.");
        EXPECT_EQ(SetupLabel(dialog, Dlg::kKanjidicStateId), wxS("Kanjidic file: holds no KANJIDIC record"));
        EXPECT_EQ(Profile("Kanjidic"), kanjidic);
        EXPECT_EQ(CacheCount(), 1);

        Press(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(m_prompter->messages.size(), 2u);
        EXPECT_EQ(m_prompter->messages[1].text, "Wrong kanjidic file\n" + junk + ": holds no KANJIDIC record.");
        EXPECT_EQ(m_prompter->messages[1].caption, "Error");
        SaveScreenshot(&dialog, wxS("setup_dialog_no_kanjidic_record.png"));
        dialog.EndModal(wxID_CANCEL);
    });
    Run(cmd::kDictionaryFiles);
    ASSERT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(Profile("Kanjidic"), kanjidic);
    EXPECT_EQ(CacheCount(), 1);
}

// A file whose head holds no EDICT line in EUC-JP (the dictionary converted to UTF-8, random bytes,
// an empty file) is refused as a dictionary as a file that does not open is: named with its reason
// beside the field (a UTF-8 file as such), in the file chooser's answer and on OK, never indexed and
// never stored. A path of an older profile that fails the check is shown so, and OK takes it only
// once it names a dictionary.
TEST_F(SetupDialogTest, AFileThatIsNoEdictIsRefusedBesideTheField)
{
    const std::string edict = SmallEdict();
    const std::string utf8 = File("edict.utf8");
    WriteWholeFile(utf8, "食べる [たべる] /(v1) to eat/\n");
    const std::string junk = File("junk");
    WriteWholeFile(junk, RandomBytes(1 << 20, 9));
    const std::string empty = File("empty");
    WriteWholeFile(empty, "");
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 2);
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Small|" + edict + "||2");
    m_profile->WriteProfileString("DictFiles", "Edict2", "+|Old|" + utf8 + "||1");  // stored by an older setup
    const std::string noLine = ": holds no EDICT line in EUC-JP";
    const std::string utf8Text = ": is UTF-8 text, not EUC-JP";
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        ASSERT_EQ(List(dialog).GetStringSelection(), wxS("Old"));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Edict file") + wxString::FromUTF8(utf8Text));
        EXPECT_FALSE(dialog.FindWindow(Dlg::kBuildIndexId)->IsEnabled());
        SaveScreenshot(&dialog, wxS("setup_dialog_utf8_edict.png"));
        Press(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].text, "The dictionary file of \"Old\" cannot be used:\n" + utf8 + utf8Text + ".");
        EXPECT_EQ(m_prompter->messages[0].caption, "Error");

        auto* field = Control<wxTextCtrl>(&dialog, Dlg::kDictFileId);
        field->SetValue(wxString::FromUTF8(junk));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Edict file") + wxString::FromUTF8(noLine));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kLinesId), wxS("0"));  // not read through
        EXPECT_FALSE(dialog.FindWindow(Dlg::kBuildIndexId)->IsEnabled());

        m_prompter->QueueFile(FileAnswer{empty, 1, {}});
        Press(&dialog, Dlg::kDictBrowseId);
        EXPECT_EQ(field->GetValue(), wxString::FromUTF8(empty));
        ASSERT_EQ(m_prompter->messages.size(), 2u);
        EXPECT_EQ(m_prompter->messages[1].text, "The chosen file cannot be used:\n" + empty + noLine + ".");
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Edict file") + wxString::FromUTF8(noLine));
        Press(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(m_prompter->messages.size(), 3u);
        EXPECT_EQ(m_prompter->messages[2].text, "The dictionary file of \"Old\" cannot be used:\n" + empty + noLine + ".");
        EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict2"), "+|Old|" + utf8 + "||1");

        m_prompter->QueueFile(FileAnswer{edict, 1, {}});
        Press(&dialog, Dlg::kDictBrowseId);
        EXPECT_EQ(m_prompter->messages.size(), 3u);
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: none"));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kLinesId), wxS("2"));
        Press(&dialog, wxID_OK);
        EXPECT_FALSE(dialog.IsModal());
    });
    Run(cmd::kDictionaryFiles);
    ASSERT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict2"), "+|Old|" + edict + "||2");
}

// A label of the setup shows its text whole where GTK placed it: the text's lines take no more room
// than the label has, and the label stands clear of the control after it.
::testing::AssertionResult ShownWhole(wxWindow& label, const wxWindow& next)
{
    Settle();
    GtkAllocation area;
    gtk_widget_get_allocation(label.GetHandle(), &area);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(label.GetHandle())), &width, &height);
    if (width > area.width || height > area.height) {
        return ::testing::AssertionFailure() << "the text takes " << width << " x " << height << " pixels, the label shows "
                                             << area.width << " x " << area.height;
    }
    if (label.GetScreenRect().GetRight() >= next.GetScreenRect().GetLeft()) {
        return ::testing::AssertionFailure() << "the label runs on under the control after it";
    }
    return ::testing::AssertionSuccess();
}

// Whether the desktop lets the user resize the window (GTK gives a window that cannot be resized
// the same least and greatest size).
bool DesktopMayResize(const wxTopLevelWindow& window)
{
    XSizeHints hints;
    long supplied = 0;
    if (XGetWMNormalHints(TestXDisplay(), XWindowOf(window), &hints, &supplied) == 0) return false;
    const bool bounded = (hints.flags & PMinSize) && (hints.flags & PMaxSize);
    return !bounded || hints.max_width > hints.min_width;
}

// Why a dictionary is refused is read whole beside Build index, however long: the reason takes the
// lines it needs, and the learner can widen the setup, which gives it more room.
TEST_F(SetupDialogTest, TheWholeReasonOfARefusedDictionaryIsShown)
{
    const std::string junk = File("junk");
    WriteWholeFile(junk, RandomBytes(1 << 16, 5));
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Junk|" + junk + "||0");
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        ASSERT_TRUE(WaitForFrame(dialog));
        wxWindow* reason = dialog.FindWindow(Dlg::kIndexStateId);
        const wxWindow* build = dialog.FindWindow(Dlg::kBuildIndexId);
        ASSERT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Edict file: holds no EDICT line in EUC-JP"));
        EXPECT_TRUE(ShownWhole(*reason, *build));
        SaveScreenshot(&dialog, wxS("setup_dialog_refused_edict.png"));

        EXPECT_TRUE(DesktopMayResize(dialog)) << "the setup cannot be widened";
        const int narrow = reason->GetSize().x;
        dialog.SetSize(dialog.GetSize() + wxSize(200, 0));
        EXPECT_TRUE(WaitUntil([&] { return reason->GetSize().x > narrow; })) << "the reason got no more room";
        EXPECT_TRUE(ShownWhole(*reason, *build));
        SaveScreenshot(&dialog, wxS("setup_dialog_refused_edict_wide.png"));
        dialog.EndModal(wxID_CANCEL);
    });
    Run(cmd::kDictionaryFiles);
    ASSERT_EQ(m_script.titles.size(), 1u);
}

TEST_F(SetupDialogTest, TheIndexIsCheckedAndBuiltOnRequest)
{
    const std::string other = File("notes.txt");
    WriteWholeFile(other, "my notes\n");
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Small|" + SmallEdict() + "|" + other + "|2");
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: out of date"));
        // A file that is not an index is never written over.
        Press(&dialog, Dlg::kBuildIndexId);
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].caption, "Error");
        EXPECT_EQ(ReadWholeFile(other), "my notes\n");

        Control<wxTextCtrl>(&dialog, Dlg::kIndexFileId)->SetValue(wxString());
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: none"));
        Press(&dialog, Dlg::kBuildIndexId);
        EXPECT_EQ(SetupValue(dialog, Dlg::kIndexFileId), wxString::FromUTF8((m_data.Path() / "tessra" / "edict.idx").string()));
        EXPECT_EQ(SetupLabel(dialog, Dlg::kIndexStateId), wxS("Index: up to date"));
        EXPECT_FALSE(dialog.FindWindow(Dlg::kBuildIndexId)->IsEnabled());

        // A title with "|" would split the stored record: OK refuses it.
        Control<wxTextCtrl>(&dialog, Dlg::kTitleId)->SetValue(wxS("a|b"));
        Press(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(m_prompter->messages.size(), 2u);
        EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict1"), "+|Small|" + File("edict") + "|" + other + "|2");
        dialog.EndModal(wxID_CANCEL);
    });
    Run(cmd::kDictionaryFiles);
    ASSERT_EQ(m_script.titles.size(), 1u);
}

TEST_F(SetupDialogTest, Screenshot)
{
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 2);
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Japanese <-> English|" + SmallEdict() + "||2");
    m_profile->WriteProfileString("DictFiles", "Edict2", "-|Names|/no/such/enamdict||0");
    if (std::filesystem::exists(kKanjidic)) m_profile->WriteProfileString("DictFiles", "Kanjidic", kKanjidic);
    ASSERT_TRUE(Start());
    m_script.Then([&](wxDialog& dialog) {
        dialog.Raise();
        dialog.FindWindow(Dlg::kListId)->SetFocus();
        SaveScreenshot(&dialog, wxS("setup_dialog.png"));
    });
    Run(cmd::kDictionaryFiles);
}

}  // namespace
}  // namespace tessra::test
