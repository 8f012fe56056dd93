#include "japanese/jstring.h"

#include "base/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tessra::CodePageToUtf8;
using tessra::kCodePageEucJp;
using tessra::kCodePageShiftJis;

std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

TEST(JisArithmetic, ConvertsTheByteFormsBothWays)
{
    struct Case {
        unsigned char jis1, jis2, sjis1, sjis2;
    };
    const Case cases[] = {
        {0x30, 0x21, 0x88, 0x9F},  // 亜
        {0x24, 0x22, 0x82, 0xA0},  // あ
        {0x21, 0x21, 0x81, 0x40},  // ideographic space
        {0x74, 0x26, 0xEA, 0xA4},  // 熙, the last JIS X 0208 kanji
    };
    for (const Case& c : cases) {
        unsigned char a = c.jis1, b = c.jis2;
        JisToSjis(a, b);
        EXPECT_EQ(a, c.sjis1);
        EXPECT_EQ(b, c.sjis2);
        SjisToJis(a, b);
        EXPECT_EQ(a, c.jis1);
        EXPECT_EQ(b, c.jis2);
    }
}

// Every double-byte character of CP932 (JIS X 0208 with the NEC and IBM extensions) converts to the
// EUC character that iconv's EUC-JP-MS reads as the same character, and back.
TEST(JStringConversion, EveryShiftJisCharacterAgreesWithIconv)
{
    int checked = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            const std::string sjis = Bytes({lead, trail});
            const std::string unicode = CodePageToUtf8(kCodePageShiftJis, sjis);
            if (unicode == "?") continue;
            const CJString euc = CJString(sjis, kEncodingSjis).ToEuc();
            ASSERT_EQ(euc.GetEncoding(), kEncodingEuc);
            ASSERT_EQ(CodePageToUtf8(kCodePageEucJp, euc.GetText()), unicode) << std::hex << lead << ' ' << trail;
            ASSERT_EQ(CodePageToUtf8(kCodePageShiftJis, euc.ToSjis().GetText()), unicode) << std::hex << lead << ' ' << trail;
            ++checked;
        }
    }
    EXPECT_GE(checked, 7000);  // 6,879 JIS X 0208 characters, the NEC row and the IBM extensions
}

TEST(JStringConversion, EveryEucCharacterAgreesWithIconv)
{
    int checked = 0;
    for (int lead = 0xA1; lead <= 0xFE; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            const std::string euc = Bytes({lead, trail});
            const std::string unicode = CodePageToUtf8(kCodePageEucJp, euc);
            if (unicode == "?") continue;
            const CJString sjis = CJString(euc, kEncodingEuc).ToSjis();
            ASSERT_EQ(sjis.GetEncoding(), kEncodingSjis);
            ASSERT_EQ(CodePageToUtf8(kCodePageShiftJis, sjis.GetText()), unicode) << std::hex << lead << ' ' << trail;
            if (lead <= 0xF4) {
                // JIS X 0208 and the NEC row: the conversion is the JIS arithmetic and comes back exactly.
                ASSERT_EQ(sjis.ToEuc().GetText(), euc) << std::hex << lead << ' ' << trail;
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 6879);
}

TEST(JStringConversion, TextsSurviveARoundTrip)
{
    const std::string texts[] = {
        "plain ASCII \\ ~",
        "\x93\xFA\x96\x7B\x8C\xEA abc \x82\xA0",    // 日本語 abc あ
        "\xB1\xB2\xB3 \xC3\xBD\xC4",                 // half-width ｱｲｳ ﾃｽﾄ
        "\x83\x52\x81\x5B\x83\x71\x81\x5B\xB6\xC5",  // コーヒーｶﾅ
        "\x87\x40\xFB\xFC",                          // ① and 髙 of the extensions
    };
    for (const std::string& text : texts) {
        const CJString euc = CJString(text, kEncodingSjis).ToEuc();
        EXPECT_EQ(euc.GetText(), tessra::ConvertCodePage(kCodePageShiftJis, kCodePageEucJp, text)) << text;
        EXPECT_EQ(euc.ToSjis().GetText(), text) << text;
    }
    EXPECT_EQ(CJString("abc", kEncodingSjis).ToEuc(), CJString("abc", kEncodingEuc));
}

// Bytes that form no character never crash a conversion and never swallow the text around them.
TEST(JStringConversion, InvalidBytesAreCopiedOrReplaced)
{
    struct Case {
        std::string input;
        int encoding;
        std::string expected;
    };
    const Case cases[] = {
        {"a\x81", kEncodingSjis, "a\x81"},            // lead byte at the end
        {"\x81" "a", kEncodingSjis, "\xA1\xC2"},      // 0x61 is a trail byte: 0x8161 is ∥
        {"\x81\x0A" "b", kEncodingSjis, "\x81\x0A" "b"},  // lead byte before a line feed
        {"\x80\xA0\xFF", kEncodingSjis, "\x80\xA0\xFF"},
        {"\x85\x40", kEncodingSjis, "\xA9\xA1"},      // unassigned row: JIS arithmetic, no crash
        {"\xEB\x40x", kEncodingSjis, "?x"},           // no EUC counterpart
        {"a\xA4", kEncodingEuc, "a\xA4"},             // EUC lead byte at the end
        {"\xA4" "a", kEncodingEuc, "\xA4" "a"},
        {"\x8E", kEncodingEuc, "\x8E"},
        {"\x8F\xA1", kEncodingEuc, "\x8F\xA1"},       // three-byte form cut short
    };
    for (const Case& c : cases) {
        const CJString s(c.input, c.encoding);
        const CJString converted = c.encoding == kEncodingSjis ? s.ToEuc() : s.ToSjis();
        EXPECT_EQ(converted.GetText(), c.expected) << c.input;
    }
}

}  // namespace
