#pragma once
// Double-byte awareness from our own tables, never from the process locale. Every parser that looks
// for an ASCII delimiter that may also be the trail byte of a double-byte character steps with these.

#include <cstddef>
#include <string_view>

namespace tessra {

// True when the byte starts a multi-byte character in the code page (932, 936, 949, 51932).
bool IsLeadByte(int codePage, unsigned char byte);

// True when the byte can follow a lead byte in the code page.
bool IsTrailByte(int codePage, unsigned char byte);

// Length in bytes of the character at pos: 1, 2, or 3 (EUC-JP's 0x8F sequences); never runs past
// the end of the text, so a lead byte in the last position has length 1, and a lead byte
// followed by a byte that cannot trail it is a character of its own.
std::size_t CharLength(int codePage, std::string_view text, std::size_t pos);

// Position of the first single-byte character c at or after from, stepping over multi-byte
// characters; std::string_view::npos when there is none.
std::size_t FindSingleByte(int codePage, std::string_view text, char c, std::size_t from = 0);

// Position of the first occurrence of pattern at or after from that starts on a character
// boundary; npos when there is none.
std::size_t FindOnBoundary(int codePage, std::string_view text, std::string_view pattern, std::size_t from = 0);

}  // namespace tessra
