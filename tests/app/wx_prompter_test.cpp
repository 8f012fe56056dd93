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

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tessra::test {
namespace {

// Plays the user's part in GTK's file dialog, which runs a loop of its own: once the dialog is on
// the screen, a click into the name field of a save dialog, or on the empty part of the file list
// of an open dialog (where typing searches); once the dialog has the keyboard, the name is typed
// (in a save dialog over the proposed one), and once the dialog would answer that name, Return.
// A dialog that is not done in time is cancelled, so that the test goes on.
class FileDialogUser final : public wxTimer {
public:
    FileDialogUser(bool save, std::string typed) : m_save(save), m_typed(std::move(typed)) { Start(20); }

    void Notify() override
    {
        GtkWidget* dialog = ShownGtkDialog(GTK_TYPE_FILE_CHOOSER_DIALOG);
        if (dialog == nullptr) return;
        if (m_deadline == std::chrono::steady_clock::time_point()) m_deadline = std::chrono::steady_clock::now() + kLimit;
        if (std::chrono::steady_clock::now() > m_deadline) {
            Stop();
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
            return;
        }
        wxUIActionSimulator user;
        switch (m_step) {
        case Step::Click: {
            gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog));
            m_startFolder = folder != nullptr ? folder : "";
            g_free(folder);
            if (GtkWidget* name = m_save ? ShownGtkEntry(dialog) : nullptr) {
                ClickWidgetOfGtkDialog(name);
            } else {
                ClickInGtkDialog(dialog, gtk_widget_get_allocated_width(dialog) * 2 / 3, gtk_widget_get_allocated_height(dialog) * 2 / 3);
            }
            gdk_display_sync(gdk_display_get_default());
            m_step = Step::Type;
            break;
        }
        case Step::Type:
            if (!gtk_window_has_toplevel_focus(GTK_WINDOW(dialog))) return;
            if (m_save && !GTK_IS_ENTRY(gtk_window_get_focus(GTK_WINDOW(dialog)))) return;
            if (m_save) user.Char('a', wxMOD_CONTROL);  // the proposed name goes
            m_chosen.emplace(dialog);
            user.Text(m_typed.c_str());
            m_step = Step::Return;
            break;
        case Step::Return:
            if (!AnswersTheName(dialog)) return;
            user.Char(WXK_RETURN);
            m_step = Step::Done;
            Stop();
            break;
        case Step::Done: break;
        }
    }

    bool Done() const { return m_step == Step::Done; }
    int StepReached() const { return static_cast<int>(m_step); }
    const std::string& StartFolder() const { return m_startFolder; }

private:
    enum class Step { Click, Type, Return, Done };
    static constexpr std::chrono::seconds kLimit{30};

    // Counts the changes of the files chosen in the dialog, while it lives.
    class ChoiceWatch {
    public:
        explicit ChoiceWatch(GtkWidget* dialog) : m_dialog(dialog)
        {
            g_object_add_weak_pointer(G_OBJECT(m_dialog), reinterpret_cast<gpointer*>(&m_dialog));
            m_handler = g_signal_connect(m_dialog, "selection-changed", G_CALLBACK(&ChoiceWatch::Changed), this);
        }
        ~ChoiceWatch()
        {
            if (m_dialog == nullptr) return;
            g_signal_handler_disconnect(m_dialog, m_handler);
            g_object_remove_weak_pointer(G_OBJECT(m_dialog), reinterpret_cast<gpointer*>(&m_dialog));
        }
        ChoiceWatch(const ChoiceWatch&) = delete;
        ChoiceWatch& operator=(const ChoiceWatch&) = delete;
        int Count() const { return m_count; }

    private:
        static void Changed(GtkFileChooser*, gpointer self) { ++static_cast<ChoiceWatch*>(self)->m_count; }
        GtkWidget* m_dialog;
        gulong m_handler = 0;
        int m_count = 0;
    };

    // The dialog would answer the typed name: in a save dialog the name field shows it; in an open
    // dialog the search for it (which starts a moment after the typing) has chosen the file.
    bool AnswersTheName(GtkWidget* dialog) const
    {
        if (m_save) {
            GtkWidget* field = gtk_window_get_focus(GTK_WINDOW(dialog));
            return field != nullptr && GTK_IS_ENTRY(field) && gtk_entry_get_text(GTK_ENTRY(field)) == m_typed;
        }
        gchar* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
        const bool chosen = path != nullptr && std::filesystem::path(path).filename() == m_typed;
        g_free(path);
        return m_chosen->Count() > 0 && chosen;
    }

    const bool m_save;
    const std::string m_typed;
    Step m_step = Step::Click;
    std::optional<ChoiceWatch> m_chosen;  // from the typing on
    std::string m_startFolder;
    std::chrono::steady_clock::time_point m_deadline;
};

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
        const FileDialogUser user(request.save, typed);
        CWxPrompter prompter;
        std::optional<FileAnswer> answer = prompter.AskFile(request);
        EXPECT_TRUE(user.Done()) << "the user's part in the dialog went wrong at step " << user.StepReached();
        startFolder = user.StartFolder();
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
