// Renaming a lesson in the running program, through the program's own input dialog: a name pasted
// over the selected one is cut to the 48 bytes that a name holds (24 kanji), and a paste of nothing
// the name can hold (emoji, hangul) keeps the old name: no lesson is left nameless by a paste.

#include "app/wx_prompter.h"
#include "base/code_page.h"
#include "base/incoming_text.h"
#include "tests/app/app_fixture.h"
#include "tests/app/rename_dialog.h"
#include "tests/support/gui_input.h"
#include "tests/support/modal_script.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace tessra::test {
namespace {

// The test's prompter for messages and answers, the program's own input dialog for text.
class InputDialogPrompter final : public IPrompter {
public:
    explicit InputDialogPrompter(FakePrompter& fake) : m_fake(fake) {}
    PromptAnswer MessageBox(const PromptRequest& request) override { return m_fake.MessageBox(request); }
    std::optional<std::string> AskText(const TextRequest& request) override { return m_program.AskText(request); }
    std::optional<FileAnswer> AskFile(const FileRequest& request) override { return m_fake.AskFile(request); }
    std::optional<LogFont> AskFont(const FontRequest& request) override { return m_fake.AskFont(request); }
    std::optional<std::uint32_t> AskColour(const ColourRequest& request) override { return m_fake.AskColour(request); }

private:
    FakePrompter& m_fake;
    CWxPrompter m_program;
};

wxString Repeat(const wxString& text, int times)
{
    wxString repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

class LessonRenameTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(Run(cmd::kFileNew));
        InstallPrompter(std::make_shared<InputDialogPrompter>(*m_prompter));
    }

    void TearDown() override
    {
        InstallPrompter(std::shared_ptr<IPrompter>(&*m_prompter, [](IPrompter*) {}));
        {
            wxClipboardLocker lock;
            wxTheClipboard->Clear();
        }
        AppTest::TearDown();
    }

    // Renames the lesson with the text pasted over the selected name, and OK.
    void RenameByPasting(CLessonRow& lesson, const wxString& pasted)
    {
        {
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            wxTheClipboard->SetData(new wxTextDataObject(pasted));
        }
        RenameWith(lesson, [&](wxDialog& dialog, wxTextCtrl& edit) {
            edit.SelectAll();
            const wxString before = edit.GetValue();
            wxUIActionSimulator keys;
            keys.Char('v', wxMOD_CONTROL);
            Settle();
            // The paste has arrived: the text changed, or the learner was told.
            WaitUntil([&] { return edit.GetValue() != before || !m_prompter->messages.empty(); });
            Press(&dialog, wxID_OK);
        });
        Idle();
    }
};

TEST_F(LessonRenameTest, APastedNameIsCutToWhatFitsAndNeverEmptiesTheName)
{
    CLessonRow& lesson = *ActiveDoc()->GetModel()->GetLessons().front();
    const wxString kanji(wxS("\u8A9E"));  // 語
    std::string kanjiSjis24;
    for (int i = 0; i < 24; ++i) kanjiSjis24 += "\x8C\xEA";
    struct Case {
        const char* name;
        wxString pasted;
        std::string stored;
        std::size_t told;
    };
    const Case cases[] = {
        {"60 letters", wxString('a', 60), std::string(48, 'a'), 0},
        {"10,000 letters", wxString('b', 10000), std::string(48, 'b'), 0},
        {"60 kanji", Repeat(kanji, 60), kanjiSjis24, 0},
        {"emoji and hangul only", wxS("\U0001F600\uD55C"), kanjiSjis24, 1},
    };
    for (const Case& c : cases) {
        m_prompter->messages.clear();
        RenameByPasting(lesson, c.pasted);
        EXPECT_EQ(lesson.GetName(), c.stored) << c.name;
        EXPECT_FALSE(lesson.GetName().empty()) << c.name;
        ASSERT_EQ(m_prompter->messages.size(), c.told) << c.name;
        if (c.told > 0) {
            EXPECT_EQ(m_prompter->messages[0].text, kLeftOutMessage) << c.name;
        }
    }
}

}  // namespace
}  // namespace tessra::test
