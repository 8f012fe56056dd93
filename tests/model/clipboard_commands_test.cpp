// Cut, copy and paste of stacks and of the board selection through the clipboard port.

#include "japanese/code_page_helpers.h"
#include "tests/model/command_fixture.h"
#include "tests/support/western_columns.h"

namespace tessra::test {
namespace {

class ClipboardCommandTest : public CommandTest {
protected:
    ClipboardCommandTest()
    {
        m_a.AddLesson("Verbs");
        m_a.AddLesson("Nouns");
        m_b.AddLesson("Inbox");
        AddWord(m_a.Stack(0, 1), "taberu", 2, 3);
        AddWord(m_a.Stack(0, 1), "nomu", 0, 0);
        AddWord(m_a.Stack(0, 4), "miru", 1, 12);
        AddWord(m_a.Stack(1, 2), "hon", 5, 400);
        AddWord(m_a.Stack(1, 3), "kuruma");
    }

    Document m_a;
    Document m_b;
};

TEST_F(ClipboardCommandTest, CutOfSelectionPastesExactlyThoseEntriesIntoAnotherDocument)
{
    // Line breaks inside an attribute travel escaped and come back: CR LF as "^^", a lone LF (as in
    // a document written by hand) as 0x1D "^".
    m_a.Stack(0, 4)->GetEntries()[0]->SetAttr4("line 1\r\nline 2\nline 3");
    const std::vector<std::string> moved = {Describe(m_a.Stack(0, 4)).front(), Describe(m_a.Stack(1, 2)).front()};
    m_a.Stack(0, 4)->GetCell().Select();
    m_a.Stack(1, 2)->GetCell().Select();

    m_a.file.CutSelection();

    EXPECT_TRUE(m_prompter->messages.empty());
    EXPECT_EQ(m_a.Stack(0, 4)->GetEntryCount(), 0);
    EXPECT_EQ(m_a.Stack(1, 2)->GetEntryCount(), 0);
    EXPECT_EQ(Words(m_a.Stack(0, 1)), (std::vector<std::string>{"taberu", "nomu"}));  // not selected: kept
    EXPECT_EQ(m_a.Stack(1, 3)->GetEntryCount(), 1);
    EXPECT_TRUE(m_a.host.modified);
    ASSERT_TRUE(m_clipboard->stackText);
    EXPECT_NE(m_clipboard->stackText->find("line 1^^line 2\x1D^line 3"), std::string::npos);

    m_b.Stack(0, 2)->PasteCommand();
    EXPECT_EQ(Describe(m_b.Stack(0, 2)), (std::vector<std::string>{moved[1], moved[0]}));  // value order
    for (const CStackEntry* entry : m_b.Stack(0, 2)->GetEntries()) EXPECT_EQ(entry->GetOwner(), m_b.Stack(0, 2));
    EXPECT_EQ(m_b.Stack(0, 2)->GetEntries()[1]->GetAttr4(), "line 1\r\nline 2\nline 3");
    EXPECT_TRUE(m_b.host.modified);
    EXPECT_EQ(m_b.file.GetLessons().front()->GetCaption(), "Inbox (2)");
}

TEST_F(ClipboardCommandTest, StackCutAndCopyGoThroughTheClipboard)
{
    CLevelStack* stack = m_a.Stack(0, 1);
    const std::vector<std::string> before = Describe(stack);
    stack->CopyToClipboard();
    EXPECT_EQ(stack->GetEntryCount(), 2);
    EXPECT_FALSE(m_a.host.modified);
    EXPECT_EQ(*m_clipboard->stackText, "taberu\ttaberu-r\ttaberu-m\ttaberu-c\t3\t1\t2\r\n"
                                       "nomu\tnomu-r\tnomu-m\tnomu-c\t0\t1\t0\r\n");

    stack->CutToClipboard();
    EXPECT_EQ(stack->GetEntryCount(), 0);
    EXPECT_TRUE(m_a.host.modified);
    m_b.Stack(0, 5)->PasteFromClipboard();
    m_b.Stack(0, 5)->PasteFromClipboard();  // the clipboard keeps its text
    std::vector<std::string> twice = before;
    twice.insert(twice.end(), before.begin(), before.end());
    std::sort(twice.begin(), twice.end());
    std::vector<std::string> pasted = Describe(m_b.Stack(0, 5));
    std::sort(pasted.begin(), pasted.end());
    EXPECT_EQ(pasted, twice);
}

TEST_F(ClipboardCommandTest, FailedCopyChangesNothingAndSaysSo)
{
    m_clipboard->failSet = true;
    m_a.Stack(0, 1)->GetCell().Select();
    m_a.Stack(0, 4)->GetCell().Select();
    const auto cases = {
        +[](Document& d) { d.file.CutSelection(); },
        +[](Document& d) { d.file.CopyCommand(); },
        +[](Document& d) { d.Stack(0, 1)->CutToClipboard(); },
        +[](Document& d) { d.Stack(0, 1)->CopyToClipboard(); },
    };
    for (const auto command : cases) {
        m_prompter->messages.clear();
        command(m_a);
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].text, "Copy failed!");
        EXPECT_EQ(m_prompter->messages[0].caption, "Error");
        EXPECT_EQ(m_a.Stack(0, 1)->GetEntryCount(), 2);
        EXPECT_EQ(m_a.Stack(0, 4)->GetEntryCount(), 1);
        EXPECT_FALSE(m_a.host.modified);
    }
    EXPECT_FALSE(m_a.file.CopySelection());  // the document's Copy: the answer, no message
    EXPECT_EQ(m_prompter->messages.size(), 1u);
}

TEST_F(ClipboardCommandTest, ForeignTextIsRefusedWholeAndNothingIsPasted)
{
    const std::string good = "a\tb\tc\td\t0\t1\t2\r\n";
    const std::string foreign[] = {
        "Just some words from another program",
        good + "a\tb\tc\td\t0\t1\r\n",                  // six fields
        good + "a\tb\tc\td\t0\t1\t2\t3\r\n",            // eight fields
        good + "a\tb\tc\td\tthree\t1\t2\r\n",           // a number that is none
        good + "a\tb\tc\td\t1\t99999999999\t2\r\n",     // too large for a count
        good + std::string("a\tb\tc\td\t0\t1\t2\0\r\n", 16),  // binary
    };
    CLevelStack* stack = m_b.Stack(0, 1);
    for (const std::string& text : foreign) {
        SCOPED_TRACE(text);
        m_prompter->messages.clear();
        m_clipboard->stackText = text;
        stack->PasteCommand();
        EXPECT_EQ(stack->GetEntryCount(), 0);
        EXPECT_FALSE(m_b.host.modified);
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].text, "The clipboard does not hold entries of a stack. Nothing was pasted.");
    }

    // No stack text at all: nothing happens, nothing is said.
    m_prompter->messages.clear();
    m_clipboard->stackText.reset();
    m_clipboard->plainText = good;
    stack->PasteCommand();
    EXPECT_EQ(stack->GetEntryCount(), 0);
    EXPECT_TRUE(m_prompter->messages.empty());

    // Blank lines and a missing last line end are no reason to refuse.
    m_clipboard->stackText = "\r\n" + good + "  \t \r\n" + "x\ty\tz\t\t-2\t+3\t 4 ";
    stack->PasteCommand();
    EXPECT_TRUE(m_prompter->messages.empty());
    EXPECT_EQ(Describe(stack), (std::vector<std::string>{"x|y|z||-2|3|4", "a|b|c|d|0|1|2"}));
}

TEST_F(ClipboardCommandTest, PasteGoesToTheEditorOpenOnTheStack)
{
    m_clipboard->stackText = "a\tb\tc\td\t0\t1\t2\r\n";
    CLevelStack* stack = m_b.Stack(0, 1);
    m_study->whileEditing = [](CLevelStack& edited) {
        EXPECT_TRUE(edited.IsEditorOpen());
        edited.PasteCommand();
    };
    stack->Edit();
    EXPECT_FALSE(stack->IsEditorOpen());
    ASSERT_EQ(m_study->calls.size(), 2u);
    EXPECT_EQ(m_study->calls[0].what, "edit");
    EXPECT_EQ(m_study->calls[0].title, "Inbox, Level 1");
    EXPECT_EQ(m_study->calls[1].what, "paste");
    EXPECT_EQ(stack->GetEntryCount(), 0);  // the editor pastes, not the stack
}

TEST_F(ClipboardCommandTest, CutOfSelectionTakesOnlyStacksOfItsOwnFile)
{
    AddWord(m_b.Stack(0, 1), "other");
    m_a.Stack(0, 4)->GetCell().Select();
    m_b.Stack(0, 1)->GetCell().Select();  // the board selection is shared by the documents
    m_a.file.CutSelection();
    EXPECT_EQ(m_a.Stack(0, 4)->GetEntryCount(), 0);
    EXPECT_EQ(Words(m_b.Stack(0, 1)), std::vector<std::string>{"other"});
    EXPECT_FALSE(m_b.host.modified);
    EXPECT_EQ(std::count(m_clipboard->stackText->begin(), m_clipboard->stackText->end(), '\n'), 1);
}

// A document of an older version may hold a TAB or a separator of the file in an attribute (a paste
// kept them): the stack still copies and pastes whole, those bytes travel as blanks, and a 0x1D
// before a caret is not taken for an escaped line feed.
TEST_F(ClipboardCommandTest, AttributesHoldingTabsOrSeparatorsCopyAndPasteWhole)
{
    CStackEntry* entry = AddWord(m_a.Stack(0, 2), "old", 2, 3);
    entry->SetAttr1("ta\tbe");
    entry->SetAttr2("a\x1C" "b\x1D" "^c");
    entry->SetAttr3("line 1\r\nx\x1D" "y");
    m_a.Stack(0, 2)->CopyToClipboard();
    m_b.Stack(0, 3)->PasteCommand();
    EXPECT_TRUE(m_prompter->messages.empty());
    ASSERT_EQ(m_b.Stack(0, 3)->GetEntryCount(), 1);
    EXPECT_EQ(Describe(m_b.Stack(0, 3)).front(), "ta be|a b ^c|line 1\r\nx y|old-c|3|1|2");
}

// The clipboard learns the code page of every column from the attribute fonts of the document.
TEST_F(ClipboardCommandTest, CopyNamesTheCodePageOfEveryColumn)
{
    SetSystemLanguageId(kLangEnglishUs);
    LogFont western;
    western.height = -16;
    western.charset = kAnsiCharset;
    western.faceName = "MS Sans Serif";
    LogFont japanese = western;
    japanese.charset = kShiftJisCharset;
    japanese.faceName = "MS Gothic";
    m_a.file.SetAttrFonts({japanese, LogFont{}, western, japanese});
    m_a.Stack(0, 1)->CopyToClipboard();
    const ColumnCodePages expected = {kCodePageShiftJis, kCodePageShiftJis, kCodePageWestern, kCodePageShiftJis};
    EXPECT_EQ(m_clipboard->columns, expected) << "a column without a font of its own has the general font's code page";
    m_a.Stack(0, 1)->GetCell().Select();
    ASSERT_TRUE(m_a.file.CopySelection());
    EXPECT_EQ(m_clipboard->columns[2], kCodePageWestern);
    SetSystemLanguageId(0);
}

// A paste into a document whose columns have other code pages than those of the document the
// entries were copied from converts each attribute into the code page of its column here: what
// that one cannot hold is left out (never a byte of the other code page taken for a character of
// this one), and the learner is told once, after the paste.
TEST_F(ClipboardCommandTest, PastedAttributesTakeTheCodePagesOfTheirColumnsHere)
{
    const ScopedEnglishSystem english;
    const std::string inu = "\x82\xA2\x82\xCA";  // いぬ
    const std::string dog = "\x8C\xA2";          // 犬
    m_a.file.SetAttrFonts({LogFont{}, LogFont{}, WesternFont(), LogFont{}});
    CStackEntry* naive = AddWord(m_a.Stack(1, 5), inu);
    naive->SetAttr3("dog na\xEFve");  // CP1252; read as Shift-JIS, 0xEF would swallow the "v"
    naive->SetAttr4("pet^");
    CStackEntry* kanji = AddWord(m_b.Stack(0, 2), inu);
    kanji->SetAttr3(dog + " dog");
    kanji->SetAttr4("x");
    const struct {
        const char* name;
        CLevelStack* from;
        CLevelStack* to;
        std::string meaning;
        std::string message;
    } cases[] = {
        {"Western into Japanese", m_a.Stack(1, 5), m_b.Stack(0, 5), "dog nave",
         "1 entry lost characters that a field's code page cannot hold (they were left out)."},
        {"Japanese into Western", m_b.Stack(0, 2), m_a.Stack(1, 4), " dog",
         "1 entry lost characters that a field's code page cannot hold (they were left out)."},
        {"between the same columns", m_a.Stack(1, 5), m_a.Stack(0, 5), "dog na\xEFve", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_prompter->messages.clear();
        c.from->CopyToClipboard();
        c.to->PasteCommand();
        ASSERT_EQ(c.to->GetEntryCount(), 1);
        const CStackEntry& pasted = *c.to->GetEntries()[0];
        EXPECT_EQ(pasted.GetAttr1(), inu);
        EXPECT_EQ(pasted.GetAttr3(), c.meaning);
        EXPECT_EQ(pasted.GetAttr4(), c.from->GetEntries()[0]->GetAttr4());
        EXPECT_EQ(pasted.GetFailures(), 0);
        if (c.message.empty()) {
            EXPECT_TRUE(m_prompter->messages.empty());
        } else {
            ASSERT_EQ(m_prompter->messages.size(), 1u);
            EXPECT_EQ(m_prompter->messages[0].text, c.message);
            EXPECT_EQ(m_prompter->messages[0].caption, "Tessra!");
        }
    }
}

}  // namespace
}  // namespace tessra::test
