#include "model/stack_entry.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "model/document_scan.h"
#include "model/format_version.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <typeinfo>

namespace {

constexpr char kRecordSeparator = '\x1E';
constexpr char kSuccessMark = '\xBB';
constexpr char kFailureMark = '\xAB';
constexpr const char* kDayWords[2] = {"day", "days"};

bool IsClassicSpace(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Where a record is read from: a stream, or (much faster for a whole document) bytes in memory.
// Both report whether the reading met the end of the data, which becomes the stream's end-of-file
// flag.
class StreamRecordSource {
public:
    explicit StreamRecordSource(std::istream& in) : m_in(in), m_buffer(*in.rdbuf()) {}

    // The text up to the delimiter, which is consumed; false when the data ends before it.
    bool TakeUntil(char delimiter, std::string& text)
    {
        std::getline(m_in, text, delimiter);
        if (m_in.eof()) m_metEnd = true;
        return !m_in.fail() && !m_in.eof();
    }
    int Peek()
    {
        const int c = m_buffer.sgetc();
        if (c == std::char_traits<char>::eof()) m_metEnd = true;
        return c;
    }
    void Skip() { m_buffer.sbumpc(); }
    bool MetEnd() const { return m_metEnd; }

private:
    std::istream& m_in;
    std::streambuf& m_buffer;
    bool m_metEnd = false;
};

class MemoryRecordSource {
public:
    explicit MemoryRecordSource(tessra::MemoryReadBuffer& buffer)
        : m_buffer(buffer), m_start(buffer.Rest().data()), m_pos(m_start), m_end(m_start + buffer.Rest().size())
    {
    }
    ~MemoryRecordSource() { m_buffer.Skip(static_cast<std::size_t>(m_pos - m_start)); }
    MemoryRecordSource(const MemoryRecordSource&) = delete;
    MemoryRecordSource& operator=(const MemoryRecordSource&) = delete;

    bool TakeUntil(char delimiter, std::string& text)
    {
        const auto* found = static_cast<const char*>(std::memchr(m_pos, delimiter, static_cast<std::size_t>(m_end - m_pos)));
        if (found == nullptr) {
            text.assign(m_pos, m_end);
            m_pos = m_end;
            m_metEnd = true;
            return false;
        }
        text.assign(m_pos, found);
        m_pos = found + 1;
        return true;
    }
    int Peek()
    {
        if (m_pos == m_end) {
            m_metEnd = true;
            return std::char_traits<char>::eof();
        }
        return static_cast<unsigned char>(*m_pos);
    }
    void Skip() { ++m_pos; }
    bool MetEnd() const { return m_metEnd; }

private:
    tessra::MemoryReadBuffer& m_buffer;
    const char* m_start;
    const char* m_pos;
    const char* m_end;
    bool m_metEnd = false;
};

// Reads an optionally signed decimal number after optional white space, byte by byte and without
// the stream's locale. False when no digit follows or the number leaves [minimum, maximum]; the
// source is left where the reading stopped.
template <class Source>
bool ReadDecimal(Source& source, std::int64_t minimum, std::int64_t maximum, std::int64_t& value)
{
    int c = source.Peek();
    while (c != std::char_traits<char>::eof() && IsClassicSpace(c)) {
        source.Skip();
        c = source.Peek();
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        source.Skip();
        c = source.Peek();
    }
    if (c < '0' || c > '9') return false;
    std::int64_t result = 0;
    while (c >= '0' && c <= '9') {
        const int digit = c - '0';
        // Accumulate on the side of the sign, so that the most negative value fits as well.
        if (negative) {
            if (result < (minimum + digit) / 10) return false;
            result = result * 10 - digit;
        } else {
            if (result > (maximum - digit) / 10) return false;
            result = result * 10 + digit;
        }
        source.Skip();
        c = source.Peek();
    }
    if (result < minimum || result > maximum) return false;
    value = result;
    return true;
}

struct RecordFields {
    std::string attributes[CStackEntry::kAttributeCount];
    std::int64_t date = 0;
    std::int64_t successes = 0;
    std::int64_t failures = 0;
};

// The fields of one record, behind its leading separator. False when the record is cut short or
// holds a date or count that is not a decimal number.
template <class Source>
bool ReadRecordFields(Source& source, RecordFields& fields)
{
    constexpr std::int64_t kCountMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kCountMax = std::numeric_limits<std::int32_t>::max();

    for (std::string& attribute : fields.attributes) {
        // An attribute that runs into the end of the data has lost its separator.
        if (!source.TakeUntil(kRecordSeparator, attribute)) return false;
    }
    if (!ReadDecimal(source, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                     fields.date)) {
        return false;
    }
    // Records since v2.0 carry the counts behind a separator; older ones end with a blank, which
    // stays in the stream.
    if (source.Peek() == static_cast<unsigned char>(kRecordSeparator)) {
        source.Skip();
        if (!ReadDecimal(source, kCountMin, kCountMax, fields.successes) ||
            !ReadDecimal(source, kCountMin, kCountMax, fields.failures)) {
            return false;
        }
    }
    return true;
}

void AppendDecimal(std::string& text, std::int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    text.append(digits, result.ptr);
}

// Walks the test-state text item by item; each item may be preceded by white space.
class TestStateScanner {
public:
    explicit TestStateScanner(std::string_view text) : m_text(text) {}

    bool Integer(int& value)
    {
        SkipSpace();
        std::size_t pos = m_pos;
        if (pos < m_text.size() && m_text[pos] == '+') {  // from_chars takes '-' but not '+'
            ++pos;
            if (pos < m_text.size() && m_text[pos] == '-') return false;
        }
        const char* first = m_text.data() + pos;
        const auto [end, error] = std::from_chars(first, m_text.data() + m_text.size(), value);
        if (error != std::errc() || end == first) return false;
        m_pos = static_cast<std::size_t>(end - m_text.data());
        return true;
    }

    // "day" or "days", ended by white space, the success mark or the end of the text.
    bool DayWord()
    {
        SkipSpace();
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && !IsClassicSpace(static_cast<unsigned char>(m_text[m_pos])) &&
               m_text[m_pos] != kSuccessMark) {
            ++m_pos;
        }
        const std::string_view word = m_text.substr(start, m_pos - start);
        return word == kDayWords[0] || word == kDayWords[1];
    }

    bool Mark(char mark)
    {
        SkipSpace();
        if (m_pos >= m_text.size() || m_text[m_pos] != mark) return false;
        ++m_pos;
        return true;
    }

private:
    void SkipSpace()
    {
        while (m_pos < m_text.size() && IsClassicSpace(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::string Marked(char mark, int count)
{
    return mark + std::to_string(count) + mark;
}

}  // namespace

CStackEntry::CStackEntry(CLevelStack* owner, std::uint32_t id) : m_id(id), m_owner(owner) {}

CStackEntry::CStackEntry(const CStackEntry& other) : m_id(other.m_id), m_owner(other.m_owner)
{
    Assign(other);
}

CStackEntry& CStackEntry::operator=(const CStackEntry& other)
{
    if (this != &other) Assign(other);
    return *this;
}

void CStackEntry::Assign(const CStackEntry& other)
{
    for (int i = 0; i < kAttributeCount; ++i) m_attributes[i] = other.m_attributes[i];
    m_refreshDate = other.m_refreshDate;
    m_id = other.m_id;
    m_common = other.m_common;
    m_successes = other.m_successes;
    m_failures = other.m_failures;
    m_owner = other.m_owner;
    m_wordType.clear();  // the part of speech belongs to the dictionary line, not to the card
}

std::string CStackEntry::GetAttribute(int index) const
{
    if (index >= 0 && index < kAttributeCount) return m_attributes[index];
    if (index == kTestStateAttribute) return GetTestStateText();
    return {};
}

void CStackEntry::SetAttribute(int index, const std::string& text)
{
    if (index >= 0 && index < kAttributeCount) {
        m_attributes[index] = text;
    } else if (index == kTestStateAttribute) {
        SetTestStateText(text);
    }
}

void CStackEntry::ResetCounters()
{
    m_successes = 0;
    m_failures = 0;
}

void CStackEntry::Refresh()
{
    m_refreshDate = tessra::Clock().Now();
}

int CStackEntry::GetAgeDays() const
{
    if (m_refreshDate == 0) return 0;
    // Both midnights are taken as standard time, so a daylight-saving change in between does
    // not leave an hour over.
    const tessra::Seconds today = tessra::LocalStandardMidnight(tessra::Clock().Now());
    const tessra::Seconds refreshDay = tessra::LocalStandardMidnight(m_refreshDate);
    return ClampToInt((today - refreshDay) / tessra::kSecondsPerDay);
}

void CStackEntry::SetAgeDays(int days)
{
    m_refreshDate = tessra::Clock().Now() - static_cast<tessra::Seconds>(days) * tessra::kSecondsPerDay;
}

int CStackEntry::GetFailurePercent() const
{
    const double total = static_cast<double>(m_successes) + static_cast<double>(m_failures);
    if (total == 0.0) return 0;  // never tested: no failures to speak of
    const double percent = 100.0 - std::trunc(m_successes * 100.0 / total + 0.5);
    return static_cast<int>(std::clamp(percent, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

std::string CStackEntry::FormatTestState(int days, int successes, int failures)
{
    return std::to_string(days) + ' ' + kDayWords[days == 1 ? 0 : 1] + "   " + Marked(kSuccessMark, successes) +
           "   " + Marked(kFailureMark, failures);
}

bool CStackEntry::ParseTestState(const std::string& text, int& days, int& successes, int& failures)
{
    TestStateScanner scanner(text);
    int parsedDays = 0;
    int parsedSuccesses = 0;
    int parsedFailures = 0;
    const bool whole = scanner.Integer(parsedDays) && scanner.DayWord() && scanner.Mark(kSuccessMark) &&
                       scanner.Integer(parsedSuccesses) && scanner.Mark(kSuccessMark) &&
                       scanner.Mark(kFailureMark) && scanner.Integer(parsedFailures) &&
                       scanner.Mark(kFailureMark);
    if (!whole) return false;
    days = parsedDays;
    successes = parsedSuccesses;
    failures = parsedFailures;
    return true;
}

std::string CStackEntry::GetTestStateText() const
{
    return FormatTestState(GetAgeDays(), m_successes, m_failures);
}

bool CStackEntry::SetTestStateText(const std::string& text)
{
    int days = 0;
    int successes = 0;
    int failures = 0;
    if (!ParseTestState(text, days, successes, failures)) return false;
    m_successes = successes;
    m_failures = failures;
    SetAgeDays(days);
    return true;
}

std::string CStackEntry::TestStateTooltip() const
{
    std::string tip = "Test state: ";
    const std::string counts = Marked(kSuccessMark, m_successes) + "   " + Marked(kFailureMark, m_failures);
    if (m_successes > 0) {
        const int days = GetAgeDays();
        tip += std::to_string(days) + (days > 1 ? " days   " : " day   ") + counts;
    } else if (m_failures > 0) {
        tip += counts;
    } else {
        tip += "< no data >";
    }
    return tip;
}

void CStackEntry::AppendEntryText(std::string& utf8, const ColumnCodePages& codePages) const
{
    utf8 += tessra::CodePageToUtf8(codePages[0], m_attributes[0]);
    if (!m_attributes[1].empty()) utf8 += " (" + tessra::CodePageToUtf8(codePages[1], m_attributes[1]) + ")";
    utf8 += "  -  ";
    utf8 += tessra::CodePageToUtf8(codePages[2], m_attributes[2]);
}

bool CStackEntry::IsSameEntry(const CStackEntry& other) const
{
    return m_attributes[0] == other.m_attributes[0] && m_attributes[1] == other.m_attributes[1] &&
           m_attributes[2] == other.m_attributes[2];
}

std::ostream& CStackEntry::Write(std::ostream& out) const
{
    // Documents write many records in a row: the record is built in one buffer that keeps its
    // memory from record to record.
    thread_local std::string record;
    record.assign(1, kRecordSeparator);
    for (const std::string& attribute : m_attributes) {
        const std::size_t start = record.size();
        record += attribute;
        // The attribute texts end at 0x1E, so a text must not carry one into the file.
        if (std::memchr(attribute.data(), kRecordSeparator, attribute.size()) != nullptr) {
            std::replace(record.begin() + static_cast<std::ptrdiff_t>(start), record.end(), kRecordSeparator, ' ');
        }
        record += kRecordSeparator;
    }
    AppendDecimal(record, m_refreshDate);
    if (CurrentFormat == kFormatV20) {
        record += kRecordSeparator;
        AppendDecimal(record, m_successes);
        record += ' ';
        AppendDecimal(record, m_failures);
    }
    record += ' ';
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
    return out;
}

std::istream& CStackEntry::Read(std::istream& in)
{
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return in;
    }
    RecordFields fields;
    bool whole = false;
    bool metEnd = false;
    std::streambuf* buffer = in.rdbuf();
    if (buffer != nullptr && typeid(*buffer) == typeid(tessra::MemoryReadBuffer)) {
        MemoryRecordSource source(*static_cast<tessra::MemoryReadBuffer*>(buffer));
        whole = ReadRecordFields(source, fields);
        metEnd = source.MetEnd();
    } else {
        StreamRecordSource source(in);
        whole = ReadRecordFields(source, fields);
        metEnd = source.MetEnd();
    }
    if (metEnd) in.setstate(std::ios::eofbit);
    if (!whole) {
        in.setstate(std::ios::failbit);
        return in;
    }
    for (int i = 0; i < kAttributeCount; ++i) m_attributes[i] = std::move(fields.attributes[i]);
    m_refreshDate = fields.date;
    m_successes = static_cast<std::int32_t>(fields.successes);
    m_failures = static_cast<std::int32_t>(fields.failures);
    return in;
}
