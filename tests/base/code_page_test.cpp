/*
 * Checks the conversions between UTF-8, Shift-JIS, EUC-JP and a Western code page, the detection
 * of UTF-8, and the search for delimiters in multi-byte text. One word of three kanji, spelled out
 * in three encodings, gives most tests both their input and the bytes they expect. Two contracts
 * are kept apart: the plain conversions put a question mark where a character cannot be carried
 * over, while the exact one returns no value at all. The tests share only constants, so their
 * order does not matter.
 */
#include "base/code_page.h"
#include "base/lead_bytes.h"

#include <gtest/gtest.h>

namespace tessra {
namespace {

// "日本語" in the three encodings.
const std::string kNihongoUtf8 = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
// The second character ends in 0x7B, which alone is an ASCII brace, so a byte-by-byte conversion
// would fail on this sample.
const std::string kNihongoSjis = "\x93\xFA\x96\x7B\x8C\xEA";
const std::string kNihongoEuc = "\xC6\xFC\xCB\xDC\xB8\xEC";

TEST(CodePage, ConvertsJapaneseBothWays)
{
    EXPECT_EQ(CodePageToUtf8(kCodePageShiftJis, kNihongoSjis), kNihongoUtf8);
    EXPECT_EQ(Utf8ToCodePage(kCodePageShiftJis, kNihongoUtf8), kNihongoSjis);
    EXPECT_EQ(CodePageToUtf8(kCodePageEucJp, kNihongoEuc), kNihongoUtf8);
    EXPECT_EQ(ConvertCodePage(kCodePageEucJp, kCodePageShiftJis, kNihongoEuc), kNihongoSjis);
    EXPECT_EQ(ConvertCodePage(kCodePageShiftJis, kCodePageEucJp, kNihongoSjis), kNihongoEuc);
}

TEST(CodePage, ShiftJisKeepsBackslashAndCarriesExtensions)
{
    // CP932, not SHIFT_JIS: 0x5C stays a backslash; NEC and IBM extensions survive a trip to EUC.
    EXPECT_EQ(CodePageToUtf8(kCodePageShiftJis, "a\\b"), "a\\b");
    const std::string circledOne = "\x87\x40";     // ①
    const std::string takaVariant = "\xFB\xFC";    // 髙
    for (const std::string& sjis : {circledOne, takaVariant}) {
        const std::string euc = ConvertCodePage(kCodePageShiftJis, kCodePageEucJp, sjis);
        // Fails when the first leg yields only question marks or nothing, which tells a loss on
        // the way to EUC from one on the way back.
        EXPECT_NE(euc.find_first_not_of('?'), std::string::npos);
        EXPECT_EQ(ConvertCodePage(kCodePageEucJp, kCodePageShiftJis, euc), sjis);
    }
}

TEST(CodePage, BadBytesAndMissingCharactersBecomeQuestionMarks)
{
    struct Case {
        int codePage;
        std::string input;
        std::string utf8;
    };
    // An unassigned pair gives one mark for both bytes, but a byte that cannot be a trail
    // survives: 0xA1 before z gives "?z", not "?".
    const Case cases[] = {
        {kCodePageShiftJis, "a\x81", "a?"},                        // lead byte at the end
        {kCodePageShiftJis, "\xA0x", "?x"},                        // no character at all
        {kCodePageShiftJis, "x\x85\x40y" + kNihongoSjis, "x?y" + kNihongoUtf8},  // unassigned code
        {kCodePageEucJp, "\xA1z", "?z"},                           // trail byte missing
        {kCodePageUtf8, "\xC3\xA9" + kNihongoUtf8 + "\xFF!", "\xC3\xA9" + kNihongoUtf8 + "?!"},  // no UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(CodePageToUtf8(c.codePage, c.input), c.utf8) << c.input;

    EXPECT_EQ(Utf8ToCodePage(kCodePageWestern, "caf\xC3\xA9 " + kNihongoUtf8), "caf\xE9 ???");
    // The literal is split because b is a hex digit and would otherwise join the \xFF escape.
    EXPECT_EQ(Utf8ToCodePage(kCodePageShiftJis, "a\xFF" "b"), "a?b");
    // UTF-8 as a code page holds every character.
    EXPECT_EQ(Utf8ToCodePageExactly(kCodePageUtf8, "caf\xC3\xA9 \xF0\x9F\x98\x80" + kNihongoUtf8),
              "caf\xC3\xA9 \xF0\x9F\x98\x80" + kNihongoUtf8);
}

TEST(CodePage, TellsUtf8FromJapaneseCodePages)
{
    // ASCII and empty text are valid UTF-8 but expect false, since they say nothing about the
    // encoding. 0xC3 0xDE fails because 0xDE is no continuation byte.
    const struct {
        const char* name;
        std::string text;
        bool utf8;
    } cases[] = {
        {"Japanese", "taberu\t\xE9\xA3\x9F\xE3\x81\xB9\xE3\x82\x8B", true},
        {"four bytes", "\xF0\x9F\x8D\xA3", true},
        {"byte order mark only", "\xEF\xBB\xBF", true},
        {"plain ASCII", "taberu\teat\r\n", false},
        {"empty", "", false},
        {"Shift-JIS", kNihongoSjis, false},
        {"EUC", kNihongoEuc, false},
        {"half-width katakana in Shift-JIS", "\xC3\xDE", false},
        {"cut short", kNihongoUtf8.substr(0, 8), false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lone continuation byte", "a\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNonAsciiUtf8(c.text), c.utf8) << c.name;

    EXPECT_EQ(Utf8ToCodePageExactly(kCodePageShiftJis, "a\t" + kNihongoUtf8), "a\t" + kNihongoSjis);
    EXPECT_EQ(Utf8ToCodePageExactly(kCodePageShiftJis, "caf\xC3\xA9"), std::nullopt);  // no Shift-JIS
    EXPECT_EQ(Utf8ToCodePageExactly(kCodePageShiftJis, "\xED\x95\x9C"), std::nullopt);  // Hangul
    EXPECT_EQ(Utf8ToCodePageExactly(kCodePageShiftJis, "a\xFF"), std::nullopt);
}

TEST(LeadBytes, FindsDelimitersOnlyOnCharacterBoundaries)
{
    // 0x835E is katakana "タ": its trail byte is '^'. 0x835B "ー" has the trail byte '['.
    const std::string text = "\x83\x5E\x83\x5B" "a^b[";
    EXPECT_EQ(FindSingleByte(kCodePageShiftJis, text, '^'), 5u);
    EXPECT_EQ(FindSingleByte(kCodePageShiftJis, text, '['), 7u);
    EXPECT_EQ(FindSingleByte(kCodePageWestern, text, '^'), 1u);
    // The first caret is the trail byte of 0x83, so the pair at offset 1 does not count; the caret
    // at 2 is followed by x, which leaves offset 4.
    EXPECT_EQ(FindOnBoundary(kCodePageShiftJis, "\x83^^x^^", "^^"), 4u);
    // A lead byte at the end counts as one byte, so stepping by this length stays within the text.
    EXPECT_EQ(CharLength(kCodePageShiftJis, "\x83", 0), 1u);
    EXPECT_EQ(CharLength(kCodePageEucJp, "\x8F\xB0\xA1", 0), 3u);
}

}  // namespace
}  // namespace tessra
