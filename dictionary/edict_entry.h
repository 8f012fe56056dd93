#pragma once
// One line of an EDICT word dictionary, held in EUC: KANJI [READING] /meaning/meaning/.../ with
// part-of-speech and usage tags in parentheses ("(n)", "(adj-na,n)") and the common-word marker
// "(P)". The getters split the line into headword, reading, meanings and tag descriptions. Every
// search for a delimiter steps over whole characters, and a line of any length is read whole.

#include "japanese/jstring.h"

#include <cstdint>
#include <string>
#include <string_view>

class CEdictEntry : public CJString {
public:
    CEdictEntry() : CJString(kEncodingEuc) {}
    explicit CEdictEntry(const char* line) : CJString(line, kEncodingEuc) {}
    explicit CEdictEntry(std::string line) : CJString(std::move(line), kEncodingEuc) {}

    // Replaces the text with kanji + " [" + reading + "] /" + meaning + "/", bytes as they are.
    void Compose(std::string_view kanji, std::string_view reading, std::string_view meaning);

    // The bytes before the first blank; "--" (no encoding) when the line holds no blank.
    CJString GetKanji() const;
    // The bytes between the first "[" and the first "]"; empty when either is missing or "]" comes first.
    CJString GetReading() const;
    // The meanings joined by "; ", known tags removed (cleanJoined: also from the joined text).
    CJString GetMeaning(bool cleanJoined = true) const;
    // The descriptions of the known tags of the meanings, joined by "; ", each once.
    CJString GetTypes() const;
    // The character before the last ")" is "P".
    bool IsCommon() const;
    // The line holds the term, or the meanings hold it with ASCII letters compared without case.
    bool MatchesTerm(const std::string& term) const;

    // Removes the known tag groups, "(P)" (with a "/" before it) and the "-" at both ends of the
    // text, in place; answers a copy of the result.
    static CJString RemoveKnownTags(CJString& text);
    CJString RemoveOwnTags();
};

// The first line of an EDICT file is its header, written like an entry whose headword is "　？？？"
// (EUC-JP): "　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary
// Files/Copyright .../Created: .../". It describes the file and is no word. lineStart: the
// offset of the line in its file.
bool IsEdictHeaderLine(std::uint64_t lineStart, std::string_view line);

// Whether a line (without its line end) is an EDICT entry: the headword, a blank, optionally the
// reading in brackets and a blank, then the glosses, each closed by a slash ("食べる [たべる] /(v1,vt)
// to eat/(P)/", "あっさり /(adv) easily/"; a line of no gloss, "/", is one too). Every character is
// EUC-JP (printable ASCII, JIS X 0208 and its half-width katakana, JIS X 0212), and the headword
// holds at least one that is not ASCII. A KANJIDIC record, the same line in UTF-8 or Shift-JIS, and
// other text are none. (The file's header has the shape too; IsEdictHeaderLine tells it.)
bool IsEdictLine(std::string_view line);

// IsEdictLine of a line that comes in pieces (a line longer than a reader holds at once): the
// pieces are fed in turn, a character may be split between two of them, and after the last piece
// Passes tells what IsEdictLine tells of the whole line. Failed: no rest can make it one any more.
class CEdictLineCheck {
public:
    void Feed(std::string_view piece);
    bool Failed() const { return m_phase == Phase::Failed; }
    bool Passes() const;

private:
    enum class Phase { Headword, AfterBlank, Reading, AfterReading, Glosses, Failed };
    // The next character of the line: its first byte and its length.
    void Take(char lead, std::size_t length);

    Phase m_phase = Phase::Headword;
    bool m_headwordEmpty = true;
    bool m_beyondAscii = false;
    std::size_t m_readingLength = 0;
    bool m_closing = false;  // a "]" in the reading that a blank would close it with
    bool m_lastIsSlash = false;
    std::string m_carry;  // the bytes of a character that the last piece cut off
};

// A dictionary line held in another code page (Shift-JIS 932, GBK 936, or UTF-8 65001: a line of an
// import file) split into kanji, reading and meaning as the entry's getters do, on whole characters
// of that code page.
struct EdictLineParts {
    std::string kanji;
    std::string reading;
    std::string meaning;
};
EdictLineParts SplitEdictLine(std::string_view line, int codePage);
// The same into the three texts that the charset supports' splits hand back.
void SplitEdictLine(std::string_view line, int codePage, std::string& kanji, std::string& reading, std::string& meaning);
// The dictionary line kanji + " [" + reading + "] /" + meaning + "/" (the entry's Compose).
std::string ComposeEdictLine(std::string_view kanji, std::string_view reading, std::string_view meaning);
