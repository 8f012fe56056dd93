// The kanji selection's rules: restrictions and their ranges, the title, the query text, and the
// searches over a small KANJIDIC and Debian's.

#include "dictionary/kanji_restriction.h"

#include "base/profile.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/kanjidic_file.h"
#include "tests/dictionary/dictionary_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tessra;
using tessra::test::Euc;
using tessra::test::kDebianKanjidic;
using tessra::test::RecordingProgress;
using tessra::test::Sjis;
using tessra::test::TempFolder;
using tessra::test::Utf8FromSjis;

// Tests the kanji selection on two levels: functions that need no file (default ranges, the test
// of one record, title and query text) and whole searches through RunKanjiSearch. For the
// searches, the fixture installs an in-memory profile, and UseFile stores in it the path that the
// reader looks up, so it has to come before Search. Search builds a new reader each time, while
// the profile, the kanji cache and the progress record carry over from one search to the next
// within a test.
constexpr const char* kSmallKanjidic =
    "# KANJIDIC fixture\n"
    "亜 3021 B1 G8 S7 V81 H3540 IN1616 DR3273 ア つ.ぐ {Asia}\n"
    "印 3075 B2 G4 S6 V630 H828 IN1045 ダ イン しるし {stamp}\n"
    "唖 3022 B30 S10 V1000 H5 ア アク おし {mute}\n"
    "食 3F29 B184 G2 S9 V6674 H2075 IN322 DR2865 ショク く.う た.べる {eat} {food}\n"
    "喰 3674 B30 S12 V1000 く.う {eat}\n"
    "漢 3441 B85 G3 S13 IN2 カン {China}\n";

class KanjiSelectionTest : public testing::Test {
protected:
    KanjiSelectionTest()
    {
        InstallProfile(m_profile);
        // Cached records are answered without reading the file, so those left by an earlier test
        // would hide the file chosen here.
        CacheClear();
    }
    ~KanjiSelectionTest() override
    {
        CacheClear();
        InstallProfile(nullptr);
    }

    void UseFile(const std::string& path) { m_profile->WriteProfileString("DictFiles", "Kanjidic", path); }

    // Takes the query as UTF-8 and passes it on in Shift-JIS; the rows come back as UTF-8 so that
    // they compare with plain literals. A row may be an empty string, which stands for an index
    // number without a record.
    std::vector<std::string> Search(const std::string& text, const KanjiFilter& filter, bool exactEnding = true,
                                     bool wholeWord = false)
    {
        CKanjidicFile reader;
        reader.SetProgress(std::make_unique<RecordingProgress>(m_progress));
        std::vector<std::string> rows;
        for (const std::string& kanji : RunKanjiSearch(reader, {Sjis(text), wholeWord, exactEnding, filter})) {
            rows.push_back(Utf8FromSjis(kanji));
        }
        return rows;
    }

    std::shared_ptr<MemoryProfile> m_profile = std::make_shared<MemoryProfile>();
    // Shared by the readers of one test: the counts add up over several searches, so a test
    // compares differences, and stopAtPump must be set before the search it is to end.
    RecordingProgress::Record m_progress;
};

// The bounds are strings so that a test can leave one empty. The radical fields keep their
// defaults; a test that needs them sets them afterwards.
KanjiFilter Filter(int restriction, const std::string& from, const std::string& to)
{
    KanjiFilter filter;
    filter.restriction = restriction;
    filter.rangeFrom = from;
    filter.rangeTo = to;
    return filter;
}

TEST(KanjiRestriction, RangesSetWhenChosen)
{
    // No value at all, as for kNoRestriction and kRestrictionCount, is a different answer from
    // KanjiRange{}, which is a range with default bounds.
    const std::vector<std::pair<int, std::optional<KanjiRange>>> cases = {
        {kNoRestriction, std::nullopt},      {kRestrictGrade, KanjiRange{"1", "8"}},
        {kRestrictStrokes, KanjiRange{"1", "20"}}, {kRestrictRadicalRange, KanjiRange{}},
        {kRestrictKanjiAndKana, KanjiRange{"1", "1945"}}, {kRestrictNewNelson, KanjiRange{}},
        {kRestrictHalpern, KanjiRange{}},    {kRestrictHaig, KanjiRange{}},
        {kRestrictDeRoo, KanjiRange{}},      {kRestrictionCount, std::nullopt},
    };
    for (const auto& [restriction, range] : cases) {
        EXPECT_EQ(RangeOfRestriction(restriction), range) << restriction;
    }
    EXPECT_EQ(RestrictionName(kRestrictKanjiAndKana), "Kanji & Kana");
    EXPECT_EQ(RestrictionName(-1), "");
}

TEST(KanjiRestriction, EachSelectionTestsItsField)
{
    const CKanjidicRecord grade8(Euc("亜 3021 B1 G8 S7 V81 H3540 IN1616 DR3273 ア {Asia}"));
    const CKanjidicRecord noGrade(Euc("唖 3022 B30 S10 ア {mute}"));
    struct Case {
        KanjiFilter filter;
        // Only a reference, so the records have to be declared before the list of cases and
        // outlive it.
        const CKanjidicRecord& record;
        bool passes;
    };
    KanjiFilter radical30 = Filter(kNoRestriction, "", "");
    radical30.useRadical = true;
    radical30.radicalText = "30";
    // Radical and range must both hold: the record without a grade has B30 but S10, just outside 1
    // to 9, and fails.
    KanjiFilter radical30Strokes = Filter(kRestrictStrokes, "1", "9");
    radical30Strokes.useRadical = true;
    radical30Strokes.radicalText = "30";
    // Both bounds belong to the range: S7 passes 7 to 7, and IN1616 passes 1616 to 1616 but not 1
    // to 1615. Without a restriction the bounds are ignored, so G8 passes "1" to "1".
    const std::vector<Case> cases = {
        {Filter(kNoRestriction, "1", "1"), grade8, true},
        {Filter(kRestrictGrade, "1", "8"), grade8, true},
        {Filter(kRestrictGrade, "1", "7"), grade8, false},
        {Filter(kRestrictGrade, "1", "8"), noGrade, false},  // no grade reads "10"
        {Filter(kRestrictGrade, "9", "10"), noGrade, true},
        {Filter(kRestrictStrokes, "7", "7"), grade8, true},
        {Filter(kRestrictStrokes, "8", "20"), grade8, false},
        {Filter(kRestrictRadicalRange, "1", "2"), grade8, true},
        {Filter(kRestrictRadicalRange, "2", "214"), grade8, false},
        {Filter(kRestrictKanjiAndKana, "1616", "1616"), grade8, true},
        {Filter(kRestrictKanjiAndKana, "1", "1615"), grade8, false},
        {Filter(kRestrictKanjiAndKana, "1", "9999"), noGrade, false},  // no index number: in no range
        {Filter(kRestrictNewNelson, "81", "81"), grade8, true},
        {Filter(kRestrictHaig, "80", "81"), grade8, true},
        {Filter(kRestrictHalpern, "3541", "4000"), grade8, false},
        {Filter(kRestrictDeRoo, "3273", "3300"), grade8, true},
        {Filter(kRestrictStrokes, "", "5"), grade8, true},  // an empty bound: no range
        {Filter(kRestrictStrokes, "8", ""), grade8, true},
        {radical30, noGrade, true},
        {radical30, grade8, false},
        {radical30Strokes, noGrade, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(PassesRestriction(cases[i].record, cases[i].filter), cases[i].passes) << "case " << i;
    }
}

TEST(KanjiRestriction, TitleAndQueryText)
{
    EXPECT_EQ(SelectionTitle(0), "Kanji Selection (0 matches)");
    EXPECT_EQ(SelectionTitle(1), "Kanji Selection (1 match)");
    EXPECT_EQ(SelectionTitle(6355), "Kanji Selection (6355 matches)");
    EXPECT_EQ(SearchTextOf(Sjis("た.べる"), true), Sjis("た.べる"));
    // Only the first dot goes; the second stays where it was.
    EXPECT_EQ(SearchTextOf(Sjis("た.べ.る"), false), Sjis("たべ.る"));
    EXPECT_EQ(SearchTextOf("eat", false), "eat");
}

TEST_F(KanjiSelectionTest, SearchesOfASmallFile)
{
    TempFolder folder;
    UseFile(folder.Write("kanjidic", Euc(kSmallKanjidic)));
    // Rows come in file order, and the comment line at the top gives none.
    EXPECT_EQ(Search("", Filter(kNoRestriction, "1", "8")),
              (std::vector<std::string>{"亜", "印", "唖", "食", "喰", "漢"}));
    // 亜 has grade 8, and 唖 and 喰 have no grade field, which reads as "10"; all three lie outside 1
    // to 4.
    EXPECT_EQ(Search("", Filter(kRestrictGrade, "1", "4")), (std::vector<std::string>{"印", "食", "漢"}));
    // With the dot and "Exact hiragana ending" only that reading; without, the dot goes and every
    // place of it is tried.
    EXPECT_EQ(Search("く.う", Filter(kNoRestriction, "", "")), (std::vector<std::string>{"食", "喰"}));
    EXPECT_EQ(Search("た.べる", Filter(kNoRestriction, "", "")), (std::vector<std::string>{"食"}));
    EXPECT_EQ(Search("たべ.る", Filter(kNoRestriction, "", "")), (std::vector<std::string>{}));
    EXPECT_EQ(Search("たべ.る", Filter(kNoRestriction, "", ""), false), (std::vector<std::string>{"食"}));
    // Both 食 and 喰 mean "eat", but 喰 has 12 strokes and falls to the range.
    EXPECT_EQ(Search("eat", Filter(kRestrictStrokes, "1", "10"), true, true), (std::vector<std::string>{"食"}));

    // An index restriction with an empty query: one row per number, empty where no record has it;
    // the file is read once for a whole range.
    const int opened = m_progress.opened;
    EXPECT_EQ(Search("", Filter(kRestrictKanjiAndKana, "1", "3")), (std::vector<std::string>{"", "漢", ""}));
    EXPECT_EQ(Search("", Filter(kRestrictNewNelson, "999", "1001")), (std::vector<std::string>{"", "唖", ""}));
    EXPECT_EQ(Search("", Filter(kRestrictHaig, "81", "81")), (std::vector<std::string>{"亜"}));
    EXPECT_EQ(Search("", Filter(kRestrictHalpern, "5", "5")), (std::vector<std::string>{"唖"}));
    // An empty bound lifts the limit when a single record is tested, but here it leaves no numbers
    // to list, so there are no rows. The reversed range below gives none either.
    EXPECT_EQ(Search("", Filter(kRestrictDeRoo, "", "9")), (std::vector<std::string>{}));
    EXPECT_EQ(Search("", Filter(kRestrictDeRoo, "9", "1")), (std::vector<std::string>{}));
    // Six searches but four openings: the empty bound and the reversed range end without a pass.
    EXPECT_EQ(m_progress.opened - opened, 4);
    // The upper bound is the largest 32-bit signed int. The row count is capped, or this range
    // would ask for over two billion rows.
    EXPECT_EQ(Search("", Filter(kRestrictKanjiAndKana, "1", "2147483647")).size(),
              static_cast<std::size_t>(CKanjidicFile::kMaxIndexRows));
    // A query text with an index restriction is a text query restricted by the range.
    EXPECT_EQ(Search("ア", Filter(kRestrictKanjiAndKana, "1", "2000")), (std::vector<std::string>{"亜"}));

    UseFile(folder.Path("missing"));
    EXPECT_EQ(Search("", Filter(kNoRestriction, "", "")), (std::vector<std::string>{}));
    // Without a file there are no rows at all, not three empty ones.
    EXPECT_EQ(Search("", Filter(kRestrictKanjiAndKana, "1", "3")), (std::vector<std::string>{}));
}

TEST_F(KanjiSelectionTest, StopDuringAnIndexRangeKeepsTheRowsFoundInARun)
{
    TempFolder folder;
    std::string lines;
    // Each number from 1 to 3000 has its record, in ascending order, so the part read before Stop
    // holds an unbroken run of numbers.
    for (int n = 1; n <= 3000; ++n) lines += "亜 3021 B1 IN" + std::to_string(n) + " {x}\n";
    UseFile(folder.Write("kanjidic", Euc(lines)));
    m_progress.stopAtPump = 2;
    const std::vector<std::string> rows = Search("", Filter(kRestrictKanjiAndKana, "1", "3000"));
    EXPECT_FALSE(rows.empty());
    EXPECT_LT(rows.size(), 3000U);
    // An empty row would mean that numbers not reached before Stop were listed as if no record had
    // them.
    for (const std::string& row : rows) EXPECT_EQ(row, "亜");
}

// The radical, stroke and index searches find records alone: a comment, an EDICT line and a kanji
// followed by a TAB hold the fields searched for, but are no records; a record that lost its JIS
// code is one.
TEST_F(KanjiSelectionTest, SearchesPassOverLinesThatAreNoRecords)
{
    TempFolder folder;
    // The first three lines carry B184, IN2 and a stroke count of 11 or 12, so each would turn up
    // in the searches below if it were taken for a record.
    UseFile(folder.Write("kanjidic", Euc("# B184 S12 IN2 \n"
                                         "食饌 [しょくせん] /(n) food and drink/ B184 S12 IN2 \n"
                                         "喰\tB184 G2 S11 IN2 {eat}\n"
                                         "食 B184 G2 S9 IN2 {eat}\n"
                                         "飲 307B B184 G3 S12 IN323 {drink}\n")));
    KanjiFilter radical = Filter(kNoRestriction, "", "");
    radical.useRadical = true;
    radical.radicalText = "184";
    EXPECT_EQ(Search("", radical), (std::vector<std::string>{"食", "飲"}));
    // The strokes of 食 (9) and 飲 (12) are the two ends of the range; raising the lower bound to 10
    // drops 食 alone.
    EXPECT_EQ(Search("", Filter(kRestrictStrokes, "9", "12")), (std::vector<std::string>{"食", "飲"}));
    EXPECT_EQ(Search("", Filter(kRestrictStrokes, "10", "12")), (std::vector<std::string>{"飲"}));
    // Number 1 has no record and leaves an empty row. Number 2 must be 食, although three lines
    // before it also hold IN2.
    EXPECT_EQ(Search("", Filter(kRestrictKanjiAndKana, "1", "2")), (std::vector<std::string>{"", "食"}));
}

TEST_F(KanjiSelectionTest, SearchesOfTheDebianFile)
{
    TESSRA_REQUIRE_FILE(kDebianKanjidic);
    UseFile(kDebianKanjidic);
    EXPECT_EQ(Search("", Filter(kNoRestriction, "1", "8")).size(), 6355U);
    EXPECT_EQ(Search("た.べる", Filter(kNoRestriction, "1", "8")), (std::vector<std::string>{"食"}));
    // The first thirty numbers of the "Kanji & Kana" index, each found by a search of its own.
    const std::vector<std::string> rows = Search("", Filter(kRestrictKanjiAndKana, "1", "30"));
    // Ends the test on a wrong count, since the loop below indexes thirty rows.
    ASSERT_EQ(rows.size(), 30U);
    CKanjidicFile reader;
    for (int n = 1; n <= 30; ++n) {
        // Row n - 1 belongs to number n. The record found by its single number is in EUC, so it
        // goes through Shift-JIS to UTF-8 before the comparison.
        EXPECT_EQ(rows[static_cast<std::size_t>(n - 1)],
                  Utf8FromSjis(reader.FindByIN(n).FirstCharacter().ToSjis().GetText()))
            << n;
    }
    EXPECT_EQ(rows[0], "人");
}

}  // namespace
