// The save dialogs (File › Save As, Stack › Export) through GTK's own file chooser, as the learner
// meets them: the question whether to replace a file is asked about the file that the save really
// writes, which carries ".tsq" when the name typed for a document has none. No keeps the chooser
// open and the file as it was, byte for byte.

#include "app/wx_prompter.h"
#include "base/file_folders.h"
#include "tests/app/app_fixture.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/gtk_dialogs.h"

#include <wx/uiaction.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tessra::test {
namespace {

// A text property of a GTK widget.
std::string GtkText(GtkWidget* widget, const char* property)
{
    gchar* text = nullptr;
    g_object_get(widget, property, &text, nullptr);
    std::string copy = text != nullptr ? text : "";
    g_free(text);
    return copy;
}

GtkWidget* FileChooser()
{
    return ShownGtkDialog(GTK_TYPE_FILE_CHOOSER_DIALOG);
}

GtkWidget* Question()
{
    return ShownGtkDialog(GTK_TYPE_MESSAGE_DIALOG);
}

void ClickResponse(GtkWidget* dialog, GtkResponseType response)
{
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
    ASSERT_NE(button, nullptr) << response;
    ClickGtkWidget(button);
}

enum class Answer { None, No, Yes };

class SaveDialogQuestionTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        // The program's own dialogs, in place of the scripted answers.
        InstallPrompter(std::make_shared<CWxPrompter>());
        KeepLastUsedFolder(kDocumentFiles, File("earlier.tsq"));
        KeepLastUsedFolder(kExportFiles, File("earlier.txt"));
    }

    void TearDown() override
    {
        InstallPrompter(std::shared_ptr<IPrompter>(&*m_prompter, [](IPrompter*) {}));
        AppTest::TearDown();
    }

    // Runs the command of a save dialog: the learner clicks into the chooser's name field, types
    // the name over the one proposed and presses Return, then answers the question that comes
    // (None: none may come). After No the chooser must still be open, and the learner cancels it.
    // The question's text, empty when none came.
    std::string SaveThroughTheDialog(UINT command, const std::string& typed, Answer answer)
    {
        std::string question;
        DialogSteps steps;
        steps.Then("the save dialog shows its name field", [] { return FileChooser() != nullptr && ShownGtkEntry(FileChooser()) != nullptr; },
                   [] { ClickGtkWidget(ShownGtkEntry(FileChooser())); });
        steps.Then("the name field has the focus", [] { return gtk_widget_is_focus(ShownGtkEntry(FileChooser())); },
                   [typed] {
                       wxUIActionSimulator keys;
                       keys.Char('a', wxMOD_CONTROL);
                       keys.Text(typed.c_str());
                   });
        steps.Then("the name is typed", [typed] { return gtk_entry_get_text(GTK_ENTRY(ShownGtkEntry(FileChooser()))) == typed; },
                   [] { wxUIActionSimulator().Char(WXK_RETURN); });
        if (answer != Answer::None) {
            steps.Then("a question shows", [] { return Question() != nullptr; }, [&question, answer] {
                question = GtkText(Question(), "text");
                ClickResponse(Question(), answer == Answer::Yes ? GTK_RESPONSE_YES : GTK_RESPONSE_NO);
            });
        }
        if (answer == Answer::No) {
            steps.Then("the question went and the save dialog stays", [] { return Question() == nullptr && FileChooser() != nullptr; },
                       [] { ClickResponse(FileChooser(), GTK_RESPONSE_CANCEL); });
        }
        steps.Then("the save dialog closed", [] { return FileChooser() == nullptr && Question() == nullptr; });
        Run(command);
        EXPECT_TRUE(steps.Done());
        return question;
    }
};

TEST_F(SaveDialogQuestionTest, SaveAsAsksAboutTheFileWrittenAndNoKeepsIt)
{
    const std::string kept = "#Tessra file format v2.0\r\nthe learner's other words\r\n";
    WriteWholeFile(File("words.tsq"), kept);
    WriteWholeFile(File("notes"), kept);  // a file without extension, which the save leaves alone

    struct Case {
        const char* typed;
        Answer answer;         // to the question; None: no question comes
        const char* replaced;  // the file that the document replaces; null: none
    };
    const Case cases[] = {
        {"words", Answer::No, nullptr},
        {"words.tsq", Answer::No, nullptr},
        {"notes", Answer::None, "notes.tsq"},
        {"words", Answer::Yes, "words.tsq"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(Run(cmd::kFileNew));
        ASSERT_TRUE(Run(cmd::kNewLesson));  // "New 1", modified
        CTessraDoc* doc = ActiveDoc();

        const std::string question = SaveThroughTheDialog(cmd::kFileSaveAs, c.typed, c.answer);
        EXPECT_EQ(question, c.answer == Answer::None ? "" : "words.tsq already exists.\nDo you want to replace it?");
        EXPECT_EQ(ReadWholeFile(File("notes")), kept);
        if (c.replaced == nullptr) {
            EXPECT_EQ(ReadWholeFile(File("words.tsq")), kept);
            EXPECT_TRUE(doc->IsModified());
            EXPECT_EQ(doc->GetPathName(), "");
        } else {
            EXPECT_NE(ReadWholeFile(File(c.replaced)).find("New 1"), std::string::npos);
            EXPECT_FALSE(doc->IsModified());
            EXPECT_EQ(doc->GetPathName(), File(c.replaced));
        }
        doc->Modify(false);  // closes without a question
        Frame()->GetDocumentManager()->CloseDocument(doc, true);
        Idle();
    }
}

// An export adds no extension: the question is about the file as typed, and No keeps it.
TEST_F(SaveDialogQuestionTest, ExportAsksBeforeItReplacesAFile)
{
    ASSERT_NE(m_app->GetDocManager()->OpenDocumentFile(kDemoDocument), nullptr);
    ASSERT_NE(SelectStackHolding(1), nullptr);
    const std::string kept = "the learner's other list\r\n";
    WriteWholeFile(File("List.txt"), kept);

    EXPECT_EQ(SaveThroughTheDialog(cmd::kExportToFile, "List.txt", Answer::No), "List.txt already exists.\nDo you want to replace it?");
    EXPECT_EQ(ReadWholeFile(File("List.txt")), kept);

    EXPECT_EQ(SaveThroughTheDialog(cmd::kExportToFile, "List.txt", Answer::Yes), "List.txt already exists.\nDo you want to replace it?");
    EXPECT_NE(ReadWholeFile(File("List.txt")), kept);
    EXPECT_FALSE(ReadWholeFile(File("List.txt")).empty());
}

}  // namespace
}  // namespace tessra::test
