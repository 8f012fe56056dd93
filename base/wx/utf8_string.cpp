/*
 * Converts through a temporary buffer, copied by length so that embedded NULs survive.
 */
#include "base/wx/utf8_string.h"

namespace tessra {

std::string ToUtf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

}  // namespace tessra
