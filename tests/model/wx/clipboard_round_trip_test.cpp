// The system clipboard behind the card model's clipboard: stack text between two documents, the
// plain text beside it, another program's text, and a clipboard that cannot be opened.

#include "japanese/code_page_helpers.h"
#include "model/board_selection.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "model/wx/wx_clipboard.h"
#include "tests/support/fake_document_host.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/wait_until.h"
#include "tests/support/western_columns.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>

namespace {

using tessra::test::FakeDocumentHost;
using tessra::test::ScopedFakePrompter;
using tessra::test::WaitUntil;

const std::string kNihongo = "\x93\xFA\x96\x7B\x8C\xEA";  // 日本語

struct Document {
    Document()
    {
        file.SetDocument(&host);
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName("Lesson", false);
        lesson->CompleteStacks();
        file.AddLesson(std::move(lesson));
    }
    CLevelStack* Stack(int level) const { return file.GetLessons().front()->FindStack(level); }

    FakeDocumentHost host;
    CStackFile file;
};

void Add(CLevelStack* stack, const std::string& word)
{
    auto* entry = new CStackEntry();
    entry->SetAttr1(word);
    entry->SetAttr2(word + " reading");
    entry->SetAttr3("line 1\r\nline 2");
    entry->SetFailures(2);
    stack->AddEntry(entry, 1);
}

class ClipboardRoundTripTest : public testing::Test {
protected:
    ClipboardRoundTripTest()
    {
        CBoardSelection::Instance().Reset();
        InstallClipboard(m_clipboard);
    }
    ~ClipboardRoundTripTest() override
    {
        InstallClipboard(nullptr);
        CBoardSelection::Instance().Reset();
        wxClipboardLocker lock;
        wxTheClipboard->Clear();
    }

    ScopedFakePrompter m_prompter;
    std::shared_ptr<CWxClipboard> m_clipboard = std::make_shared<CWxClipboard>();
};

TEST_F(ClipboardRoundTripTest, CutAndPasteBetweenTwoDocuments)
{
    Document a;
    Document b;
    Add(a.Stack(2), kNihongo);
    Add(a.Stack(2), "second");
    Add(a.Stack(3), "stays");
    a.Stack(2)->GetCell().Select();

    a.file.CutSelection();
    EXPECT_TRUE(m_prompter->messages.empty());
    EXPECT_EQ(a.Stack(2)->GetEntryCount(), 0);
    EXPECT_EQ(a.Stack(3)->GetEntryCount(), 1);
    EXPECT_TRUE(ClipboardPort().IsStackTextAvailable());

    // Other programs find the same lines as plain text.
    {
        wxClipboardLocker lock;
        wxTextDataObject text;
        ASSERT_TRUE(wxTheClipboard->GetData(text));
        EXPECT_TRUE(text.GetText().StartsWith(wxS("\u65E5\u672C\u8A9E\t")));
    }

    b.Stack(1)->PasteCommand();
    EXPECT_TRUE(m_prompter->messages.empty());
    ASSERT_EQ(b.Stack(1)->GetEntryCount(), 2);
    EXPECT_EQ(b.Stack(1)->GetEntries()[0]->GetAttr1(), kNihongo);
    EXPECT_EQ(b.Stack(1)->GetEntries()[0]->GetAttr3(), "line 1\r\nline 2");
    EXPECT_EQ(b.Stack(1)->GetEntries()[0]->GetFailures(), 2);
    EXPECT_EQ(b.Stack(1)->GetEntries()[1]->GetAttr1(), "second");
    EXPECT_TRUE(b.host.modified);
}

TEST_F(ClipboardRoundTripTest, TextOfAnotherProgramIsNoStackText)
{
    Document a;
    Add(a.Stack(1), "word");
    a.Stack(1)->CopyToClipboard();
    EXPECT_TRUE(WaitUntil([this] { return m_clipboard->IsStackTextAvailable(); }));
    {
        wxClipboardLocker lock;
        wxTheClipboard->SetData(new wxTextDataObject(wxS("word\tword reading\tx\t\t0\t0\t0")));
    }
    // The change of owner is learnt without asking the clipboard on every question.
    EXPECT_TRUE(WaitUntil([this] { return !m_clipboard->IsStackTextAvailable(); }));
    EXPECT_TRUE(m_clipboard->IsTextAvailable());
    EXPECT_FALSE(m_clipboard->GetStackText().has_value());
    a.Stack(2)->PasteCommand();
    EXPECT_EQ(a.Stack(2)->GetEntryCount(), 0);
    EXPECT_TRUE(m_prompter->messages.empty());
    // An emptied clipboard holds no text at all.
    {
        wxClipboardLocker lock;
        wxTheClipboard->Clear();
    }
    EXPECT_TRUE(WaitUntil([this] { return !m_clipboard->IsTextAvailable(); }));
}

// A clipboard that another program holds open.
class BusyClipboard : public wxClipboard {
public:
    bool Open() override { return false; }
};

TEST_F(ClipboardRoundTripTest, ClipboardThatCannotBeOpenedFailsTheCutVisibly)
{
    BusyClipboard busy;
    InstallClipboard(std::make_shared<CWxClipboard>(&busy));
    Document a;
    Add(a.Stack(4), "word");
    a.Stack(4)->GetCell().Select();

    a.file.CutSelection();
    a.Stack(4)->CutToClipboard();
    EXPECT_EQ(a.Stack(4)->GetEntryCount(), 1);
    EXPECT_FALSE(a.host.modified);
    ASSERT_EQ(m_prompter->messages.size(), 2u);
    EXPECT_EQ(m_prompter->messages[0].text, "Copy failed!");
    EXPECT_EQ(m_prompter->messages[1].text, "Copy failed!");
    EXPECT_FALSE(ClipboardPort().IsStackTextAvailable());
    EXPECT_FALSE(ClipboardPort().GetStackText().has_value());
}

// Other programs read a Western column's text as Western text: é (0xE9, a Shift-JIS lead byte) and
// the other CP1252 bytes above 0x7F come out as themselves, and the Japanese columns as Japanese;
// a paste into columns of the same code pages still finds the bytes as they were.
TEST_F(ClipboardRoundTripTest, PlainTextReadsEveryColumnInItsOwnCodePage)
{
    SetSystemLanguageId(kLangEnglishUs);
    tessra::LogFont western;
    western.height = -16;
    western.charset = tessra::kAnsiCharset;
    western.faceName = "MS Sans Serif";
    tessra::LogFont japanese = western;
    japanese.charset = tessra::kShiftJisCharset;
    japanese.faceName = "MS Gothic";
    Document a;
    a.file.SetAttrFonts({japanese, japanese, western, western});
    auto* entry = new CStackEntry();
    entry->SetAttr1(kNihongo);
    entry->SetAttr2("\x82\xC9\x82\xD9\x82\xF1\x82\xB2");  // にほんご
    entry->SetAttr3("G\xE9H");
    entry->SetAttr4("\x80 \x8A\x9F\xFC\xE0");  // € ŠŸüà
    a.Stack(1)->AddEntry(entry, 1);

    a.Stack(1)->CopyToClipboard();
    {
        wxClipboardLocker lock;
        wxTextDataObject text;
        ASSERT_TRUE(wxTheClipboard->GetData(text));
        EXPECT_EQ(text.GetText(), wxS("\u65E5\u672C\u8A9E\t\u306B\u307B\u3093\u3054\tG\u00E9H\t"
                                      "\u20AC \u0160\u0178\u00FC\u00E0\t0\t0\t0\n"));
    }
    Document b;
    b.file.SetAttrFonts({japanese, japanese, western, western});
    b.Stack(2)->PasteCommand();
    ASSERT_EQ(b.Stack(2)->GetEntryCount(), 1);
    EXPECT_EQ(b.Stack(2)->GetEntries()[0]->GetAttr3(), "G\xE9H");
    EXPECT_EQ(b.Stack(2)->GetEntries()[0]->GetAttr4(), "\x80 \x8A\x9F\xFC\xE0");
    EXPECT_TRUE(m_prompter->messages.empty());
    SetSystemLanguageId(0);
}

// The code pages of the columns travel with the stack text: pasted into a document whose meaning
// column is Japanese, the Western ï of the other document is left out there (and told once),
// instead of its byte being taken for the lead byte of a Shift-JIS character.
TEST_F(ClipboardRoundTripTest, PastedAttributesTakeTheCodePagesOfTheirColumnsHere)
{
    const tessra::test::ScopedEnglishSystem english;
    Document a;
    a.file.SetAttrFonts({tessra::LogFont{}, tessra::LogFont{}, tessra::test::WesternFont(), tessra::LogFont{}});
    auto* entry = new CStackEntry();
    entry->SetAttr1("\x82\xA2\x82\xCA");  // いぬ
    entry->SetAttr3("dog na\xEFve");
    a.Stack(1)->AddEntry(entry, 1);
    a.Stack(1)->CopyToClipboard();

    Document b;
    b.Stack(1)->PasteCommand();
    ASSERT_EQ(b.Stack(1)->GetEntryCount(), 1);
    EXPECT_EQ(b.Stack(1)->GetEntries()[0]->GetAttr1(), "\x82\xA2\x82\xCA");
    EXPECT_EQ(b.Stack(1)->GetEntries()[0]->GetAttr3(), "dog nave");
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "1 entry lost characters that a field's code page cannot hold (they were left out).");
}

}  // namespace
