#pragma once
// The part of a text that an area of a few lines can show. A line never shows more characters than
// it is pixels wide, so the drawers measure and draw only that head of a text: a dictionary line of
// a megabyte then costs no more to draw than a line of a few hundred bytes (whole, it is also more
// than the device's glyph positions can hold, and would be drawn as glyphs over each other). The
// text itself stays whole for the copies.

#include <cstddef>
#include <string_view>

namespace tessra {

// The length in bytes of the head of the text (bytes in the code page, whole characters; UTF-8 for
// kCodePageUtf8) that one line `width` pixels wide can show, its line breaks drawn as blanks: at
// most width + 1 characters, so that a head cut from a longer text is still wider than the line
// and ends in an ellipsis.
std::size_t CellTextHeadLength(int codePage, std::string_view text, int width);

// The same for an area of `lines` lines `width` pixels wide, in which the text's line breaks start
// new lines and long lines wrap: at most `lines` of the text's lines, and at most width + 1
// characters for each line of the area.
std::size_t AreaTextHeadLength(int codePage, std::string_view text, int width, int lines);

}  // namespace tessra
