// Imports the bytes as lines of every import type, then exports an entry made from the bytes with
// every line type and imports it back: the attributes must survive wherever the line format can
// carry them.

#include "base/clock.h"
#include "model/stack_entry.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr tessra::Seconds kNow = 1711879200;  // noon, so whole days never cross a midnight

void Check(bool condition)
{
    if (!condition) std::abort();
}

// True when an attribute travels unchanged in an exchange line: no separator bytes (they become
// blanks), no TAB (it ends a field), no caret that the newline escape would take for its own, and,
// as the last field of a line, not a lone CR. Every LF is escaped: none may be left in the line.
bool Carriable(const std::string& attribute, bool lastOnLine)
{
    for (char c : attribute) {
        if (c >= '\x1C' && c <= '\x1E') return false;
    }
    const std::string escaped = CStackEntry::EscapeNewlines(attribute);
    Check(escaped.find('\n') == std::string::npos);
    if (escaped.find('\t') != std::string::npos) return false;
    if (CStackEntry::UnescapeNewlines(escaped) != attribute) return false;
    return !(lastOnLine && escaped == "\r");
}

void CheckRoundTrip(const CStackEntry& original, int exportType, int importType)
{
    std::stringstream stream;
    original.ExportLine(stream, exportType);
    CStackEntry imported;
    const bool read = imported.ImportLine(stream, importType);
    bool blank = exportType != 5;
    for (int i = 0; i < CStackEntry::kAttributeCount && blank; ++i) {
        blank = original.GetAttribute(i).find_first_not_of(' ') == std::string::npos;
    }
    for (int i = 0; i < CStackEntry::kAttributeCount; ++i) {
        if (!Carriable(original.GetAttribute(i), exportType != 5 && i == 3)) return;
    }
    Check(read == !blank);
    if (!read) return;
    for (int i = 0; i < CStackEntry::kAttributeCount; ++i) Check(imported.GetAttribute(i) == original.GetAttribute(i));
    if (exportType == 5) {
        Check(imported.GetAgeDays() == original.GetAgeDays());
        Check(imported.GetSuccesses() == original.GetSuccesses());
        Check(imported.GetFailures() == original.GetFailures());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tessra::InstallClock(std::make_shared<tessra::FixedClock>(kNow));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    for (int type = 1; type <= 4; ++type) {
        std::istringstream in(bytes);
        CStackEntry entry;
        while (in) entry.ImportLine(in, type);
    }

    // The bytes split at 0x1F give the four attributes.
    CStackEntry original;
    std::size_t start = 0;
    for (int i = 0; i < CStackEntry::kAttributeCount && start <= bytes.size(); ++i) {
        std::size_t end = bytes.find('\x1F', start);
        if (end == std::string::npos) end = bytes.size();
        original.SetAttribute(i, bytes.substr(start, end - start));
        start = end + 1;
    }
    if (size % 3 != 0) original.SetRefreshDate(kNow - static_cast<tessra::Seconds>(size % 400) * 86400);
    original.SetSuccesses(static_cast<std::int32_t>(size * 2654435761u));
    original.SetFailures(-static_cast<std::int32_t>(size));

    CheckRoundTrip(original, 1, 1);
    CheckRoundTrip(original, 2, 2);
    CheckRoundTrip(original, 3, 2);
    CheckRoundTrip(original, 5, 4);
    return 0;
}
