/*
 * Searches blocks of bytes by testing two probe bytes of the needle and comparing the whole needle
 * only where both match. The exact and the case-blind search share one routine and differ in the
 * comparison and the probe masks. With SSE2 it tests 16 positions at once, and a plain loop
 * finishes the rest, or does all the work where SSE2 is absent; counting a byte is split the same
 * way. Case folding covers A to Z alone, so bytes from 0x80 up are compared as they are.
 */
#include "dictionary/byte_search.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsUpper(unsigned char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsLetter(unsigned char c)
{
    return IsUpper(c) || (c >= 'a' && c <= 'z');
}

unsigned char Lower(unsigned char c)
{
    return IsUpper(c) ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Folds the text only, and reads lowerNeedle.size() bytes from it without a bounds check, so the
// caller must know that many are left.
bool EqualNoCase(const char* text, std::string_view lowerNeedle)
{
    for (std::size_t i = 0; i < lowerNeedle.size(); ++i) {
        if (Lower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(lowerNeedle[i])) return false;
    }
    return true;
}

// Positions whose two probe bytes match are tried whole. The probes are the first and the last
// byte of the needle, except that a needle starting with a double-byte character probes that
// character's second byte (the first one, a row byte such as 0xA4 for hiragana, is too common).
// ignoreCase: a probe that is a letter matches both its cases (the OR with 0x20 lets exactly the two
// cases of a letter through).
std::size_t FindProbed(std::string_view block, std::string_view needle, std::size_t from, bool ignoreCase)
{
    const std::size_t m = needle.size();
    const std::size_t n = block.size();
    if (m == 0) return from <= n ? from : npos;
    // The m > n test has to come first: n - m is unsigned and would wrap to a huge number.
    if (m > n || from > n - m) return npos;
    // A two-byte needle keeps probe 0, since its second byte is already the last probe.
    const std::size_t firstProbe = m >= 3 && static_cast<unsigned char>(needle[0]) >= 0x80 ? 1 : 0;
    const std::size_t lastProbe = m - 1;
    const auto probeMask = [ignoreCase](char c) -> unsigned char {
        // Non-letters get no mask: with one, a probe for '[' (0x5B) would also let '{' (0x7B)
        // through and cost needless whole comparisons.
        return ignoreCase && IsLetter(static_cast<unsigned char>(c)) ? 0x20 : 0;
    };
    const unsigned char firstMask = probeMask(needle[firstProbe]);
    const unsigned char lastMask = probeMask(needle[lastProbe]);
    const auto firstByte = static_cast<unsigned char>(static_cast<unsigned char>(needle[firstProbe]) | firstMask);
    const auto lastByte = static_cast<unsigned char>(static_cast<unsigned char>(needle[lastProbe]) | lastMask);
    const auto matches = [&](std::size_t i) {
        return ignoreCase ? EqualNoCase(block.data() + i, needle) : std::memcmp(block.data() + i, needle.data(), m) == 0;
    };

    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(static_cast<char>(firstByte));
    const __m128i last = _mm_set1_epi8(static_cast<char>(lastByte));
    const __m128i firstOr = _mm_set1_epi8(static_cast<char>(firstMask));
    const __m128i lastOr = _mm_set1_epi8(static_cast<char>(lastMask));
    // The farthest byte loaded is i + lastProbe + 15, so this bound keeps both loads inside the
    // block, and a needle starting at any of the 16 positions fits too.
    for (; i + lastProbe + 16 <= n; i += 16) {
        const __m128i a = _mm_or_si128(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(block.data() + i + firstProbe)), firstOr);
        const __m128i b = _mm_or_si128(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(block.data() + i + lastProbe)), lastOr);
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        // Bit k stands for position i + k. Taking the lowest set bit first, then clearing it with
        // mask - 1, keeps the answer the first occurrence.
        while (mask != 0) {
            const auto bit = static_cast<std::size_t>(__builtin_ctz(mask));
            if (matches(i + bit)) return i + bit;
            mask &= mask - 1;
        }
    }
#endif
    for (; i + m <= n; ++i) {
        if ((static_cast<unsigned char>(block[i + firstProbe]) | firstMask) == firstByte &&
            (static_cast<unsigned char>(block[i + lastProbe]) | lastMask) == lastByte && matches(i)) {
            return i;
        }
    }
    return npos;
}

}  // namespace

std::size_t FindBytes(std::string_view block, std::string_view needle, std::size_t from)
{
    return FindProbed(block, needle, from, false);
}

std::size_t FindBytesNoCase(std::string_view block, std::string_view lowerNeedle, std::size_t from)
{
    return FindProbed(block, lowerNeedle, from, true);
}

std::size_t CountByte(std::string_view block, char c)
{
    std::size_t count = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Per-byte counters (a match subtracts -1), summed before any of them can pass 255.
    const __m128i wanted = _mm_set1_epi8(c);
    while (i + 16 <= block.size()) {
        __m128i counters = _mm_setzero_si128();
        // 255 rounds cover 4080 bytes; a larger block goes round the outer loop again with fresh
        // counters.
        const std::size_t rounds = std::min<std::size_t>((block.size() - i) / 16, 255);
        for (std::size_t r = 0; r < rounds; ++r, i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block.data() + i));
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(bytes, wanted));
        }
        // The sum comes in two halves of eight counters, each at most 8 * 255 = 2040, so the
        // 16-bit words 0 and 4 hold them whole.
        const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_extract_epi16(sums, 0) + _mm_extract_epi16(sums, 4));
    }
#endif
    for (; i < block.size(); ++i) count += block[i] == c ? 1 : 0;
    return count;
}

bool HasAsciiLetter(std::string_view text)
{
    for (char c : text) {
        if (IsLetter(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
    return lower;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(static_cast<unsigned char>(a[i])) != Lower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}
