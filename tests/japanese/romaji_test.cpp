/*
 * Checks the romaji table and the input object that turns keystrokes into kana. Typed letters wait
 * as pending text until they complete a key of the table or the next key can't continue them; the
 * kana come back as Shift-JIS, which the tests convert to UTF-8 to compare with literals. The
 * table instance and the choice of hiragana or katakana are shared beyond a single test, so the
 * fixture resets both before and after each one.
 */
#include "japanese/romaji_input.h"
#include "japanese/romaji_table.h"

#include "base/code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::string& sjis)
{
    return tessra::CodePageToUtf8(tessra::kCodePageShiftJis, sjis);
}

class RomajiTest : public testing::Test {
protected:
    void SetUp() override
    {
        CRomajiTable::Release();
        SetHiraganaCase(true);
    }
    void TearDown() override
    {
        CRomajiTable::Release();
        SetHiraganaCase(true);
    }

    // Types the keys and answers everything inserted, in UTF-8.
    std::string Type(const std::string& keys)
    {
        std::string inserted;
        for (char key : keys) inserted += input.TypeRomaji(key);
        return Utf8(inserted);
    }

    CRomajiInput input;
};

TEST_F(RomajiTest, TableHoldsExactlyTheKeys)
{
    const std::vector<std::string> keys = {
        "A", "I", "U", "E", "O", "KA", "KI", "KU", "KE", "KO", "SA", "SI", "SHI", "SU", "SE", "SO", "TA", "TI",
        "CHI", "TU", "TSU", "TE", "TO", "NA", "NI", "NU", "NE", "NO", "HA", "HI", "FU", "HU", "HE", "HO", "MA",
        "MI", "MU", "ME", "MO", "YA", "YU", "YO", "RA", "RI", "RU", "RE", "RO", "WA", "WO", "GA", "GI", "GU",
        "GE", "GO", "ZA", "JI", "ZU", "ZE", "ZO", "DA", "DZI", "DZU", "DU", "DE", "DO", "BA", "BI", "BU", "BE",
        "BO", "PA", "PI", "PU", "PE", "PO", "KYA", "KYU", "KYO", "GYA", "GYU", "GYO", "SHA", "SYA", "SHU", "SYU",
        "SHE", "SYE", "SHO", "SYO", "JA", "ZYA", "JU", "ZYU", "JE", "JO", "ZYO", "CHA", "TYA", "CHU", "TYU", "CHE",
        "CHO", "TYO", "NYA", "NYU", "NYO", "HYA", "HYU", "HYO", "BYA", "BYU", "BYO", "PYA", "PYU", "PYO", "FA",
        "FI", "FE", "FO", "MYA", "MYU", "MYO", "RYA", "RYU", "RYO", "N ", "NN", "XTU", "XYA", "XYU", "XYO", "-",
        "?", "!", ".", " ", ","};
    // The first two checks guard the list itself. With 137 different keys, a table of size 137 and
    // each key found in it, the table can hold no key beyond these.
    ASSERT_EQ(keys.size(), 137u);
    ASSERT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 137u);
    const CRomajiTable& table = CRomajiTable::GetInstance();
    EXPECT_EQ(table.Size(), 137u);
    for (const std::string& key : keys) {
        const auto it = table.Find(key);
        ASSERT_NE(it, table.End()) << key;
        EXPECT_EQ(it->second.hiragana.GetEncoding(), kEncodingSjis);
        EXPECT_FALSE(Utf8(it->second.hiragana.GetText()).empty());
        // A kana that Shift-JIS lacked would have become "?".
        EXPECT_EQ(Utf8(it->second.katakana.GetText()).find('?'), std::string::npos) << key;
    }
}

TEST_F(RomajiTest, TellingRows)
{
    struct Row {
        const char* key;
        const char* hiragana;
        const char* katakana;
    };
    const Row rows[] = {
        {"A", "あ", "ア"}, {"SHI", "し", "シ"}, {"SI", "し", "シ"}, {"TSU", "つ", "ツ"}, {"DU", "づ", "ヅ"},
        {"DZI", "ぢ", "ヂ"}, {"JI", "じ", "ジ"}, {"SYE", "しぇ", "シェ"}, {"JE", "じぇ", "ジェ"}, {"CHE", "ちぇ", "チェ"},
        {"FO", "ふぉ", "フォ"}, {"RYO", "りょ", "リョ"}, {"WO", "を", "ヲ"}, {"N ", "ん", "ン"}, {"NN", "ん", "ン"},
        {"XTU", "っ", "ッ"}, {"XYU", "ゅ", "ュ"}, {"-", "ー", "ー"}, {"?", "？", "？"}, {"!", "！", "！"},
        {".", "。", "。"}, {" ", "\u3000", "\u3000"}, {",", "、", "、"},
    };
    const CRomajiTable& table = CRomajiTable::GetInstance();
    for (const Row& row : rows) {
        const auto it = table.Find(row.key);
        ASSERT_NE(it, table.End()) << row.key;
        EXPECT_EQ(Utf8(it->second.hiragana.GetText()), row.hiragana) << row.key;
        EXPECT_EQ(Utf8(it->second.katakana.GetText()), row.katakana) << row.key;
    }
    // Raw bytes are compared as well, so that the conversion in Utf8 can't hide a wrong encoding.
    EXPECT_EQ(table.Find("A")->second.hiragana.GetText(), "\x82\xA0");
    EXPECT_EQ(table.Find("A")->second.katakana.GetText(), "\x83\x41");
    EXPECT_EQ(table.Find(" ")->second.hiragana.GetText(), "\x81\x40");
    // N alone is no key, though NN and N with a blank are, which is why a typed n has to wait.
    // Keys are upper case, so a lower-case a isn't found.
    for (const char* missing : {"N", "DI", "ZI", "a", "Q"}) EXPECT_EQ(table.Find(missing), table.End()) << missing;
    EXPECT_TRUE(table.HasKeyWithPrefix("N"));
    EXPECT_TRUE(table.HasKeyWithPrefix("KY"));
    EXPECT_TRUE(table.HasKeyWithPrefix(""));
    EXPECT_FALSE(table.HasKeyWithPrefix("Q"));
}

TEST_F(RomajiTest, FlagsStartOffAndAreKept)
{
    CRomajiTable& table = CRomajiTable::GetInstance();
    EXPECT_EQ(table.IsRomajiMode(), 0);
    EXPECT_EQ(table.HasKanaFocus(), 0);
    table.SetRomajiMode(1);
    table.SetKanaFocus(1);
    EXPECT_EQ(CRomajiTable::GetInstance().IsRomajiMode(), 1);
    // Release drops the flags with the instance, so the next GetInstance starts at 0 again. The
    // instance is fetched anew afterwards instead of being reached through the earlier reference.
    CRomajiTable::Release();
    EXPECT_EQ(CRomajiTable::GetInstance().IsRomajiMode(), 0);
}

TEST_F(RomajiTest, TypingGivesTheKana)
{
    struct Case {
        const char* keys;
        const char* inserted;
        const char* pending;
    };
    // In kka the second k gives っ and one K stays pending, so a completes か. In nka no key begins
    // with NK, so N gives ん and k starts afresh. In konnnichiha the first two n's form the key NN
    // and the third begins に. After ky, a second y gives っ while a k gives nothing; KY stays
    // pending both times.
    const Case cases[] = {
        {"ka", "か", ""},
        {"shi", "し", ""},
        {"kka", "っか", ""},
        {"tsu", "つ", ""},
        {"ttsu", "っつ", ""},
        {"nka", "んか", ""},
        {"na", "な", ""},
        {"nn", "ん", ""},
        {"n ", "ん", ""},
        {"kya", "きゃ", ""},
        {"a", "あ", ""},
        {"q", "", ""},
        {"kyy", "っ", "KY"},
        {"kyk", "", "KY"},
        {"ky", "", "KY"},
        {"n", "", "N"},
        // After an N, a key that continues no syllable with it gives ん and is typed afresh: no
        // keystroke is lost.
        {"n,", "ん、", ""},
        {"n.", "ん。", ""},
        {"n-", "んー", ""},
        {"n?", "ん？", ""},
        {"nk", "ん", "K"},
        {"nq", "ん", ""},
        {"nqa", "んあ", ""},
        {"n,a", "ん、あ", ""},
        {"konnnichiha", "こんにちは", ""},
        {"kon'ya", "こんや", ""},
    };
    for (const Case& c : cases) {
        // The cases share one input object, and ky leaves KY behind, which would otherwise join
        // the letters of the next case.
        input.ClearPending();
        EXPECT_EQ(Type(c.keys), c.inserted) << c.keys;
        EXPECT_EQ(input.GetPending(), c.pending) << c.keys;
    }
}

// The end of the typing (the field loses the focus, Return, Tab) settles a final N; other pending
// letters keep waiting.
TEST_F(RomajiTest, TheEndOfTheTypingSettlesAFinalN)
{
    struct Case {
        const char* keys;
        bool hiragana;
        const char* inserted;  // by the keys and the end together
        const char* pending;   // after the end
    };
    // For hon the end turns the waiting N into ん; konn already has its ん from the key NN, so the
    // end adds nothing.
    const Case cases[] = {
        {"hon", true, "ほん", ""},
        {"hon", false, "ホン", ""},
        {"n", true, "ん", ""},
        {"konn", true, "こん", ""},
        {"hok", true, "ほ", "K"},
        {"ky", true, "", "KY"},
        {"ts", true, "", "TS"},
        {"", true, "", ""},
        {"ka", true, "か", ""},
    };
    for (const Case& c : cases) {
        input.ClearPending();
        SetHiraganaCase(c.hiragana);
        // The keys have to be typed before the end. C++ doesn't fix the order in which the
        // operands of + are evaluated, so the typed text is stored first.
        const std::string typed = Type(c.keys);
        EXPECT_EQ(typed + Utf8(input.EndTyping()), c.inserted) << c.keys;
        EXPECT_EQ(input.GetPending(), c.pending) << c.keys;
    }
    SetHiraganaCase(true);
    // Ending twice inserts nothing more.
    input.ClearPending();
    Type("n");
    EXPECT_EQ(Utf8(input.EndTyping()), "ん");
    EXPECT_EQ(input.EndTyping(), "");
}

TEST_F(RomajiTest, KatakanaCaseAndBackspace)
{
    SetHiraganaCase(false);
    EXPECT_EQ(Type("shi"), "シ");
    EXPECT_EQ(Type("nka"), "ンカ");
    SetHiraganaCase(true);
    Type("sh");
    // One letter goes from the pending text, SH to S. With nothing pending the answer is false,
    // which tells that no letter was taken.
    EXPECT_TRUE(input.RemoveLastPending());
    EXPECT_EQ(input.GetPending(), "S");
    input.ClearPending();
    EXPECT_FALSE(input.RemoveLastPending());
}

}  // namespace
