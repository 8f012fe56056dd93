#include "dictionary/edict_entry.h"
#include "dictionary/edict_tag_table.h"
#include "dictionary/shift_jis_support.h"

#include "base/code_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using tessra::CodePageToUtf8;
using tessra::kCodePageEucJp;
using tessra::kCodePageShiftJis;
using tessra::Utf8ToCodePage;

std::string Utf8(const CJString& s)
{
    return CodePageToUtf8(s.GetEncoding() == kEncodingSjis ? kCodePageShiftJis : kCodePageEucJp, s.GetText());
}

TEST(EdictEntry, SplitsALineIntoItsParts)
{
    const CEdictEntry entry("ABC [abc] /(n) first/(adj-na,n) second/(P)/");
    EXPECT_EQ(entry.GetKanji().GetText(), "ABC");
    EXPECT_EQ(entry.GetReading().GetText(), "abc");
    EXPECT_EQ(entry.GetMeaning(true).GetText(), "first; second");
    // "n" stands in both senses; the type is listed once.
    EXPECT_EQ(entry.GetTypes().GetText(), "noun (futsuumeishi); adjectival noun or quasi-adjective (keiyodoshi)");
    EXPECT_TRUE(entry.IsCommon());
    EXPECT_EQ(entry.GetEncoding(), kEncodingEuc);
}

TEST(EdictEntry, TagRemoval)
{
    struct Case {
        const char* text;
        const char* cleaned;
    };
    const Case cases[] = {
        {"(n,foo) text", "(n,foo) text"},  // one unknown item keeps the group
        {"(foo) text", "(foo) text"},
        {"(uK) a (uk) b", "a b"},          // the two tags differ only in case; both are known
        {"-ish", "ish"},
        {"pre-", "pre"},
        {"--x--", "x"},
        {"word/(P)/", "word/"},
        {"(P) first", "first"},
        {"a) (n) b", "a) b"},              // a ")" before the "("
        {"(n", "(n"},
    };
    for (const Case& c : cases) {
        CJString text(c.text, kEncodingEuc);
        const CJString copy = CEdictEntry::RemoveKnownTags(text);
        EXPECT_EQ(text.GetText(), c.cleaned) << c.text;
        EXPECT_EQ(copy, text);
    }
    EXPECT_EQ(EdictTagTable().size(), 68u);
    EXPECT_EQ(EdictTagTable().count("P"), 0u);
    EXPECT_EQ(EdictTagTable().at("v5u"), "Godan verb with `u' ending");
}

// Damaged and unusual lines: every getter answers, none reads outside the line.
TEST(EdictEntry, DamagedLines)
{
    struct Case {
        const char* line;
        const char* kanji;
        const char* reading;
        const char* meaning;
        bool common;
    };
    const Case cases[] = {
        {"", "--", "", "", false},
        {"nospace", "--", "", "", false},
        {"A /x/", "A", "", "x", false},               // no reading
        {"A ]b[ /x/", "A", "", "x", false},           // "]" before "["
        {"A [b /x/(P)/", "A", "", "x", true},         // "[" without "]"
        {"A [b] meaning without slashes", "A", "b", "", false},
        {"A [b] /x", "A", "b", "", false},            // the last meaning is not closed
        {")P", "--", "", "", false},                  // the only ")" is the first character
        {"A [b] /x/y)", "A", "b", "x", false},
        {"A [b] /(P/", "A", "b", "(P", false},
        {"A [\xA4] /\xA4\xA2/", "A", "\xA4", "\xA4\xA2", false},  // a lone EUC byte in the reading
    };
    for (const Case& c : cases) {
        const CEdictEntry entry(c.line);
        EXPECT_EQ(entry.GetKanji().GetText(), c.kanji) << c.line;
        EXPECT_EQ(entry.GetReading().GetText(), c.reading) << c.line;
        EXPECT_EQ(entry.GetMeaning().GetText(), c.meaning) << c.line;
        EXPECT_EQ(entry.IsCommon(), c.common) << c.line;
    }
    EXPECT_EQ(CEdictEntry("nospace").GetKanji().GetEncoding(), kEncodingUnknown);
}

TEST(EdictEntry, ComposeAndMatch)
{
    CEdictEntry entry;
    entry.Compose("\xBF\xE5", "\xA4\xDF\xA4\xBA", "water");
    EXPECT_EQ(entry.GetText(), "\xBF\xE5 [\xA4\xDF\xA4\xBA] /water/");
    EXPECT_TRUE(entry.MatchesTerm("WATER"));
    EXPECT_TRUE(entry.MatchesTerm("\xA4\xDF"));
    EXPECT_FALSE(entry.MatchesTerm("\xA4\xDE"));
    // Bytes that straddle two characters (the trail of み and the lead of ず) are no match.
    EXPECT_FALSE(entry.MatchesTerm("\xDF\xA4"));
}

struct EdictLineCase {
    const char* name;
    std::string line;
    bool edict;
};

// Lines in the entry shape and beside it: the headword (EUC-JP, not ASCII alone), a blank, the
// reading in brackets and a blank when there is one, then the glosses, each closed by a slash;
// every character EUC-JP.
std::vector<EdictLineCase> EdictLineCases()
{
    const auto euc = [](const char* utf8) { return Utf8ToCodePage(kCodePageEucJp, utf8); };
    const std::string eat = "食べる [たべる] /(v1,vt) to eat/(P)/";
    return {
        {"entry", euc(eat.c_str()), true},
        {"kana only, no reading", euc("あっさり /(adv,n,vs) easily/readily/"), true},
        {"EDICT2: variants and an entry number", euc("食べる;喰べる [たべる] /(v1,vt) (1) to eat/EntL1358280X/"), true},
        {"no gloss", euc("４° [しど] /"), true},
        {"ASCII beside kanji", euc("CD化 [シーディーか] /(n) CD release/"), true},
        {"half-width katakana", "\x8E\xB1\x8E\xB2 /(n) a/", true},
        {"a kanji of JIS X 0212", "\x8F\xB0\xA1 [\xA4\xA2] /(n) a/", true},
        {"the file's header (told by its place)", euc("　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English/Created: 2021-02-03/"), true},
        {"UTF-8", eat, false},
        {"UTF-8, kana only", "あっさり /(adv) easily/", false},
        {"Shift-JIS", Utf8ToCodePage(kCodePageShiftJis, eat), false},
        {"KANJIDIC record", euc("亜 3021 U4e9c B1 G8 S7 ア つ.ぐ {Asia}"), false},
        {"KANJIDIC header", "# KANJIDIC JIS X 0208 Kanji Information File/See the kanjidic_doc.html file/", false},
        {"ASCII alone", "ab [x] /one/", false},
        {"a command line", "cd /usr/share/edict/", false},
        {"headword alone", euc("食べる"), false},
        {"no headword", euc(" [たべる] /to eat/"), false},
        {"two blanks", euc("食べる  /to eat/"), false},
        {"reading not closed", euc("食べる [たべる /to eat/"), false},
        {"empty reading", euc("食べる [] /to eat/"), false},
        {"a bracket inside the reading", euc("食べる [た]べる] /to eat/"), true},
        {"a reading that is a bracket", euc("食べる []] /to eat/"), true},
        {"a slash in the reading", euc("食べる [た/べる] /to eat/"), false},
        {"no slash", euc("食べる [たべる] to eat"), false},
        {"gloss not closed", euc("食べる [たべる] /to eat"), false},
        {"tab", euc("食べる [たべる] /to\teat/"), false},
        {"line end left on", euc((eat + "\r").c_str()), false},
        {"zero byte", euc("食べる [たべる] /to eat/") + std::string(1, '\0') + "/", false},
        {"a lead byte without its trail", "\xBF [\xA4\xBF] /x/", false},
        {"a half-width lead before a byte of no half-width katakana", "\x8E\xE0 /x/", false},
        {"JIS X 0212 cut short", "\xBF\xA9\x8F\xB0 /x/", false},
        {"empty", "", false},
    };
}

TEST(EdictEntry, OnlyLinesInTheEntryShapeAreEdictLines)
{
    for (const EdictLineCase& c : EdictLineCases()) EXPECT_EQ(IsEdictLine(c.line), c.edict) << c.name;
}

// A line that comes in pieces, cut anywhere (also inside a character, or byte by byte), is judged
// as the whole line is.
TEST(EdictEntry, ALineFedInPiecesIsJudgedAsAWhole)
{
    for (const EdictLineCase& c : EdictLineCases()) {
        for (std::size_t cut = 0; cut <= c.line.size(); ++cut) {
            CEdictLineCheck check;
            check.Feed(std::string_view(c.line).substr(0, cut));
            check.Feed(std::string_view(c.line).substr(cut));
            EXPECT_EQ(check.Passes(), c.edict) << c.name << ", cut at " << cut;
        }
        CEdictLineCheck bytes;
        for (const char byte : c.line) bytes.Feed(std::string_view(&byte, 1));
        EXPECT_EQ(bytes.Passes(), c.edict) << c.name << ", byte by byte";
    }
}

// Every line of Debian's EDICT file has the shape (its header too).
TEST(EdictEntry, EveryLineOfDebiansEdictIsAnEdictLine)
{
    std::ifstream file("/usr/share/edict/edict", std::ios::binary);
    if (!file) GTEST_SKIP() << "Debian's EDICT file is missing (package edict)";
    std::string line;
    int lines = 0;
    while (std::getline(file, line)) {
        ++lines;
        EXPECT_TRUE(IsEdictLine(line)) << "line " << lines << ": " << CodePageToUtf8(kCodePageEucJp, line);
    }
    EXPECT_GT(lines, 100000);
}

// Lines of the real EDICT file of Debian's edict package.
class RealEdictLines : public testing::Test {
protected:
    static constexpr const char* kPath = "/usr/share/edict/edict";

    static void SetUpTestSuite()
    {
        std::ifstream file(kPath, std::ios::binary);
        if (!file) return;
        const std::vector<std::string> wanted = {"珈琲 [コーヒー]", "ビール瓶 [ビールびん]", "食べる [たべる]",
                                                 "為る [する]", "日本語 [にほんご]"};
        std::map<std::string, std::string> prefixes;
        for (const std::string& w : wanted) prefixes[Utf8ToCodePage(kCodePageEucJp, w + " /")] = w;
        std::string line;
        while (std::getline(file, line)) {
            for (const auto& [prefix, name] : prefixes) {
                if (line.compare(0, prefix.size(), prefix) == 0 && !lines.count(name)) lines[name] = line;
            }
        }
    }

    void SetUp() override
    {
        if (lines.size() < 5) GTEST_SKIP() << "Debian's EDICT file " << kPath << " is missing (package edict)";
    }

    static inline std::map<std::string, std::string> lines;
};

TEST_F(RealEdictLines, EntriesGiveTheirParts)
{
    struct Case {
        const char* name;
        const char* kanji;
        const char* reading;
        const char* meaning;
        const char* types;
        bool common;
    };
    const Case cases[] = {
        {"珈琲 [コーヒー]", "珈琲", "コーヒー", "(ateji) coffee (eng: coffee, dut: koffie)",
         "noun (futsuumeishi); noun which may take the genitive case particle 'no'; word usually written using kana alone",
         true},
        {"ビール瓶 [ビールびん]", "ビール瓶", "ビールびん", "beer bottle", "noun (futsuumeishi)", false},
        {"食べる [たべる]", "食べる", "たべる", "(1) to eat; (2) to live on (e.g. a salary); to live off; to subsist on",
         "Ichidan verb; transitive verb", true},  // both senses are tagged (v1,vt)
        {"日本語 [にほんご]", "日本語", "にほんご", "Japanese (language)", "noun (futsuumeishi)", true},
    };
    for (const Case& c : cases) {
        const CEdictEntry entry(lines.at(c.name));
        EXPECT_EQ(Utf8(entry.GetKanji()), c.kanji);
        EXPECT_EQ(Utf8(entry.GetReading()), c.reading);
        EXPECT_EQ(Utf8(entry.GetMeaning()), c.meaning);
        EXPECT_EQ(entry.GetTypes().GetText(), c.types) << c.name;
        EXPECT_EQ(entry.IsCommon(), c.common) << c.name;
    }
}

// A line of more than 1,000 bytes is read whole: its last meanings and its common-word mark count.
TEST_F(RealEdictLines, LongLinesAreReadWhole)
{
    const std::string& line = lines.at("為る [する]");
    ASSERT_GT(line.size(), 1000u);
    const CEdictEntry entry(line);
    EXPECT_EQ(Utf8(entry.GetReading()), "する");
    const std::string meaning = Utf8(entry.GetMeaning());
    EXPECT_EQ(meaning.rfind("(vs-i) (1) to do; to carry out; ", 0), 0u) << meaning;
    EXPECT_NE(meaning.find("; to try to; to attempt to"), std::string::npos);
    EXPECT_EQ(meaning.substr(meaning.size() - 13), "to attempt to");
    EXPECT_TRUE(entry.IsCommon());
}

// Import of EDICT lines: the EUC line is split on whole EUC characters, and each part becomes
// Shift-JIS, where the long-vowel mark ー is 0x81 0x5B, whose second byte is "[".
TEST_F(RealEdictLines, ImportedLinesGiveTheRightReading)
{
    CShiftJisSupport support;
    for (const char* name : {"ビール瓶 [ビールびん]", "珈琲 [コーヒー]", "為る [する]"}) {
        const std::string& line = lines.at(name);
        std::string kanji, reading, meaning;
        support.SplitEdictEntryInCodePage(line, tessra::kCodePageEucJp, kanji, reading, meaning);
        const CEdictEntry entry(line);
        const auto sjis = [](const std::string& euc) {
            return tessra::ConvertCodePage(tessra::kCodePageEucJp, tessra::kCodePageShiftJis, euc);
        };
        EXPECT_EQ(sjis(kanji), entry.GetKanji().ToSjis().GetText()) << name;
        EXPECT_EQ(sjis(reading), entry.GetReading().ToSjis().GetText()) << name;
        EXPECT_EQ(sjis(meaning), entry.GetMeaning().ToSjis().GetText()) << name;
    }
}

}  // namespace
