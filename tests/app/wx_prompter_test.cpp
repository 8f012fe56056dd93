// The prompter's file dialogs (GTK's own) as the user meets them: a file to open is taken as it is
// typed, a name saved without an extension gets the default one, and each kind of file starts in
// the folder last used for it, else in the user's documents folder.

#include "app/wx_prompter.h"

#include "base/file_folders.h"
#include "base/profile.h"
#include "tests/support/gtk_dialogs.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace tessra::test {
namespace {

class WxPrompterFileDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallProfile(m_profile);
        // The user's documents folder, as xdg-user-dirs names it.
        std::filesystem::create_directory(m_config.Path() / "Papers");
        std::ofstream(m_config.File("user-dirs.dirs")) << "XDG_DOCUMENTS_DIR=\"" << Documents() << "\"\n";
    }

    void TearDown() override { InstallProfile(nullptr); }

    std::string Documents() const { return m_config.File("Papers"); }

    // Runs the file dialog of the request: the user clicks into it, types the name and presses
    // Return. The folder the dialog started in lands in startFolder.
    std::optional<FileAnswer> AskFile(FileRequest request, const std::string& typed)
    {
        request.filter = "Tessra! files (*.tsq)|*.tsq|All files (*.*)|*.*|";
        request.filterIndex = 2;
        startFolder.clear();
        int step = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            GtkWidget* dialog = ShownGtkDialog(GTK_TYPE_FILE_CHOOSER_DIALOG);
            if (dialog == nullptr) return;
            wxUIActionSimulator user;
            switch (step++) {
            case 0: {
                gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog));
                startFolder = folder != nullptr ? folder : "";
                g_free(folder);
                // A click into the name field of a save dialog, or on the empty part of the file
                // list of an open dialog (where typing searches); then the name is typed.
                if (GtkWidget* name = request.save ? ShownGtkEntry(dialog) : nullptr) {
                    ClickGtkWidget(name);
                } else {
                    ClickInGtkDialog(dialog, gtk_widget_get_allocated_width(dialog) * 2 / 3,
                                     gtk_widget_get_allocated_height(dialog) * 2 / 3);
                }
                break;
            }
            case 2:
                if (request.save) user.Char('a', wxMOD_CONTROL);  // the proposed name goes
                user.Text(typed.c_str());
                break;
            case 5: user.Char(WXK_RETURN); break;
            case 30: gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL); break;  // no hang
            default: break;
            }
        });
        timer.Start(100);
        CWxPrompter prompter;
        std::optional<FileAnswer> answer = prompter.AskFile(request);
        timer.Stop();
        return answer;
    }

    std::shared_ptr<MemoryProfile> m_profile = std::make_shared<MemoryProfile>();
    TempFolder m_folder;
    TempFolder m_config;
    ScopedEnv m_configHome{"XDG_CONFIG_HOME", m_config.Path().string()};
    std::string startFolder;
};

// Open takes an existing file as it is named, also without an extension; Save adds the default
// extension to a name without one, and only then.
TEST_F(WxPrompterFileDialogTest, OnlySaveAddsTheExtensionAndOnlyToANameWithoutOne)
{
    std::ofstream(m_folder.File("vocab")) << "#Tessra file format v2.0\r\n";
    KeepLastUsedFolder(kDocumentFiles, m_folder.File("vocab"));
    struct Case {
        bool save;
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {false, "vocab", "vocab"},
        {true, "words", "words.tsq"},
        {true, "notes.txt", "notes.txt"},
    };
    for (const Case& c : cases) {
        FileRequest request;
        request.save = c.save;
        request.title = c.save ? "Save As" : "Open";
        // The open dialog is handed the folder; the save dialogs find it as the documents' folder.
        request.fileName = c.save ? "Untitled.tsq" : m_folder.Path().string() + "/";
        request.defaultExtension = "tsq";
        request.folderKind = kDocumentFiles;
        const std::optional<FileAnswer> answer = AskFile(request, c.typed);
        ASSERT_TRUE(answer.has_value()) << c.typed;
        EXPECT_EQ(startFolder, m_folder.Path().string()) << c.typed;
        EXPECT_EQ(answer->path, m_folder.File(c.chosen)) << c.typed;
    }
}

// Each kind of file starts in the folder last used for it; a kind never used starts in the
// documents folder, not where the program was started.
TEST_F(WxPrompterFileDialogTest, EachKindOfFileStartsInItsLastFolder)
{
    FileRequest exportRequest;
    exportRequest.save = true;
    exportRequest.title = "Export - select the format";
    exportRequest.fileName = "List.txt";
    exportRequest.folderKind = kExportFiles;
    std::optional<FileAnswer> answer = AskFile(exportRequest, "List.txt");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(startFolder, Documents());
    EXPECT_EQ(answer->path, Documents() + "/List.txt");

    // The user exports elsewhere once: the next export starts there, an import still in the
    // documents folder.
    KeepLastUsedFolder(kExportFiles, m_folder.File("List.txt"));
    answer = AskFile(exportRequest, "Second.txt");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(startFolder, m_folder.Path().string());
    EXPECT_EQ(LastUsedFolder(kExportFiles, ""), m_folder.Path().string());

    std::ofstream(Documents() + "/words.txt") << "word\r\n";
    FileRequest importRequest;
    importRequest.title = "Import - select the file and the format";
    importRequest.fileName = "*.*";
    importRequest.folderKind = kImportFiles;
    answer = AskFile(importRequest, "words.txt");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(startFolder, Documents());
    EXPECT_EQ(answer->path, Documents() + "/words.txt");
    EXPECT_EQ(LastUsedFolder(kImportFiles, ""), Documents()) << "the import's folder is kept";
}

}  // namespace
}  // namespace tessra::test
