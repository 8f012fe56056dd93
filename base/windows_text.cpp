#include "base/windows_text.h"

#include <cstring>

namespace tessra {

// The conversions copy the text in runs between line ends, so that large documents convert at the
// speed of a memory copy.

void AppendWithWindowsLineEnds(std::string& out, std::string_view text)
{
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
}

std::string ToWindowsLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    AppendWithWindowsLineEnds(out, text);
    return out;
}

void DropWindowsLineEndCarriageReturns(std::string& text)
{
    char* out = text.data();
    const char* pos = text.data();
    const char* const end = pos + text.size();
    while (pos < end) {
        const auto* cr = static_cast<const char*>(std::memchr(pos, '\r', static_cast<std::size_t>(end - pos)));
        const char* runEnd = cr != nullptr ? cr : end;
        if (out != pos) std::memmove(out, pos, static_cast<std::size_t>(runEnd - pos));
        out += runEnd - pos;
        if (cr == nullptr) break;
        // A CR before an LF goes; any other CR stays.
        if (cr + 1 == end || cr[1] != '\n') *out++ = '\r';
        pos = cr + 1;
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
}

std::string FromWindowsLineEnds(std::string_view text)
{
    std::string out(text);
    DropWindowsLineEndCarriageReturns(out);
    return out;
}

}  // namespace tessra
