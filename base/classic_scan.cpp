/*
 * Parses integers with from_chars, which ignores locales but skips neither white space nor a plus
 * sign, so both are stepped over by hand; streams get the classic locale instead.
 */
#include "base/classic_scan.h"

#include <charconv>
#include <locale>

namespace tessra {

std::optional<std::int64_t> ScanInteger(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) ++pos;
    if (pos < text.size() && text[pos] == '+') {  // from_chars takes '-' but not '+'
        ++pos;
        // Without this, "+-5" would read as -5, because from_chars accepts the minus.
        if (pos < text.size() && text[pos] == '-') return std::nullopt;
    }
    std::int64_t value = 0;
    const char* first = text.data() + pos;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end == first) return std::nullopt;
    return value;
}

void UseClassicLocale(std::ios& stream)
{
    stream.imbue(std::locale::classic());
}

}  // namespace tessra
