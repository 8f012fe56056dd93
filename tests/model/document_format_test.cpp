// The document text against golden files written from the format: a new file, files of the three
// versions with and without conversion, the oldest form without a header, and a large generated
// document.

#include "base/clock.h"
#include "base/whole_file.h"
#include "base/windows_text.h"
#include "model/color_mode.h"
#include "model/color_modes.h"
#include "model/document_file.h"
#include "model/format_version.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/large_document.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using tessra::PromptAnswer;

constexpr tessra::Seconds kNow = 1710327600;  // 2024-03-13 12:00 CET
const std::string kLongQuestion =
    "To store the new statistical data of Tessra 2.0, this file must be converted to the new format.\n"
    "The new file format can only be opened with Tessra 2.0 beta 5 or higher.\n\n"
    "Press YES to convert file format and save statistics, NO to keep the old file format and ignore statistics.\n";

std::string Golden(const std::string& name)
{
    return std::string(TESSRA_TEST_DATA_DIR) + "/documents/" + name;
}

// Reads a whole file so that tests can compare texts byte for byte. A failed read is reported with
// its path and error through a non-fatal check, and the caller then compares whatever bytes holds.
std::string Bytes(const std::string& path)
{
    std::string bytes;
    std::string error;
    EXPECT_TRUE(tessra::ReadWholeFile(path, kMaxDocumentBytes, bytes, error)) << path << ": " << error;
    return bytes;
}

// Pins two process-wide settings, the clock and CurrentFormat. Both are reset after each test
// because loading and saving can leave CurrentFormat at the version of an older file, which would
// otherwise carry over into the next test.
class DocumentFormatTest : public testing::Test {
protected:
    DocumentFormatTest()
    {
        tessra::InstallClock(std::make_shared<tessra::FixedClock>(kNow));
        CurrentFormat = kFormatV20;
    }
    ~DocumentFormatTest() override
    {
        CurrentFormat = kFormatV20;
        tessra::InstallClock(nullptr);
    }

    // What the document writes to its file.
    std::string Saved(CStackFile& file)
    {
        // Every call writes to the same path, so a test that needs the text of an earlier save has
        // to keep the returned string.
        const std::string path = m_folder.File("saved.tsq");
        EXPECT_TRUE(SaveDocumentFile(file, path));
        return Bytes(path);
    }

    tessra::test::ScopedFakePrompter m_prompter;
    tessra::test::TempFolder m_folder;
};

TEST_F(DocumentFormatTest, NewFileSavesAsPrescribed)
{
    CStackFile file;
    auto lesson = std::make_unique<CLessonRow>();
    lesson->SetName(file.MakeUniqueLessonName(), false);
    lesson->CompleteStacks();
    file.AddLesson(std::move(lesson));
    file.RefreshAll(false);  // the board shows the new file, with the colour scales fitted
    EXPECT_EQ(Saved(file), Bytes(Golden("new_file.tsq")));
    EXPECT_TRUE(m_prompter->messages.empty());
}

TEST_F(DocumentFormatTest, VersionsLoadAndSaveBack)
{
    // Each row is a load followed by a save. No keeps the version of the file and Yes makes it
    // v2.0, while v20.tsq and the headerless file are saved as v2.0 without a question. The v1.0
    // file kept at its version has a golden output of its own, so it is not compared with its
    // input.
    const struct {
        const char* input;
        const char* answer;  // to the question whether to convert; "" when none may come
        const char* output;
        const char* versionAfter;
    } cases[] = {
        {"v20.tsq", "", "v20.tsq", kFormatV20},
        {"v11.tsq", "No", "v11.tsq", kFormatV11},
        {"v11.tsq", "Yes", "v11_converted.tsq", kFormatV20},
        {"v10.tsq", "No", "v10_saved.tsq", kFormatV10},
        {"v10.tsq", "Yes", "v10_converted.tsq", kFormatV20},
        {"headerless.tsq", "", "headerless_saved.tsq", kFormatV20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " " + c.answer);
        m_prompter->messages.clear();
        CStackFile file;
        ASSERT_TRUE(LoadDocumentFile(file, Golden(c.input)));
        // The answer is queued after the load because the question belongs to the save. The
        // answers are turned into strings since comparing the char pointers would compare
        // addresses.
        if (std::string(c.answer) == "Yes") m_prompter->QueueAnswer(PromptAnswer::Yes);
        if (std::string(c.answer) == "No") m_prompter->QueueAnswer(PromptAnswer::No);
        EXPECT_EQ(Saved(file), Bytes(Golden(c.output)));
        // Checked after Saved, where a Yes raises the version: v11.tsq ends with both the file and
        // the global at kFormatV20, or at kFormatV11 after a No.
        EXPECT_EQ(file.GetVersion(), c.versionAfter);
        EXPECT_EQ(CurrentFormat, c.versionAfter);
        if (std::string(c.answer).empty()) {
            EXPECT_TRUE(m_prompter->messages.empty());
        } else {
            ASSERT_EQ(m_prompter->messages.size(), 1u);
            EXPECT_EQ(m_prompter->messages[0].caption, "Convert file");
            EXPECT_EQ(m_prompter->messages[0].text, kLongQuestion);
            EXPECT_EQ(m_prompter->messages[0].buttons, tessra::PromptButtons::YesNo);
            EXPECT_EQ(m_prompter->messages[0].icon, tessra::PromptIcon::Question);
        }
        // The rows answered with No leave CurrentFormat at an old version, as checked above, so it
        // is put back before the next row loads its file.
        CurrentFormat = kFormatV20;
    }
}

TEST_F(DocumentFormatTest, OpenedAndShownFileSavesBackUnchanged)
{
    // What the document does: open, show the board (which fits the colour scales), save. The
    // file's scales are those of its entries, so nothing changes.
    CStackFile file;
    ASSERT_TRUE(LoadDocumentFile(file, Golden("v11.tsq")));
    file.RefreshAll(false);
    m_prompter->QueueAnswer(PromptAnswer::No);
    EXPECT_EQ(Saved(file), Bytes(Golden("v11.tsq")));
}

// A No holds for one save only: two saves of the same v1.1 file ask two questions. The message
// count runs on through the test, so the v2.0 save must leave it at 2.
TEST_F(DocumentFormatTest, KeepingTheOldVersionAsksAgainAndLeavesOthersAlone)
{
    CStackFile old;
    ASSERT_TRUE(LoadDocumentFile(old, Golden("v11.tsq")));
    m_prompter->QueueAnswer(PromptAnswer::No);
    Saved(old);
    m_prompter->QueueAnswer(PromptAnswer::No);
    Saved(old);
    EXPECT_EQ(m_prompter->messages.size(), 2u);

    // A v2.0 file saved right after is written as v2.0, without a question.
    CStackFile latest;
    ASSERT_TRUE(LoadDocumentFile(latest, Golden("v20.tsq")));
    EXPECT_EQ(Saved(latest), Bytes(Golden("v20.tsq")));
    EXPECT_EQ(m_prompter->messages.size(), 2u);

    // Saving in the current format rather than the latest asks the general question.
    CStackFile other;
    ASSERT_TRUE(LoadDocumentFile(other, Golden("v10.tsq")));
    // The file is v1.0 and the global v1.1, so the latest version is not involved. Save with false
    // aims at CurrentFormat: after the Yes the file counts as v1.1, and the text begins with the
    // v1.1 header line.
    CurrentFormat = kFormatV11;
    std::ostringstream out;
    m_prompter->QueueAnswer(PromptAnswer::Yes);
    other.Save(out, false);
    EXPECT_EQ(m_prompter->messages.back().text, "Saving in different version.");
    EXPECT_EQ(other.GetVersion(), kFormatV11);
    EXPECT_TRUE(out.str().starts_with(std::string(kFormatV11) + "\n"));
}

TEST_F(DocumentFormatTest, ContentOfTheVersionedFiles)
{
    CStackFile v20;
    ASSERT_TRUE(LoadDocumentFile(v20, Golden("v20.tsq")));
    EXPECT_EQ(v20.GetColorModeId(), 104);
    EXPECT_EQ(v20.GetUnknownAction(), 1);
    EXPECT_EQ(v20.GetTestOrder(0), 4);
    EXPECT_EQ(v20.GetLearnAutoSize(1), 1);
    EXPECT_EQ(v20.GetLocalStackSize(), 7);
    EXPECT_EQ(v20.GetMatchListSize(), 12);
    EXPECT_EQ(v20.GetAttrName(2), "English meaning");
    tessra::LogFont font;
    v20.GetAttrLogFont(font, 0);
    EXPECT_EQ(font.faceName, "MS Gothic");
    EXPECT_EQ(font.height, -16);
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(font.charset, 128);
    v20.GetAttrLogFont(font, 2);
    EXPECT_EQ(font.faceName, "\x82l\x82r \x83\x7C");  // the "|" inside its last character stays
    EXPECT_EQ(font.italic, 1);
    EXPECT_FALSE(v20.HasAttrFont(1));
    ASSERT_EQ(v20.GetLessons().size(), 2u);
    const CLevelStack* first = v20.GetLessons().front()->FindStack(1);
    ASSERT_EQ(first->GetEntryCount(), 2);
    EXPECT_EQ(first->GetEntries()[0]->GetSuccesses(), 3);
    EXPECT_EQ(first->GetEntries()[1]->GetAttr4(), "line one\r\nline two");
    EXPECT_EQ(v20.GetEntryCount(), 3);

    CStackFile v10;
    ASSERT_TRUE(LoadDocumentFile(v10, Golden("v10.tsq")));
    const CColorMode& refreshDate = *v10.GetColorModes().GetColorMode(101);
    // In hexadecimal the three colours are 0xFF, 0xFF00 and 0xFF0000, one full byte each, so
    // colours read in the wrong order or with swapped bytes would show up here.
    EXPECT_EQ(refreshDate.GetColor(CColorMode::kColNew), 255u);
    EXPECT_EQ(refreshDate.GetColor(CColorMode::kColOld), 65280u);
    EXPECT_EQ(refreshDate.GetColor(CColorMode::kColHil), 16711680u);
    EXPECT_EQ(refreshDate.GetHiLin(), 30);
    // The cast to a reference throws std::bad_cast if mode 104 has another class, which fails the
    // test at this point.
    const auto& advisor = dynamic_cast<const CColorModeRepeatAdvisor&>(*v10.GetColorModes().GetColorMode(104));
    EXPECT_EQ(advisor.GetGroupMode(), 102);
    EXPECT_EQ(v10.GetTestOrder(3), 4);
    EXPECT_EQ(v10.GetAttrName(0), "Word");

    CStackFile headerless;
    ASSERT_TRUE(LoadDocumentFile(headerless, Golden("headerless.tsq")));
    std::list<std::string> names;
    headerless.GetLessonNames(names);
    EXPECT_EQ(names, (std::list<std::string>{"a", "b"}));
    EXPECT_EQ(headerless.GetColorModes().GetColorMode(101)->GetColor(CColorMode::kColOld), 16711680u);
    EXPECT_EQ(headerless.GetAttrName(3), "C");
    EXPECT_EQ(headerless.GetVersion(), kFormatV20);
}

// The lessons of a file without a header come out ordered by name; lessons of equal names keep
// their file order, and the lessons already open keep theirs, each new one going before the first
// of them whose name sorts after its own.
TEST_F(DocumentFormatTest, HeaderlessLessonsAreOrderedByName)
{
    CStackFile file;
    for (const char* name : {"m", "c"}) {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName(name, false);
        lesson->CompleteStacks();
        file.AddLesson(std::move(lesson));
    }
    // A lesson of n entries, so that lessons of equal names can be told apart.
    auto lesson = [](const std::string& name, int entries) {
        // The name stands between two 0x1C bytes, 0x1D opens a stack and "1" is its level. Each
        // entry starts at 0x1E with the word and three empty attributes, then a time. The literal
        // is split after \x1D because the digit would otherwise be read as part of the hexadecimal
        // escape.
        std::string text = "\x1C" + name + "\x1C\x1D" "1";
        for (int i = 0; i < entries; ++i) text += "\x1E" "w\x1E\x1E\x1E\x1E" "1700000000 ";
        return text;
    };
    ASSERT_TRUE(file.LoadText(lesson("b", 1) + lesson("z", 0) + lesson("a", 0) + lesson("m", 3) + lesson("c", 1) +
                              lesson("b", 2) + lesson("\x82\x81", 0) + lesson("\xB1", 0)));
    std::vector<std::string> order;
    for (const auto& row : file.GetLessons()) order.push_back(row->GetName() + std::to_string(row->GetEntryCount()));
    // The number is the entry count. The new c1 goes before m0, the first open lesson that sorts
    // after c. For m3 there is none, as m0 is equal and c0 sorts earlier, so it lands behind c0.
    // 0xB1 comes before 0x82 0x81, so names are not ordered by their plain byte values.
    EXPECT_EQ(order, (std::vector<std::string>{"a0", "b1", "b2", "c1", "m0", "c0", "m3", "z0", "\xB1" "0", "\x82\x81" "0"}));
    EXPECT_TRUE(m_prompter->messages.empty());
}

TEST_F(DocumentFormatTest, SmallHandMadeFiles)
{
    // The two test orders show which numbers were taken for which setting. In the last row 1 is
    // the level, 9 and 8 are colours and 7 6 5 4 the test orders, so orders 0 and 1 are 7 and 6.
    // In the row before it the numbers end after the colours and the defaults 1 and 2 stay.
    const struct {
        std::string text;
        int lessons;
        int testOrder0;
        int testOrder1;
    } cases[] = {
        {"", 0, 1, 2},                                                       // empty: a file without lessons
        {"#Tessra file format v2.0\n Data ", 0, 1, 2},                       // no lesson behind "Data"
        {"#Tessra file format v2.0\nTestOrder 4 3 2 1 Data ", 0, 4, 3},       // only one option
        {"#Tessra file format v2.0\nUnknown 17 TestOrder 5 6 7 8 Data \x1C" "L\x1C \n\n", 1, 5, 6},
        {"\x1C" "L\x1C\x1D" "1 9 8", 1, 1, 2},                                // no header: 9 and 8 are the colours
        {"\x1C" "L\x1C\x1D" "1 9 8 7 6 5 4 \x1D" "A\x1D" "B\x1D" "C\x1D" "D\x1D", 1, 7, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CStackFile file;
        ASSERT_TRUE(file.LoadText(c.text));
        EXPECT_EQ(static_cast<int>(file.GetLessons().size()), c.lessons);
        EXPECT_EQ(file.GetTestOrder(0), c.testOrder0);
        EXPECT_EQ(file.GetTestOrder(1), c.testOrder1);
        EXPECT_TRUE(m_prompter->messages.empty());
    }

    CStackFile colours;
    ASSERT_TRUE(colours.LoadText("\x1C" "L\x1C\x1D" "1 9 8"));
    EXPECT_EQ(colours.GetColorModes().GetColorMode(101)->GetColor(CColorMode::kColOld), 9u);
    EXPECT_EQ(colours.GetColorModes().GetColorMode(101)->GetColor(CColorMode::kColNew), 8u);

    // Attribute names with blanks survive, since they end at 0x1D.
    CStackFile named;
    // The third name is empty to check that it keeps its place; if it were dropped, "My own notes"
    // would move to index 2.
    named.SetAttrNames("Kanji word", "Kana reading", "", "My own notes");
    std::ostringstream out;
    named.Save(out, true);
    CStackFile read;
    ASSERT_TRUE(read.LoadText(out.str()));
    EXPECT_EQ(read.GetAttrName(0), "Kanji word");
    EXPECT_EQ(read.GetAttrName(2), "");
    EXPECT_EQ(read.GetAttrName(3), "My own notes");
    EXPECT_EQ(out.str().find("Attr1Font"), std::string::npos);
}

TEST_F(DocumentFormatTest, LargeDocumentRoundTripsUnchanged)
{
    tessra::test::LargeDocumentGenerator generator;
    auto original = generator.Make(100000, kNow);
    const std::string path = m_folder.File("large.tsq");
    ASSERT_TRUE(SaveDocumentFile(*original, path));
    const std::string written = Bytes(path);

    CStackFile loaded;
    ASSERT_TRUE(LoadDocumentFile(loaded, path));
    EXPECT_EQ(loaded.GetEntryCount(), 100000);
    EXPECT_EQ(loaded.GetLessons().size(), 200u);
    // Compared with == inside EXPECT_TRUE so that a mismatch does not make the test framework
    // print and diff two texts of 100000 entries.
    EXPECT_TRUE(Saved(loaded) == written);
    EXPECT_TRUE(m_prompter->messages.empty());
}

}  // namespace
