#include "controls/text_head.h"

#include "base/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tessra::AreaTextHeadLength;
using tessra::CellTextHeadLength;

std::string Sjis(const char* utf8)
{
    return tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, utf8);
}

std::string Euc(const char* utf8)
{
    return tessra::Utf8ToCodePage(tessra::kCodePageEucJp, utf8);
}

// A line of a cell shows at most one character a pixel, and one more, so that a cut text is still
// wider than the cell; a head is made of whole characters in the text's own code page.
TEST(CellTextHead, WholeCharactersOneMoreThanThePixels)
{
    const std::string megabyte(1 << 20, 'x');
    struct Case {
        const char* name;
        int codePage;
        std::string text;
        int width;
        std::size_t expected;
    };
    const Case cases[] = {
        {"a megabyte in a cell of 100 pixels", tessra::kCodePageWestern, megabyte, 100, 101},
        {"a text narrower than the cell stays whole", tessra::kCodePageWestern, "short", 100, 5},
        {"exactly one more than the pixels stays whole", tessra::kCodePageWestern, std::string(11, 'x'), 10, 11},
        {"no room: one character", tessra::kCodePageWestern, "abc", 0, 1},
        {"a negative width counts as none", tessra::kCodePageWestern, "abc", -20, 1},
        {"the empty text", tessra::kCodePageShiftJis, "", 10, 0},
        {"Shift-JIS: two bytes a kanji", tessra::kCodePageShiftJis, Sjis("長文長文長文"), 2, 6},
        {"Shift-JIS: a trail byte that is a backslash", tessra::kCodePageShiftJis, Sjis("表表表") + "x", 1, 4},
        {"Shift-JIS: mixed widths", tessra::kCodePageShiftJis, "a" + Sjis("長") + "bc", 2, 4},
        {"EUC-JP: three bytes after 0x8F", tessra::kCodePageEucJp, "\x8F\xB0\xA1" + Euc("長") + "z", 1, 5},
        {"UTF-8: no character cut", tessra::kCodePageUtf8, "\xE9\x95\xB7\xF0\x9F\x98\x80\xC3\xA9z", 2, 9},
        {"line breaks are blanks on one line", tessra::kCodePageWestern, "a\r\nb\nc" + megabyte, 5, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellTextHeadLength(c.codePage, c.text, c.width), c.expected) << c.name;
    }
}

// An area of several lines takes at most its number of the text's lines, and for each line of the
// area as many characters as a single line would.
TEST(AreaTextHead, AsManyLinesAsTheAreaHas)
{
    const std::string meanings = " - a\r\n - b\r\n - c\r\n - d";
    struct Case {
        const char* name;
        std::string text;
        int width;
        int lines;
        std::size_t expected;
    };
    const Case cases[] = {
        {"the first two lines, without the break after them", meanings, 100, 2, std::string(" - a\r\n - b\r").size()},
        {"all lines fit", meanings, 100, 4, meanings.size()},
        {"no line counts as one", meanings, 100, 0, std::string(" - a\r").size()},
        {"one long line wraps into the area's lines", std::string(1 << 20, 'x'), 9, 3, 30},
        {"lines and characters: the first limit reached", std::string(50, 'x') + "\n" + std::string(50, 'y'), 9, 3, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AreaTextHeadLength(tessra::kCodePageWestern, c.text, c.width, c.lines), c.expected) << c.name;
    }
}

}  // namespace
