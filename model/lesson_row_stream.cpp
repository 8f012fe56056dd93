// The lesson block of the document file: 0x1C, the name, 0x1C, a blank, then the stack blocks.

#include "model/lesson_row.h"

#include "model/document_format_error.h"
#include "model/document_scan.h"
#include "model/level_stack.h"

#include <algorithm>

namespace {

constexpr char kLessonSeparator = '\x1C';
constexpr char kStackSeparator = '\x1D';

}  // namespace

std::ostream& CLessonRow::Write(std::ostream& out, int version) const
{
    // The name ends at the next 0x1C, so it must not carry one into the file.
    std::string head(1, kLessonSeparator);
    head += m_name;
    std::replace(head.begin() + 1, head.end(), kLessonSeparator, ' ');
    head += kLessonSeparator;
    head += ' ';
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    for (const auto& stack : m_stacks) stack->Write(out, version);
    return out;
}

std::istream& CLessonRow::Read(std::istream& in, int version)
{
    using tessra::DocumentFormatError;

    tessra::ScanNonBlank(in);  // the 0x1C that the file reader has seen
    std::string name;
    for (;;) {
        const int c = tessra::ScanGet(in);
        if (c == tessra::kScanEnd) throw DocumentFormatError(tessra::kReasonEndsEarly);
        if (c == static_cast<unsigned char>(kLessonSeparator)) break;
        name += static_cast<char>(c);
    }
    SetName(std::move(name), false);

    while (tessra::ScanSkipSpace(in) == static_cast<unsigned char>(kStackSeparator)) {
        auto stack = std::make_unique<CLevelStack>();
        stack->Read(in, version);
        if (FindStack(stack->GetLevel()) != nullptr) {
            throw DocumentFormatError("the stack level " + std::to_string(stack->GetLevel()) +
                                      " appears twice in one lesson");
        }
        AddStack(std::move(stack));
    }
    CompleteStacks();
    return in;
}
