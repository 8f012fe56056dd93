#pragma once
// Scanning helpers of the document readers. They read a text stream byte by byte through its
// buffer, with the white space of the classic "C" locale, and never touch the stream's state, so
// that the end of the data is simply the byte EOF. Numbers that cannot be read throw
// DocumentFormatError.

#include <algorithm>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>

namespace tessra {

inline constexpr int kScanEnd = std::char_traits<char>::eof();

inline bool IsScanSpace(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The next byte (0..255), or kScanEnd; nothing is consumed.
inline int ScanPeek(std::istream& in)
{
    return in.rdbuf()->sgetc();
}

// Takes the next byte (0..255), or answers kScanEnd at the end of the data.
inline int ScanGet(std::istream& in)
{
    return in.rdbuf()->sbumpc();
}

// Skips white space; answers the next byte without taking it.
int ScanSkipSpace(std::istream& in);
// Skips white space and takes the next byte; kScanEnd at the end of the data.
int ScanNonBlank(std::istream& in);
// Skips white space and reads one word (up to the next white space). False at the end of the data.
bool ScanWord(std::istream& in, std::string& word);
// Skips white space and reads an optionally signed decimal number within [minimum, maximum].
// Throws DocumentFormatError: kReasonEndsEarly at the end of the data, kReasonBrokenNumber for
// anything else that is not such a number.
std::int64_t ScanNumber(std::istream& in, std::int64_t minimum, std::int64_t maximum);
int ScanInt(std::istream& in);

// A read-only stream buffer over bytes in memory; the reader asks it where it stopped.
class MemoryReadBuffer final : public std::streambuf {
public:
    explicit MemoryReadBuffer(std::string_view bytes);
    std::size_t Offset() const { return static_cast<std::size_t>(gptr() - eback()); }
    // The bytes not read yet; Skip takes count of them (at most all).
    std::string_view Rest() const { return {gptr(), static_cast<std::size_t>(egptr() - gptr())}; }
    void Skip(std::size_t count) { setg(eback(), gptr() + std::min(count, Rest().size()), egptr()); }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;
};

// The 1-based line of the byte at offset (lines end with LF).
int LineOfOffset(std::string_view text, std::size_t offset);

}  // namespace tessra
