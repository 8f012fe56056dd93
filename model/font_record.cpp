// The font record of the options block: "face|height|weight|<italic byte>|<charset byte>|".

#include "model/stack_file.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "model/document_format_error.h"
#include "model/document_scan.h"

#include <string_view>

namespace {

using tessra::DocumentFormatError;

constexpr std::size_t kMaxFaceName = 31;  // the 32-byte face field with its terminating zero
constexpr char kFieldEnd = '|';

// The face name as the record can hold it: at most 31 bytes of whole characters, ending before a
// zero byte or a "|" of its own. A lead byte without its second byte is dropped, since the "|"
// behind it would read as that second byte.
std::string RecordFaceName(std::string_view face)
{
    std::size_t end = 0;
    while (end < face.size()) {
        if (face[end] == '\0' || face[end] == kFieldEnd) break;
        const std::size_t length = tessra::CharLength(tessra::kCodePageShiftJis, face, end);
        if (end + length > kMaxFaceName) break;
        if (length == 1 && tessra::IsLeadByte(tessra::kCodePageShiftJis, static_cast<unsigned char>(face[end]))) break;
        end += length;
    }
    return std::string(face.substr(0, end));
}

void ExpectFieldEnd(int c)
{
    if (c == tessra::kScanEnd) throw DocumentFormatError(tessra::kReasonEndsEarly);
    if (c != kFieldEnd) throw DocumentFormatError("a font record is damaged");
}

int TakeByte(std::istream& in)
{
    const int c = tessra::ScanGet(in);
    if (c == tessra::kScanEnd) throw DocumentFormatError(tessra::kReasonEndsEarly);
    return c;
}

}  // namespace

void ReadFontRecord(std::istream& in, tessra::LogFont& font)
{
    // "|" can also be the second byte of a Shift-JIS character: the face name is read character
    // by character.
    std::string face;
    for (int c = tessra::ScanPeek(in); c != kFieldEnd; c = tessra::ScanPeek(in)) {
        if (c == tessra::kScanEnd) throw DocumentFormatError(tessra::kReasonEndsEarly);
        face += static_cast<char>(tessra::ScanGet(in));
        if (tessra::IsLeadByte(tessra::kCodePageShiftJis, static_cast<unsigned char>(c))) {
            const int trail = tessra::ScanPeek(in);
            if (trail != tessra::kScanEnd && tessra::IsTrailByte(tessra::kCodePageShiftJis, static_cast<unsigned char>(trail))) {
                face += static_cast<char>(tessra::ScanGet(in));
            }
        }
    }
    tessra::ScanGet(in);
    const int height = tessra::ScanInt(in);
    ExpectFieldEnd(tessra::ScanNonBlank(in));
    const int weight = tessra::ScanInt(in);
    ExpectFieldEnd(tessra::ScanNonBlank(in));
    const int italic = TakeByte(in);
    ExpectFieldEnd(tessra::ScanNonBlank(in));
    const int charset = TakeByte(in);
    ExpectFieldEnd(tessra::ScanNonBlank(in));

    font.faceName = RecordFaceName(face);
    font.height = height;
    font.weight = weight;
    font.italic = static_cast<unsigned char>(italic);
    font.charset = static_cast<unsigned char>(charset);
}

void WriteFontRecord(std::ostream& out, const tessra::LogFont& font)
{
    std::string record = RecordFaceName(font.faceName);
    record += kFieldEnd;
    record += std::to_string(font.height);
    record += kFieldEnd;
    record += std::to_string(font.weight);
    record += kFieldEnd;
    record += static_cast<char>(font.italic);
    record += kFieldEnd;
    record += static_cast<char>(font.charset);
    record += kFieldEnd;
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
}
