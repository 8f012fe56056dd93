// The EDICT reader against Debian's EDICT file (scan and index search) and against small damaged
// files.

#include "dictionary/edict_file.h"

#include "base/profile.h"
#include "dictionary/edict_entry.h"
#include "dictionary/edict_index_builder.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using tessra::test::Euc;
using tessra::test::kDebianEdict;
using tessra::test::RecordingProgress;
using tessra::test::TempFolder;
using tessra::test::Utf8FromEuc;

// One hit as UTF-8 "entry [reading]".
std::string Show(const CStackEntry& entry)
{
    return Utf8FromEuc(entry.GetAttr1()) + " [" + Utf8FromEuc(entry.GetAttr2()) + "]";
}

EdictFileInfo Info(const std::string& dict, const std::string& index = {})
{
    EdictFileInfo info;
    info.active = true;
    info.title = "EDICT";
    info.dictFile = dict;
    info.indexFile = index;
    info.lineCount = 267381;
    return info;
}

// Every hit of a query (UTF-8 text, converted to EUC), in order.
std::vector<std::unique_ptr<CStackEntry>> SearchAll(CEdictFile& reader, const std::string& query,
                                                    const EdictFileInfo& info, int mode)
{
    std::vector<std::unique_ptr<CStackEntry>> hits;
    if (!reader.Open(CJString(Euc(query), kEncodingEuc), info, mode)) {
        ADD_FAILURE() << "not opened: " << query;
        return hits;
    }
    while (auto hit = reader.Search()) hits.push_back(std::move(hit));
    reader.Close();
    return hits;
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
    const std::vector<std::string> kana = Shown(SearchAll(m_reader, "たべる", Info(kDebianEdict), 0));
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

    EXPECT_EQ(SearchAll(m_reader, "食べる", Info(kDebianEdict), 0).size(), 8U);
    // English: in the glosses without regard to case; "to eat" is also searched as "eat".
    EXPECT_EQ(SearchAll(m_reader, "water", Info(kDebianEdict), 0).size(), 2051U);
    EXPECT_EQ(SearchAll(m_reader, "WATER", Info(kDebianEdict), 0).size(), 2051U);
    EXPECT_EQ(SearchAll(m_reader, "to eat", Info(kDebianEdict), 0).size(), 7985U);
}

TEST_F(DebianEdictTest, ScanAgreesWithALineByLineReadingOfTheFile)
{
    // The block scan must report exactly the lines that a plain line-by-line match reports.
    const std::string query = "water\r\n" + Euc("みず") + "\r\nsake";
    std::vector<std::string> expected;
    {
        CEdictFile terms;
        ASSERT_TRUE(terms.Open(CJString(query, kEncodingEuc), Info(kDebianEdict), 0));
        std::ifstream file(kDebianEdict, std::ios::binary);
        for (std::string line; std::getline(file, line);) {
            if (terms.LineMatches(line)) expected.push_back(CEdictFile::MakeEntry(line)->GetAttr3());
        }
        terms.Close();
    }
    ASSERT_TRUE(m_reader.Open(CJString(query, kEncodingEuc), Info(kDebianEdict), 0));
    std::vector<std::string> found;
    while (auto hit = m_reader.Search()) found.push_back(hit->GetAttr3());
    m_reader.Close();
    EXPECT_EQ(found.size(), expected.size());
    EXPECT_TRUE(found == expected);
}

TEST_F(DebianEdictTest, IndexSearchReportsKeysBeginningWithTheTermInKeyOrder)
{
    const std::vector<std::string> expected{"喰べる [たべる]", "食べる [たべる]", "食べるラー油 [たべるラーゆ]",
                                            "食べる辣油 [たべるラーゆ]"};
    EXPECT_EQ(Shown(SearchAll(m_reader, "たべる", Info(kDebianEdict, m_index), 0)), expected);
    EXPECT_EQ(m_progress.mode, tessra::IProgress::kTextMode);
    EXPECT_EQ(m_progress.steps, 0);
    // Katakana finds the hiragana key, and letters compare without case.
    EXPECT_EQ(Shown(SearchAll(m_reader, "タベル", Info(kDebianEdict, m_index), 0)), expected);
    EXPECT_EQ(SearchAll(m_reader, "WATER", Info(kDebianEdict, m_index), 0).size(), 2187U);

    const auto mizu = SearchAll(m_reader, "みず", Info(kDebianEdict, m_index), 0);
    ASSERT_EQ(mizu.size(), 418U);
    EXPECT_EQ(Show(*mizu.front()), "ミズ [ミズ]");  // a line without reading: the entry is the reading

    // Two terms: the hits of "to eat" first, then those of "eat".
    const auto eat = SearchAll(m_reader, "to eat", Info(kDebianEdict, m_index), 0);
    ASSERT_EQ(eat.size(), 145U + 623U);
    for (std::size_t i = 0; i < 145; ++i) EXPECT_NE(eat[i]->GetAttr3().find("to eat"), std::string::npos) << i;
}

TEST_F(DebianEdictTest, ExactModeScanTakesReadingsButIndexOnlyHeadwords)
{
    EXPECT_EQ(Shown(SearchAll(m_reader, "たべる", Info(kDebianEdict), 1)),
              (std::vector<std::string>{"喰べる [たべる]", "食べる [たべる]"}));
    EXPECT_EQ(SearchAll(m_reader, "みず", Info(kDebianEdict), 1).size(), 4U);
    EXPECT_TRUE(SearchAll(m_reader, "みず", Info(kDebianEdict, m_index), 1).empty());
    EXPECT_EQ(Shown(SearchAll(m_reader, "食べる", Info(kDebianEdict, m_index), 1)),
              (std::vector<std::string>{"食べる [たべる]"}));
    // The meaning equals the term without case.
    const auto ms = SearchAll(m_reader, "MS", Info(kDebianEdict), 1);
    EXPECT_FALSE(ms.empty());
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
        const auto hits = SearchAll(m_reader, lastGloss, Info(kDebianEdict, index), 0);
        bool found = false;
        for (const auto& hit : hits) found = found || hit->GetAttr1() == CEdictEntry(line).GetKanji().GetText();
        EXPECT_TRUE(found) << "index: " << index;
    }
}

TEST_F(DebianEdictTest, StopEndsTheScanEarly)
{
    m_progress.stopAtPump = 2;
    const auto hits = SearchAll(m_reader, "to eat", Info(kDebianEdict), 0);
    EXPECT_EQ(m_progress.pumps, 2);
    EXPECT_LT(hits.size(), 7985U);
}

// ---- small files

class EdictFixtureTest : public testing::Test {
protected:
    void SetUp() override { m_reader.SetProgress(std::make_unique<RecordingProgress>(m_progress)); }

    std::vector<std::string> Meanings(const std::string& query, const EdictFileInfo& info, int mode = 0)
    {
        std::vector<std::string> meanings;
        for (const auto& hit : SearchAll(m_reader, query, info, mode)) meanings.push_back(hit->GetAttr1() + "=" + hit->GetAttr3());
        return meanings;
    }

    TempFolder m_folder;
    CEdictFile m_reader;
    RecordingProgress::Record m_progress;
};

TEST_F(EdictFixtureTest, DamagedLinesGiveEntriesOrNothing)
{
    const std::string dict = m_folder.Write("edict",
                                            "alpha [a] /(n) first water/(P)/\n"
                                            "beta water without brackets or slashes\n"
                                            "gamma [g] /truncated water\n"
                                            "\n"
                                            "water\r\n"
                                            "delta [d] /last water/");  // no line end
    const std::vector<std::string> scan = Meanings("water", Info(dict));
    EXPECT_EQ(scan, (std::vector<std::string>{"alpha=first water", "beta=", "gamma=", "--=", "delta=last water"}));
    const std::string index = m_folder.Write("edict.idx", MakeEdictIndex(std::string(
        "alpha [a] /(n) first water/(P)/\nbeta water without brackets or slashes\ngamma [g] /truncated water\n\nwater\r\n"
        "delta [d] /last water/")));
    const std::vector<std::string> indexed = Meanings("water", Info(dict, index));
    EXPECT_EQ(indexed.size(), 4U);  // the glosses of alpha, gamma and delta, and the headword "water"
}

TEST_F(EdictFixtureTest, LinesLongerThanTheScanBlockAreReadWhole)
{
    const std::string filler(1 << 20, 'x');
    const std::string text = "ab [a] /" + filler + "/\nlong [l] /" + filler + filler + " needle/\ncd [c] /needle/\n";
    const std::string dict = m_folder.Write("edict", text);
    const std::vector<std::string> hits = Meanings("needle", Info(dict));
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].size(), std::string("long=").size() + 2 * filler.size() + 7);
    EXPECT_EQ(hits[1], "cd=needle");
}

TEST_F(EdictFixtureTest, BadIndexOffsetsAreSkipped)
{
    const std::string text = "ab [x] /one/\nabc [y] /two/\nabd [z] /three/\n";
    const std::string dict = m_folder.Write("edict", text);
    // The keys "ab [", "abc [", "abd [" in order, with an offset past the end inside the run, then
    // an offset into the middle of a line and one of zero.
    auto word = [](std::uint32_t v) {
        std::string w;
        for (int i = 0; i < 4; ++i) w += static_cast<char>(v >> (8 * i) & 0xFF);
        return w;
    };
    const std::string index =
        m_folder.Write("edict.idx", word(0) + word(1) + word(14) + word(9999) + word(28) + word(3) + word(0));
    const std::vector<std::string> hits = Meanings("ab", Info(dict, index));
    EXPECT_EQ(hits, (std::vector<std::string>{"ab=one", "abc=two", "abd=three"}));
    // An index too short to hold a key: the reader scans the file instead.
    const std::string empty = m_folder.Write("empty.idx", "abcd");
    EXPECT_EQ(Meanings("ab", Info(dict, empty)).size(), 3U);
    EXPECT_EQ(m_progress.mode, tessra::IProgress::kBarMode);
    // A missing index file: the scan as well.
    EXPECT_EQ(Meanings("abd", Info(dict, m_folder.Path("missing.idx"))), (std::vector<std::string>{"abd=three"}));
}

TEST_F(EdictFixtureTest, OpenRefusesWithoutLeavingAnythingOpen)
{
    tessra::test::ScopedFakePrompter prompter;
    const std::string dict = m_folder.Write("edict", "ab [x] /one/\n");
    EdictFileInfo inactive = Info(dict);
    inactive.active = false;
    EXPECT_FALSE(m_reader.Open(CJString("ab", kEncodingEuc), inactive, 0));
    EXPECT_FALSE(m_reader.Open(CJString("a", kEncodingEuc), Info(dict), 0));
    EXPECT_FALSE(m_reader.Open(CJString("", kEncodingEuc), Info(dict), 0));
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_FALSE(m_reader.Open(CJString("ab", kEncodingEuc), Info(m_folder.Path("missing")), 0));
    EXPECT_FALSE(m_reader.Open(CJString("ab", kEncodingEuc), Info(m_folder.Path("")), 0));  // a folder
    ASSERT_EQ(prompter->messages.size(), 2U);
    EXPECT_EQ(prompter->messages[0].text, "Edict file error");
    EXPECT_EQ(prompter->messages[0].caption, "file error");
    EXPECT_EQ(m_progress.opened, 0);
    EXPECT_EQ(m_reader.Search(), nullptr);

    // Through the profile: file n of section "DictFiles".
    auto profile = std::make_shared<tessra::MemoryProfile>();
    tessra::InstallProfile(profile);
    WriteEdictFileInfo(1, Info(dict));
    EXPECT_FALSE(m_reader.Open(CJString("ab", kEncodingEuc), 0, 0));
    EXPECT_TRUE(m_reader.Open(CJString("ab", kEncodingEuc), 1, 0));
    EXPECT_NE(m_reader.Search(), nullptr);
    m_reader.Close();
    tessra::InstallProfile(nullptr);
}

TEST_F(EdictFixtureTest, TermTests)
{
    const std::string dict = m_folder.Write("edict", "x\n");
    ASSERT_TRUE(m_reader.Open(CJString("ab\r\nlonger term", kEncodingEuc), Info(dict), 0));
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
