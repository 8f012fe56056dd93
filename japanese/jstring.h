#pragma once
// Coded Japanese strings: byte texts that carry their encoding (Shift-JIS or EUC-JP), convert
// between the two through the JIS byte-pair form, and answer the character-class questions of the
// dictionary tools (kanji, kana, hiragana only, verb endings). No operation reads past the end of
// its text, whatever bytes it holds.

#include <string>
#include <string_view>

// Encoding tags of a coded string.
enum : int {
    kEncodingUnknown = 0,
    kEncodingSjis = 1,
    kEncodingEuc = 3,
};

// JIS byte pair <-> Shift-JIS byte pair, in place.
void JisToSjis(unsigned char& c1, unsigned char& c2);
void SjisToJis(unsigned char& c1, unsigned char& c2);

// True when the text holds an EUC two-byte character (two bytes 161-254).
// The text is walked character by character; a zero byte ends it.
bool IsEucText(std::string_view text);
// True when the text holds a Shift-JIS double-byte character with a lead 129-159 or 224-239,
// walked character by character; a zero byte ends it.
bool IsSjisText(std::string_view text);
// True when a text of unknown encoding is to be read as EUC: only when it is not valid Shift-JIS.
bool ShouldReadAsEuc(std::string_view text);

class CJString {
public:
    explicit CJString(int encoding = kEncodingUnknown) : m_encoding(encoding) {}
    CJString(const char* text, int encoding) : m_text(text ? text : ""), m_encoding(encoding) {}
    CJString(std::string text, int encoding) : m_text(std::move(text)), m_encoding(encoding) {}
    CJString(const CJString&) = default;
    CJString& operator=(const CJString&) = default;
    virtual ~CJString() = default;

    const std::string& GetText() const { return m_text; }
    std::string& Text() { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int GetEncoding() const { return m_encoding; }
    void SetEncoding(int encoding) { m_encoding = encoding; }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }

    // The bytes fit the declared encoding (see IsEucText and IsSjisText); empty text is valid.
    bool IsValid() const;

    // A copy in EUC (the bytes read as Shift-JIS whatever the tag) and in Shift-JIS (the bytes read
    // as EUC). Valid characters of either encoding survive a round trip; bytes that form no
    // character are copied as they are, characters that the other encoding lacks become "?".
    CJString ToEuc() const;
    CJString ToSjis() const;

    // Byte offset of the first occurrence at or after start; -1 when there is none or start lies
    // beyond the text (for a single byte: at or beyond its end).
    int Find(std::string_view s, int start = 0) const;
    int Find(char ch, int start = 0) const;

    // 1 or 2: the byte length of the character at i, for either encoding.
    int CharLength(int i) const;
    bool IsCharBoundary(int i) const;
    // The text occurs and its first occurrence starts on a character boundary.
    bool Contains(std::string_view s) const;

    bool IsSjisDoubleByteAt(int i) const;
    // A kanji starts at byte i: EUC rows for an EUC value, JIS rows otherwise.
    bool IsKanjiAtEuc(int i) const;
    // A kanji starts at byte i of the EUC form of this (Shift-JIS) text.
    bool IsKanjiAt(int i) const;
    bool IsKanjiAtAnyEncoding(int i) const;

    bool ContainsKanjiEuc() const;
    bool HasThreeKanjiInRowEuc() const;
    bool ContainsKatakanaEuc() const;
    bool ContainsKanaEuc() const;
    bool IsAllHiraganaEuc() const;

    // The same tests on the EUC form of this (Shift-JIS) text.
    bool ContainsKanji() const;
    bool HasThreeKanjiInRow() const;
    bool ContainsKatakana() const;
    bool ContainsKana() const;

    // The last character is one of the EUC verb endings う く ぐ す つ づ ふ ぶ む る.
    bool EndsWithVerbEnding() const;
    // The last character is EUC い.
    bool EndsWithI() const;
    // A leading run of kanji followed by hiragana only (at least one).
    bool IsKanjiWithOkurigana() const;

    // Removes every CR LF together with the blanks that follow it; true when there was one.
    bool JoinLines();

    // Byte ranges, keeping the encoding; counts are clamped to the text, a negative count is 0.
    CJString Left(int count) const;
    CJString Right(int count) const;
    CJString Mid(int first, int count) const;
    CJString Mid(int first) const;
    // The first character (two bytes for a double-byte character).
    CJString FirstChar() const;

    bool operator==(const CJString& other) const = default;

private:
    // Calls test(offset) at the start of every character of an EUC value (stepping over ASCII and
    // the three-byte form), or at every even offset of a JIS-form value; stops when test answers
    // true and answers whether it did.
    template <typename Test>
    bool AnyCharacter(Test test) const;

    std::string m_text;
    int m_encoding;
};

// A coded string fixed to EUC.
class CEucString : public CJString {
public:
    CEucString() : CJString(kEncodingEuc) {}
    explicit CEucString(const char* text) : CJString(text, kEncodingEuc) {}
    explicit CEucString(std::string text) : CJString(std::move(text), kEncodingEuc) {}
    CEucString(const CJString& other) : CJString(other) {}
};

// The EUC verb endings, in table order.
extern const char* const kVerbEndings[10];
