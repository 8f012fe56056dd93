// Damaged documents: each gets one "File format error" naming its line, opens nothing, changes
// nothing and ends in bounded time.

#include "base/clock.h"
#include "base/whole_file.h"
#include "base/windows_text.h"
#include "model/document_file.h"
#include "model/format_version.h"
#include "model/lesson_row.h"
#include "model/stack_file.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

const std::string kHeader = "#Tessra file format v2.0\r\n";
// One whole entry: a \x1E before each attribute, then the date and two counts. The literals are
// split because a hex escape swallows every hex digit behind it: "\x1Ea" would be read as the
// single escape \x1EA.
const std::string kGoodRecord = "\x1E" "a\x1E" "b\x1E" "c\x1E" "d\x1E" "1700000000\x1E" "1 0 ";

// Each test starts with a document that already holds a lesson and a set test order, so a load
// that fails halfway has something to spoil. Comparing Text(m_file) with m_before shows whether it
// did.
class DocumentDamageTest : public testing::Test {
protected:
    DocumentDamageTest()
    {
        tessra::InstallClock(std::make_shared<tessra::FixedClock>(1710327600));
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName("Existing", false);
        lesson->CompleteStacks();
        m_file.AddLesson(std::move(lesson));
        m_file.SetTestOrder(0, 3);
        // Taken last, once the lesson and the test order are in place; taken earlier, it would
        // differ from m_file before any load.
        m_before = Text(m_file);
    }
    // Takes the fixed clock out again, so that it does not reach later tests in the same process.
    ~DocumentDamageTest() override { tessra::InstallClock(nullptr); }

    // The written form stands for the state of the document, so one string comparison covers
    // lessons and options together.
    static std::string Text(CStackFile& file)
    {
        std::ostringstream out;
        file.Write(out);
        return out.str();
    }

    // Loads the bytes from a file on disk as the document does.
    bool LoadBytes(const std::string& bytes)
    {
        const std::string path = m_folder.File("damaged.tsq");
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the load opens the file. Binary mode keeps CR LF and the control bytes as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return LoadDocumentFile(m_file, path);
    }

    // Members are built in this order and destroyed in reverse, so the fake prompter is there
    // before m_file and outlives it.
    tessra::test::ScopedFakePrompter m_prompter;
    tessra::test::TempFolder m_folder;
    CStackFile m_file;
    std::string m_before;
};

TEST_F(DocumentDamageTest, EachDamageGetsOneMessageNamingItsLine)
{
    const struct {
        std::string bytes;
        int line;
        std::string reason;
    } cases[] = {
        {"Hello,\r\nthis is a letter.\r\n", 1, "this is not a Tessra document"},
        {"\x89PNG\r\n\x1A\n", 1, "this is not a Tessra document"},
        {"  \r\n#Tessra file format v2.0\r\n", 2, "this is not a Tessra document"},
        {"12 34 1 2 3 4 5", 1, "this is not a Tessra document"},
        {kHeader + "TestOrder 1 2 3 4 ", 2, "the file ends before its options end"},
        {kHeader, 2, "the file ends before its options end"},
        {kHeader + "TestOrder 1 x 3 4 Data ", 2, "a number is broken"},
        {kHeader + "MatchListSize 99999999999 Data ", 2, "a number is broken"},
        {kHeader + "NewColor -1 Data ", 2, "a number is broken"},
        {kHeader + "RelativeDateDisplay 2 Data ", 2, "a number is broken"},
        {kHeader + "ColorMode 107 Data ", 2, "the color mode 107 is unknown"},
        {kHeader + "RepAdvGroup 103 Data ", 2, "the repetition group 103 is unknown"},
        {kHeader + "CMDES2 CBCM_2 { CM 101 } Data ", 2, "a color mode block starts with <CBCM_2>"},
        {kHeader + "CMDES CBCM_1 { CM 101 Range 1 0 } CBCM_1 { CM 104 } ", 2, "a color mode block is damaged"},
        {kHeader + "CMDES2 CBCM_1 { CM 101 ", 2, "the file ends early"},
        {kHeader + "AttrNames \x1D" "A\x1D" "B", 2, "the file ends early"},
        {kHeader + "Attr1Font MS Gothic|x|", 2, "a number is broken"},
        {kHeader + "Attr1Font MS Gothic|-12|400", 2, "the file ends early"},
        {kHeader + "Attr1Font MS Gothic|-12;400|", 2, "a font record is damaged"},
        {kHeader + " Data \x1C" "Lesson", 2, "the file ends early"},
        {kHeader + " Data \x1C" "L\x1C \x1D" "0 \x1C", 2, "the stack level 0 is outside 1 to 5"},
        {kHeader + " Data \x1C" "L\x1C \x1D" "6 \x1C", 2, "the stack level 6 is outside 1 to 5"},
        {kHeader + " Data \x1C" "L\x1C \x1D" "2 \x1C\x1D" "2 \x1C", 2, "the stack level 2 appears twice in one lesson"},
        {kHeader + " Data \x1C" "L\x1C \x1D" "2 \x1C" + kGoodRecord + "\x1E" "a\r\r\nb\x1E" "c\x1E", 3, "the file ends early"},
        {kHeader + " Data \x1C" "L\x1C \x1D" "2 \x1C\x1E" "a\r\r\nb\x1E\x1E\x1E\x1E" "12x4 ", 3, "an entry record is damaged"},
        {kHeader + " Data \x1C" "L\x1C \x1D" "2 \x1C\x1E" "a\x1E\x1E\x1E\x1E" "12\x1E" "1", 2, "the file ends early"},
        {kHeader + " Data \x1C" "L\x1C \x1D" "2 \x1C\x1E" "a\x1E\x1E\x1E\x1E" "12\x1E" "1 x ", 2, "an entry record is damaged"},
        {"\x1C" "L\x1C\x1D" "1\x1E" "a\x1E\x1E\x1E\x1E" "12", 1, "the file ends early"},
        {"\x1C" "L\x1C\x1D" "1 12 13 1 2 3 4 \x1D" "A\x1D", 1, "the file ends early"},
        // Data where a lesson must begin would end the reading and drop every later lesson.
        {kHeader + " Data \x1c" "A\x1c \x1d" "1 \x1c" "X\x1c" "B\x1c \x1d" "1 \x1c\x1e" "a\x1e" "b\x1e" "c\x1e" "d\x1e" "5\x1e" "1 0 ", 2,
         "unexpected data where a lesson must begin"},
        {kHeader + " Data \x1C" "L\x1C \x1D" "1 \x1C" + kGoodRecord + "\r\nsome words\x1E\x1D" "9", 3,
         "unexpected data where a lesson must begin"},
        {"#Tessra file format v1.0\r\n Data \x1C" "A\x1C \x1D" "1x\x1C" "B\x1C \x1D" "1 ", 2,
         "unexpected data where a lesson must begin"},
        {"\x1c" "A\x1c \x1d" "1 X \x1c" "B\x1c \x1d" "1 ", 1, "unexpected data where a lesson must begin"},
        {"\x1C" "A\x1C\x1D" "1\r\n\x1D" "2x\x1C" "B\x1C\x1D" "1", 2, "unexpected data where a lesson must begin"},
        {"\x1C" "A\x1C\x1D" "1 12 13 1 2 x 4", 1, "a number is broken"},
        {"\x1C" "A\x1C\x1D" "1 12 13 1 2 3 4 \x1D" "a\x1D" "b\x1D" "c\x1D" "d\x1D\r\nmore", 2,
         "unexpected data after the end of the document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // All cases share one prompter, so without this the count of one below would include the
        // messages of earlier cases.
        m_prompter->messages.clear();
        EXPECT_FALSE(LoadBytes(c.bytes));
        // This has to be an ASSERT, as the next checks index messages[0].
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].caption, "File format error");
        EXPECT_EQ(m_prompter->messages[0].text,
                  "Can't open this file: " + c.reason + " (line " + std::to_string(c.line) + ").\n");
        // The cases also share m_file, so this proves that the next case starts from the same
        // document.
        EXPECT_EQ(Text(m_file), m_before);
    }
}

TEST_F(DocumentDamageTest, UnknownVersionKeepsItsOwnMessage)
{
    EXPECT_FALSE(LoadBytes("#Tessra file format v3.0\r\n Data "));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].caption, "File format error");
    EXPECT_EQ(m_prompter->messages[0].text, "Can't open this file with format: <#Tessra file format v3.0>.\n");
    // The version is checked on its own: the refused v3.0 must not stay behind in the document.
    EXPECT_EQ(m_file.GetVersion(), kFormatV20);
    EXPECT_EQ(Text(m_file), m_before);

    // A long first line is shown in part only.
    EXPECT_FALSE(LoadBytes("#" + std::string(5000, 'x')));
    // The list was not cleared after the first load, so back() picks the second message. The limit
    // holds for the whole message, although the line has 5001 characters.
    EXPECT_LT(m_prompter->messages.back().text.size(), 200u);
}

TEST_F(DocumentDamageTest, FileCutShortAnywhere)
{
    std::string bytes;
    std::string error;
    ASSERT_TRUE(tessra::ReadWholeFile(std::string(TESSRA_TEST_DATA_DIR) + "/documents/v20.tsq", kMaxDocumentBytes, bytes, error));
    // Line ends are converted once, before cutting, so no cut falls between a CR and its LF. The
    // loop then calls LoadText directly, without the disk.
    const std::string text = tessra::FromWindowsLineEnds(bytes);
    int loaded = 0;
    // Runs over every proper prefix; the empty text and the whole document are left out.
    for (std::size_t size = 1; size < text.size(); ++size) {
        const std::string cut = text.substr(0, size);
        SCOPED_TRACE(size);
        m_prompter->messages.clear();
        // A new document for each cut, so that the entry count and the empty lesson list below
        // speak for this cut alone.
        CStackFile file;
        if (file.LoadText(cut)) {
            // Only a cut between two blocks leaves a whole document: a part of the lessons.
            EXPECT_TRUE(m_prompter->messages.empty());
            EXPECT_LE(file.GetEntryCount(), 3);
            ++loaded;
            continue;
        }
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].caption, "File format error");
        const std::string& message = m_prompter->messages[0].text;
        // The highest line a message may name: a cut with two LFs has three lines, the last
        // perhaps empty.
        const auto lines = std::count(cut.begin(), cut.end(), '\n') + 1;
        const bool namesALine = message.find("(line ") != std::string::npos;
        // A cut inside the header can leave an unknown version, and that message names no line.
        EXPECT_TRUE(namesALine || message.starts_with("Can't open this file with format"));
        if (namesALine) {
            const int line = std::stoi(message.substr(message.find("(line ") + 6));
            EXPECT_GE(line, 1);
            EXPECT_LE(line, lines);
        }
        EXPECT_TRUE(file.GetLessons().empty());
    }
    // The cuts that leave whole lessons: behind each stack block of a lesson without entries.
    EXPECT_GT(loaded, 0);
    // The upper bound catches a reader that takes cuts inside a block for whole documents.
    EXPECT_LT(loaded, 20);
}

TEST_F(DocumentDamageTest, ToleratedInput)
{
    // Unknown option keywords are skipped; white space and blank lines may follow the last lesson.
    ASSERT_TRUE(LoadBytes(kHeader + "Frobnicate 12 TestOrder 4 4 4 4 Data \x1C" "L\x1C \x1D" "1 \x1C" + kGoodRecord +
                          "\r\n \t\r\n\r\n"));
    EXPECT_TRUE(m_prompter->messages.empty());
    // The options behind the unknown keyword and its number are still read.
    EXPECT_EQ(m_file.GetTestOrder(0), 4);
    // Loading adds to the lessons already there: "Existing" from the fixture and "L" from the
    // file.
    EXPECT_EQ(m_file.GetLessons().size(), 2u);
    EXPECT_EQ(m_file.GetEntryCount(), 1);

    // So may they in the form without a header, with and without its trailer.
    for (const std::string trailer : {"", " 12 13 1 2 3 4 \x1D" "a\x1D" "b\x1D" "c\x1D" "d\x1D"}) {
        SCOPED_TRACE(trailer);
        CStackFile file;
        ASSERT_TRUE(file.LoadText("\x1C" "A\x1C\x1D" "1" + trailer + "\n \t\n\n"));
        EXPECT_EQ(file.GetLessons().size(), 1u);
    }
    // Nothing has cleared the list since the first load, so this covers both rounds of the loop.
    EXPECT_TRUE(m_prompter->messages.empty());
}

}  // namespace
