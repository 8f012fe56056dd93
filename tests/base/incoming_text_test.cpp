// Text coming into a field: what the code page cannot hold is left out (never "?"), the
// document's separators and the TAB become blanks, and a byte limit cuts on whole characters.

#include "base/code_page.h"
#include "base/incoming_text.h"

#include <gtest/gtest.h>

namespace tessra {
namespace {

// Text goes through AdmitUtf8 first, and its two results are checked together: the bytes in the
// code page and the flag that something was lost. A blank put in for a separator or a TAB loses
// nothing in this sense, so that case expects leftOut to be false.
TEST(IncomingText, LeavesOutWhatTheCodePageCannotHoldAndBlanksSeparators)
{
    struct Case {
        const char* name;
        int codePage;
        std::string utf8;
        std::string text;
        bool leftOut;
    };
    // Some literals are split in two because a hex escape takes every hex digit that follows:
    // "\x1C" "c" joined into one literal would read as the single escape \x1Cc.
    const Case cases[] = {
        {"kana", kCodePageShiftJis, "\xE3\x81\x8B\xE3\x81\xAA", "\x82\xA9\x82\xC8", false},                // かな
        {"emoji", kCodePageShiftJis, "a\xF0\x9F\x98\x80" "b", "ab", true},                                  // a😀b
        {"a kanji outside the plane", kCodePageShiftJis, "\xF0\xA0\xAE\xB7\xE6\x97\xA5", "\x93\xFA", true},  // 𠮷日
        {"hangul", kCodePageShiftJis, "\xED\x95\x9C" "x", "x", true},                                      // 한x
        {"e acute in Shift-JIS", kCodePageShiftJis, "G\xC3\xA9H", "GH", true},
        {"e acute in Western", kCodePageWestern, "G\xC3\xA9H \xE2\x82\xAC", "G\xE9H \x80", false},          // GéH €
        {"kanji in Western", kCodePageWestern, "x\xE6\x97\xA5y", "xy", true},
        {"invalid UTF-8", kCodePageWestern, "a\xFF" "b", "ab", true},
        {"separators and TAB", kCodePageShiftJis, "a\tb\x1C" "c\x1D" "d\x1E" "e", "a b c d e", false},
        {"line breaks stay", kCodePageWestern, "a\r\nb\nc", "a\r\nb\nc", false},
        {"only what cannot be held", kCodePageShiftJis, "\xF0\x9F\x98\x80\xED\x95\x9C", "", true},
    };
    for (const Case& c : cases) {
        const IncomingText incoming = AdmitUtf8(c.codePage, c.utf8);
        EXPECT_EQ(incoming.text, c.text) << c.name;
        EXPECT_EQ(incoming.leftOut, c.leftOut) << c.name;
        // No input in the table holds a question mark, so one found here could only be a
        // substitute for a lost character.
        EXPECT_EQ(incoming.text.find('?'), std::string::npos) << c.name;
    }
}

// CR LF counts as one break and a lone CR or LF as one each, so two CR LF pairs give two blanks,
// not four. No code page is needed: the second byte of a Shift-JIS character is 0x40 or above and
// cannot be taken for a CR or LF.
TEST(IncomingText, ASingleLineTakesEveryLineBreakAsOneBlank)
{
    EXPECT_EQ(BlankLineBreaks("a\r\nb\nc\rd"), "a b c d");
    EXPECT_EQ(BlankLineBreaks("\r\n\r\n"), "  ");
    EXPECT_EQ(BlankLineBreaks("\x93\xFA\n"), "\x93\xFA ");
    EXPECT_EQ(BlankLineBreaks(""), "");
}

TEST(IncomingText, FitsWholeCharactersIntoTheBytesThereAre)
{
    const std::string kanji = "\x93\xFA\x96\x7B\x8C\xEA";  // 日本語
    EXPECT_EQ(FitBytes(kCodePageShiftJis, kanji, 6), kanji);
    // Each kanji takes two bytes, so a limit of 5 holds two of them and leaves one byte unused.
    EXPECT_EQ(FitBytes(kCodePageShiftJis, kanji, 5), kanji.substr(0, 4)) << "no half character";
    EXPECT_EQ(FitBytes(kCodePageShiftJis, "a" + kanji, 2), "a");
    EXPECT_EQ(FitBytes(kCodePageShiftJis, kanji, 1), "");
    EXPECT_EQ(FitBytes(kCodePageWestern, "caf\xE9!", 4), "caf\xE9");
    EXPECT_EQ(FitBytes(kCodePageShiftJis, "", 48), "");
}

TEST(IncomingText, ConversionLeavingOutTellsWhetherItDid)
{
    // Starts as true so that the check for false proves that the call also writes the flag when
    // nothing is lost.
    bool leftOut = true;
    EXPECT_EQ(Utf8ToCodePageLeavingOut(kCodePageWestern, "caf\xC3\xA9", leftOut), "caf\xE9");
    EXPECT_FALSE(leftOut);
    EXPECT_EQ(Utf8ToCodePageLeavingOut(kCodePageWestern, "?\xF0\x9F\x98\x80?", leftOut), "??");
    EXPECT_TRUE(leftOut) << "a question mark of the text stays, the emoji goes";
}

}  // namespace
}  // namespace tessra
