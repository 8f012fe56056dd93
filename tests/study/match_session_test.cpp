// The rules of a match run: filling rows from the source, the three shuffles, picks and their hits,
// matches at the first attempt or later, resolve, the columns that are not considered, take-outs
// refilling or removing rows, and changing the list size during a run.

#include "study/entry_source.h"
#include "study/match_session.h"
#include "tests/study/study_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessra;
using namespace tessra::test;

namespace {

using WordList = std::vector<std::string>;

// Drives a match session over made-up words and checks both what it shows and what reaches the
// stacks. Start fills level 2 of one lesson, hands it to the session through a source and deals
// the first rows. The tests then pick items by word, not by position, because the shuffles decide
// where a text stands, and read moved entries back from the document.
class MatchSessionTest : public StudyTest {
protected:
    void Start(int words, int listSize)
    {
        doc.AddLesson("Verbs");
        for (int i = 0; i < words; ++i) AddWord(doc.Stack(0, 2), "w" + std::to_string(i));
        source = std::make_unique<CStackEntrySource>(doc.Stack(0, 2));
        session.SetSource(source.get());
        session.Restart(listSize);
    }
    // Picks the item of the word's attribute in column c.
    void PickWord(int c, const std::string& word)
    {
        // The suffixes must agree with AddWord: "w0" is looked for as "w0-r" in column 1 and
        // "w0-m" in column 2.
        const std::string text = c == 0 ? word : word + (c == 1 ? "-r" : "-m");
        const auto& items = session.Column(c).items;
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (items[k].text == text) {
                session.Pick(c, static_cast<int>(k));
                return;
            }
        }
        ADD_FAILURE() << "no item " << text;
    }
    void PickAll(const std::string& word)
    {
        for (int c = 0; c < 3; ++c) PickWord(c, word);
    }
    const CMatchRow& RowOf(const std::string& word) const
    {
        for (const auto& [number, row] : session.GetRows())
            if (row.entry->GetAttr1() == word) return row;
        throw std::runtime_error("no row " + word);
    }
    // Row k is item k of column 0, and every column shows exactly the rows' texts.
    void ExpectLinked() const
    {
        const auto& rows = session.GetRows();
        int k = 0;
        for (const auto& [number, row] : rows) {
            // The keys must run 0, 1, 2 without a gap, also after a row was removed. A failing
            // ASSERT leaves only this helper, not the calling test.
            ASSERT_EQ(number, k);
            ASSERT_NE(row.entry, nullptr);
            EXPECT_EQ(session.Column(0).items[static_cast<std::size_t>(k)].text, row.entry->GetAttr1());
            ++k;
        }
        for (int c = 0; c < 3; ++c) {
            WordList shown;
            WordList wanted;
            for (const CMatchItem& item : session.Column(c).items) shown.push_back(item.text);
            for (const auto& [number, row] : rows) wanted.push_back(row.entry->GetAttribute(c));
            // Compared as a permutation because these columns may stand in any order; passing both
            // end iterators also catches a missing or extra item.
            EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), wanted.begin(), wanted.end())) << c;
        }
    }

    // The order matters for destruction, which runs backwards: the session goes before the source
    // it points to, and the source before the document's stack.
    StudyDocument doc;
    std::unique_ptr<CStackEntrySource> source;
    CMatchSession session;
};

}  // namespace

// The shuffle must leave no record at its old index, which is stricter than a random order. With n
// = 2 only the swap qualifies; with n = 0 or 1 nothing can move, so only the set of records is
// checked.
TEST_F(MatchSessionTest, EveryShuffleMovesEveryRecord)
{
    for (std::uint32_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        SeedRandomSource(seed);
        for (int n = 0; n <= 9; ++n) {
            std::vector<CMatchRow> rows(static_cast<std::size_t>(n));
            std::vector<CStackEntry> entries(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) rows[static_cast<std::size_t>(i)].entry = &entries[static_cast<std::size_t>(i)];
            const std::vector<CMatchRow> before = rows;
            ShuffleMatchRows(rows);
            std::vector<CStackEntry*> a, b;
            for (int i = 0; i < n; ++i) {
                a.push_back(before[static_cast<std::size_t>(i)].entry);
                b.push_back(rows[static_cast<std::size_t>(i)].entry);
                if (n >= 2) {
                    EXPECT_NE(a.back(), b.back()) << "seed " << seed << " n " << n << " i " << i;
                }
            }
            EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), b.begin()));
        }
    }
}

TEST_F(MatchSessionTest, RestartFillsWhatTheSourceHasAndKeepsRowsLinked)
{
    struct Case {
        int words, size, rows, left;
    };
    // Ten words at size 4 give 4 rows with 6 left; 3 words cannot fill 5 rows, so none are left;
    // without words the run is over at once.
    for (const Case& c : {Case{10, 4, 4, 6}, Case{3, 5, 3, 0}, Case{0, 5, 0, 0}}) {
        StudyDocument fresh;
        fresh.AddLesson("Verbs");
        for (int i = 0; i < c.words; ++i) AddWord(fresh.Stack(0, 2), "w" + std::to_string(i));
        CStackEntrySource src(fresh.Stack(0, 2));
        CMatchSession s;
        s.SetSource(&src);
        s.Restart(c.size);
        EXPECT_EQ(static_cast<int>(s.GetRows().size()), c.rows);
        EXPECT_EQ(src.GetRemainingCount(), c.left);
        for (int col = 0; col < 3; ++col) EXPECT_EQ(s.Column(col).selection, -1);
        EXPECT_EQ(s.IsOver(), c.rows == 0);
    }
    Start(10, 4);
    EXPECT_EQ(session.GetTitle(), "Match: Verbs, Level 2 (6 left)");
    for (int i = 0; i < 5; ++i) {
        session.ShuffleAndClear();
        ExpectLinked();
    }
}

// Hits are kept per row and column. After three picks w0 has {1, 0, 1} and w1 has {0, 1, 0}, so
// there is no match and nothing can be put back. Picking w0 in column 1 completes {1, 1, 1}, still
// a first attempt.
TEST_F(MatchSessionTest, WrongPickCostsTheOwnerOfTheItemItsFirstAttempt)
{
    Start(4, 4);
    PickWord(0, "w0");
    PickWord(1, "w1");  // wrong: counted on w1
    PickWord(2, "w0");
    EXPECT_EQ(session.GetHighlight(), CMatchSession::Highlight::kNoMatch);
    EXPECT_FALSE(session.PutBack());
    PickWord(1, "w0");
    EXPECT_EQ(session.GetHighlight(), CMatchSession::Highlight::kFirstAttempt);
    EXPECT_TRUE(session.DeclareKnown());
    EXPECT_EQ(Words(doc.Stack(0, 3)), WordList{"w0"});
    EXPECT_TRUE(session.IsOver() == false);
    EXPECT_EQ(session.GetRows().size(), 3u);  // the source was exhausted: the row went
    ExpectLinked();

    PickAll("w1");
    // The stray pick on w1 outlives the removal of w0's row: 1 + 1 = 2 in column 1. That leaves a
    // plain match, which can be declared unknown but not known.
    EXPECT_EQ(RowOf("w1").hits, (std::array<int, 3>{1, 2, 1}));
    EXPECT_EQ(session.GetHighlight(), CMatchSession::Highlight::kMatch);
    EXPECT_FALSE(session.DeclareKnown());
    EXPECT_TRUE(session.DeclareUnknown());
    EXPECT_EQ(Words(doc.Stack(0, 1)), WordList{"w1"});
    EXPECT_EQ(session.Column(0).items.size(), 2u);
    // With the source empty each put back removes a row, so two of them end the run, while the
    // entries stay in level 2.
    for (const std::string word : {"w2", "w3"}) {
        PickAll(word);
        EXPECT_TRUE(session.PutBack());
    }
    EXPECT_TRUE(session.IsOver());
    EXPECT_EQ(Words(doc.Stack(0, 2)), (WordList{"w2", "w3"}));
}

TEST_F(MatchSessionTest, TakeOutRefillsTheRowWhileTheSourceHasEntries)
{
    Start(6, 3);
    PickAll("w1");
    ASSERT_TRUE(session.PutBack());
    EXPECT_EQ(session.GetRows().size(), 3u);
    // Of 6 words 3 were left; w3 takes the free place, which leaves w4 and w5. The w1 just put
    // back is not counted again.
    EXPECT_EQ(source->GetRemainingCount(), 2);
    ExpectLinked();
    WordList shown;
    for (const CMatchItem& item : session.Column(0).items) shown.push_back(item.text);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (WordList{"w0", "w2", "w3"}));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(session.Column(c).selection, -1);
}

TEST_F(MatchSessionTest, ResolveShowsTheEntryAndCountsTheHits)
{
    Start(4, 4);
    PickWord(1, "w2");
    session.Resolve(1);
    EXPECT_TRUE(session.IsMatch());
    // The pick gave column 1 its first hit; Resolve(1) adds two there and one in column 2, and
    // none in column 0. Hits other than {1, 1, 1} rule out declaring the entry known.
    EXPECT_EQ(RowOf("w2").hits, (std::array<int, 3>{0, 3, 1}));
    EXPECT_EQ(session.GetHighlight(), CMatchSession::Highlight::kMatch);
    EXPECT_FALSE(session.DeclareKnown());
    session.Resolve(0);  // column 0 has the row selected now: its pick counts
    EXPECT_EQ(RowOf("w2").hits[0], 1);
}

TEST_F(MatchSessionTest, ColumnsNotConsideredAreFilledInAutomatically)
{
    Start(4, 4);
    session.ToggleConsidered(0);
    PickWord(1, "w3");
    // In column 0 the item index is also the row number, so row0 serves both the row map and the
    // item list below.
    const int row0 = session.Column(0).selection;
    ASSERT_GE(row0, 0);
    EXPECT_EQ(session.GetRows().at(row0).entry->GetAttr1(), "w3");
    EXPECT_TRUE(session.Column(0).items[static_cast<std::size_t>(row0)].marked);
    PickWord(2, "w3");
    EXPECT_EQ(RowOf("w3").hits, (std::array<int, 3>{1, 1, 1}));
    EXPECT_TRUE(session.IsFirstAttemptMatch());

    // Now no column is considered, and even the same word picked in all three makes no match.
    for (int c = 1; c < 3; ++c) session.ToggleConsidered(c);
    PickAll("w1");
    EXPECT_FALSE(session.IsMatch());
    EXPECT_FALSE(session.PutBack());
}

TEST_F(MatchSessionTest, EqualTextsGoToTheLowerRow)
{
    doc.AddLesson("Verbs");
    AddWord(doc.Stack(0, 2), "a");
    AddWord(doc.Stack(0, 2), "b")->SetAttr2("a-r");
    source = std::make_unique<CStackEntrySource>(doc.Stack(0, 2));
    session.SetSource(source.get());
    session.Restart(2);
    // Both items of column 1 read "a-r", so item 0 is ambiguous whatever the shuffle did. The hits
    // are checked by row number because either word may be in row 0.
    session.Pick(1, 0);
    const CMatchRow& first = session.GetRows().at(0);
    EXPECT_EQ(first.hits[1], 1);
    EXPECT_EQ(session.GetRows().at(1).hits[1], 0);
}

TEST_F(MatchSessionTest, ChangingTheListSizeKeepsRowsAndItemsLinked)
{
    Start(10, 4);
    PickWord(1, "w2");  // a selection while the size grows
    session.ChangeListSize(6);
    EXPECT_EQ(session.GetRows().size(), 6u);
    EXPECT_EQ(source->GetRemainingCount(), 4);
    ExpectLinked();
    session.ChangeListSize(2);
    EXPECT_EQ(session.GetRows().size(), 2u);
    // Going from 6 rows to 2 returns 4 entries to the 4 still left, which makes 8. Size 20 below
    // then gets all 10 and no more.
    EXPECT_EQ(source->GetRemainingCount(), 8);  // the dropped entries come again
    ExpectLinked();
    session.ChangeListSize(20);
    EXPECT_EQ(session.GetRows().size(), 10u);
    ExpectLinked();
    session.ChangeListSize(0);
    EXPECT_TRUE(session.IsOver());
    EXPECT_EQ(source->GetRemainingCount(), 10);
}

// An item has to lead to its own row by exact text. If case were ignored, "ame" could select the
// row of "Ame", so each case is run with both words.
TEST_F(MatchSessionTest, TextsThatDifferOnlyInCaseBelongToTheirOwnRows)
{
    doc.AddLesson("Weather");
    for (const char* word : {"Ame", "ame"}) AddWord(doc.Stack(0, 2), word);
    const struct {
        const char* name;
        int notConsidered;  // -1: every column counts
        int pickedColumn;
    } cases[] = {
        {"resolve from column 0", -1, 0},
        {"resolve from column 1", -1, 1},
        {"resolve from column 2", -1, 2},
        {"column 2 filled in", 2, 0},
        {"column 1 filled in", 1, 2},
    };
    for (const auto& c : cases) {
        for (const std::string word : {"Ame", "ame"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + word);
            source = std::make_unique<CStackEntrySource>(doc.Stack(0, 2));
            // A new session starts without the selections, hits and toggled columns of the
            // previous round, so the ten rounds stay independent.
            session = CMatchSession();
            session.SetSource(source.get());
            session.Restart(2);
            if (c.notConsidered >= 0) session.ToggleConsidered(c.notConsidered);
            if (c.notConsidered < 0) {
                PickWord(c.pickedColumn, word);
                session.Resolve(c.pickedColumn);
            } else {
                for (int col = 0; col < 3; ++col)
                    if (col != c.notConsidered) PickWord(col, word);
            }
            for (int col = 0; col < 3; ++col) {
                const int row = session.SelectedRow(col);
                ASSERT_GE(row, 0) << col;
                EXPECT_EQ(session.GetRows().at(row).entry->GetAttr1(), word) << col;
            }
            EXPECT_TRUE(session.IsMatch());
            // Putting back leaves the entry in the stack, so the next round finds both words
            // again.
            EXPECT_TRUE(session.PutBack());
        }
    }
}
