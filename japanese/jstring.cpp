/*
 * Converts byte strings between Shift-JIS and EUC-JP and classifies their characters. A conversion
 * walks the text once, sending the common JIS rows through SjisToJis or JisToSjis and the
 * remaining rows and three-byte characters through the code page converter, and tags the result
 * with its new encoding. The character-class tests look at the row byte at character starts and
 * pick EUC or JIS rows by the tag, so Shift-JIS text mostly passes through ToEuc first. Positions
 * and lengths count bytes, not characters, so an offset found in one encoding does not carry over
 * to the other.
 */
#include "japanese/jstring.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"

#include <algorithm>
#include <cstddef>

const char* const kVerbEndings[10] = {
    "\xA4\xA6", "\xA4\xAF", "\xA4\xB0", "\xA4\xB9", "\xA4\xC4",
    "\xA4\xC5", "\xA4\xD5", "\xA4\xD6", "\xA4\xE0", "\xA4\xEB",
};

namespace {

using tessra::kCodePageShiftJis;

// The cast matters because char may be signed: a byte such as 0xA4 would then be negative and fail
// every range test.
unsigned char Byte(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

bool IsEucByte(unsigned char b)
{
    return b >= 0xA1 && b <= 0xFE;
}

bool IsHalfWidthKana(unsigned char b)
{
    return b >= 0xA1 && b <= 0xDF;
}

// The bytes of a Shift-JIS double-byte character at i, when one starts there.
bool IsSjisPair(std::string_view text, std::size_t i)
{
    return i + 1 < text.size() && tessra::IsLeadByte(kCodePageShiftJis, Byte(text, i)) &&
           tessra::IsTrailByte(kCodePageShiftJis, Byte(text, i + 1));
}

// Rows 1 to 84 of JIS X 0208 (EUC leads up to 0xF4, Shift-JIS leads up to 0xEA) convert by the JIS
// arithmetic; the rows beyond (user-defined characters, the NEC-selected IBM extensions) differ
// between the two code pages and go through the codec.
constexpr unsigned char kLastArithmeticSjisLead = 0xEA;
// Describes the same last row as the Shift-JIS limit: lead 0xEA gives at most (234 - 176) * 2 =
// 116, which is 0x74, and 0x74 + 0x80 = 0xF4. Change both limits together.
constexpr unsigned char kLastArithmeticEucLead = 0xF4;

// Byte length of the EUC character at i (1 for a byte that starts none).
std::size_t EucCharLength(std::string_view text, std::size_t i)
{
    const unsigned char b = Byte(text, i);
    std::size_t length = 1;
    if (b == 0x8E || IsEucByte(b)) length = 2;
    else if (b == 0x8F) length = 3;
    // Clips a character cut off by the end of the text, so that a walk adding this length stops
    // exactly at the end.
    return std::min(length, text.size() - i);
}

}  // namespace

// Two JIS rows share one Shift-JIS lead, and the parity of the row selects the half of the trail
// range. For か, 0x24 0x2B: row 36 is even, so the trail is 43 + 126 = 169 (0xA9) and the lead is
// (37 >> 1) + 112 = 130 (0x82). Both bytes must already be in JIS form, without the high bits.
void JisToSjis(unsigned char& c1, unsigned char& c2)
{
    const int rowOffset = c1 < 95 ? 112 : 176;
    int second = c2;
    if (c1 % 2 == 0) second += 126;
    else second += second < 96 ? 31 : 32;
    c2 = static_cast<unsigned char>(second);
    c1 = static_cast<unsigned char>(((c1 + 1) >> 1) + rowOffset);
}

// Reverses JisToSjis. A trail below 159 marks the odd row of the pair. For ア, 0x83 0x41: the trail
// is 65 - 31 = 34 (0x22) and the row is ((131 - 112) << 1) - 1 = 37 (0x25).
void SjisToJis(unsigned char& c1, unsigned char& c2)
{
    const int adjust = c2 < 159 ? 1 : 0;
    const int rowOffset = c1 < 160 ? 112 : 176;
    int second = c2;
    if (adjust == 0) second -= 126;
    else second -= second < 128 ? 31 : 32;
    c2 = static_cast<unsigned char>(second);
    c1 = static_cast<unsigned char>(((c1 - rowOffset) << 1) - adjust);
}

bool IsEucText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size() && text[i] != '\0';) {
        const unsigned char b = Byte(text, i);
        if (IsEucByte(b) && i + 1 < text.size() && IsEucByte(Byte(text, i + 1))) return true;
        // An unpaired high byte advances by one only, so the byte after it is still tried as a
        // start. Half-width kana (0x8E) and three-byte characters (0x8F) are stepped over whole
        // and do not count as evidence of EUC.
        i += IsEucByte(b) ? 1 : EucCharLength(text, i);
    }
    return false;
}

bool IsSjisText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size() && text[i] != '\0';) {
        if (IsSjisPair(text, i)) {
            // Only the JIS X 0208 and NEC leads count: 0xF0-0xFC followed by a trail byte is as
            // likely part of an EUC text as an extension character.
            if (Byte(text, i) <= 0xEF) return true;
            i += 2;
        } else {
            // Half-width kana are single bytes here and pass without counting, since the same
            // values also occur in EUC pairs.
            ++i;
        }
    }
    return false;
}

bool ShouldReadAsEuc(std::string_view text)
{
    // Shift-JIS wins ties: plain ASCII, and text that passes both tests, is not read as EUC.
    return !CJString(std::string(text), kEncodingSjis).IsValid();
}

bool CJString::IsValid() const
{
    if (m_text.empty()) return true;
    switch (m_encoding) {
    // A text fails only when the evidence points solely to the other encoding. The bytes 0xA4 0xAB
    // hold an EUC pair and no Shift-JIS pair, so they are invalid as Shift-JIS and valid as EUC;
    // ASCII is valid as both.
    case kEncodingSjis: return IsSjisText(m_text) || !IsEucText(m_text);
    case kEncodingEuc: return IsEucText(m_text) || !IsSjisText(m_text);
    default: return true;
    }
}

CJString CJString::ToEuc() const
{
    const std::string_view s = m_text;
    std::string out;
    // The spare quarter allows for half-width kana, which grow from one byte to two.
    out.reserve(s.size() + s.size() / 4);
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = Byte(s, i);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
        } else if (IsHalfWidthKana(b)) {
            // EUC puts 0x8E before a half-width kana; without it the byte would be taken for half
            // of a two-byte character.
            out += '\x8E';
            out += static_cast<char>(b);
            ++i;
        } else if (IsSjisPair(s, i)) {
            if (b <= kLastArithmeticSjisLead) {
                unsigned char c1 = b;
                unsigned char c2 = Byte(s, i + 1);
                SjisToJis(c1, c2);
                // Adding 128 sets the high bit that separates EUC from the JIS form: 0x24 0x2B
                // becomes 0xA4 0xAB.
                out += static_cast<char>(c1 + 128);
                out += static_cast<char>(c2 + 128);
            } else {
                out += tessra::ConvertCodePage(tessra::kCodePageShiftJis, tessra::kCodePageEucJp, s.substr(i, 2));
            }
            i += 2;
        } else if (tessra::IsLeadByte(kCodePageShiftJis, b) && i + 1 < s.size()) {
            // A lead byte without a valid trail: copied together with the byte that follows it.
            out.append(s.substr(i, 2));
            i += 2;
        } else {
            // Reached by bytes that start no character, including a lead byte at the very end of
            // the text.
            out += static_cast<char>(b);
            ++i;
        }
    }
    return CJString(std::move(out), kEncodingEuc);
}

CJString CJString::ToSjis() const
{
    const std::string_view s = m_text;
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = Byte(s, i);
        if (b == 0x8E && i + 1 < s.size() && IsHalfWidthKana(Byte(s, i + 1))) {
            // Only the kana byte is kept, because Shift-JIS needs no prefix for it.
            out += s[i + 1];
            i += 2;
        } else if (b == 0x8F && i + 2 < s.size() && IsEucByte(Byte(s, i + 1)) && IsEucByte(Byte(s, i + 2))) {
            out += tessra::ConvertCodePage(tessra::kCodePageEucJp, tessra::kCodePageShiftJis, s.substr(i, 3));
            i += 3;
        } else if (IsEucByte(b) && i + 1 < s.size() && IsEucByte(Byte(s, i + 1))) {
            if (b <= kLastArithmeticEucLead) {
                // JisToSjis expects the JIS form, so the high bits come off first.
                unsigned char c1 = static_cast<unsigned char>(b - 128);
                unsigned char c2 = static_cast<unsigned char>(Byte(s, i + 1) - 128);
                JisToSjis(c1, c2);
                out += static_cast<char>(c1);
                out += static_cast<char>(c2);
            } else {
                out += tessra::ConvertCodePage(tessra::kCodePageEucJp, tessra::kCodePageShiftJis, s.substr(i, 2));
            }
            i += 2;
        } else if (IsEucByte(b) && i + 1 < s.size()) {
            // A lead byte without a valid trail: copied together with the byte that follows it.
            out.append(s.substr(i, 2));
            i += 2;
        } else {
            out += static_cast<char>(b);
            ++i;
        }
    }
    return CJString(std::move(out), kEncodingSjis);
}

int CJString::Find(std::string_view s, int start) const
{
    if (start < 0) start = 0;
    // A start equal to the length is allowed here, so an empty search text is found at the end: in
    // a two-byte text, start 2 gives 2.
    if (static_cast<std::size_t>(start) > m_text.size()) return -1;
    const std::size_t pos = m_text.find(s, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CJString::Find(char ch, int start) const
{
    if (start < 0) start = 0;
    if (static_cast<std::size_t>(start) >= m_text.size()) return -1;
    const std::size_t pos = m_text.find(ch, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CJString::CharLength(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= m_text.size()) return 1;
    const unsigned char b = Byte(m_text, static_cast<std::size_t>(i));
    // The lead ranges of both encodings are merged and the tag is not consulted: 0x82 0xA9 and
    // 0xA4 0xAB both give 2. Since the result is at least 1, loops that add it always advance.
    const bool lead = (b >= 129 && b <= 159) || (b >= 161 && b <= 254);
    if (!lead) return 1;
    const unsigned char next = Byte(m_text, static_cast<std::size_t>(i) + 1);
    return next >= 64 && next <= 254 ? 2 : 1;
}

// Walks from the start, because a byte value alone does not tell a lead from a trail; the cost
// grows with i. In 0x82 0xA9 0x82 0xA9 the walk visits 0 and 2, so offset 1 is refused. The end of
// the text is not a boundary.
bool CJString::IsCharBoundary(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_text.size()) return false;
    int pos = 0;
    while (pos < i) pos += CharLength(pos);
    return pos == i;
}

bool CJString::Contains(std::string_view s) const
{
    const int pos = Find(s);
    // Rejects a match that straddles two characters: in 0xA4 0xAB 0xA4 0xAB the bytes 0xAB 0xA4
    // are found at offset 1, in the middle of the first one.
    return pos != -1 && IsCharBoundary(pos);
}

bool CJString::IsSjisDoubleByteAt(int i) const
{
    return i >= 0 && IsSjisPair(m_text, static_cast<std::size_t>(i));
}

bool CJString::IsKanjiAtEuc(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= m_text.size()) return false;
    const unsigned char b = Byte(m_text, static_cast<std::size_t>(i));
    // The two ranges are the same kanji rows with and without the high bit. Only the lead byte is
    // tested, so i must be the start of a character; a trail byte can fall into the range too.
    const unsigned char first = m_encoding == kEncodingEuc ? 0xB0 : 0x30;
    const unsigned char last = m_encoding == kEncodingEuc ? 0xF4 : 0x74;
    return b >= first && b <= last;
}

bool CJString::IsKanjiAt(int i) const
{
    // The character at i of the Shift-JIS text, in its JIS form (the EUC form without the high bits).
    if (!IsSjisDoubleByteAt(i) || Byte(m_text, static_cast<std::size_t>(i)) > kLastArithmeticSjisLead) return false;
    unsigned char c1 = Byte(m_text, static_cast<std::size_t>(i));
    unsigned char c2 = Byte(m_text, static_cast<std::size_t>(i) + 1);
    SjisToJis(c1, c2);
    // 亜, 0x88 0x9F, gives (136 - 112) << 1 = 0x30, the first kanji row, while か gives 0x24 and is
    // refused.
    return c1 >= 0x30 && c1 <= 0x74;
}

bool CJString::IsKanjiAtAnyEncoding(int i) const
{
    return m_encoding == kEncodingSjis ? IsKanjiAt(i) : IsKanjiAtEuc(i);
}

// Offsets are passed to the test in ascending order, once each, which lets a test keep state
// between calls. The fixed step of 2 relies on a value not tagged EUC being made up of byte pairs
// alone. Empty text answers false.
template <typename Test>
bool CJString::AnyCharacter(Test test) const
{
    const std::string_view s = m_text;
    for (std::size_t i = 0; i < s.size();) {
        if (test(i)) return true;
        i += m_encoding == kEncodingEuc ? EucCharLength(s, i) : 2;
    }
    return false;
}

bool CJString::ContainsKanjiEuc() const
{
    return AnyCharacter([this](std::size_t i) { return IsKanjiAtEuc(static_cast<int>(i)); });
}

bool CJString::HasThreeKanjiInRowEuc() const
{
    int run = 0;
    return AnyCharacter([this, &run](std::size_t i) {
        // The count lives outside the lambda and falls back to 0 at any other character: kanji,
        // kanji, kana, kanji counts 1, 2, 0, 1 and answers false.
        run = IsKanjiAtEuc(static_cast<int>(i)) ? run + 1 : 0;
        return run >= 3;
    });
}

namespace {

// The row byte of hiragana and katakana in a value of the encoding (EUC or the JIS form).
unsigned char HiraganaRow(int encoding)
{
    return encoding == kEncodingEuc ? 0xA4 : 0x24;
}

unsigned char KatakanaRow(int encoding)
{
    return encoding == kEncodingEuc ? 0xA5 : 0x25;
}

}  // namespace

bool CJString::ContainsKatakanaEuc() const
{
    return AnyCharacter([this](std::size_t i) {
        // A row byte counts only with a second byte after it, so a truncated last character is
        // ignored.
        return i + 1 < m_text.size() && Byte(m_text, i) == KatakanaRow(m_encoding);
    });
}

bool CJString::ContainsKanaEuc() const
{
    return AnyCharacter([this](std::size_t i) {
        const unsigned char b = Byte(m_text, i);
        return i + 1 < m_text.size() && (b == HiraganaRow(m_encoding) || b == KatakanaRow(m_encoding));
    });
}

bool CJString::IsAllHiraganaEuc() const
{
    // Searches for a counterexample, and a lone last byte is one. Empty text has none and
    // therefore answers true, so callers that need at least one character must check for that
    // themselves.
    const bool other = AnyCharacter([this](std::size_t i) {
        return i + 1 >= m_text.size() || Byte(m_text, i) != HiraganaRow(m_encoding);
    });
    return !other;
}

bool CJString::ContainsKanji() const
{
    // The converted copy is tagged EUC, which makes the test use the EUC rows.
    return ToEuc().ContainsKanjiEuc();
}

bool CJString::HasThreeKanjiInRow() const
{
    return ToEuc().HasThreeKanjiInRowEuc();
}

bool CJString::ContainsKatakana() const
{
    return ToEuc().ContainsKatakanaEuc();
}

bool CJString::ContainsKana() const
{
    return ToEuc().ContainsKanaEuc();
}

// Compares the last two raw bytes with an EUC table and ignores the tag, so Shift-JIS text has to
// be converted first.
bool CJString::EndsWithVerbEnding() const
{
    if (m_text.size() < 2) return false;
    const std::string_view last = std::string_view(m_text).substr(m_text.size() - 2);
    return std::any_of(std::begin(kVerbEndings), std::end(kVerbEndings),
                       [last](const char* ending) { return last == ending; });
}

bool CJString::EndsWithI() const
{
    return m_text.size() >= 2 && m_text.compare(m_text.size() - 2, 2, "\xA4\xA4") == 0;
}

bool CJString::IsKanjiWithOkurigana() const
{
    const int length = GetLength();
    if (length < 3 || !IsKanjiAtAnyEncoding(0)) return false;
    // The test above covered the first kanji, and each further one takes two bytes in any of the
    // encodings. For 食べる the run stops at offset 2 and べる is left to test.
    int i = 2;
    while (i + 1 < length && IsKanjiAtAnyEncoding(i)) i += 2;
    // Kanji alone, such as 日本, ends here; the empty rest would otherwise pass as all hiragana.
    if (i >= length) return false;
    const CJString rest = Mid(i);
    // Shift-JIS bytes are tested in their EUC form; EUC and JIS-form values as they are.
    return m_encoding == kEncodingSjis ? rest.ToEuc().IsAllHiraganaEuc() : rest.IsAllHiraganaEuc();
}

bool CJString::JoinLines()
{
    std::string out;
    out.reserve(m_text.size());
    bool joined = false;
    for (std::size_t i = 0; i < m_text.size();) {
        // A CR or LF on its own is copied as text. Nothing is put in place of the break: "ab", CR
        // LF, two blanks and "cd" become "abcd".
        if (m_text.compare(i, 2, "\r\n") == 0) {
            joined = true;
            i += 2;
            while (i < m_text.size() && m_text[i] == ' ') ++i;
        } else {
            out += m_text[i++];
        }
    }
    if (joined) m_text = std::move(out);
    return joined;
}

CJString CJString::Left(int count) const
{
    return Mid(0, count);
}

CJString CJString::Right(int count) const
{
    const int length = GetLength();
    // Clamped before the subtraction, so the start cannot be negative: 5 bytes of a 3-byte text
    // become Mid(0, 3).
    count = std::clamp(count, 0, length);
    return Mid(length - count, count);
}

CJString CJString::Mid(int first, int count) const
{
    const int length = GetLength();
    // The start is clamped first because the upper limit for the count, length - first, must not
    // fall below 0. A range may cut a double-byte character in two; callers choose the boundaries.
    first = std::clamp(first, 0, length);
    count = std::clamp(count, 0, length - first);
    return CJString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)), m_encoding);
}

CJString CJString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CJString CJString::FirstChar() const
{
    return m_text.empty() ? CJString(m_encoding) : Left(CharLength(0));
}
