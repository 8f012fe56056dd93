/*
 * Finds how many bytes from the start of a text are enough to fill a cell or a wrapped area,
 * stepping over whole characters until the character limit, the line limit or the end of the text.
 */
#include "controls/text_head.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"

#include <algorithm>

namespace tessra {

namespace {

std::size_t CharLengthAt(int codePage, std::string_view text, std::size_t pos)
{
    if (codePage != kCodePageUtf8) return CharLength(codePage, text, pos);
    // The byte at pos is taken whatever it is, so the length is at least 1 and the loop in
    // HeadLength moves on even from a stray continuation byte.
    std::size_t end = pos + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - pos;
}

// The head of at most maxChars characters, ending before the line break that would start line
// maxLines + 1 (0: line breaks do not count).
std::size_t HeadLength(int codePage, std::string_view text, std::size_t maxChars, std::size_t maxLines)
{
    std::size_t pos = 0;
    std::size_t breaks = 0;
    for (std::size_t count = 0; count < maxChars && pos < text.size(); ++count) {
        // With maxLines 2 and enough maxChars, "a\nb\nc" stops at its second break and gives 3,
        // the bytes of "a\nb".
        if (maxLines != 0 && text[pos] == '\n' && ++breaks == maxLines) break;
        pos += CharLengthAt(codePage, text, pos);
    }
    return pos;
}

std::size_t CharsPerLine(int width)
{
    return static_cast<std::size_t>(std::max(width, 0)) + 1;
}

}  // namespace

std::size_t CellTextHeadLength(int codePage, std::string_view text, int width)
{
    return HeadLength(codePage, text, CharsPerLine(width), 0);
}

std::size_t AreaTextHeadLength(int codePage, std::string_view text, int width, int lines)
{
    const auto lineCount = static_cast<std::size_t>(std::max(lines, 1));
    return HeadLength(codePage, text, lineCount * CharsPerLine(width), lineCount);
}

}  // namespace tessra
