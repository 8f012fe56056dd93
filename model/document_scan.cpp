/*
 * Reads words and numbers straight from a stream's buffer and supplies a buffer over bytes in
 * memory for that purpose. The scanners build on ScanSkipSpace and, except for ScanNonBlank, leave
 * the byte that ended their token unread for the next call. LineOfOffset turns a byte position,
 * such as the one MemoryReadBuffer reports, into a line number.
 */
#include "model/document_scan.h"

#include "model/document_format_error.h"

#include <algorithm>
#include <limits>

namespace tessra {

int ScanSkipSpace(std::istream& in)
{
    std::streambuf& buffer = *in.rdbuf();
    int c = buffer.sgetc();
    while (c != kScanEnd && IsScanSpace(c)) c = buffer.snextc();
    return c;
}

int ScanNonBlank(std::istream& in)
{
    ScanSkipSpace(in);
    return in.rdbuf()->sbumpc();
}

bool ScanWord(std::istream& in, std::string& word)
{
    word.clear();
    std::streambuf& buffer = *in.rdbuf();
    int c = ScanSkipSpace(in);
    while (c != kScanEnd && !IsScanSpace(c)) {
        word += static_cast<char>(c);
        c = buffer.snextc();
    }
    return !word.empty();
}

// Stops at the first byte that is no digit, so "12ab" gives 12 and leaves "ab". A sign must be
// followed directly by a digit: "- 5" is broken. On a throw the bytes scanned so far stay
// consumed.
std::int64_t ScanNumber(std::istream& in, std::int64_t minimum, std::int64_t maximum)
{
    std::streambuf& buffer = *in.rdbuf();
    int c = ScanSkipSpace(in);
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = buffer.snextc();
    if (c == kScanEnd) throw DocumentFormatError(kReasonEndsEarly);
    if (c < '0' || c > '9') throw DocumentFormatError(kReasonBrokenNumber);
    // Accumulated on the side of the sign, so that the most negative value fits as well.
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLowLimit = std::numeric_limits<std::int64_t>::min();
    while (c >= '0' && c <= '9') {
        const int digit = c - '0';
        if (negative) {
            // Checks before multiplying, since signed overflow is undefined. At
            // -922337203685477580 a further 8 just reaches the lowest value, while a 9 throws.
            if (value < (kLowLimit + digit) / 10) throw DocumentFormatError(kReasonBrokenNumber);
            value = value * 10 - digit;
        } else {
            if (value > (kLimit - digit) / 10) throw DocumentFormatError(kReasonBrokenNumber);
            value = value * 10 + digit;
        }
        c = buffer.snextc();
    }
    if (value < minimum || value > maximum) throw DocumentFormatError(kReasonBrokenNumber);
    return value;
}

int ScanInt(std::istream& in)
{
    return static_cast<int>(ScanNumber(in, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Keeps pointers into the caller's bytes and copies nothing, so those bytes must outlive the
// buffer.
MemoryReadBuffer::MemoryReadBuffer(std::string_view bytes)
{
    // The buffer is only read from; the cast is what the stream buffer interface asks for.
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
}

MemoryReadBuffer::pos_type MemoryReadBuffer::seekoff(off_type offset, std::ios_base::seekdir direction,
                                                     std::ios_base::openmode which)
{
    if (!(which & std::ios_base::in)) return pos_type(off_type(-1));
    off_type base = 0;
    if (direction == std::ios_base::cur) base = gptr() - eback();
    else if (direction == std::ios_base::end) base = egptr() - eback();
    const off_type target = base + offset;
    // The end itself is a valid target; a refused seek leaves the position as it was. In 10 bytes,
    // -3 from the end gives 7.
    if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

MemoryReadBuffer::pos_type MemoryReadBuffer::seekpos(pos_type position, std::ios_base::openmode which)
{
    return seekoff(off_type(position), std::ios_base::beg, which);
}

int LineOfOffset(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

}  // namespace tessra
