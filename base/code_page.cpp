#include "base/code_page.h"

#include "base/lead_bytes.h"

#include <cerrno>
#include <iconv.h>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace tessra {
namespace {

const char* IconvName(int codePage)
{
    switch (codePage) {
    case kCodePageShiftJis: return "CP932";  // not SHIFT_JIS, which reads 0x5C as a yen sign
    case kCodePageGbk: return "CP936";
    case kCodePageKorean: return "CP949";
    case kCodePageEucJp: return "EUC-JP-MS";
    case kCodePageUtf8: return "UTF-8";
    default: return "CP1252";
    }
}

// One converter per direction and code page, opened on first use and kept for the thread's life.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of in as forms whole characters; returns false on an invalid or
    // unconvertible sequence (in then points at it) or an incomplete one at the end.
    bool Convert(std::string_view& in, std::string& out)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[4096];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            std::size_t srcLeft = in.size();
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            in.remove_prefix(in.size() - srcLeft);
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
        }
        return true;
    }

private:
    iconv_t m_cd;
};

// The names are string literals (IconvName's and "UTF-8"), which live as long as the map.
Converter& ConverterFor(const char* to, const char* from)
{
    thread_local std::map<std::pair<std::string_view, std::string_view>, std::unique_ptr<Converter>> converters;
    auto& slot = converters[{to, from}];
    if (!slot) slot = std::make_unique<Converter>(to, from);
    return *slot;
}

std::size_t Utf8SequenceLength(std::string_view text)
{
    // The lead byte and the continuation bytes that follow it, at most as many as the lead announces.
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t expected = 1;
    if (lead >= 0xF0 && lead <= 0xF4) expected = 4;
    else if (lead >= 0xE0 && lead <= 0xEF) expected = 3;
    else if (lead >= 0xC2 && lead <= 0xDF) expected = 2;
    std::size_t length = 1;
    while (length < expected && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

// Converts UTF-8 to the code page; every character that fails (one the code page lacks, or invalid
// UTF-8) becomes the replacement, and failed tells whether one did.
std::string FromUtf8(int codePage, std::string_view utf8, std::string_view replacement, bool& failed)
{
    failed = false;
    std::string out;
    out.reserve(utf8.size());
    Converter& converter = ConverterFor(IconvName(codePage), "UTF-8");
    if (!converter.IsOpen()) return std::string(utf8);
    while (!converter.Convert(utf8, out)) {
        failed = true;
        out += replacement;
        utf8.remove_prefix(Utf8SequenceLength(utf8));
    }
    return out;
}

}  // namespace

bool IsKnownCodePage(int codePage)
{
    switch (codePage) {
    case kCodePageShiftJis:
    case kCodePageGbk:
    case kCodePageKorean:
    case kCodePageWestern:
    case kCodePageEucJp:
    case kCodePageUtf8: return true;
    default: return false;
    }
}

std::string CodePageToUtf8(int codePage, std::string_view bytes)
{
    // Every code page here writes ASCII as UTF-8 does.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    Converter& converter = ConverterFor("UTF-8", IconvName(codePage));
    if (!converter.IsOpen()) return std::string(bytes);
    while (!converter.Convert(bytes, out)) {
        // Replace the character that failed, as far as the lead-byte table says it reaches.
        out += '?';
        bytes.remove_prefix(CharLength(codePage, bytes, 0));
    }
    return out;
}

std::string Utf8ToCodePage(int codePage, std::string_view utf8)
{
    bool replaced = false;
    return FromUtf8(codePage, utf8, "?", replaced);
}

std::string Utf8ToCodePageLeavingOut(int codePage, std::string_view utf8, bool& leftOut)
{
    return FromUtf8(codePage, utf8, "", leftOut);
}

std::optional<std::string> Utf8ToCodePageExactly(int codePage, std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    Converter& converter = ConverterFor(IconvName(codePage), "UTF-8");
    if (!converter.IsOpen() || !converter.Convert(utf8, out)) return std::nullopt;
    return out;
}

bool IsNonAsciiUtf8(std::string_view text)
{
    bool nonAscii = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead < 0x80) {
            ++pos;
            continue;
        }
        // The range of the second byte narrows for the leads whose shortest forms would be
        // overlong (E0, F0), surrogates (ED) or beyond U+10FFFF (F4).
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (text.size() - pos < length) return false;
        const auto second = static_cast<unsigned char>(text[pos + 1]);
        if (second < low || second > high) return false;
        for (std::size_t i = 2; i < length; ++i) {
            if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return false;
        }
        pos += length;
        nonAscii = true;
    }
    return nonAscii;
}

std::string ConvertCodePage(int fromCodePage, int toCodePage, std::string_view bytes)
{
    return Utf8ToCodePage(toCodePage, CodePageToUtf8(fromCodePage, bytes));
}

}  // namespace tessra
