// The stack block of the document file: 0x1D, the level, (since v1.1) a blank and 0x1C, then the
// entry records.

#include "model/level_stack.h"

#include "model/document_format_error.h"
#include "model/document_scan.h"
#include "model/stack_entry.h"

#include <memory>

namespace {

constexpr char kStackSeparator = '\x1D';
constexpr char kLessonSeparator = '\x1C';
constexpr char kRecordSeparator = '\x1E';

}  // namespace

std::ostream& CLevelStack::Write(std::ostream& out, int version) const
{
    std::string head(1, kStackSeparator);
    head += std::to_string(m_level);
    if (version == 2) {
        head += ' ';
        head += kLessonSeparator;
    }
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    for (const CStackEntry* entry : m_entries) entry->Write(out);
    return out;
}

std::istream& CLevelStack::Read(std::istream& in, int version)
{
    using tessra::DocumentFormatError;

    tessra::ScanNonBlank(in);  // the 0x1D that the lesson reader has seen
    const int level = tessra::ScanInt(in);
    if (level < kLowestLevel || level > kHighestLevel) {
        throw DocumentFormatError("the stack level " + std::to_string(level) + " is outside 1 to 5");
    }
    m_level = level;
    m_caption = "Grade " + std::to_string(level);
    if (version == 2) {
        const int separator = tessra::ScanNonBlank(in);
        if (separator == tessra::kScanEnd) throw DocumentFormatError(tessra::kReasonEndsEarly);
        if (separator != static_cast<unsigned char>(kLessonSeparator)) {
            throw DocumentFormatError("a stack block lacks its separator");
        }
    }
    while (tessra::ScanSkipSpace(in) == static_cast<unsigned char>(kRecordSeparator)) {
        tessra::ScanGet(in);
        auto entry = std::make_unique<CStackEntry>(this, 0);
        if (!entry->Read(in)) {
            throw DocumentFormatError(in.eof() ? tessra::kReasonEndsEarly : "an entry record is damaged");
        }
        // Every record ends with a blank: a record that runs into the end of the data was cut, and
        // one whose last number runs into other bytes is damaged.
        const int next = tessra::ScanPeek(in);
        if (next == tessra::kScanEnd) throw DocumentFormatError(tessra::kReasonEndsEarly);
        if (!tessra::IsScanSpace(next)) throw DocumentFormatError("an entry record is damaged");
        m_entries.push_back(entry.release());
    }
    return in;
}
