/*
 * Checks how dictionary records are named, parsed and written in the profile, and how the reader
 * base finds its file and reports progress. A memory profile stands in for the stored settings, so
 * a record written in a test is read back through the same functions the program uses. The
 * progress test drives one reader through three passes and reads the running totals of a recording
 * progress bar.
 */
#include "dictionary/dict_file.h"

#include "base/profile.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/unblocked_fifo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using tessra::test::RecordingProgress;
using tessra::test::ReturnsAtOnce;
using tessra::test::TempFolder;
using tessra::test::UnblockedFifo;

class DictFileTest : public testing::Test {
protected:
    DictFileTest() { tessra::InstallProfile(m_profile); }
    // Uninstalls the profile before the member that owns it is destroyed.
    ~DictFileTest() override { tessra::InstallProfile(nullptr); }

    std::shared_ptr<tessra::MemoryProfile> m_profile = std::make_shared<tessra::MemoryProfile>();
};

TEST_F(DictFileTest, ValueNamesFollowTheCharacterCodes)
{
    EXPECT_EQ(EdictValueName("Edict", 0), "Edict1");
    EXPECT_EQ(EdictValueName("Edict", 8), "Edict9");
    // The number is one character, '1' plus the index: index 9 gives ':', which follows '9' in
    // ASCII, not "10".
    EXPECT_EQ(EdictValueName("Edict", 9), "Edict:");
    EXPECT_EQ(EdictValueName("Edict", 10), "Edict;");

    EdictFileInfo info;
    info.active = true;
    info.title = "Ninth";
    info.dictFile = "/d/edict";
    info.lineCount = 9;
    WriteEdictFileInfo(9, info);
    // The empty field between the two bars is the index file, which was never set; it is still
    // written so that the line count stays the fifth field.
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict:"), "+|Ninth|/d/edict||9");
    const EdictFileInfo back = GetEdictFileInfo(9);
    EXPECT_TRUE(back.active);
    EXPECT_EQ(back.title, "Ninth");
    EXPECT_EQ(back.lineCount, 9);
}

TEST_F(DictFileTest, RecordsAreReadFieldByField)
{
    struct Case {
        const char* record;
        bool active;
        const char* title;
        const char* dict;
        const char* index;
        int lines;
    };
    const Case cases[] = {
        {"-|Title|/d/edict|/d/edict.idx|12345", false, "Title", "/d/edict", "/d/edict.idx", 12345},
        {"+|T|d|i|7", true, "T", "d", "i", 7},
        {"+ |T|d|i|7", false, "T", "d", "i", 7},  // only the exact "+" is active
        {"++|T|d|i|7", false, "T", "d", "i", 7},
        {"+|T|d||7", true, "T", "d", "", 7},
        {"+|T|d|i|lines", true, "T", "d", "i", 0},
        {"+|T", true, "T", "", "", 0},
        {"", false, "", "", "", 0},  // a missing record
    };
    for (const Case& c : cases) {
        const EdictFileInfo info = ParseEdictFileInfo(c.record);
        EXPECT_EQ(info.active, c.active) << c.record;
        EXPECT_EQ(info.title, c.title) << c.record;
        EXPECT_EQ(info.dictFile, c.dict) << c.record;
        EXPECT_EQ(info.indexFile, c.index) << c.record;
        EXPECT_EQ(info.lineCount, c.lines) << c.record;
    }
    EXPECT_EQ(FormatEdictFileInfo(ParseEdictFileInfo("-|Title|/d/edict|/d/edict.idx|12345")),
              "-|Title|/d/edict|/d/edict.idx|12345");
    // Nothing is stored under this index, so the empty record is parsed and gives an inactive
    // entry.
    EXPECT_FALSE(GetEdictFileInfo(3).active);
    EXPECT_EQ(GetEdictFileCount(), 0);
}

// Opens the protected pass interface of the base.
class TestReader : public CDictFile {
public:
    using CDictFile::CountLines;
    using CDictFile::StartPass;
    // The range is the number of lines a pass is expected to count; a tenth of it is one step of
    // the bar.
    void SetRange(int range) { m_range = range; }
    void SetKey(const std::string& key) { m_key = key; }
};

TEST_F(DictFileTest, FileNameAndExistence)
{
    TestReader reader;
    reader.SetKey("Kanjidic");
    // With no path stored under the key, the name falls back to this fixed one.
    EXPECT_EQ(reader.GetFileName(), "nofile.txt");
    TempFolder folder;
    const std::string path = folder.Write("kanjidic", "x\n");
    m_profile->WriteProfileString("DictFiles", "Kanjidic", path);
    EXPECT_EQ(reader.GetFileName(), path);
    EXPECT_TRUE(reader.FileExists());
    EXPECT_FALSE(reader.FileExists(folder.Path("")));  // a folder
    EXPECT_FALSE(reader.FileExists(folder.Path("missing")));
    // A FIFO or a device is refused at once: the check never waits for a writer nor reads.
    const UnblockedFifo fifo(folder.Path("fifo"));
    for (const std::string& refused : {fifo.Path(), std::string("/dev/zero"), std::string("/dev/urandom")}) {
        m_profile->WriteProfileString("DictFiles", "Kanjidic", refused);
        // Starts as true, so the false expected below can only come from the check itself.
        bool exists = true;
        EXPECT_TRUE(ReturnsAtOnce([&] { exists = reader.FileExists(); })) << refused;
        EXPECT_FALSE(exists) << refused;
    }
}

TEST_F(DictFileTest, APassStepsTheBarTenTimesAndAsksForStopEveryThousandLines)
{
    TestReader reader;
    RecordingProgress::Record record;
    reader.SetProgress(std::make_unique<RecordingProgress>(record));
    reader.SetRange(20000);
    reader.SetShowProgress(false);
    reader.StartPass();
    reader.OpenProgress();
    EXPECT_FALSE(record.shown);
    for (int line = 0; line < 20000; ++line) ASSERT_FALSE(reader.CountLines(1));
    // 20000 lines in ten steps make one step every 2000 lines.
    EXPECT_EQ(record.steps, 10);
    // One pump for every 1000 lines gives at least 20 over the pass.
    EXPECT_GE(record.pumps, 20);
    EXPECT_LT(record.pumps, 200);  // not after every line
    // Many lines counted at once step the bar for every tenth they pass.
    reader.StartPass();
    reader.CountLines(6500);
    // The totals run on over the passes: 6500 lines pass three whole tenths of 2000, so 10 becomes
    // 13.
    EXPECT_EQ(record.steps, 13);
    // A range below ten steps at every line, ten times a pass at most; Stop ends the pass.
    reader.SetRange(3);
    // Asks for Stop at the very next pump, which the 1000 lines counted below reach.
    record.stopAtPump = record.pumps + 1;
    reader.StartPass();
    EXPECT_TRUE(reader.CountLines(1000));
    // 1000 lines go far beyond a range of 3, yet the pass adds no more than its ten steps: 13 +
    // 10.
    EXPECT_EQ(record.steps, 23);
    EXPECT_FALSE(reader.IsProgressOpen());
}

}  // namespace
