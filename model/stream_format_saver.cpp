/*
 * Restores a stream's number formatting at scope end, and replaces substrings in a copy of a text.
 * The stream must outlive its saver, which keeps only a pointer to it.
 */
#include "model/stream_format_saver.h"

namespace {

// The fifteen format bits of a stream (boolalpha to uppercase).
constexpr auto kFormatBits = static_cast<std::ios_base::fmtflags>(0x7FFF);

}  // namespace

CStreamFormatSaver::CStreamFormatSaver(std::ios_base& stream)
    : m_stream(&stream), m_flags(stream.flags()), m_precision(stream.precision())
{
}

CStreamFormatSaver::~CStreamFormatSaver()
{
    m_stream->flags(m_flags & kFormatBits);
    m_stream->precision(m_precision);
}

std::string ReplaceAll(const std::string& text, const std::string& pattern, const std::string& replacement)
{
    // An empty pattern would be found again at the same position forever, and the loop below would
    // never end.
    if (pattern.empty())
        return text;
    std::string::size_type found = text.find(pattern);
    if (found == std::string::npos)
        return text;

    std::string result;
    std::string::size_type start = 0;
    while (found != std::string::npos) {
        result.append(text, start, found - start);
        result += replacement;
        // Searching resumes behind the match: "aaa" with "aa" replaced by "b" gives "ba".
        start = found + pattern.size();
        found = text.find(pattern, start);
    }
    result.append(text, start, std::string::npos);
    return result;
}
