#pragma once
// Text coming into the program: typed, pasted or committed by the input method into a field, entered
// as a name, or read from an import file; and text that goes out into a file of another code page
// (an export in EUC-JP), which takes it in as a field does. One rule holds for all of it:
//   - a character that the code page of the field cannot hold is left out as it comes in (never
//     turned into "?"); typed, it is refused as a field refuses a key it does not take (the learner
//     goes on typing); pasted, dropped or imported, the learner is told so, once for what came in
//     at one time (kLeftOutMessage; an import or export of entries counts the entries that lost
//     characters);
//   - the separators of the document file (0x1C, 0x1D, 0x1E) and the TAB become blanks: the file
//     keeps its lessons, stacks and entries apart with the separators, and the exchange lines
//     (export, import, the clipboard's stack text) keep the attributes apart with the TAB and have
//     no way to carry one inside an attribute;
//   - a field that holds at most so many bytes takes what fits, in whole characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessra {

// The separators of the document file and the TAB as blanks. Works on code-page bytes and UTF-8
// alike: none of these bytes is ever part of a multi-byte character.
std::string BlankSeparators(std::string text);

struct IncomingText {
    std::string text;      // in the code page of the field
    bool leftOut = false;  // characters that the code page cannot hold were left out
};

// UTF-8 text as it comes into a field of the code page.
IncomingText AdmitUtf8(int codePage, std::string_view utf8);
// Text of the code page fromCodePage as it comes into a field (or a file) of the code page.
IncomingText AdmitCodePageText(int codePage, int fromCodePage, std::string_view bytes);

// The line breaks of text that comes into a single-line field (a name) as blanks: CR LF, a lone CR
// and a lone LF become one blank each. Works on code-page bytes and UTF-8 alike.
std::string BlankLineBreaks(std::string_view text);

// The longest beginning of the code-page text, in whole characters, of at most maxBytes bytes.
std::string_view FitBytes(int codePage, std::string_view text, std::size_t maxBytes);

// What the learner is told when characters were left out.
inline constexpr char kLeftOutMessage[] =
    "The text holds characters that this field cannot store in its code page. They were left out.";
inline constexpr char kLeftOutCaption[] = "Tessra!";

}  // namespace tessra
