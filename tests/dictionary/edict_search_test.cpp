// The EDICT reader against Debian's EDICT file (scan and index search) and against small damaged
// files.

#include "dictionary/edict_file.h"

#include "base/profile.h"
#include "dictionary/edict_entry.h"
#include "dictionary/edict_head_check.h"
#include "dictionary/edict_index_builder.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/random_bytes.h"
#include "tests/support/unblocked_fifo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using tessra::test::EdictInfo;
using tessra::test::Euc;
using tessra::test::kDebianEdict;
using tessra::test::RecordingProgress;
using tessra::test::ReturnsAtOnce;
using tessra::test::SearchEdict;
using tessra::test::TempFolder;
using tessra::test::UnblockedFifo;
using tessra::test::Utf8FromEuc;

// One hit as UTF-8 "entry [reading]".
std::string Show(const CStackEntry& entry)
{
    return Utf8FromEuc(entry.GetAttr1()) + " [" + Utf8FromEuc(entry.GetAttr2()) + "]";
}

// A key word of an index file: the value in four bytes, little-endian.
std::string Word(std::size_t value)
{
    std::string word;
    for (int i = 0; i < 4; ++i) word += static_cast<char>(value >> (8 * i) & 0xFF);
    return word;
}

std::vector<std::string> Shown(const std::vector<std::unique_ptr<CStackEntry>>& hits)
{
    std::vector<std::string> shown;
    for (const auto& hit : hits) shown.push_back(Show(*hit));
    return shown;
}

TEST(EdictQuery, SplitsIntoTerms)
{
    std::vector<std::string> terms;
    ASSERT_TRUE(CEdictFile::SplitQuery("to eat", terms));
    EXPECT_EQ(terms, (std::vector<std::string>{"to eat", "eat"}));
    ASSERT_TRUE(CEdictFile::SplitQuery(" water \r\n\r\n  fire\nearth", terms));
    EXPECT_EQ(terms, (std::vector<std::string>{" water ", "fire", "earth"}));
    // A term that came before, also as the end of "to X", is taken once, where it came first.
    ASSERT_TRUE(CEdictFile::SplitQuery("eat\r\nfire\r\nto eat\r\neat\r\nfire\nto eat", terms));
    EXPECT_EQ(terms, (std::vector<std::string>{"eat", "fire", "to eat"}));
    EXPECT_TRUE(CEdictFile::SplitQuery("to ", terms));  // nothing behind "to ": no empty term
    EXPECT_EQ(terms, (std::vector<std::string>{"to "}));
    EXPECT_FALSE(CEdictFile::SplitQuery("", terms));
    EXPECT_FALSE(CEdictFile::SplitQuery("water\r\nx", terms));  // a term shorter than two bytes
}

class DebianEdictTest : public testing::Test {
protected:
    void SetUp() override
    {
        TESSRA_REQUIRE_FILE(kDebianEdict);
        m_index = tessra::test::DebianEdictIndex();
        ASSERT_FALSE(m_index.empty());
        m_reader.SetProgress(std::make_unique<RecordingProgress>(m_progress));
    }

    std::string m_index;
    CEdictFile m_reader;
    RecordingProgress::Record m_progress;
};

TEST_F(DebianEdictTest, ScanFindsEveryLineHoldingTheTermInFileOrder)
{
    const std::vector<std::string> kana = Shown(SearchEdict(m_reader, "たべる", EdictInfo(kDebianEdict), 0));
    EXPECT_EQ(kana, (std::vector<std::string>{
                        "がんがん食べる [がんがんたべる]", "ぼりぼり食べる [ぼりぼりたべる]",
                        "ガンガン食べる [ガンガンたべる]", "一口食べる [ひとくちたべる]", "喰べる [たべる]",
                        "食べる [たべる]", "食べるラー油 [たべるラーゆ]", "食べる辣油 [たべるラーゆ]",
                        "生で食べる [なまでたべる]"}));
    EXPECT_EQ(m_progress.mode, tessra::IProgress::kBarMode);
    EXPECT_EQ(m_progress.caption, "EDICT");
    EXPECT_EQ(m_progress.steps, 10);  // the configured line count is the file's
    EXPECT_LT(m_progress.pumps, 1000);
    EXPECT_FALSE(m_reader.IsProgressOpen());

    EXPECT_EQ(SearchEdict(m_reader, "食べる", EdictInfo(kDebianEdict), 0).size(), 8U);
    // English: in the glosses without regard to case; "to eat" is also searched as "eat" (the
    // file's header line, "...Created: 2021-02-03/", is no hit).
    EXPECT_EQ(SearchEdict(m_reader, "water", EdictInfo(kDebianEdict), 0).size(), 2051U);
    EXPECT_EQ(SearchEdict(m_reader, "WATER", EdictInfo(kDebianEdict), 0).size(), 2051U);
    EXPECT_EQ(SearchEdict(m_reader, "to eat", EdictInfo(kDebianEdict), 0).size(), 7984U);
    const std::vector<std::string> eat = Shown(SearchEdict(m_reader, "eat", EdictInfo(kDebianEdict), 0));
    EXPECT_EQ(std::count(eat.begin(), eat.end(), "　？？？ [　？？？]"), 0);
}

TEST_F(DebianEdictTest, ScanAgreesWithALineByLineReadingOfTheFile)
{
    // The block scan must report exactly the lines that a plain line-by-line match reports.
    const std::string query = "water\r\n" + Euc("みず") + "\r\nsake";
    std::vector<std::string> expected;
    {
        CEdictFile terms;
        ASSERT_TRUE(terms.Open(CJString(query, kEncodingEuc), EdictInfo(kDebianEdict), 0));
        std::ifstream file(kDebianEdict, std::ios::binary);
        std::uint64_t lineStart = 0;
        for (std::string line; std::getline(file, line); lineStart += line.size() + 1) {
            if (terms.LineMatches(lineStart, line)) expected.push_back(CEdictFile::MakeEntry(line)->GetAttr3());
        }
        terms.Close();
    }
    ASSERT_TRUE(m_reader.Open(CJString(query, kEncodingEuc), EdictInfo(kDebianEdict), 0));
    std::vector<std::string> found;
    while (auto hit = m_reader.Search()) found.push_back(hit->GetAttr3());
    m_reader.Close();
    EXPECT_EQ(found.size(), expected.size());
    EXPECT_TRUE(found == expected);
}

TEST_F(DebianEdictTest, IndexSearchGivesHitsTermAfterTermInKeyOrder)
{
    const std::vector<std::string> taberu = Shown(SearchEdict(m_reader, "たべる", EdictInfo(kDebianEdict, m_index), 0));
    EXPECT_TRUE(m_reader.UsesIndex());
    EXPECT_EQ(m_progress.mode, tessra::IProgress::kTextMode);
    EXPECT_EQ(m_progress.steps, 0);
    // Keys sort by what follows the term: the readings that end in たべる before those that go on.
    EXPECT_EQ(taberu.size(), 9U);
    EXPECT_EQ(taberu.back(), "食べる辣油 [たべるラーゆ]");

    // A line without reading: the entry is the reading.
    const std::vector<std::string> mizu = Shown(SearchEdict(m_reader, "ミズ", EdictInfo(kDebianEdict, m_index), 0));
    EXPECT_NE(std::find(mizu.begin(), mizu.end(), "ミズ [ミズ]"), mizu.end());

    // Two terms: the hits of the first come first, and a line that holds both comes once.
    const auto both = Shown(SearchEdict(m_reader, "たべる\r\n食べ", EdictInfo(kDebianEdict, m_index), 0));
    ASSERT_GT(both.size(), taberu.size());
    EXPECT_TRUE(std::equal(taberu.begin(), taberu.end(), both.begin()));
    for (std::size_t i = taberu.size(); i < both.size(); ++i) {
        EXPECT_EQ(std::find(taberu.begin(), taberu.end(), both[i]), taberu.end()) << both[i];
    }
}

TEST_F(DebianEdictTest, ExactModeTakesHeadwordsReadingsAndMeanings)
{
    EXPECT_EQ(Shown(SearchEdict(m_reader, "たべる", EdictInfo(kDebianEdict), 1)),
              (std::vector<std::string>{"喰べる [たべる]", "食べる [たべる]"}));
    EXPECT_EQ(SearchEdict(m_reader, "みず", EdictInfo(kDebianEdict), 1).size(), 4U);
    EXPECT_EQ(SearchEdict(m_reader, "みず", EdictInfo(kDebianEdict, m_index), 1).size(), 4U);
    EXPECT_EQ(Shown(SearchEdict(m_reader, "食べる", EdictInfo(kDebianEdict, m_index), 1)),
              (std::vector<std::string>{"食べる [たべる]"}));
    // The meaning equals the term without case.
    const auto ms = SearchEdict(m_reader, "MS", EdictInfo(kDebianEdict), 1);
    EXPECT_FALSE(ms.empty());
}

TEST_F(DebianEdictTest, IndexAndScanFindTheSameLines)
{
    struct Case {
        const char* query;
        std::size_t hits;      // in the occurs mode, where the figure is known; 0: not checked
        bool scanned = false;  // a Japanese query of so many keys that the scan costs less
    };
    const Case cases[] = {
        {"たべる", 9},  {"タベル", 0},      {"みず", 0},          {"ミズ", 0},       {"べる", 0},
        {"食べる", 8},  {"食", 1042},       {"蹂躙", 3},          {"躙", 0},         {"水", 0},
        {"ラー油", 0},  {"ｶﾞ", 0},          {"たべる\r\nみず", 0}, {"water", 2051}, {"WATER", 2051},
        {"to eat", 7984}, {" water", 0},    {"water\r\nみず", 0}, {"かく", 2518},   {"て", 0},
        {"こ", 0, true},  {"ん", 64534, true},
    };
    auto sorted = [](const std::vector<std::unique_ptr<CStackEntry>>& hits) {
        std::vector<std::string> texts;
        for (const auto& hit : hits) texts.push_back(hit->GetAttr1() + "|" + hit->GetAttr2() + "|" + hit->GetAttr3());
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    for (const Case& c : cases) {
        const std::string query = c.query;
        const bool japanese = static_cast<unsigned char>(query[0]) >= 0x80 && query.find("water") == std::string::npos;
        for (int mode = 0; mode < 2; ++mode) {
            const std::vector<std::string> scanned = sorted(SearchEdict(m_reader, query, EdictInfo(kDebianEdict), mode));
            const std::vector<std::string> viaIndex = sorted(SearchEdict(m_reader, query, EdictInfo(kDebianEdict, m_index), mode));
            // Terms that begin with a character that is not ASCII go through the index (unless
            // they have too many keys).
            EXPECT_EQ(m_reader.UsesIndex(), japanese && !c.scanned) << query;
            EXPECT_EQ(viaIndex.size(), scanned.size()) << query << " mode " << mode;
            EXPECT_TRUE(viaIndex == scanned) << query << " mode " << mode;
            if (mode == 0 && c.hits > 0) {
                EXPECT_EQ(scanned.size(), c.hits) << query;
            }
        }
    }
}

TEST_F(DebianEdictTest, LongLinesAreReadWhole)
{
    // Line 103853 of the file is 1,816 bytes long; its last gloss lies far beyond 1,000 bytes.
    std::ifstream file(kDebianEdict, std::ios::binary);
    std::string line;
    for (int i = 0; i < 103853; ++i) std::getline(file, line);
    ASSERT_GT(line.size(), 1500U);
    const std::string lastGloss = CEdictFile::MakeEntry(line)->GetAttr3().substr(CEdictFile::MakeEntry(line)->GetAttr3().rfind("; ") + 2);
    for (const std::string& index : {std::string(), m_index}) {
        const auto hits = SearchEdict(m_reader, lastGloss, EdictInfo(kDebianEdict, index), 0);
        bool found = false;
        for (const auto& hit : hits) found = found || hit->GetAttr1() == CEdictEntry(line).GetKanji().GetText();
        EXPECT_TRUE(found) << "index: " << index;
    }
}

TEST_F(DebianEdictTest, StopEndsTheScanEarly)
{
    m_progress.stopAtPump = 2;
    const auto hits = SearchEdict(m_reader, "to eat", EdictInfo(kDebianEdict), 0);
    EXPECT_EQ(m_progress.pumps, 2);
    EXPECT_LT(hits.size(), 7984U);
}

// ---- small files

class EdictFixtureTest : public testing::Test {
protected:
    void SetUp() override { m_reader.SetProgress(std::make_unique<RecordingProgress>(m_progress)); }

    std::vector<std::string> Meanings(const std::string& query, const EdictFileInfo& info, int mode = 0)
    {
        std::vector<std::string> meanings;
        for (const auto& hit : SearchEdict(m_reader, query, info, mode)) meanings.push_back(hit->GetAttr1() + "=" + hit->GetAttr3());
        return meanings;
    }

    TempFolder m_folder;
    CEdictFile m_reader;
    RecordingProgress::Record m_progress;
};

TEST_F(EdictFixtureTest, DamagedLinesGiveEntriesOrNothing)
{
    // A dictionary (its first line an entry) whose other lines are damaged.
    const std::string dict = m_folder.Write("edict",
                                            tessra::test::OneEntryEdict() +
                                            "alpha [a] /(n) first water/(P)/\n"
                                            "beta water without brackets or slashes\n"
                                            "gamma [g] /truncated water\n"
                                            "\n"
                                            "water\r\n"
                                            "delta [d] /last water/");  // no line end
    const std::vector<std::string> scan = Meanings("water", EdictInfo(dict));
    EXPECT_EQ(scan, (std::vector<std::string>{"alpha=first water", "beta=", "gamma=", "--=", "delta=last water"}));
    const std::string index = m_folder.Path("edict.idx");
    std::string error;
    ASSERT_TRUE(BuildEdictIndex(dict, index, error)) << error;
    EXPECT_EQ(Meanings("water", EdictInfo(dict, index)), scan);  // an English term is scanned for

    // Japanese terms go through the index and find what the scan finds.
    // Among them a key far into a line longer than the index search's block.
    const std::string filler(3000, 'x');
    const std::string kana = m_folder.Write(
        "kana", Euc("水 [みず] /(n) water/\nlong [l] /" + filler + " 水 " + filler + "/\n水ぎわ\n\n[みず]\nx [y] /(See 水)/\r\nみず") + "\xBF");
    const std::string kanaIndex = m_folder.Path("kana.idx");
    ASSERT_TRUE(BuildEdictIndex(kana, kanaIndex, error)) << error;
    for (const char* term : {"水", "みず", "ず"}) {
        std::vector<std::string> viaIndex = Meanings(term, EdictInfo(kana, kanaIndex));
        EXPECT_TRUE(m_reader.UsesIndex()) << term;
        std::vector<std::string> scanned = Meanings(term, EdictInfo(kana));
        std::sort(viaIndex.begin(), viaIndex.end());
        std::sort(scanned.begin(), scanned.end());
        EXPECT_EQ(viaIndex, scanned) << term;
    }
}

TEST_F(EdictFixtureTest, TheFilesHeaderLineIsNoEntry)
{
    // Debian's EDICT file begins so; the same line anywhere else is an entry like any other.
    const std::string header =
        "　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary Files/Copyright Electronic "
        "Dictionary Research & Development Group - 2021/Created: 2021-02-03/";
    const std::string marks = "？？？ [ぎもん] /(n) question marks/";
    const std::string eat = "食べる [たべる] /(v1) to eat/";
    struct Query {
        const char* text;
        int mode;
    };
    const Query queries[] = {{"eat", 0}, {"？？？", 0}, {"　？？？", 1}, {"EDICT", 0}};
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::vector<std::string>> headwords;  // per query, sorted
    };
    const Case cases[] = {
        {"the header first", header + "\n" + marks + "\n" + eat + "\n", {{"食べる"}, {"？？？"}, {}, {}}},
        {"the header first, CR LF", header + "\r\n" + marks + "\r\n" + eat + "\r\n", {{"食べる"}, {"？？？"}, {}, {}}},
        {"the same line second", marks + "\n" + header + "\n" + eat + "\n",
         {{"　？？？", "食べる"}, {"　？？？", "？？？"}, {"　？？？"}, {"　？？？"}}},
        {"an entry first", eat + "\n" + marks + "\n", {{"食べる"}, {"？？？"}, {}, {}}},
    };
    for (const Case& c : cases) {
        const std::string dict = m_folder.Write("edict", Euc(c.text));
        const std::string index = m_folder.Path("edict.idx");
        std::string error;
        ASSERT_TRUE(BuildEdictIndex(dict, index, error)) << error;
        for (std::size_t q = 0; q < std::size(queries); ++q) {
            for (const std::string& indexFile : {std::string(), index}) {
                std::vector<std::string> found;
                for (const auto& hit : SearchEdict(m_reader, queries[q].text, EdictInfo(dict, indexFile), queries[q].mode)) {
                    found.push_back(Utf8FromEuc(hit->GetAttr1()));
                }
                std::sort(found.begin(), found.end());
                EXPECT_EQ(found, c.headwords[q]) << c.what << ", query " << queries[q].text << (indexFile.empty() ? ", scan" : ", index");
            }
        }
    }
}

TEST_F(EdictFixtureTest, LinesLongerThanTheScanBlockAreReadWhole)
{
    const std::string filler(1 << 20, 'x');
    const std::string text = tessra::test::OneEntryEdict() + "ab [a] /" + filler + "/\nlong [l] /" + filler + filler + " needle/\ncd [c] /needle/\n";
    const std::string dict = m_folder.Write("edict", text);
    const std::vector<std::string> hits = Meanings("needle", EdictInfo(dict));
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].size(), std::string("long=").size() + 2 * filler.size() + 7);
    EXPECT_EQ(hits[1], "cd=needle");
}

TEST_F(EdictFixtureTest, BadIndexOffsetsAreSkipped)
{
    tessra::test::ScopedFakePrompter prompter;
    const std::string dict = m_folder.Write("edict", Euc("あい [x] /one/\nあいう [y] /two/\nあいえ [z] /three/\n"));
    // The keys "あい [", "あいう [", "あいえ [" in order, with an offset past the end inside the
    // run, then an offset into the middle of a character and one of zero.
    const int fd = ::open(dict.c_str(), O_RDONLY);
    EdictFileStamp stamp;
    ASSERT_TRUE(GetFileStamp(fd, stamp));
    ::close(fd);
    const std::string index = m_folder.Write(
        "edict.idx", MakeEdictIndexHeader(stamp, 6) + Word(1) + Word(16) + Word(9999) + Word(33) + Word(4) + Word(0));
    const std::vector<std::string> hits = Meanings("あい", EdictInfo(dict, index));
    EXPECT_TRUE(m_reader.UsesIndex());
    EXPECT_EQ(hits, (std::vector<std::string>{Euc("あい=one"), Euc("あいう=two"), Euc("あいえ=three")}));
    EXPECT_TRUE(prompter->messages.empty());
    // An index too short to hold its header: the reader scans the file instead.
    const std::string empty = m_folder.Write("empty.idx", "abcd");
    EXPECT_EQ(Meanings("あい", EdictInfo(dict, empty)).size(), 3U);
    EXPECT_EQ(m_progress.mode, tessra::IProgress::kBarMode);
    EXPECT_EQ(prompter->messages.size(), 1U);
    // A missing index file: the scan as well, without a word.
    EXPECT_EQ(Meanings("あいえ", EdictInfo(dict, m_folder.Path("missing.idx"))), (std::vector<std::string>{Euc("あいえ=three")}));
    EXPECT_EQ(prompter->messages.size(), 1U);
}

TEST_F(EdictFixtureTest, AKeyOnALineEndOrADictionaryCutShortEndsNoSearch)
{
    // A damaged index whose run of keys holds the line feed of a CR LF line.
    const std::string text = Euc("あい [x] /one/\r\nあいう [y] /two/\r\nあいえ [z] /three/\r\nあいお [w] /four/\r\n");
    const std::string dict = m_folder.Write("edict", text);
    const int fd = ::open(dict.c_str(), O_RDONLY);
    EdictFileStamp stamp;
    ASSERT_TRUE(GetFileStamp(fd, stamp));
    ::close(fd);
    std::string keys;
    for (const char* head : {"あい ", "あいう", "あいえ"}) keys += Word(text.find(Euc(head)) + 1);
    keys += Word(text.find('\n') + 1) + Word(text.find(Euc("あいお")) + 1);
    const std::string index = m_folder.Write("edict.idx", MakeEdictIndexHeader(stamp, 5) + keys);
    EXPECT_EQ(Meanings("あい", EdictInfo(dict, index)),
              (std::vector<std::string>{Euc("あい=one"), Euc("あいう=two"), Euc("あいえ=three"), Euc("あいお=four")}));
    EXPECT_TRUE(m_reader.UsesIndex());

    // The dictionary cut short in a long line after the search began: the line ends where the file does.
    const std::string longDict = m_folder.Write("long", Euc("あい [x] /one/\nあいう [y] /") + std::string(3000, 'x') + "/\n");
    const std::string longIndex = m_folder.Path("long.idx");
    std::string error;
    ASSERT_TRUE(BuildEdictIndex(longDict, longIndex, error)) << error;
    ASSERT_TRUE(m_reader.Open(CJString(Euc("あい"), kEncodingEuc), EdictInfo(longDict, longIndex), 0));
    std::filesystem::resize_file(longDict, 2000);
    std::vector<std::string> found;
    while (auto hit = m_reader.Search()) found.push_back(hit->GetAttr1());
    m_reader.Close();
    EXPECT_EQ(found, (std::vector<std::string>{Euc("あい"), Euc("あいう")}));
}

TEST_F(EdictFixtureTest, OpenRefusesWithoutLeavingAnythingOpen)
{
    tessra::test::ScopedFakePrompter prompter;
    const std::string dict = m_folder.Write("edict", Euc("食 [ab] /one/\n"));
    EdictFileInfo inactive = EdictInfo(dict);
    inactive.active = false;
    EXPECT_FALSE(m_reader.Open(CJString("ab", kEncodingEuc), inactive, 0));
    EXPECT_FALSE(m_reader.Open(CJString("a", kEncodingEuc), EdictInfo(dict), 0));
    EXPECT_FALSE(m_reader.Open(CJString("", kEncodingEuc), EdictInfo(dict), 0));
    EXPECT_TRUE(prompter->messages.empty());

    // A dictionary that cannot be read is named with the reason; a FIFO, a device or a folder is
    // refused at once, never waited for nor read without end, and named once in the process for
    // its path (the devices under paths of this test).
    const UnblockedFifo fifo(m_folder.Path("fifo"));
    const std::string missing = m_folder.Path("辞書");  // the path is shown in the prompts' code page
    for (const char* device : {"zero", "urandom"}) {
        std::filesystem::create_symlink(std::string("/dev/") + device, m_folder.Path(device));
    }
    const std::string notSearched = "The dictionary \"EDICT\" is not searched:\n";
    const std::string chooseAnother = ".\nChoose its EDICT file in the dictionary setup.";
    const struct {
        std::string path;
        std::string told;
        std::string caption;
    } refused[] = {
        {missing, "Edict file error\n" + tessra::test::Sjis(missing) + ": No such file or directory.", "file error"},
        {m_folder.Path(""), notSearched + m_folder.Path("") + ": Is a directory" + chooseAnother, "Dictionary"},
        {fifo.Path(), notSearched + fifo.Path() + ": not a regular file" + chooseAnother, "Dictionary"},
        {m_folder.Path("zero"), notSearched + m_folder.Path("zero") + ": not a regular file" + chooseAnother, "Dictionary"},
        {m_folder.Path("urandom"), notSearched + m_folder.Path("urandom") + ": not a regular file" + chooseAnother, "Dictionary"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        prompter->messages.clear();
        bool opened = true;
        EXPECT_TRUE(ReturnsAtOnce([&] { opened = m_reader.Open(CJString("ab", kEncodingEuc), EdictInfo(c.path), 0); }));
        if (opened) m_reader.Close();  // never searched: a device has no end
        EXPECT_FALSE(opened);
        ASSERT_EQ(prompter->messages.size(), 1U);
        EXPECT_EQ(prompter->messages[0].text, c.told);
        EXPECT_EQ(prompter->messages[0].caption, c.caption);
    }
    EXPECT_EQ(m_progress.opened, 0);
    EXPECT_EQ(m_reader.Search(), nullptr);

    // Through the profile: file n of section "DictFiles".
    auto profile = std::make_shared<tessra::MemoryProfile>();
    tessra::InstallProfile(profile);
    WriteEdictFileInfo(1, EdictInfo(dict));
    EXPECT_FALSE(m_reader.Open(CJString("ab", kEncodingEuc), 0, 0));
    EXPECT_TRUE(m_reader.Open(CJString("ab", kEncodingEuc), 1, 0));
    EXPECT_NE(m_reader.Search(), nullptr);
    m_reader.Close();
    tessra::InstallProfile(nullptr);
}

// A stored path whose file is no EDICT (an older setup took any file) is not searched: its lines
// would be rows of garbage. The reader tells it once in the process for each such path, however
// many searches follow, and again when the path has held a dictionary in between.
TEST_F(EdictFixtureTest, AFileThatIsNoEdictIsNotSearchedAndToldOnce)
{
    tessra::test::ScopedFakePrompter prompter;
    const std::string eat = "食べる [たべる] /(v1) to eat/\n";
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"UTF-8", eat + "食 [しょく] /(n) food/\n", kUtf8NotEuc},
        {"random bytes", tessra::test::RandomBytes(1 << 20, 5), kNoEdictLine},
        {"the header alone", Euc("　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English/Created: 2021-02-03/"), kNoEdictLine},
        {"KANJIDIC", Euc("食 3F29 U98df B184 G2 S9 ショク く.う た.べる {eat} {food}\n"), kNoEdictLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dict = m_folder.Write(std::string("edict-") + c.name, c.bytes);
        prompter->messages.clear();
        for (const char* query : {"eat", "ab", "EDICT", "食"}) {
            for (int mode = 0; mode < 2; ++mode) {
                bool opened = m_reader.Open(CJString(Euc(query), kEncodingEuc), EdictInfo(dict), mode);
                if (opened) m_reader.Close();
                EXPECT_FALSE(opened) << query;
            }
        }
        ASSERT_EQ(prompter->messages.size(), 1U);
        EXPECT_EQ(prompter->messages[0].text,
                  "The dictionary \"EDICT\" is not searched:\n" + dict + ": " + c.reason + ".\nChoose its EDICT file in the dictionary setup.");
        EXPECT_EQ(prompter->messages[0].caption, "Dictionary");
    }
    EXPECT_EQ(m_progress.opened, 0);

    const std::string path = m_folder.Path("edict-UTF-8");
    m_folder.Write("edict-UTF-8", Euc(eat));
    EXPECT_EQ(Meanings("eat", EdictInfo(path)), (std::vector<std::string>{Euc("食べる") + "=to eat"}));
    m_folder.Write("edict-UTF-8", eat);
    prompter->messages.clear();
    EXPECT_FALSE(m_reader.Open(CJString("eat", kEncodingEuc), EdictInfo(path), 0));
    EXPECT_FALSE(m_reader.Open(CJString("eat", kEncodingEuc), EdictInfo(path), 0));
    EXPECT_EQ(prompter->messages.size(), 1U);
}

TEST_F(EdictFixtureTest, TermTests)
{
    const std::string dict = m_folder.Write("edict", tessra::test::OneEntryEdict());
    ASSERT_TRUE(m_reader.Open(CJString("ab\r\nlonger term", kEncodingEuc), EdictInfo(dict), 0));
    m_reader.Close();
    EXPECT_TRUE(m_reader.IsTerm("ab"));
    EXPECT_FALSE(m_reader.IsTerm("abc"));
    EXPECT_TRUE(m_reader.TermAt("xxab", 2));
    EXPECT_TRUE(m_reader.TermAt("abab", 2));  // a second occurrence counts
    EXPECT_FALSE(m_reader.TermAt("xxab", 1));
    EXPECT_TRUE(m_reader.TermAtEnd("cab"));   // a longer term before does not end the test
    EXPECT_TRUE(m_reader.TermAtEnd("abab"));
    EXPECT_FALSE(m_reader.TermAtEnd("abc"));
}

}  // namespace
