#pragma once
// Conversions between the code pages that Tessra's texts are held in and UTF-8, the form in which
// text meets a widget. Model text stays in its code page; only this codec turns it into UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace tessra {

enum CodePage : int {
    kCodePageNone = 0,
    kCodePageShiftJis = 932,  // Japanese, held as CP932
    kCodePageGbk = 936,       // simplified Chinese
    kCodePageKorean = 949,
    kCodePageWestern = 1252,  // the system code page of a western Windows
    kCodePageEucJp = 51932,   // EUC-JP with the NEC and IBM extensions of CP932
    // Never model text: the texts of a widget that takes or shows any character (the find
    // dialog's filter and its entry column, whose attributes come from several code pages). No
    // lead-byte table is needed for it: no byte of a multi-byte UTF-8 character is ASCII, and a
    // search for a whole UTF-8 text finds only whole characters.
    kCodePageUtf8 = 65001,
};

// True for the code pages the codec knows.
bool IsKnownCodePage(int codePage);

// Converts bytes in a code page to UTF-8. A byte sequence that is no character of the code page
// becomes "?"; the rest of the text is still converted. An unknown code page is taken as Western.
std::string CodePageToUtf8(int codePage, std::string_view bytes);

// Converts UTF-8 to a code page. Characters that the code page lacks, and invalid UTF-8, become "?".
std::string Utf8ToCodePage(int codePage, std::string_view utf8);

// Converts UTF-8 to a code page, leaving out the characters that the code page lacks and invalid
// UTF-8; leftOut tells whether anything was left out.
std::string Utf8ToCodePageLeavingOut(int codePage, std::string_view utf8, bool& leftOut);

// Converts UTF-8 to a code page character for character; nothing when the text is not valid UTF-8
// or holds a character that the code page lacks.
std::optional<std::string> Utf8ToCodePageExactly(int codePage, std::string_view utf8);

// True when the text is valid UTF-8 (no overlong forms, surrogates or values beyond U+10FFFF) and
// holds at least one character beyond ASCII: text that Shift-JIS or EUC bytes are next to never
// form.
bool IsNonAsciiUtf8(std::string_view text);

// Converts between two code pages by way of UTF-8, with the same replacement rules.
std::string ConvertCodePage(int fromCodePage, int toCodePage, std::string_view bytes);

}  // namespace tessra
