/*
 * Checks which dictionary forms the deinflector proposes for an inflected Japanese word, and in
 * which order. A helper turns the UTF-8 literals into Shift-JIS, runs the analysis and turns the
 * candidates back, so the tables stay readable. The append test calls Analyze itself, because it
 * needs one result vector kept across calls.
 */
#include "dictionary/deinflector.h"

#include "tests/dictionary/dictionary_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tessra::test::Sjis;
using tessra::test::Utf8FromSjis;

std::vector<std::string> Candidates(const std::string& utf8)
{
    std::vector<std::pair<CJString, CJString>> pairs;
    GetDeinflector().Analyze(CJString(Sjis(utf8), kEncodingSjis), pairs);
    std::vector<std::string> candidates;
    for (const auto& [word, candidate] : pairs) {
        // Each pair carries the unchanged input beside its candidate.
        EXPECT_EQ(word.GetText(), Sjis(utf8));
        EXPECT_EQ(candidate.GetEncoding(), kEncodingSjis);
        candidates.push_back(Utf8FromSjis(candidate.GetText()));
    }
    return candidates;
}

TEST(Deinflector, TableHoldsItsRules)
{
    EXPECT_EQ(GetDeinflector().GetKeyCount(), 49U);
    EXPECT_EQ(GetDeinflector().GetRuleCount(), 83U);
    EXPECT_EQ(&GetDeinflector(), &GetDeinflector());
}

TEST(Deinflector, CandidatesComeByPositionKeyedRulesFirst)
{
    struct Case {
        const char* word;
        std::vector<std::string> candidates;
    };
    const Case cases[] = {
        {"書きます", {"書く", "書きる", "書きます"}},
        // The rules of "っ" keep the text before it: 高か + く.
        {"高かった", {"高い", "高かく", "高かる", "高かう", "高かつ", "高かっる"}},
        {"食べない", {"食ぶ", "食べる", "食べない"}},
        {"書", {}},
        {"書く", {"書く", "書い"}},  // two characters: position 2 only
        {"読んで", {"読む", "読ぶ", "読ぬ"}},
        {"書いて", {"書い", "書く", "書いる"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Candidates(c.word), c.candidates) << c.word;
}

TEST(Deinflector, AppendsWithoutClearing)
{
    std::vector<std::pair<CJString, CJString>> pairs;
    GetDeinflector().Analyze(CJString(Sjis("書く"), kEncodingSjis), pairs);
    GetDeinflector().Analyze(CJString(Sjis("食べない"), kEncodingSjis), pairs);
    // 書く gives two pairs and 食べない three, so index 2 is the first pair of the second call.
    ASSERT_EQ(pairs.size(), 5U);
    EXPECT_EQ(Utf8FromSjis(pairs[0].second.GetText()), "書く");
    EXPECT_EQ(Utf8FromSjis(pairs[2].second.GetText()), "食ぶ");
    // Single-byte characters are walked in steps of two bytes all the same.
    pairs.clear();
    // "ab" fills one two-byte step, which puts く at position 2 as in 書く; the second candidate
    // swaps it for い in the same way.
    GetDeinflector().Analyze(CJString("ab" + Sjis("く"), kEncodingSjis), pairs);
    ASSERT_EQ(pairs.size(), 2U);
    EXPECT_EQ(pairs[1].second.GetText(), "ab" + Sjis("い"));
}

}  // namespace
