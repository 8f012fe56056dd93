#pragma once
// The system clipboard's text, as other programs put it there.

#include <string>

namespace tessra {

// The clipboard's (Unicode) text as UTF-8; empty when it holds none or cannot be opened.
std::string ReadClipboardUtf8();

}  // namespace tessra
