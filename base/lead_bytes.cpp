/*
 * Splits text into characters by byte ranges for each double-byte code page. CharLength combines
 * the lead and trail tests, and both searches advance by its result, so a match starts on a
 * character boundary provided that from is on one. Code pages without a case here, UTF-8 among
 * them, are stepped byte by byte.
 */
#include "base/lead_bytes.h"

#include "base/code_page.h"

#include <algorithm>

namespace tessra {

bool IsLeadByte(int codePage, unsigned char byte)
{
    switch (codePage) {
    case kCodePageShiftJis: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case kCodePageGbk:
    case kCodePageKorean: return byte >= 0x81 && byte <= 0xFE;
    case kCodePageEucJp: return byte == 0x8E || byte == 0x8F || (byte >= 0xA1 && byte <= 0xFE);
    default: return false;
    }
}

bool IsTrailByte(int codePage, unsigned char byte)
{
    switch (codePage) {
    case kCodePageShiftJis: return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
    case kCodePageGbk:
    case kCodePageKorean: return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
    case kCodePageEucJp: return byte >= 0xA1 && byte <= 0xFE;
    default: return false;
    }
}

std::size_t CharLength(int codePage, std::string_view text, std::size_t pos)
{
    // A length of 0 would keep a stepping loop in place forever, so callers check for the end
    // first.
    if (pos >= text.size()) return 0;
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (!IsLeadByte(codePage, byte)) return 1;
    const std::size_t length = (codePage == kCodePageEucJp && byte == 0x8F) ? 3 : 2;
    if (pos + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        // Shift-JIS 0x81 0x20 gives 1, as 0x20 cannot trail, and the blank is still seen on the
        // next step.
        if (!IsTrailByte(codePage, static_cast<unsigned char>(text[pos + i]))) return 1;
    }
    return length;
}

std::size_t FindSingleByte(int codePage, std::string_view text, char c, std::size_t from)
{
    for (std::size_t pos = from; pos < text.size(); pos += CharLength(codePage, text, pos)) {
        // Shift-JIS 0x83 0x5C is passed in one step, so its second byte isn't taken for a
        // backslash.
        if (text[pos] == c && CharLength(codePage, text, pos) == 1) return pos;
    }
    return std::string_view::npos;
}

std::size_t FindOnBoundary(int codePage, std::string_view text, std::string_view pattern, std::size_t from)
{
    if (pattern.empty()) return from <= text.size() ? from : std::string_view::npos;
    for (std::size_t pos = from; pos < text.size(); pos += CharLength(codePage, text, pos)) {
        if (text.substr(pos, pattern.size()) == pattern) return pos;
    }
    return std::string_view::npos;
}

}  // namespace tessra
