// The window-free rules of the dictionary-files setup.

#include "dictionary/dictionary_setup.h"

#include "base/profile.h"
#include "dictionary/edict_head_check.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/random_bytes.h"
#include "tests/support/unblocked_fifo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using tessra::test::ReturnsAtOnce;
using tessra::test::TempFolder;
using tessra::test::UnblockedFifo;

// A file's bytes and the reason a check gives for it (empty: taken).
struct FileCase {
    const char* name;
    std::string bytes;
    std::string problem;
};

// The check names each path's problem, and at once: a FIFO is never waited for.
void ExpectProblemsAtOnce(std::string (*check)(const std::string&), const std::vector<std::pair<std::string, std::string>>& paths)
{
    for (const auto& path : paths) {
        std::string problem = "unset";
        EXPECT_TRUE(ReturnsAtOnce([&] { problem = check(path.first); })) << path.first;
        EXPECT_EQ(problem, path.second) << path.first;
    }
}

// Comment lines of the given size in all.
std::string CommentsFilling(std::size_t size)
{
    std::string text;
    while (size - text.size() > 200) text += "# " + std::string(97, '-') + "\n";
    return text + "#" + std::string(size - text.size() - 2, '-') + "\n";
}

// A file of 200 MB: the head, a hole of zero bytes that takes no disk, then the tail.
std::string WriteLargeFile(const std::string& path, const std::string& head, const std::string& tail)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return path;
    std::fwrite(head.data(), 1, head.size(), file);
    EXPECT_EQ(::ftruncate(::fileno(file), 200 << 20), 0);
    std::fseek(file, 0, SEEK_END);
    std::fwrite(tail.data(), 1, tail.size(), file);
    std::fclose(file);
    return path;
}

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
    const std::string edict = m_folder.Write("edict", tessra::test::OneEntryEdict());
    const std::string kanjidic = m_folder.Write("kanjidic", tessra::test::Euc("亜 3021 B1 S7 {Asia}\n"));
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

// A KANJIDIC file is one whose head holds a record: Debian's with its header line, the old ones
// without. Anything else is refused with its reason, found without reading past the head.
TEST_F(DictionarySetupTest, AKanjidicFileHoldsARecordInItsHead)
{
    using tessra::test::Euc;
    const std::string header = "# KANJIDIC JIS X 0208 Kanji Information File/See the kanjidic_doc.html file/\n";
    const std::string record = Euc("亜 3021 U4e9c B1 G8 S7 ア つ.ぐ {Asia}\n");
    const std::string edict = Euc("食饌 [しょくせん] /(n) food and drink/\n食 [しょく] /(n) food/\n");
    const std::string noise = tessra::test::RandomBytes(1 << 20, 1);
    // Comment lines that fill the head up to where a record of the given length would end.
    const auto commentsBefore = [](std::size_t recordSize) { return CommentsFilling(kKanjidicHeadBytes - recordSize); };
    const FileCase cases[] = {
        {"Debian's form", header + record + record, ""},
        {"old, without a header", record + record, ""},
        {"Windows line ends", "# x\r\n" + Euc("亜 3021 B1\r\n"), ""},
        {"one record without a line end", Euc("亜 3021"), ""},
        {"record ending at the end of the head", commentsBefore(record.size()) + record + record, ""},
        {"record running past the head", commentsBefore(record.size() - 1) + record, kNoKanjidicRecord},
        {"EDICT", edict, kNoKanjidicRecord},
        {"empty", "", kNoKanjidicRecord},
        {"comments only", header + "# more\n", kNoKanjidicRecord},
        {"random bytes", noise, kNoKanjidicRecord},
        {"a record after 1 MB of other bytes", noise + "\n" + record, kNoKanjidicRecord},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KanjidicFileProblem(m_folder.Write("kanjidic", c.bytes)), c.problem) << c.name;
    }
    // A large file of other bytes with a record at its end: refused from the head, the rest unread.
    EXPECT_EQ(KanjidicFileProblem(WriteLargeFile(m_folder.Path("large"), "", "\n" + record)), kNoKanjidicRecord);

    const UnblockedFifo fifo(m_folder.Path("fifo"));
    std::filesystem::create_directory(m_folder.Path("folder"));
    ExpectProblemsAtOnce(KanjidicFileProblem, {{m_folder.Path("missing"), "No such file or directory"},
                                               {m_folder.Path("folder"), "Is a directory"},
                                               {fifo.Path(), "not a regular file"},
                                               {"/dev/zero", "not a regular file"}});
    if (std::filesystem::exists(tessra::test::kDebianKanjidic)) {
        EXPECT_EQ(KanjidicFileProblem(tessra::test::kDebianKanjidic), "");
    }
    if (std::filesystem::exists(tessra::test::kDebianEdict)) {
        EXPECT_EQ(KanjidicFileProblem(tessra::test::kDebianEdict), kNoKanjidicRecord);
    }
}

// An EDICT file is one whose head holds an EDICT line in EUC-JP: Debian's with its header line, one
// without, one whose first entry is longer than the head (read on to its end). Anything else is
// refused with its reason (a UTF-8 file named as such), found without reading past the head or
// the line it cuts; a path where nothing is stays configured.
TEST_F(DictionarySetupTest, AnEdictFileHoldsAnEdictLineInItsHead)
{
    using tessra::test::Euc;
    const std::string header = "　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary Files/Created: 2021-02-03/\n";
    const std::string entries = "ヽ /(unc) repetition mark in katakana/\n食べる [たべる] /(v1,vt) to eat/(P)/\n";
    const std::string entry = Euc("食べる [たべる] /(v1,vt) to eat/(P)/\n");
    const std::string noise = tessra::test::RandomBytes(1 << 20, 3);
    // Lines of other text that fill the head up to where an entry of the given length would end.
    const auto otherLinesBefore = [](std::size_t entrySize) { return CommentsFilling(kEdictHeadBytes - entrySize); };
    // An entry of 200 KB: its kanji lie across the head's end and the ends of the pieces read after.
    const std::string entryStart = Euc("食べる [たべる] /");
    std::string kanji;
    for (int i = 0; i < 100000; ++i) kanji += "食";
    const std::string longGlosses = entryStart + Euc(kanji);
    // An entry line whose last byte ("/") is the head's last but one: its line end begins there.
    const std::string entryUpToTheHeadsEnd = entryStart + std::string(kEdictHeadBytes - entryStart.size() - 2, 'a') + "/";
    const FileCase cases[] = {
        {"Debian's form", Euc(header + entries), ""},
        {"without a header", Euc(entries), ""},
        {"Windows line ends", Euc("　？？？ /EDICT/\r\n食べる [たべる] /to eat/\r\n"), ""},
        {"one entry without a line end", Euc("食べる [たべる] /to eat/"), ""},
        {"entry ending at the end of the head", otherLinesBefore(entry.size()) + entry, ""},
        {"entry running past the head", otherLinesBefore(entry.size() - 1) + entry, ""},
        {"one entry longer than the head", longGlosses + "/\n" + entry, ""},
        {"one entry longer than the head, no line end", longGlosses + "/", ""},
        {"one entry longer than the head, Windows line end", longGlosses + "/\r\n" + entry, ""},
        {"a CR LF parted by the head's end", entryUpToTheHeadsEnd + "\r\n", ""},
        {"a CR inside a line at the head's end", entryUpToTheHeadsEnd + "\rx/\n", kNoEdictLine},
        {"one line longer than the head, not closed by a slash", longGlosses + "\n" + entry, kNoEdictLine},
        {"a header longer than the head", Euc(header.substr(0, header.size() - 1)) + std::string(kEdictHeadBytes, 'x') + "/\n" + entry,
         kNoEdictLine},
        {"UTF-8", header + entries, kUtf8NotEuc},
        {"UTF-8 without a line end", "食べる [たべる] /to eat/", kUtf8NotEuc},
        {"Shift-JIS", tessra::test::Sjis(header + entries), kNoEdictLine},
        {"the header alone", Euc(header), kNoEdictLine},
        {"the header alone, no line end", Euc(header.substr(0, header.size() - 1)), kNoEdictLine},
        {"KANJIDIC", "# KANJIDIC JIS X 0208 Kanji Information File/\n" + Euc("亜 3021 U4e9c B1 G8 S7 ア つ.ぐ {Asia}\n"), kNoEdictLine},
        {"ASCII lines of the shape", "cd /usr/share/edict/\nab [x] /one/\n", kNoEdictLine},
        {"empty", "", kNoEdictLine},
        {"random bytes", noise, kNoEdictLine},
        {"an entry after 1 MB of other bytes", noise + "\n" + entry, kNoEdictLine},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EdictFileProblem(m_folder.Write("edict", c.bytes)), c.problem) << c.name;
    }
    // Large files: only the head is read, and of the line it cuts what can still be an entry.
    EXPECT_EQ(EdictFileProblem(WriteLargeFile(m_folder.Path("large"), Euc(header + entries), "")), "");
    EXPECT_EQ(EdictFileProblem(WriteLargeFile(m_folder.Path("large"), "", "\n" + entry)), kNoEdictLine);
    EXPECT_EQ(EdictFileProblem(WriteLargeFile(m_folder.Path("large"), longGlosses, "/\n" + entry)), kNoEdictLine);

    const UnblockedFifo fifo(m_folder.Path("fifo"));
    std::filesystem::create_directory(m_folder.Path("folder"));
    // A path where nothing is stays configured (a dictionary on a drive that is not mounted).
    ExpectProblemsAtOnce(EdictFileProblem, {{m_folder.Path("missing"), ""},
                                            {"", ""},
                                            {m_folder.Path("folder"), "Is a directory"},
                                            {fifo.Path(), "not a regular file"},
                                            {"/dev/zero", "not a regular file"}});
    if (std::filesystem::exists(tessra::test::kDebianEdict)) {
        EXPECT_EQ(EdictFileProblem(tessra::test::kDebianEdict), "");
        // The same file as `iconv -f EUC-JP -t UTF-8` gives it (its head is enough).
        std::string head(2 * kEdictHeadBytes, '\0');
        std::FILE* file = std::fopen(tessra::test::kDebianEdict, "rb");
        head.resize(std::fread(head.data(), 1, head.size(), file));
        std::fclose(file);
        head.resize(head.rfind('\n') + 1);
        EXPECT_EQ(EdictFileProblem(m_folder.Write("edict.utf8", tessra::test::Utf8FromEuc(head))), kUtf8NotEuc);
    }
    if (std::filesystem::exists(tessra::test::kDebianKanjidic)) {
        EXPECT_EQ(EdictFileProblem(tessra::test::kDebianKanjidic), kNoEdictLine);
    }
}

// A fresh profile is never offered a file as EDICT that holds no EDICT line.
TEST_F(DictionarySetupTest, AFreshProfileIsOfferedNoOtherFileAsEdict)
{
    const std::string utf8 = m_folder.Write("edict", "食べる [たべる] /(v1) to eat/\n");
    EXPECT_TRUE(MakeSetupDefaults("/d", utf8).records.empty());
    EXPECT_TRUE(MakeSetupDefaults("/d", m_folder.Write("empty", "")).records.empty());
}

// A fresh profile is never offered a file as KANJIDIC that holds no KANJIDIC record.
TEST_F(DictionarySetupTest, AFreshProfileIsOfferedNoOtherFileAsKanjidic)
{
    const std::string edict = m_folder.Write("edict", tessra::test::Euc("食饌 [しょくせん] /(n) food and drink/\n"));
    const DictionarySetupDefaults defaults = MakeSetupDefaults("/d", edict, edict);
    EXPECT_EQ(defaults.records.size(), 1u);
    EXPECT_TRUE(defaults.kanjidic.empty());
}

TEST_F(DictionarySetupTest, IndexesGoToTheDataFolder)
{
    EXPECT_EQ(DefaultIndexPath("/data", "/usr/share/edict/edict"), "/data/edict.idx");
    EXPECT_EQ(DefaultIndexPath("/data/", "enamdict"), "/data/enamdict.idx");
}

// Of the indexes a setup built, those that no stored record names go when it ends; the others,
// and files it did not build, stay.
TEST_F(DictionarySetupTest, OnlyTheIndexesThatTheProfileNamesStay)
{
    const std::string named = m_folder.Write("named.idx", "index");
    const std::string unnamed = m_folder.Write("unnamed.idx", "index");
    const std::string notBuilt = m_folder.Write("other.idx", "index");
    const std::vector<EdictFileInfo> stored{{m_folder.Path("edict"), named, "Japanese <-> English", 1, true},
                                            {m_folder.Path("names"), "", "Names", 1, false}};
    RemoveUnstoredIndexes({named, unnamed}, stored);
    EXPECT_TRUE(std::filesystem::exists(named));
    EXPECT_FALSE(std::filesystem::exists(unnamed));
    EXPECT_TRUE(std::filesystem::exists(notBuilt));
    // Nothing stored (a Cancel on a fresh profile): every index built goes.
    RemoveUnstoredIndexes({named}, {});
    EXPECT_FALSE(std::filesystem::exists(named));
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
