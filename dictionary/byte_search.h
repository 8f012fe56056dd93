#pragma once
// Fast byte searches for the dictionary scans, which look through a whole dictionary file in large
// blocks instead of line by line.

#include <cstddef>
#include <string>
#include <string_view>

// Position of the first occurrence of the needle in the block; npos when there is none.
std::size_t FindBytes(std::string_view block, std::string_view needle, std::size_t from = 0);
// The same with ASCII letters compared without regard to case; the needle's letters must be lower
// case already.
std::size_t FindBytesNoCase(std::string_view block, std::string_view lowerNeedle, std::size_t from = 0);
// Number of bytes c in the block.
std::size_t CountByte(std::string_view block, char c);
// True when the text holds an ASCII letter.
bool HasAsciiLetter(std::string_view text);
// The text with its ASCII letters in lower case.
std::string LowerAscii(std::string_view text);
// The two texts are equal with ASCII letters compared without regard to case.
bool EqualsNoCase(std::string_view a, std::string_view b);
