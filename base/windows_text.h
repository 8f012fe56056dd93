#pragma once
// Documents and export files are Windows text files: on disk a line ends in CR LF. Like a text-mode
// stream on Windows, the writer turns every LF into CR LF and the reader every CR LF into LF, so a
// CR that a text holds travels through a file unchanged. Bare LF reads as a line end too.

#include <string>
#include <string_view>

namespace tessra {

std::string ToWindowsLineEnds(std::string_view text);
std::string FromWindowsLineEnds(std::string_view text);

// The same conversions for large texts: appending to a text being written, and in place in a text
// just read (it only shrinks), so that no second copy is made.
void AppendWithWindowsLineEnds(std::string& out, std::string_view text);
void DropWindowsLineEndCarriageReturns(std::string& text);

}  // namespace tessra
