#include "model/exchange_text.h"

#include "base/classic_scan.h"
#include "base/code_page.h"
#include "base/windows_text.h"
#include "base/prompter.h"
#include "base/whole_file.h"
#include "japanese/language_port.h"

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

ColumnCodePages ImportLineColumns(int format, const ColumnCodePages& columns)
{
    const int codePage = LanguagePort().ImportCodePage(format);
    if (codePage == tessra::kCodePageNone) return columns;
    return {codePage, codePage, codePage, codePage};
}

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

std::string StackTextToUtf8(std::string_view text, const ColumnCodePages& columns)
{
    // A TAB or LF is never part of a character of these code pages (their trail bytes lie above
    // 0x3F), so a plain search finds only real field and line ends.
    const std::string lines = tessra::FromWindowsLineEnds(text);
    std::string utf8;
    utf8.reserve(lines.size() * 3 / 2);
    std::size_t column = 0;
    std::size_t start = 0;
    while (start < lines.size()) {
        const std::size_t end = lines.find_first_of("\t\n", start);
        const std::size_t stop = end == std::string::npos ? lines.size() : end;
        const int codePage = column < columns.size() ? columns[column] : tessra::kCodePageShiftJis;
        utf8 += tessra::CodePageToUtf8(codePage, std::string_view(lines).substr(start, stop - start));
        if (end == std::string::npos) break;
        utf8 += lines[end];
        column = lines[end] == '\t' ? column + 1 : 0;
        start = end + 1;
    }
    return utf8;
}
