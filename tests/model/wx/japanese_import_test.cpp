// Import and export files through the program's Japanese language support: its format lists, its
// EUC conversions and its dictionary lines.

#include "base/clock.h"
#include "base/profile.h"
#include "base/whole_file.h"
#include "japanese/code_page_helpers.h"
#include "dictionary/wx/japanese_support.h"
#include "model/document_file.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_document_host.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/western_columns.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The tests run the import and export commands of stacks against a scripted file dialog, so bytes
// travel from a temporary file through the chosen format into entries, and from an entry back to a
// file. The fixture creates the Japanese support and one lesson, and its fake prompter both hands
// out the queued file choices and records the filters and messages that the tests compare. An
// answer has to be queued before the command that asks for it. Japanese text in an entry is
// expected in Shift-JIS, whichever encoding the file had.
const std::string kNihongo = "\x93\xFA\x96\x7B\x8C\xEA";                          // 日本語
// In Shift-JIS the last two characters end in the bytes 5B and 5D, the ASCII codes of [ and ],
// which enclose the reading in a dictionary line. Code that searched this form byte by byte for
// brackets would cut the reading short.
const std::string kReading = "\x82\xC9\x82\xD9\x82\xF1\x82\xB2\x83\x5B\x83\x5D";  // にほんごゼゾ
// In the EUC strings each byte is above 7F, so a TAB, bracket or slash in a file line is a real
// separator and not half of a character.
const std::string kNihongoEuc = "\xC6\xFC\xCB\xDC\xB8\xEC";
const std::string kReadingEuc = "\xA4\xCB\xA4\xDB\xA4\xF3\xA4\xB4\xA5\xBC\xA5\xBE";

// The format counts the name and pattern pairs of the dialog's filter from 1. The two lists
// differ: dictionary lines are 3 for an import and 4 for an export.
tessra::FileAnswer Chosen(const std::string& path, int format)
{
    tessra::FileAnswer answer;
    answer.path = path;
    answer.filterIndex = format;
    return answer;
}

class JapaneseImportTest : public testing::Test {
protected:
    JapaneseImportTest()
    {
        // The support and the system language are set through free functions and outlast a fixture
        // object, so the setup begins with a reset instead of relying on what an earlier test
        // left.
        ResetLanguageSupport();
        tessra::InstallProfile(nullptr);
        SetSystemLanguageId(kLangEnglishUs);
        CJapaneseSupport::Create();
        m_file.SetDocument(&m_host);
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName("Words", false);
        // The tests use the stacks of levels 1 to 5 without checking the pointer from FindStack,
        // so the lesson has to be complete before a test starts.
        lesson->CompleteStacks();
        m_file.AddLesson(std::move(lesson));
    }
    // Runs even when a failed ASSERT leaves the test body early, so the settings do not leak into
    // later tests of the same process.
    ~JapaneseImportTest() override
    {
        ResetLanguageSupport();
        SetSystemLanguageId(0);
    }

    CLevelStack* Stack(int level) const { return m_file.GetLessons().front()->FindStack(level); }

    void Import(CLevelStack* stack, const std::string& bytes, int format)
    {
        const std::string path = m_folder.File("in.txt");
        // Binary mode keeps \r\n and the encoded text as given. The unnamed stream closes at the
        // end of this statement, so the bytes are written out before the command opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
        m_prompter->QueueFile(Chosen(path, format));
        stack->ImportCommand();
    }

    tessra::test::ScopedFakePrompter m_prompter;
    tessra::test::FakeDocumentHost m_host;
    tessra::test::TempFolder m_folder;
    // Declared after m_host and therefore destroyed before it, because it was given the host's
    // address.
    CStackFile m_file;
};

TEST_F(JapaneseImportTest, ShiftJisEucAndDictionaryFilesOfTheSameWordsImportAlike)
{
    Stack(1)->ImportCommand();  // cancelled: only the dialog's format list is looked at
    ASSERT_EQ(m_prompter->fileRequests.size(), 1u);
    EXPECT_EQ(m_prompter->fileRequests[0].filter,
              "[Shift-JIS] <TAB> separated|*.*|[EUC] <TAB> separated|*.*|[EUC] EDICT formatted|*.*|");

    // The TAB lines end with an empty fourth field and the dictionary line has no fourth field at
    // all; both must leave attribute 4 empty. Each file goes to its own level, so each stack must
    // hold exactly one entry.
    Import(Stack(1), kNihongo + "\t" + kReading + "\tJapanese\t\r\n", 1);
    Import(Stack(2), kNihongoEuc + "\t" + kReadingEuc + "\tJapanese\t\r\n", 2);
    Import(Stack(3), kNihongoEuc + " [" + kReadingEuc + "] /Japanese/\r\n", 3);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Stack(level)->GetEntryCount(), 1);
        const CStackEntry& entry = *Stack(level)->GetEntries()[0];
        EXPECT_EQ(entry.GetAttr1(), kNihongo);
        EXPECT_EQ(entry.GetAttr2(), kReading);
        EXPECT_EQ(entry.GetAttr3(), "Japanese");
        EXPECT_EQ(entry.GetAttr4(), "");
    }
    EXPECT_TRUE(m_prompter->messages.empty());
}

TEST_F(JapaneseImportTest, DictionaryExportReadsBack)
{
    auto* entry = new CStackEntry();
    entry->SetAttr1(kNihongo);
    entry->SetAttr2(kReading);
    entry->SetAttr3("Japanese");
    entry->SetAttr4("not exported");
    Stack(4)->AddEntry(entry, 1);
    const std::string path = m_folder.File("edict.txt");
    m_prompter->QueueFile(Chosen(path, 4));
    Stack(4)->ExportCommand();
    EXPECT_EQ(m_prompter->fileRequests.back().filter,
              "[Shift-JIS] <TAB> separated|*.*|[EUC] JFC vocabulary cards|*.jfc|[EUC] <TAB> separated|*.jfc|"
              "[EUC] EDICT formatted text|*.*|");
    std::string bytes;
    std::string error;
    ASSERT_TRUE(tessra::ReadWholeFile(path, kMaxDocumentBytes, bytes, error));
    // Comparing the bytes before reading them back catches a mistake that export and import share
    // and that a round trip alone would hide. The fourth attribute has no place in the line.
    EXPECT_EQ(bytes, kNihongoEuc + " [" + kReadingEuc + "] /Japanese/\r\n");

    m_prompter->QueueFile(Chosen(path, 3));
    Stack(5)->ImportCommand();
    ASSERT_EQ(Stack(5)->GetEntryCount(), 1);
    EXPECT_EQ(Stack(5)->GetEntries()[0]->GetAttr1(), kNihongo);
    EXPECT_EQ(Stack(5)->GetEntries()[0]->GetAttr2(), kReading);
    EXPECT_EQ(Stack(5)->GetEntries()[0]->GetAttr3(), "Japanese");
}

// A word list in UTF-8 through the program's own Japanese support, as TAB-separated lines and as
// dictionary lines (split by the Shift-JIS charset support, its tags cleaned): every line brings its
// entry, each attribute in the code page of its column, and the import tells once how many entries
// lost characters.
TEST_F(JapaneseImportTest, Utf8ListsBringEveryEntryInTheCodePagesOfItsColumns)
{
    const std::string inu = "\xE3\x81\x84\xE3\x81\xAC";  // いぬ
    const std::string tori = "\xE3\x81\xA8\xE3\x82\x8A";  // とり
    const std::string inuSjis = "\x82\xA2\x82\xCA";
    const std::string toriSjis = "\x82\xC6\x82\xE8";
    // Both files contain ï, C3 AF in UTF-8. The Japanese column cannot hold it, so "naïve" becomes
    // "nave" and the message counts one entry; the Western column stores it as the single byte EF
    // and nothing is reported.
    const struct {
        const char* name;
        bool westernMeaning;
        // The dialog labels item 1 Shift-JIS and item 3 EUC, yet the files are UTF-8, so the
        // import has to find the encoding from the content.
        int format;
        std::string file;
        std::string meaning;  // of the first entry
        std::string message;
    } cases[] = {
        {"TAB lines, Japanese columns", false, 1,
         inu + "\t" + inu + "\tdog na\xC3\xAFve\r\n" + tori + "\t" + tori + "\tbird\r\n", "dog nave",
         "2 entries were imported; 1 entry lost characters that a field's code page cannot hold (they were left out)."},
        {"dictionary lines, a Western meaning column", true, 3,
         inu + " [" + inu + "] /(n) dog na\xC3\xAFve/\n" + tori + " [" + tori + "] /(n) bird/\n", "dog na\xEFve", ""},
    };
    const tessra::test::ScopedEnglishSystem english;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tessra::LogFont japanese;  // the general font's
        m_file.SetAttrFonts({japanese, japanese, c.westernMeaning ? tessra::test::WesternFont() : japanese, japanese});
        // The prompter lives through both passes; the message of the first case would otherwise
        // fail the second, which expects none.
        m_prompter->messages.clear();
        CLevelStack* stack = Stack(c.westernMeaning ? 2 : 1);
        Import(stack, c.file, c.format);
        ASSERT_EQ(stack->GetEntryCount(), 2);
        const CStackEntry& dog = *stack->GetEntries()[0];
        EXPECT_EQ(dog.GetAttr1(), inuSjis);
        EXPECT_EQ(dog.GetAttr2(), inuSjis);
        EXPECT_EQ(dog.GetAttr3(), c.meaning);
        EXPECT_EQ(stack->GetEntries()[1]->GetAttr1(), toriSjis);
        EXPECT_EQ(stack->GetEntries()[1]->GetAttr3(), "bird");
        if (c.message.empty()) {
            EXPECT_TRUE(m_prompter->messages.empty());
        } else {
            ASSERT_EQ(m_prompter->messages.size(), 1u);
            EXPECT_EQ(m_prompter->messages[0].text, c.message);
        }
    }
}

}  // namespace
