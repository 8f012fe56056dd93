#pragma once
// Number scanning that never depends on the process locale: every number in a document, an export
// file or the clipboard is read as in the classic "C" locale.

#include <cstdint>
#include <istream>
#include <optional>
#include <string_view>

namespace tessra {

// Reads an optionally signed decimal integer after optional white space, as the C "%d" conversion
// does; text behind the digits is ignored. Empty when no digit follows, or the number does not fit.
std::optional<std::int64_t> ScanInteger(std::string_view text);

// Gives the stream the classic locale, so that extraction and insertion of numbers are locale-free.
void UseClassicLocale(std::ios& stream);

}  // namespace tessra
