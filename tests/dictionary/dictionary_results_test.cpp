/*
 * Checks the path from a query to the rows shown and on to their export. A query searches every
 * configured dictionary, keeps each distinct entry once as a hit and lists as rows the hits that
 * pass the filter; changing the filter rebuilds the rows from the kept hits. The fixture writes
 * small dictionaries, stores their records in a memory profile and holds the reader, options and
 * results that the tests share. The last test builds hits by hand and checks the texts made from
 * them.
 */
#include "dictionary/dictionary_results.h"

#include "base/profile.h"
#include "dictionary/dictionary_transfer.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/random_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using tessra::test::Euc;
using tessra::test::Sjis;
using tessra::test::TempFolder;
using tessra::test::Utf8FromSjis;
using Options = DictionaryFilterOptions;

class DictionaryResultsTest : public testing::Test {
protected:
    DictionaryResultsTest() { tessra::InstallProfile(m_profile); }
    ~DictionaryResultsTest() override { tessra::InstallProfile(nullptr); }

    // Configures the dictionaries (EDICT lines, UTF-8), all active.
    void Dictionaries(const std::vector<std::string>& files)
    {
        for (std::size_t n = 0; n < files.size(); ++n) {
            // Each text goes to a file of its own, recorded under its index; the query order
            // follows these indexes.
            WriteEdictFileInfo(static_cast<int>(n),
                               tessra::test::EdictInfo(m_folder.Write("edict" + std::to_string(n), Euc(files[n]))));
        }
        // The count is stored apart from the records and decides how many of them are read.
        m_profile->WriteProfileInt("DictFiles", "EdictCount", static_cast<int>(files.size()));
    }

    void Run(const std::string& query, bool analyze = false)
    {
        // The analysis flag goes both into the options, for the filter, and to the query itself.
        m_options.analyze = analyze;
        const CDictionaryFilter filter(m_options, m_reader);
        m_results.RunQuery(m_reader, CJString(Sjis(query), kEncodingSjis), analyze, filter);
    }

    bool Refilter(tessra::IProgress& progress)
    {
        // Takes the options as they stand now; no query is passed, so only the kept hits can be
        // tested again.
        const CDictionaryFilter filter(m_options, m_reader);
        return m_results.ApplyFilter(filter, progress);
    }

    // The headwords of the rows, in order. Rows are what the filter let through, so there may be
    // fewer of them than hits.
    std::vector<std::string> RowEntries() const
    {
        std::vector<std::string> entries;
        for (std::size_t row = 0; row < m_results.GetRowCount(); ++row) {
            entries.push_back(Utf8FromSjis(m_results.GetRow(row).texts[DictionaryHit::kEntry]));
        }
        return entries;
    }

    TempFolder m_folder;
    std::shared_ptr<tessra::MemoryProfile> m_profile = std::make_shared<tessra::MemoryProfile>();
    CEdictFile m_reader;
    Options m_options;
    CDictionaryResults m_results;
};

constexpr const char* kEat = "食べる [たべる] /(v1) to eat/\n";

TEST_F(DictionaryResultsTest, AnEntryOfTwoDictionariesIsKeptOnce)
{
    Dictionaries({std::string("食う [くう] /(v5u) to eat/\n") + kEat, std::string(kEat) + "食べ物 [たべもの] /food/\n"});
    Run("to eat");
    // 食べる is found in both files but listed once, at its first place; 食べ物 has no "to eat" in its
    // meaning.
    EXPECT_EQ(RowEntries(), (std::vector<std::string>{"食う", "食べる"}));
    EXPECT_EQ(m_results.GetHitCount(), 2u);
    // The title gives the rows shown, then the hits kept.
    EXPECT_EQ(m_results.Title(), "Dictionary (2 of 2)");
    // The rows show the texts in Shift-JIS, the meaning cleaned of its tags, the word type apart.
    const DictionaryHit& eat = m_results.GetRow(1);
    EXPECT_EQ(eat.texts[DictionaryHit::kReading], Sjis("たべる"));
    EXPECT_EQ(eat.texts[DictionaryHit::kMeaning], "to eat");
    // The tag v1 is taken out of the meaning and shown as a readable word type.
    EXPECT_EQ(eat.texts[DictionaryHit::kType], "Ichidan verb");
}

// Thousands of hits: each keeps its texts, and an entry met again is dropped wherever the first
// one lies in the list, also when it comes right at the end of a full block of hits; a cleared
// list serves the next query.
TEST_F(DictionaryResultsTest, ManyHitsKeepTheirTextsAndDropEveryEntryMetAgain)
{
    const CDictionaryFilter filter(m_options, m_reader);
    // Entries differ in headword and meaning but share one reading, so the reading alone must not
    // make two of them equal.
    const auto found = [](int n) {
        CStackEntry entry;
        entry.SetAttr1("word" + std::to_string(n));
        entry.SetAttr2(Euc("よみ"));
        entry.SetAttr3("meaning " + std::to_string(n));
        return entry;
    };
    constexpr int kHits = 3000;
    for (int query = 0; query < 2; ++query) {
        SCOPED_TRACE(query);
        // The second round adds the same words again; if Clear left any trace of the first, they
        // would be dropped as already met.
        m_results.Clear();
        int dropped = 0;
        for (int n = 0; n < kHits; ++n) {
            ASSERT_TRUE(m_results.AddFoundEntry(found(n), true, filter)) << n;
            // After every 256th entry one is added again: in the first round the entry just added,
            // in the second the one 200 places before it. A false result means it was dropped.
            if (n % 256 == 255) dropped += m_results.AddFoundEntry(found(n - 200 * query), true, filter) ? 0 : 1;
        }
        // Walks back from the newest entry to the oldest in steps of 7, so repeats are met all
        // over the list.
        for (int n = kHits - 1; n >= 0; n -= 7) dropped += m_results.AddFoundEntry(found(n), true, filter) ? 0 : 1;
        // 3000 / 256 gives 11 repeats from the first loop and (3000 + 6) / 7 gives 429 from the
        // second, 440 in all.
        EXPECT_EQ(dropped, kHits / 256 + (kHits + 6) / 7);
        ASSERT_EQ(m_results.GetHitCount(), static_cast<std::size_t>(kHits));
        EXPECT_EQ(m_results.GetRowCount(), static_cast<std::size_t>(kHits));
        // The first and last hits and those on both sides of 256 and 1024, where a list stored in
        // blocks would go wrong first.
        for (int n : {0, 255, 256, 1023, 1024, kHits - 1}) {
            EXPECT_EQ(m_results.GetHit(static_cast<std::size_t>(n)).texts[DictionaryHit::kEntry], "word" + std::to_string(n));
            EXPECT_EQ(m_results.GetRow(static_cast<std::size_t>(n)).texts[DictionaryHit::kMeaning], "meaning " + std::to_string(n));
            EXPECT_EQ(m_results.GetHit(static_cast<std::size_t>(n)).texts[DictionaryHit::kReading], Sjis("よみ"));
        }
    }
}

TEST_F(DictionaryResultsTest, FiltersRefilterTheKeptHitsWithoutSearching)
{
    Dictionaries({"食べる [たべる] /(v1) to eat/\n食べ物 [たべもの] /food/\n食べ放題 [たべほうだい] /all you can eat/\n"});
    Run("食べ");
    ASSERT_EQ(m_results.Title(), "Dictionary (3 of 3)");
    // The dictionary is gone: a re-filter that searched again would find nothing.
    std::filesystem::remove(m_folder.Path("edict0"));

    struct Case {
        const char* what;
        std::function<void(Options&)> set;
        std::vector<std::string> rows;
    };
    // The last case sets nothing and must bring back all three rows, though earlier cases had
    // hidden them. The exact case is empty because 食べ is only the start of each headword.
    const Case cases[] = {
        {"no verbs", [](Options& o) { o.showVerbs = false; }, {"食べ物", "食べ放題"}},
        {"match head", [](Options& o) { o.matchMode = Options::kMatchHead; }, {"食べる", "食べ物", "食べ放題"}},
        {"exact", [](Options& o) { o.matchMode = Options::kExactMatch; }, {}},
        {"only kanji-hiragana", [](Options& o) { o.onlyKanjiHiragana = true; }, {"食べる"}},
        {"no restriction", [](Options&) {}, {"食べる", "食べ物", "食べ放題"}},
    };
    for (const Case& c : cases) {
        // Starts each case from default options, so no switch carries over from the case before.
        m_options = Options();
        c.set(m_options);
        tessra::test::RecordingProgress::Record record;
        tessra::test::RecordingProgress progress(record);
        EXPECT_TRUE(Refilter(progress)) << c.what;
        EXPECT_EQ(RowEntries(), c.rows) << c.what;
        // The filter changes the rows only; the hits stay complete for the next filter.
        EXPECT_EQ(m_results.GetHitCount(), 3u) << c.what;
        EXPECT_FALSE(progress.IsOpen()) << c.what;
    }
}

TEST_F(DictionaryResultsTest, StopEndsTheRefilterKeepingTheRowsSoFar)
{
    std::string lines;
    // The number in the headword makes each entry distinct; otherwise they would be merged into
    // one hit.
    for (int i = 0; i < 300; ++i) lines += "食べ" + std::to_string(i) + " [たべ] /food/\n";
    Dictionaries({lines});
    Run("食べ");
    ASSERT_EQ(m_results.GetRowCount(), 300u);
    tessra::test::RecordingProgress::Record record;
    // Stop is asked for at the 50th pump, part of the way through the 300 hits.
    record.stopAtPump = 50;
    tessra::test::RecordingProgress progress(record);
    EXPECT_FALSE(Refilter(progress));
    EXPECT_GT(m_results.GetRowCount(), 0u);
    // The exact number of rows is left open, since it depends on how often the filter pumps.
    EXPECT_LT(m_results.GetRowCount(), 300u);
    // Stopping cuts the rows short but loses no hit, so a later filter can still list them all.
    EXPECT_EQ(m_results.GetHitCount(), 300u);
}

TEST_F(DictionaryResultsTest, AnAnalysisListsEveryHitWhateverTheFilter)
{
    Dictionaries({kEat});
    m_options.showVerbs = false;
    // Each line of an analysis is one word to look up. 食べ finds nothing, since only exact
    // headwords count, and 食べる is listed although verbs are switched off.
    Run("食べる\r\n食べ\r\n", true);
    EXPECT_EQ(RowEntries(), (std::vector<std::string>{"食べる"}));
    Run("食べる");
    // As a plain query the same word is still kept as a hit, but now the verb switch hides its
    // row.
    EXPECT_EQ(m_results.Title(), "Dictionary (0 of 1)");
}

TEST_F(DictionaryResultsTest, TheDictionarysHeaderLineIsNoHit)
{
    Dictionaries({std::string("　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary "
                              "Files/Created: 2021-02-03/\n") + kEat});
    // "eat" also stands inside "Created" in the header line, so a plain text search would hit that
    // line too.
    Run("eat");
    EXPECT_EQ(RowEntries(), (std::vector<std::string>{"食べる"}));
    EXPECT_EQ(m_results.Title(), "Dictionary (1 of 1)");
    Run("　？？？", true);  // the analysis searches for its candidates as headwords
    EXPECT_EQ(m_results.Title(), "Dictionary (0 of 0)");
}

TEST_F(DictionaryResultsTest, AQueryWithoutHitsOrDictionariesShowsNothing)
{
    Dictionaries({kEat});
    Run("すし");
    EXPECT_EQ(m_results.Title(), "Dictionary (0 of 0)");
    // The record itself stays in the profile; a count of 0 alone keeps it from being searched.
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 0);
    Run("たべる");
    EXPECT_EQ(m_results.Title(), "Dictionary (0 of 0)");
}

// A stored dictionary path whose file is no EDICT (the same dictionary in UTF-8, random bytes), as an
// older setup took it: the dictionary window and the analysis list no row of it, and the user is
// told once for each such file, not at every query.
TEST_F(DictionaryResultsTest, AStoredFileThatIsNoEdictListsNoRowAndIsToldOnce)
{
    // Collects the messages shown to the user, so they can be counted at the end.
    tessra::test::ScopedFakePrompter prompter;
    Dictionaries({kEat});
    const std::string utf8 = m_folder.Write("utf8", std::string(kEat) + "食 [しょく] /(n) food/\n");
    WriteEdictFileInfo(1, tessra::test::EdictInfo(utf8));
    WriteEdictFileInfo(2, tessra::test::EdictInfo(m_folder.Write("random", tessra::test::RandomBytes(1 << 20, 11))));
    // Dictionaries stored a count of 1; the two unusable files come into play only once it is
    // raised to 3.
    m_profile->WriteProfileInt("DictFiles", "EdictCount", 3);
    for (int round = 0; round < 2; ++round) {
        Run("to eat");
        EXPECT_EQ(RowEntries(), (std::vector<std::string>{"食べる"}));
        EXPECT_EQ(m_results.GetHitCount(), 1u);
        // Any two given bytes turn up about 16 times in 1 MB of random data, so searching that
        // file would very likely give hits.
        Run("ab");
        EXPECT_EQ(m_results.Title(), "Dictionary (0 of 0)");
        Run("食べる\r\n食べ\r\n", true);
        EXPECT_EQ(RowEntries(), (std::vector<std::string>{"食べる"}));
    }
    // Six queries ran over two unusable files, yet there is one message for each file.
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[0].text, "The dictionary \"EDICT\" is not searched:\n" + utf8 +
                                              ": is UTF-8 text, not EUC-JP.\nChoose its EDICT file in the "
                                              "dictionary setup.");
}

// Debian's dictionary with and without the index: the same rows, each entry once.
TEST_F(DictionaryResultsTest, DebianEdictWithAndWithoutIndex)
{
    TESSRA_REQUIRE_FILE(tessra::test::kDebianEdict);
    const std::string index = tessra::test::DebianEdictIndex();
    ASSERT_FALSE(index.empty());
    for (const char* query : {"たべる", "食べる", "water"}) {
        // Index 0 collects the rows found without the index file, index 1 those found with it.
        std::set<std::tuple<std::string, std::string, std::string>> seen[2];
        for (int withIndex = 0; withIndex < 2; ++withIndex) {
            WriteEdictFileInfo(0, tessra::test::EdictInfo(tessra::test::kDebianEdict, withIndex ? index : ""));
            m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
            Run(query);
            ASSERT_GT(m_results.GetRowCount(), 0u) << query;
            // No filter is set, so every hit must have its row.
            EXPECT_EQ(m_results.GetRowCount(), m_results.GetHitCount()) << query;
            for (std::size_t row = 0; row < m_results.GetRowCount(); ++row) {
                const DictionaryHit& hit = m_results.GetRow(row);
                // Inserting fails when the same headword, reading and meaning were already listed
                // for this query.
                EXPECT_TRUE(seen[withIndex]
                                .emplace(hit.texts[0], hit.texts[1], hit.texts[2])
                                .second)
                    << query << " twice: " << Utf8FromSjis(hit.texts[0]);
            }
        }
        // Sets compare without order, so the two ways of searching may list their rows
        // differently.
        EXPECT_EQ(seen[0], seen[1]) << query;
        // たべる and 食べる must both lead to the headword 食べる, one by its reading and one by its
        // spelling.
        const std::string expected = std::string(query) == "water" ? Sjis("水") : Sjis("食べる");
        EXPECT_TRUE(std::any_of(seen[0].begin(), seen[0].end(), [&](const auto& hit) { return std::get<0>(hit) == expected; }))
            << query;
    }
}

TEST(DictionaryTransferTest, RowsBecomeTextpadLinesStackTextAndPrintEntries)
{
    DictionaryHit rows[3];
    const char* texts[3][4] = {{"食べる", "たべる", "to eat", "v1"},
                               {"水", "みず", "water", "n"},
                               {"飲む", "のむ", "to drink", "v5m"}};
    // Only pointers into the array above are passed on, so the array has to outlive every call
    // below.
    std::vector<const DictionaryHit*> hits;
    for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < 4; ++c) rows[i].texts[c] = Sjis(texts[i][c]);
        hits.push_back(&rows[i]);
    }
    // Line ends stand between rows, not after the last one, and the word type is left out.
    EXPECT_EQ(Utf8FromSjis(HitsToTextpadText(hits)), "食べる [たべる] to eat\r\n水 [みず] water\r\n飲む [のむ] to drink");
    EXPECT_EQ(Utf8FromSjis(HitsEntryTexts(hits)), "食べる水飲む");

    // The stack text reads back as the three rows, without comment or history.
    std::istringstream stackText(HitsToStackText(hits));
    for (int i = 0; i < 3; ++i) {
        CStackEntry entry;
        ASSERT_TRUE(entry.ImportLine(stackText, 4)) << i;
        EXPECT_EQ(entry.GetAttr1(), rows[i].texts[0]);
        EXPECT_EQ(entry.GetAttr2(), rows[i].texts[1]);
        EXPECT_EQ(entry.GetAttr3(), rows[i].texts[2]);
        // The fourth text, the word type, is not written to the stack, so the comment comes back
        // empty.
        EXPECT_EQ(entry.GetAttr4(), "");
        EXPECT_EQ(entry.GetSuccesses() + entry.GetFailures(), 0);
    }

    // The flag decides whether the word type is put into the comment of the printed entry.
    EXPECT_EQ(HitsToPrintEntries(hits, true)[2]->GetAttr4(), "v5m");
    EXPECT_EQ(HitsToPrintEntries(hits, false)[2]->GetAttr4(), "");
}

}  // namespace
