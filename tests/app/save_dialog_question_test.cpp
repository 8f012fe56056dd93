// File › Save As through GTK's own file chooser, as the learner meets it: the question whether to
// replace a file is asked about the file that the save really writes, which carries ".tsq" when
// the name typed has none. No keeps the chooser open and the file as it was, byte for byte.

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

class SaveAsQuestionTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        // The program's own dialogs, in place of the scripted answers.
        InstallPrompter(std::make_shared<CWxPrompter>());
        KeepLastUsedFolder(kDocumentFiles, File("earlier.tsq"));
    }

    void TearDown() override
    {
        InstallPrompter(std::shared_ptr<IPrompter>(&*m_prompter, [](IPrompter*) {}));
        AppTest::TearDown();
    }

    // The user clicks into the chooser's name field, types the name over the one proposed and
    // presses Return.
    static void TypeName(DialogSteps& steps, const std::string& name)
    {
        steps.Then("the save dialog shows its name field", [] { return FileChooser() != nullptr && ShownGtkEntry(FileChooser()) != nullptr; },
                   [] { ClickGtkWidget(ShownGtkEntry(FileChooser())); });
        steps.Then("the name field has the focus", [] { return gtk_widget_is_focus(ShownGtkEntry(FileChooser())); },
                   [name] {
                       wxUIActionSimulator keys;
                       keys.Char('a', wxMOD_CONTROL);
                       keys.Text(name.c_str());
                   });
        steps.Then("the name is typed", [name] { return gtk_entry_get_text(GTK_ENTRY(ShownGtkEntry(FileChooser()))) == name; },
                   [] { wxUIActionSimulator().Char(WXK_RETURN); });
    }
};

TEST_F(SaveAsQuestionTest, TheQuestionIsAboutTheFileWrittenAndNoKeepsIt)
{
    const std::string kept = "#Tessra file format v2.0\r\nthe learner's other words\r\n";
    WriteWholeFile(File("words.tsq"), kept);
    WriteWholeFile(File("notes"), kept);  // a file without extension, which the save leaves alone

    enum class Answer { None, No, Yes };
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

        std::string question;
        DialogSteps steps;
        TypeName(steps, c.typed);
        if (c.answer == Answer::None) {
            steps.Then("the save dialog closed", [] { return FileChooser() == nullptr && Question() == nullptr; });
        } else {
            steps.Then("a question shows", [] { return Question() != nullptr; }, [&question, &c] {
                question = GtkText(Question(), "text");
                ClickResponse(Question(), c.answer == Answer::Yes ? GTK_RESPONSE_YES : GTK_RESPONSE_NO);
            });
            if (c.answer == Answer::No) {
                steps.Then("the question went and the save dialog stays", [] { return Question() == nullptr && FileChooser() != nullptr; },
                           [] { ClickResponse(FileChooser(), GTK_RESPONSE_CANCEL); });
            }
            steps.Then("the save dialog closed", [] { return FileChooser() == nullptr && Question() == nullptr; });
        }
        Run(cmd::kFileSaveAs);
        EXPECT_TRUE(steps.Done());

        if (c.answer != Answer::None) {
            EXPECT_EQ(question, "words.tsq already exists.\nDo you want to replace it?");
        }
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

}  // namespace
}  // namespace tessra::test
