// The exchange lines of an entry: export and import files, the clipboard and the tool windows.

#include "model/stack_entry.h"

#include "base/classic_scan.h"
#include "base/code_page.h"
#include "base/incoming_text.h"
#include "base/lead_bytes.h"
#include "base/prompter.h"
#include "japanese/language_port.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kEscapedLineBreak = "^^";
// A lone LF: the group separator, which no attribute holds, and a caret.
constexpr std::string_view kEscapedLineFeed = "\x1D^";

// The code page that the line breaks of a line held in the code pages lineColumns are escaped in:
// a line of an EUC-JP or UTF-8 file holds every attribute in that code page; the program's own lines
// (a Shift-JIS file, the stack exchange text) escape them stepping over Shift-JIS characters,
// whatever the columns' code pages.
int EscapeCodePage(const ColumnCodePages& lineColumns)
{
    const int codePage = lineColumns[0];
    const bool whole = std::all_of(lineColumns.begin(), lineColumns.end(), [&](int each) { return each == codePage; });
    return whole && (codePage == tessra::kCodePageEucJp || codePage == tessra::kCodePageUtf8) ? codePage
                                                                                              : tessra::kCodePageShiftJis;
}

// A number field of the exchange line; 0 when it holds no decimal number that fits.
std::int32_t NumberField(std::string& line)
{
    const auto value = tessra::ScanInteger(CStackEntry::TakeField(line));
    if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(*value);
}

}  // namespace

std::string CStackEntry::EscapeNewlines(const std::string& text)
{
    return EscapeNewlines(text, tessra::kCodePageShiftJis);
}

std::string CStackEntry::EscapeNewlines(const std::string& text, int codePage)
{
    // The text is walked character by character; CR and LF are never part of a character. A
    // caret right after a single caret or after a lead byte without its trail byte would not begin
    // "^^" when the line is read: there a CR LF is written as CR and an escaped LF.
    std::string result;
    result.reserve(text.size());
    bool caretWouldJoin = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.compare(pos, kLineBreak.size(), kLineBreak) == 0) {
            if (caretWouldJoin) {
                result += '\r';
                result += kEscapedLineFeed;
            } else {
                result += kEscapedLineBreak;
            }
            pos += kLineBreak.size();
            caretWouldJoin = false;
        } else if (text[pos] == '\n') {
            result += kEscapedLineFeed;
            ++pos;
            caretWouldJoin = false;
        } else {
            const std::size_t length = tessra::CharLength(codePage, text, pos);
            const auto byte = static_cast<unsigned char>(text[pos]);
            caretWouldJoin = length == 1 && (byte == '^' || tessra::IsLeadByte(codePage, byte));
            result.append(text, pos, length);
            pos += length;
        }
    }
    return result;
}

std::string CStackEntry::UnescapeNewlines(const std::string& text)
{
    return UnescapeNewlines(text, tessra::kCodePageShiftJis);
}

std::string CStackEntry::UnescapeNewlines(const std::string& text, int codePage)
{
    // "^" is also the second byte of Shift-JIS characters such as katakana "ta" (0x83 0x5E): the
    // text is walked character by character, so that only a caret of its own begins "^^". The
    // group separator is never part of a character.
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view rest = std::string_view(text).substr(pos);
        if (rest.starts_with(kEscapedLineBreak)) {
            result += kLineBreak;
            pos += kEscapedLineBreak.size();
        } else if (rest.starts_with(kEscapedLineFeed)) {
            result += '\n';
            pos += kEscapedLineFeed.size();
        } else {
            const std::size_t length = tessra::CharLength(codePage, text, pos);
            result.append(text, pos, length);
            pos += length;
        }
    }
    return result;
}

std::string CStackEntry::EscapedAttribute(int index) const
{
    return EscapeNewlines(tessra::BlankSeparators(m_attributes[index]));
}

std::string CStackEntry::TakeField(std::string& line)
{
    if (line.empty() || line == "\n" || line == "\r" || line == "\r\n") return {};
    const std::size_t tab = tessra::FindSingleByte(tessra::kCodePageShiftJis, line, '\t');
    if (tab == std::string_view::npos) {
        std::string field = std::move(line);
        line.clear();
        return field;
    }
    std::string field = line.substr(0, tab);
    line.erase(0, tab + 1);
    return field;
}

std::string CStackEntry::ExportedAttribute(int index, int columnCodePage, int lineCodePage, bool& leftOut) const
{
    if (lineCodePage == tessra::kCodePageNone) return EscapedAttribute(index);
    tessra::IncomingText outgoing = tessra::AdmitCodePageText(lineCodePage, columnCodePage, m_attributes[index]);
    leftOut = leftOut || outgoing.leftOut;
    return EscapeNewlines(outgoing.text, lineCodePage);
}

void CStackEntry::ExportLineFrom(std::ostream& out, int type, const ColumnCodePages& columns, bool& leftOut) const
{
    leftOut = false;
    const int lineCodePage = LanguagePort().ExportCodePage(type);
    const auto attribute = [&](std::size_t index) {
        return ExportedAttribute(static_cast<int>(index), columns[index], lineCodePage, leftOut);
    };
    std::string line;
    switch (type) {
    case 1:
    case 2:
    case 3:
        line = attribute(0) + '\t' + attribute(1) + '\t' + attribute(2) + '\t' + attribute(3) + "\r\n";
        break;
    case 4:
        line = LanguagePort().MakeEdictEntry(attribute(0), attribute(1), attribute(2)) + '\n';
        break;
    case 5:
        line = attribute(0) + '\t' + attribute(1) + '\t' + attribute(2) + '\t' + attribute(3) + '\t' +
               std::to_string(GetAgeDays()) + '\t' + std::to_string(m_successes) + '\t' + std::to_string(m_failures) +
               "\r\n";
        break;
    default:
        tessra::ShowMessage("Export type not yet implemented", "Under construction");
        return;
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

void CStackEntry::ExportLine(std::ostream& out, int type) const
{
    bool leftOut = false;
    ExportLineFrom(out, type, kShiftJisColumns, leftOut);
}

bool CStackEntry::ImportLine(std::istream& in, int type)
{
    std::string line;
    std::getline(in, line);
    // A line of a Windows text file read without conversion keeps its CR; it is not part of the
    // last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) return false;

    bool leftOut = false;
    return ImportLineFrom(std::move(line), type, ImportLineColumns(type, kShiftJisColumns), kShiftJisColumns, leftOut);
}

bool CStackEntry::ImportLineFrom(std::string line, int type, const ColumnCodePages& lineColumns,
                                 const ColumnCodePages& columns, bool& leftOut)
{
    leftOut = false;
    const int escapeCodePage = EscapeCodePage(lineColumns);
    // An attribute from its field: the line breaks unescaped, then the text as it comes in.
    const auto attribute = [&](std::size_t index, const std::string& field) {
        const int codePage = lineColumns[index];
        const std::string text = UnescapeNewlines(field, escapeCodePage);
        if (codePage == columns[index]) return tessra::BlankSeparators(text);
        tessra::IncomingText incoming = tessra::AdmitCodePageText(columns[index], codePage, text);
        leftOut = leftOut || incoming.leftOut;
        return std::move(incoming.text);
    };
    switch (type) {
    case 1:
    case 2:
    case 4:
        // The TAB is never part of a character of these code pages or of UTF-8.
        for (std::size_t i = 0; i < kAttributeCount; ++i) m_attributes[i] = attribute(i, TakeField(line));
        if (type == 4) {
            SetAgeDays(NumberField(line));
            m_successes = NumberField(line);
            m_failures = NumberField(line);
        }
        return true;
    case 3: {
        std::string kanji;
        std::string reading;
        std::string meaning;
        if (escapeCodePage == tessra::kCodePageShiftJis) LanguagePort().SplitEdictEntry(line, kanji, reading, meaning);
        else LanguagePort().SplitEdictEntryInCodePage(line, escapeCodePage, kanji, reading, meaning);
        m_attributes[0] = attribute(0, kanji);
        m_attributes[1] = attribute(1, reading);
        m_attributes[2] = attribute(2, meaning);
        return true;
    }
    default:
        tessra::ShowMessage("Not implemented", "Under construction");
        return false;
    }
}
