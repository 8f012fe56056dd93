#include "model/exchange_text.h"

#include "base/classic_scan.h"
#include "base/prompter.h"
#include "base/whole_file.h"

#include <limits>

namespace {

// An optionally signed decimal integer of the exchange line, blanks allowed around it.
bool IsNumberField(std::string_view field)
{
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const std::size_t last = field.find_last_not_of(' ');
    std::string_view number = field.substr(first, last - first + 1);
    if (number.front() == '-' || number.front() == '+') number.remove_prefix(1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto value = tessra::ScanInteger(field);
    return value && *value >= std::numeric_limits<std::int32_t>::min() && *value <= std::numeric_limits<std::int32_t>::max();
}

bool IsStackExchangeLine(std::string_view line)
{
    // The TAB is an ASCII byte below every trail byte of the double-byte code pages, so a plain
    // search finds only real separators.
    std::string_view fields[7];
    std::size_t count = 0;
    for (;;) {
        const std::size_t tab = line.find('\t');
        if (count == 7) return false;
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    return count == 7 && IsNumberField(fields[4]) && IsNumberField(fields[5]) && IsNumberField(fields[6]);
}

}  // namespace

std::string_view WithoutLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool IsBlankExchangeLine(std::string_view line)
{
    return WithoutLineEnd(line).find_first_not_of(" \t") == std::string_view::npos;
}

bool IsImportLine(std::string_view line, int format)
{
    line = WithoutLineEnd(line);
    if (line.find('\0') != std::string_view::npos) return false;
    switch (format) {
    case 1:
    case 2: return true;
    // "/" is ASCII, below every byte of an EUC character, so it is always a real slash.
    case 3: return line.find('/') != std::string_view::npos;
    case 4: return IsStackExchangeLine(line);
    default: return false;
    }
}

bool CheckExportFormat(int format)
{
    if (format >= 1 && format <= 5) return true;
    tessra::ShowMessage("Export type not yet implemented", "Under construction");
    return false;
}

bool CheckImportFormat(int format)
{
    if (format >= 1 && format <= 4) return true;
    tessra::ShowMessage("Not implemented", "Under construction");
    return false;
}

int CountForeignLines(std::string_view text, int format)
{
    int foreign = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!IsBlankExchangeLine(line) && !IsImportLine(line, format)) ++foreign;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return foreign;
}

bool ReadExchangeFile(const std::string& path, std::string& bytes, std::string& error)
{
    return tessra::ReadWholeFile(path, kMaxExchangeTextBytes, bytes, error);
}
