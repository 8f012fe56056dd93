// The window-free rules of the dictionary-files setup.

#include "dictionary/dictionary_setup.h"

#include "base/profile.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/unblocked_fifo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using tessra::test::ReturnsAtOnce;
using tessra::test::TempFolder;
using tessra::test::UnblockedFifo;

class DictionarySetupTest : public testing::Test {
protected:
    DictionarySetupTest() { tessra::InstallProfile(m_profile); }
    ~DictionarySetupTest() override { tessra::InstallProfile(nullptr); }

    std::shared_ptr<tessra::MemoryProfile> m_profile = std::make_shared<tessra::MemoryProfile>();
    TempFolder m_folder;
};

TEST_F(DictionarySetupTest, LinesAreCountedWholeWithTheReadThatMeetsTheEnd)
{
    const std::string longLine(5000, 'x');
    const struct {
        const char* name;
        std::string bytes;
        int lines;
    } cases[] = {
        {"three", "a\nb\nc\n", 4},
        {"unended", "a\nb\nc", 3},
        {"empty", "", 1},
        {"crlf", "a\r\nb\r\n", 3},
        {"long", longLine + "\n" + longLine, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(CountFileLines(m_folder.Write(c.name, c.bytes)), c.lines) << c.name;
    EXPECT_EQ(CountFileLines(""), 0);
    EXPECT_EQ(CountFileLines(m_folder.Path("missing")), 0);
    std::filesystem::create_directory(m_folder.Path("folder"));
    EXPECT_EQ(CountFileLines(m_folder.Path("folder")), 0);
}

TEST_F(DictionarySetupTest, AFreshProfileStartsWithTheFilesThatExist)
{
    const std::string edict = m_folder.Write("edict", "x\n");
    const std::string kanjidic = m_folder.Write("kanjidic", "y\n");
    EXPECT_FALSE(HasStoredEdictList());
    EXPECT_FALSE(HasStoredKanjidic());

    const DictionarySetupDefaults both = MakeSetupDefaults("/home/u/.local/share/tessra", edict, kanjidic);
    ASSERT_EQ(both.records.size(), 1u);
    EXPECT_EQ(both.records[0].title, "Japanese <-> English");
    EXPECT_EQ(both.records[0].dictFile, edict);
    EXPECT_EQ(both.records[0].indexFile, "/home/u/.local/share/tessra/edict.idx");
    EXPECT_EQ(both.records[0].lineCount, -1);
    EXPECT_TRUE(both.records[0].active);
    EXPECT_EQ(both.kanjidic, kanjidic);

    const DictionarySetupDefaults none = MakeSetupDefaults("/d", m_folder.Path("no-edict"), m_folder.Path(""));
    EXPECT_TRUE(none.records.empty());
    EXPECT_TRUE(none.kanjidic.empty());

    m_profile->WriteProfileString("DictFiles", "Kanjidic", kanjidic);
    EXPECT_TRUE(HasStoredKanjidic());
    EXPECT_FALSE(HasStoredEdictList());
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 0);  // an emptied list is a list
    EXPECT_TRUE(HasStoredEdictList());
}

// The setup stores a path that names a readable regular file, or nothing yet; never a FIFO, a
// device or a folder, which it names with the reason. None of them is waited for or read.
TEST_F(DictionarySetupTest, PathsOfAnotherKindAreRefusedWithTheirReason)
{
    const UnblockedFifo fifo(m_folder.Path("fifo"));
    const std::string edict = m_folder.Write("edict", "x\n");
    const struct {
        std::string path;
        std::string reason;
        int lines;
    } cases[] = {
        {edict, "", 2},
        {m_folder.Path("missing"), "", 0},
        {"", "", 0},
        {fifo.Path(), "not a regular file", 0},
        {"/dev/zero", "not a regular file", 0},
        {"/dev/urandom", "not a regular file", 0},
        {m_folder.Path(""), "Is a directory", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string reason = "unset";
        int lines = -1;
        EXPECT_TRUE(ReturnsAtOnce([&] {
            reason = RefusedPathReason(c.path);
            lines = CountFileLines(c.path);
        }));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(lines, c.lines);
    }
    // Nor does a fresh profile start with one.
    const DictionarySetupDefaults defaults = MakeSetupDefaults("/d", fifo.Path(), "/dev/zero");
    EXPECT_TRUE(defaults.records.empty());
    EXPECT_TRUE(defaults.kanjidic.empty());
}

TEST_F(DictionarySetupTest, IndexesGoToTheDataFolder)
{
    EXPECT_EQ(DefaultIndexPath("/data", "/usr/share/edict/edict"), "/data/edict.idx");
    EXPECT_EQ(DefaultIndexPath("/data/", "enamdict"), "/data/enamdict.idx");
}

TEST_F(DictionarySetupTest, ATitleIsTakenOnceAndNeverSplitsItsRecord)
{
    const std::vector<EdictFileInfo> records{{"/d/a", "", "Japanese <-> English", 1, true}, {"/d/b", "", "Names", 1, false}};
    const struct {
        const char* title;
        bool accepted;
    } cases[] = {
        {"Japanese <-> English", false},
        {"japanese <-> english", true},  // bytes, not letters without case
        {"Names ", true},
        {"Names", false},
        {"A|B", false},
        {"Japanese <-> German", true},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleProblem(records, c.title).empty(), c.accepted) << c.title;
    EXPECT_EQ(TitleProblem(records, "Names"), "Please select a different name");
}

TEST_F(DictionarySetupTest, TheListIsWrittenWithItsCountAndReadBack)
{
    WriteEdictFileList({{"/d/a", "/i/a", "A", 10, true}, {"/d/b", "", "B", 20, false}, {"/d/c", "", "C", 30, true}});
    WriteEdictFileList({{"/d/b", "", "B", 20, false}});
    EXPECT_EQ(m_profile->GetProfileInt("DictFiles", "EdictCount", 0), 1);
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict1"), "-|B|/d/b||20");
    EXPECT_EQ(m_profile->GetProfileString("DictFiles", "Edict3"), "+|C|/d/c||30");  // stays, unread
    const std::vector<EdictFileInfo> back = ReadEdictFileList();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].title, "B");
}

}  // namespace
