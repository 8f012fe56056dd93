#pragma once
// The UTF-8 bytes of a wxString, where a widget's text goes back into a std::string.

#include <wx/string.h>

#include <string>

namespace tessra {

// The text as UTF-8 bytes, whole (a NUL inside the text stays).
std::string ToUtf8(const wxString& text);

}  // namespace tessra
