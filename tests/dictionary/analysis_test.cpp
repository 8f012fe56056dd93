// The analysis of inflected text: the candidate lines, and the dictionary forms that an exact
// search of the Debian EDICT file finds for them.

#include "dictionary/analysis_candidates.h"

#include "dictionary/edict_file.h"
#include "dictionary/query_text.h"
#include "tests/dictionary/dictionary_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tessra::test::Sjis;
using tessra::test::Utf8FromEuc;
using tessra::test::Utf8FromSjis;

// Gives the candidates for a UTF-8 word as separate UTF-8 strings, in the order they were built
// and with repeats kept, so the tests can compare the whole list.
std::vector<std::string> Lines(const std::string& utf8)
{
    const std::string text = Utf8FromSjis(BuildAnalysisCandidates(CJString(Sjis(utf8), kEncodingSjis)).GetText());
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // Without this break a missing CR LF would make end + 2 wrap around, and the loop would
        // start over near the beginning of the text.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(AnalysisCandidates, LinesOfKanjiRunsOkuriganaAndKatakana)
{
    // After the whole word come the two-kanji pieces of the run; single kanji get no line.
    EXPECT_EQ(Lines("大学生"), (std::vector<std::string>{"大学生", "大学", "学生"}));
    // The kanji is followed by a growing piece of its okurigana, so the last piece equals the
    // whole word and appears twice.
    EXPECT_EQ(Lines("食べる"), (std::vector<std::string>{"食べる", "食べ", "食べる"}));
    EXPECT_EQ(Lines("たべる"), (std::vector<std::string>{"たべる"}));  // no kanji, no katakana: whole only
    EXPECT_EQ(Lines("xカメy"), (std::vector<std::string>{"xカメy"}));    // two katakana: no line
    EXPECT_EQ(Lines("xカメラy"), (std::vector<std::string>{"xカメラy", "カメラ"}));
    EXPECT_EQ(Lines("xカーy"), (std::vector<std::string>{"xカーy"}));
    EXPECT_EQ(Lines("xカーブy"), (std::vector<std::string>{"xカーブy", "カーブ"}));  // the long-vowel mark counts
    // After the whole word come its beginnings, one kana longer each time. Then come guesses at
    // dictionary forms: the last kana is moved to its u-row partner, as 書き to 書く, or る is added,
    // as 書き to 書きる. Many are not words; the dictionary search sorts them out.
    EXPECT_EQ(Lines("書きました"),
              (std::vector<std::string>{"書きました", "書き", "書きま", "書きまし", "書く", "書きる", "書きまし",
                                        "書きます", "書きましる"}));
    // Empty input still gives one line, an empty one ended by CR LF.
    EXPECT_TRUE(Lines("").size() == 1U);
}

TEST(QueryText, EucOnlyWhenNotValidShiftJis)
{
    const CJString sjis = QueryTextToSjis(Sjis("水"));
    EXPECT_EQ(sjis.GetText(), Sjis("水"));
    EXPECT_EQ(sjis.GetEncoding(), kEncodingSjis);
    // In EUC the character is 0xBF 0xE5. Read as Shift-JIS, 0xE5 is a lead byte with no trail byte
    // after it, so the text is invalid and gets converted.
    EXPECT_EQ(QueryTextToSjis(tessra::test::Euc("水")).GetText(), Sjis("水"));
    EXPECT_EQ(QueryTextToSjis("water").GetText(), "water");
}

class InflectedWords : public testing::Test {
protected:
    void SetUp() override { TESSRA_REQUIRE_FILE(tessra::test::kDebianEdict); }

    // The headwords that the exact search of the analysis finds for the word.
    std::vector<std::string> Found(const std::string& utf8, const std::string& index)
    {
        EdictFileInfo info;
        info.active = true;
        info.dictFile = tessra::test::kDebianEdict;
        info.indexFile = index;
        info.lineCount = 267381;
        // All candidates go into one query, converted to EUC because the reader's headwords are
        // EUC too.
        const CJString query = BuildAnalysisCandidates(CJString(Sjis(utf8), kEncodingSjis)).ToEuc();
        CEdictFile reader;
        std::vector<std::string> found;
        // A failed open gives an empty list, which the caller then reports as a form not found.
        if (!reader.Open(query, info, 1)) return found;
        while (auto hit = reader.Search()) found.push_back(Utf8FromEuc(hit->GetAttr1()));
        reader.Close();
        return found;
    }
};

TEST_F(InflectedWords, FindTheirDictionaryForms)
{
    struct Case {
        const char* word;
        const char* form;
    };
    const Case cases[] = {
        {"書きました", "書く"},      // polite past
        {"食べなかった", "食べる"},  // negative past
        {"高くない", "高い"},        // adjective negative
        {"書いて", "書く"},          // te-forms
        {"読んで", "読む"},
        {"食べて", "食べる"},
        {"待って", "待つ"},
        {"高かった", "高い"},        // adjective past
    };
    // An empty index name makes the reader scan the file. Both ways have to find the same forms.
    for (const std::string& index : {std::string(), tessra::test::DebianEdictIndex()}) {
        for (const Case& c : cases) {
            const std::vector<std::string> found = Found(c.word, index);
            // The search may return other headwords as well, since the candidates include the
            // word's shorter beginnings; only the presence of the expected form counts.
            EXPECT_NE(std::find(found.begin(), found.end(), c.form), found.end())
                << c.word << " -> " << c.form << (index.empty() ? " (scan)" : " (index)");
        }
    }
}

}  // namespace
