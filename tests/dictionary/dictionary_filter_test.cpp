/*
 * Checks which entries the dictionary filter lets through: by word class, by where the search term
 * stands in the entry, and by the kanji the entry holds. Each test sets the terms through a real
 * search object, changes the options and passes EDICT lines to a fresh filter. The kanji tests
 * look up grades and numbers in a small KANJIDIC file that the fixture writes and names in the
 * profile. The kanji cache is shared by the whole process, so the fixture empties it before and
 * after each test.
 */
#include "dictionary/dictionary_filter.h"

#include "base/profile.h"
#include "dictionary/kanji_cache.h"
#include "tests/dictionary/dictionary_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using tessra::test::Euc;
using tessra::test::TempFolder;
using Options = DictionaryFilterOptions;

class DictionaryFilterTest : public testing::Test {
protected:
    DictionaryFilterTest()
    {
        tessra::InstallProfile(m_profile);
        // Without this, kanji data cached by an earlier test could answer in place of the file
        // written below.
        CacheClear();
        // Three kanji with different gaps: 食 has a grade (G), an IN and an H number, 高 lacks the H
        // number, and 喰 has none of the three.
        m_profile->WriteProfileString("DictFiles", "Kanjidic",
                                      m_folder.Write("kanjidic", Euc("食 3F29 B184 G2 S9 IN322 H1472\n"
                                                                      "高 3962 B189 G2 S10 IN190\n"
                                                                      "喰 3674 B30 S12\n")));
    }
    ~DictionaryFilterTest() override
    {
        CacheClear();
        tessra::InstallProfile(nullptr);
    }

    // Sets the terms of a query (UTF-8) as a search would.
    void Terms(const std::string& query)
    {
        EdictFileInfo info;
        info.active = true;
        info.dictFile = m_folder.Write("edict", tessra::test::OneEntryEdict());
        // Opening a search is what sets the terms; the one-entry file only lets Open succeed. The
        // terms outlast Close, and the filter reads them from this object.
        ASSERT_TRUE(m_terms.Open(CJString(Euc(query), kEncodingEuc), info, 0));
        m_terms.Close();
    }

    // The entry of an EDICT line (UTF-8).
    static std::unique_ptr<CStackEntry> Entry(const std::string& line) { return CEdictFile::MakeEntry(Euc(line)); }

    bool Passes(const std::string& line)
    {
        // The filter is built anew for each line, so option changes made between two calls take
        // effect.
        const CDictionaryFilter filter(m_options, m_terms);
        return filter.PassesFilter(*Entry(line));
    }

    TempFolder m_folder;
    std::shared_ptr<tessra::MemoryProfile> m_profile = std::make_shared<tessra::MemoryProfile>();
    CEdictFile m_terms;
    Options m_options;
};

TEST_F(DictionaryFilterTest, WordClassesAndTextTests)
{
    Terms("zz");
    struct Case {
        const char* line;
        bool adjectives, verbs, others, compounds;  // the class switch that lets it through
    };
    const Case cases[] = {
        {"学生 [がくせい] /student/", false, false, false, true},  // kanji only: compound
        {"高い [たかい] /high/", true, false, false, false},      // ends in い, kanji or not
        {"食べる [たべる] /to eat/", false, true, false, false},
        {"カメラ /camera/", false, false, true, false},           // katakana only: others
        {"高さ [たかさ] /height/", false, false, true, false},
    };
    // First only the switch of the entry's own class is on, then all but that one. Passing the
    // first and failing the second shows that the entry belongs to exactly that class.
    for (const Case& c : cases) {
        m_options.showAdjectives = c.adjectives;
        m_options.showVerbs = c.verbs;
        m_options.showOthers = c.others;
        m_options.showCompounds = c.compounds;
        EXPECT_TRUE(Passes(c.line)) << c.line;
        m_options.showAdjectives = !c.adjectives;
        m_options.showVerbs = !c.verbs;
        m_options.showOthers = !c.others;
        m_options.showCompounds = !c.compounds;
        EXPECT_FALSE(Passes(c.line)) << c.line;
    }
    m_options.ResetFilters();
    EXPECT_TRUE(Passes("カメラ /camera/"));  // no restriction: every hit passes
    m_options.noKatakana = true;
    EXPECT_FALSE(Passes("カメラ /camera/"));
    m_options.noKatakana = false;
    m_options.onlyKanjiHiragana = true;
    EXPECT_TRUE(Passes("食べる [たべる] /to eat/"));
    EXPECT_FALSE(Passes("学生 [がくせい] /student/"));
    m_options.onlyKanjiHiragana = false;
    m_options.showCommon = false;
    // The (P) at the end of the meanings marks a common word.
    EXPECT_FALSE(Passes("高い [たかい] /high/(P)/"));
    EXPECT_TRUE(Passes("高い [たかい] /high/"));
    m_options.showCommon = true;
    m_options.showNotCommon = false;
    EXPECT_FALSE(Passes("高い [たかい] /high/"));
}

TEST_F(DictionaryFilterTest, MatchModes)
{
    Terms("る");
    const std::string eat = "食べる [たべる] /(v1) to eat/to munch/";
    m_options.matchMode = Options::kMatchAt;
    // Positions count characters from 1 and Japanese characters take two bytes: (3 - 1) * 2 = 4,
    // where る starts in 食べる. In 見る it starts at byte 2, so that entry fails.
    m_options.SetMatchPosition(3);  // the third character: byte 4 of the reading and the entry
    EXPECT_TRUE(Passes(eat));
    EXPECT_FALSE(Passes("見る [みる] /to see/"));
    m_options.SetMatchPosition(99);
    // Positions are capped at 40, which is still far past the end of this entry.
    EXPECT_EQ(m_options.matchPosition, 40);
    EXPECT_FALSE(Passes(eat));
    m_options.matchMode = Options::kMatchTail;
    EXPECT_TRUE(Passes(eat));
    m_options.matchMode = Options::kMatchHead;
    EXPECT_FALSE(Passes(eat));
    EXPECT_TRUE(Passes("る [る] /x/"));

    Terms("eat");
    m_options.matchMode = Options::kMatchAt;
    // For a single-byte term the offset is 3 - 1 = 2, and "wheat" has "eat" there; position 2
    // looks at byte 1, which starts "heat".
    m_options.SetMatchPosition(3);  // byte 2 of a meaning
    EXPECT_TRUE(Passes("小麦 [こむぎ] /(n) wheat/"));
    m_options.SetMatchPosition(2);
    EXPECT_FALSE(Passes("小麦 [こむぎ] /(n) wheat/"));
    m_options.matchMode = Options::kExactMatch;
    EXPECT_TRUE(Passes(eat));  // the meaning "to eat" without its "to "
    EXPECT_FALSE(Passes("食む [はむ] /to eat fodder/"));
    m_options.matchMode = Options::kNoRestriction;
    EXPECT_TRUE(Passes("食む [はむ] /to eat fodder/"));
    // The match mode is still without restriction, yet the analysis flag alone now drops the entry
    // that passed just before.
    m_options.analyze = true;  // the analysis lists exact hits only
    EXPECT_FALSE(Passes("食む [はむ] /to eat fodder/"));
}

TEST_F(DictionaryFilterTest, KanjiRestriction)
{
    Terms("xx");
    m_options.SelectScheme(Options::kJouyouGrade);
    EXPECT_EQ(m_options.lowerIndex, 1);
    EXPECT_EQ(m_options.upperIndex, 8);
    // 食 has grade 2, within the bounds 1 to 8.
    EXPECT_TRUE(Passes("食べる [たべる] /to eat/"));
    EXPECT_FALSE(Passes("喰べる [たべる] /to eat/"));  // no grade: 10
    EXPECT_FALSE(Passes("字 [じ] /character/"));       // not in the file: no grade either
    EXPECT_TRUE(Passes("たべる /to eat/"));             // no kanji
    // Now grade 2 lies above the upper bound.
    m_options.SetUpperBoundText("1");
    EXPECT_FALSE(Passes("食べる [たべる] /to eat/"));
    m_options.SetUpperBoundText("many");  // no number: the bound stays
    EXPECT_EQ(m_options.upperIndex, 1);

    m_options.SelectScheme(Options::kKanjiAndKana);
    EXPECT_EQ(m_options.upperBoundText, "1945");
    // Both IN numbers, 322 and 190, lie within the bounds.
    EXPECT_TRUE(Passes("食高 [x] /y/"));
    // One kanji out of range is enough to drop the entry: 食 with 322 still fits, 高 does not.
    m_options.SetLowerBoundText("200");
    EXPECT_FALSE(Passes("食高 [x] /y/"));  // 高 is IN190

    m_options.SelectScheme(Options::kHalpern);
    EXPECT_TRUE(m_options.lowerBoundText.empty());
    EXPECT_TRUE(Passes("高い [たかい] /high/"));  // empty bounds filter nothing
    m_options.SetLowerBoundText("1");
    m_options.SetUpperBoundText("2000");
    // 食 has the H number 1472, between 1 and 2000.
    EXPECT_TRUE(Passes("食 [しょく] /food/"));
    EXPECT_FALSE(Passes("高 [たか] /height/"));  // no Halpern number
    m_options.ResetFilters();
    EXPECT_EQ(m_options.scheme, Options::kAllKanji);
    EXPECT_TRUE(Passes("高 [たか] /height/"));
}

}  // namespace
