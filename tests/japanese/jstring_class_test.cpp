#include "japanese/jstring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A few texts in both encodings.
const std::string kKanjiSjis = "\x93\xFA\x96\x7B";          // 日本
const std::string kKanjiEuc = "\xC6\xFC\xCB\xDC";           // 日本
const std::string kHiraganaEuc = "\xA4\xA2\xA4\xA4";        // あい
const std::string kHiraganaSjis = "\x82\xA0\x82\xA2";       // あい
const std::string kKatakanaSjis = "\x83\x41";               // ア
const std::string kKanjiEucOne = "\xC6\xFC";                // 日
const std::string kTabemasuEuc = "\xBF\xA9\xA4\xD9\xA4\xEB";  // 食べる

TEST(JStringFind, ReportsMissesAndOutOfRangeStarts)
{
    const CJString s("abcab", kEncodingSjis);
    EXPECT_EQ(s.Find("ab", 1), 3);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.Find("ab", 10), -1);
    EXPECT_EQ(s.Find('b', 2), 4);
    EXPECT_EQ(s.Find('a', 5), -1);
}

TEST(JStringCharacters, LengthsAndBoundariesFollowTheDoubleByteCharacters)
{
    const CJString s("a" + kKanjiSjis + "b", kEncodingSjis);
    EXPECT_EQ(s.CharLength(0), 1);
    EXPECT_EQ(s.CharLength(1), 2);
    EXPECT_EQ(s.CharLength(5), 1);   // last byte
    EXPECT_EQ(s.CharLength(-3), 1);
    EXPECT_TRUE(s.IsCharBoundary(3));
    EXPECT_FALSE(s.IsCharBoundary(2));
    EXPECT_FALSE(s.IsCharBoundary(6));
    // The trail byte of 日 (0xFA) followed by the lead of 本: found inside the text, not on a boundary.
    EXPECT_FALSE(s.Contains("\xFA\x96"));
    EXPECT_TRUE(s.Contains(kKanjiSjis.substr(2)));
    EXPECT_TRUE(s.IsSjisDoubleByteAt(1));
    EXPECT_FALSE(s.IsSjisDoubleByteAt(5));
}

TEST(JStringValidity, GuessesTheEncodingFromTheBytes)
{
    struct Case {
        std::string text;
        int encoding;
        bool valid;
    };
    const Case cases[] = {
        {"", kEncodingSjis, true},
        {"ascii", kEncodingSjis, true},
        {kKanjiEuc, kEncodingSjis, false},
        {kHiraganaEuc, kEncodingSjis, false},
        {kKanjiEuc, kEncodingEuc, true},
        {kKanjiSjis, kEncodingSjis, true},
        {"x" + kKanjiSjis + "\xB6", kEncodingSjis, true},  // kanji after ASCII, then half-width kana
        {kKanjiSjis, kEncodingEuc, false},
        {kKanjiSjis, kEncodingUnknown, true},
    };
    for (const Case& c : cases) EXPECT_EQ(CJString(c.text, c.encoding).IsValid(), c.valid) << c.text;
}

// Shift-JIS text whose bytes also look like EUC is read as Shift-JIS: a text is taken
// for EUC only when it is not valid Shift-JIS.
TEST(JStringValidity, TextIsReadAsEucOnlyWhenItIsNotValidShiftJis)
{
    const std::string halfWidthThenKanji = "\xB1\xB2\x88\x9F";  // ｱｲ亜: ｱｲ looks like an EUC kanji
    EXPECT_TRUE(IsEucText(halfWidthThenKanji));
    EXPECT_FALSE(ShouldReadAsEuc(halfWidthThenKanji));
    EXPECT_FALSE(ShouldReadAsEuc("\xE0\x40\x88\x9F"));  // 漾亜, a lead byte in the EUC range
    EXPECT_FALSE(ShouldReadAsEuc("abc"));
    EXPECT_TRUE(ShouldReadAsEuc(kTabemasuEuc));
    EXPECT_TRUE(ShouldReadAsEuc("a" + kHiraganaEuc));
}

TEST(JStringClasses, KanjiKanaAndEndings)
{
    const CJString kanjiKanaKanjiKanji(kKanjiEucOne + kHiraganaEuc.substr(0, 2) + kKanjiEuc, kEncodingEuc);
    EXPECT_FALSE(kanjiKanaKanjiKanji.HasThreeKanjiInRowEuc());
    EXPECT_TRUE(kanjiKanaKanjiKanji.ContainsKanjiEuc());
    EXPECT_TRUE(CJString(kKanjiEuc + kKanjiEucOne, kEncodingEuc).HasThreeKanjiInRowEuc());
    // After an ASCII character the characters are still found (no pair straddles two characters).
    EXPECT_TRUE(CJString("a" + kKanjiEuc + kKanjiEucOne, kEncodingEuc).HasThreeKanjiInRowEuc());
    EXPECT_TRUE(CJString("a" + kHiraganaSjis, kEncodingSjis).ContainsKana());
    EXPECT_TRUE(CJString("a" + kKatakanaSjis, kEncodingSjis).ContainsKatakana());
    EXPECT_FALSE(CJString("a" + kHiraganaSjis, kEncodingSjis).ContainsKatakana());
    EXPECT_TRUE(CJString("x" + kKanjiSjis, kEncodingSjis).ContainsKanji());
    EXPECT_TRUE(CJString(kKanjiSjis, kEncodingSjis).IsKanjiAt(2));
    EXPECT_FALSE(CJString(kHiraganaSjis, kEncodingSjis).IsKanjiAt(0));
    EXPECT_TRUE(CJString(kHiraganaEuc, kEncodingEuc).IsAllHiraganaEuc());
    EXPECT_FALSE(CJString(kHiraganaEuc + "a", kEncodingEuc).IsAllHiraganaEuc());
    EXPECT_TRUE(CJString("", kEncodingEuc).IsAllHiraganaEuc());

    EXPECT_TRUE(CJString(kTabemasuEuc, kEncodingEuc).EndsWithVerbEnding());
    EXPECT_FALSE(CJString(kHiraganaEuc, kEncodingEuc).EndsWithVerbEnding());
    EXPECT_TRUE(CJString(kHiraganaEuc, kEncodingEuc).EndsWithI());
    EXPECT_FALSE(CJString("\xA4", kEncodingEuc).EndsWithI());
}

TEST(JStringClasses, KanjiWithOkurigana)
{
    struct Case {
        std::string text;
        int encoding;
        bool expected;
    };
    const Case cases[] = {
        {kTabemasuEuc, kEncodingEuc, true},
        {kKanjiEuc, kEncodingEuc, false},                 // kanji only
        {kKanjiEuc + "\xA5\xA2", kEncodingEuc, false},    // katakana after the kanji
        {kHiraganaEuc, kEncodingEuc, false},
        {kKanjiEucOne + "\xA4", kEncodingEuc, false},     // a lone byte after the kanji
        {kKanjiSjis + kHiraganaSjis, kEncodingSjis, true},  // Shift-JIS hiragana, tested in its EUC form
        {"\xB0", kEncodingEuc, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CJString(c.text, c.encoding).IsKanjiWithOkurigana(), c.expected) << c.text;
}

TEST(JStringEdit, JoinLinesAndRanges)
{
    CJString s("ab\r\n   cd\r\nef", kEncodingSjis);
    EXPECT_TRUE(s.JoinLines());
    EXPECT_EQ(s.GetText(), "abcdef");
    EXPECT_EQ(s.GetEncoding(), kEncodingSjis);
    CJString unchanged("a\nb", kEncodingSjis);
    EXPECT_FALSE(unchanged.JoinLines());
    EXPECT_EQ(unchanged.GetText(), "a\nb");

    const CJString t("abcdef", kEncodingEuc);
    EXPECT_EQ(t.Left(2).GetText(), "ab");
    EXPECT_EQ(t.Left(-1).GetText(), "");
    EXPECT_EQ(t.Right(10).GetText(), "abcdef");
    EXPECT_EQ(t.Mid(4, 10).GetText(), "ef");
    EXPECT_EQ(t.Mid(9, 2).GetText(), "");
    EXPECT_EQ(t.Mid(2, 2).GetEncoding(), kEncodingEuc);
    EXPECT_EQ(CJString(kKanjiEuc, kEncodingEuc).FirstChar().GetText(), kKanjiEucOne);
    EXPECT_EQ(CEucString(CJString("x", kEncodingSjis)).GetEncoding(), kEncodingSjis);
    EXPECT_EQ(CEucString("x").GetEncoding(), kEncodingEuc);
}

}  // namespace
