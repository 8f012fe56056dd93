#include "base/windows_text.h"

#include <cstring>

namespace tessra {

// Both conversions copy the text in runs between line ends, so that large documents convert at
// the speed of a memory copy.

std::string ToWindowsLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    const char* pos = text.data();
    const char* const end = pos + text.size();
    while (pos < end) {
        const auto* lf = static_cast<const char*>(std::memchr(pos, '\n', static_cast<std::size_t>(end - pos)));
        if (lf == nullptr) {
            out.append(pos, end);
            break;
        }
        out.append(pos, lf);
        out += "\r\n";
        pos = lf + 1;
    }
    return out;
}

std::string FromWindowsLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    const char* pos = text.data();
    const char* const end = pos + text.size();
    while (pos < end) {
        const auto* cr = static_cast<const char*>(std::memchr(pos, '\r', static_cast<std::size_t>(end - pos)));
        if (cr == nullptr) {
            out.append(pos, end);
            break;
        }
        out.append(pos, cr);
        // A CR before an LF goes; any other CR stays.
        if (cr + 1 == end || cr[1] != '\n') out += '\r';
        pos = cr + 1;
    }
    return out;
}

}  // namespace tessra
