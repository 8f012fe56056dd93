/*
 * Takes EDICT lines apart, cleans them of tags, composes them and checks their shape. The entry's
 * getters and SplitEdictLine share the same local helpers, which get a raw line with its code page
 * and look for blanks, brackets and slashes through EdictText, so a byte inside a multi-byte
 * character is not taken for a delimiter. CEdictLineCheck stands apart: it reads EUC-JP alone, as
 * a state machine that keeps its place between pieces of a line.
 */
#include "dictionary/edict_entry.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "dictionary/edict_tag_table.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The length of the EUC-JP character at pos: 1 for printable ASCII, 2 for JIS X 0208 (two bytes
// 0xA1-0xFE) and the half-width katakana (0x8E, then 0xA1-0xDF), 3 for JIS X 0212 (0x8F, then two
// bytes 0xA1-0xFE); 0 when the bytes there are no EUC-JP character (a control character, a byte
// that cannot lead, a lead cut off or followed by a byte that cannot trail it).
std::size_t EucCharLength(std::string_view text, std::size_t pos)
{
    // Past the end this gives 0, which passes no trail test: a character cut off by the end of the
    // text yields length 0 without a separate size check.
    const auto at = [text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U; };
    const auto isRowByte = [](unsigned byte) { return byte >= 0xA1 && byte <= 0xFE; };
    const unsigned lead = at(pos);
    if (lead >= 0x20 && lead <= 0x7E) return 1;
    if (isRowByte(lead)) return isRowByte(at(pos + 1)) ? 2 : 0;
    if (lead == 0x8E) return at(pos + 1) >= 0xA1 && at(pos + 1) <= 0xDF ? 2 : 0;
    if (lead == 0x8F) return isRowByte(at(pos + 1)) && isRowByte(at(pos + 2)) ? 3 : 0;
    return 0;
}

// The bytes that an EUC-JP character beginning with the byte takes (0: none begins with it).
std::size_t EucLeadLength(unsigned char lead)
{
    // Judged by the lead alone, so that Feed can tell a cut character from a wrong one: a lone
    // 0x8F gives 3 here but 0 from EucCharLength.
    if (lead >= 0x20 && lead <= 0x7E) return 1;
    if (lead == 0x8F) return 3;
    return lead == 0x8E || (lead >= 0xA1 && lead <= 0xFE) ? 2 : 0;
}

// A dictionary line in its code page: delimiter searches step over multi-byte characters.
class EdictText {
public:
    // Keeps a view, no copy: the text must outlive this object and stay unchanged while it is in
    // use.
    EdictText(std::string_view text, int codePage) : m_text(text), m_codePage(codePage) {}

    std::size_t Find(char c, std::size_t from = 0) const { return tessra::FindSingleByte(m_codePage, m_text, c, from); }

    // The last single-byte c and the start of the character before it.
    bool LastWithPrevious(char c, std::size_t& pos, std::size_t& previous) const
    {
        // Walks forward from the start, because a byte seen from behind does not tell whether it
        // ends a longer character. When c is the first character, previous becomes npos; when c is
        // not found, both outputs stay as they were.
        bool found = false;
        std::size_t last = npos;
        for (std::size_t i = 0; i < m_text.size(); i += tessra::CharLength(m_codePage, m_text, i)) {
            if (m_text[i] == c && tessra::CharLength(m_codePage, m_text, i) == 1) {
                found = true;
                pos = i;
                previous = last;
            }
            last = i;
        }
        return found;
    }

    std::string_view Text() const { return m_text; }

private:
    std::string_view m_text;
    int m_codePage;
};

int CodePageOfEncoding(int encoding)
{
    // Any encoding other than Shift-JIS, the unknown one included, is read as EUC-JP.
    return encoding == kEncodingSjis ? tessra::kCodePageShiftJis : tessra::kCodePageEucJp;
}

bool IsKnownTag(std::string_view item)
{
    const EdictTagMap& table = EdictTagTable();
    return table.find(item) != table.end();
}

// The items of a tag group: the text between "(" and ")", split at commas when it holds any.
std::vector<std::string_view> GroupItems(std::string_view inner, const EdictText& text, std::size_t innerStart)
{
    // Commas are searched in the whole text, so their positions are turned back into offsets of
    // inner. With "(v1,vt)" at 0, innerStart is 1 and the comma is at 3: the first item is
    // substr(0, 2), "v1", and start becomes 3, where "vt" begins. Without a comma the one item is
    // inner itself, even when empty.
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.Find(',', innerStart + start);
        if (comma == npos || comma >= innerStart + inner.size()) break;
        items.push_back(inner.substr(start, comma - innerStart - start));
        start = comma - innerStart + 1;
    }
    items.push_back(inner.substr(start));
    return items;
}

// Cuts tag groups from left to right, then trims the dashes at both ends. A group with commas goes
// only if the table knows all its items; one unknown item keeps the whole group, since it may be
// ordinary text in parentheses.
void RemoveKnownTagsIn(std::string& s, int codePage)
{
    std::size_t scan = 0;
    for (;;) {
        // Made anew in each round, as the erase below changes the string that the view points
        // into.
        const EdictText text(s, codePage);
        const std::size_t open = text.Find('(', scan);
        const std::size_t close = text.Find(')', scan);
        if (open == npos || close == npos) break;

        bool removable = false;
        std::size_t cutStart = open;
        if (open < close) {
            const std::string_view inner = std::string_view(s).substr(open + 1, close - open - 1);
            const std::vector<std::string_view> items = GroupItems(inner, text, open + 1);
            if (items.size() > 1) {
                removable = std::all_of(items.begin(), items.end(), IsKnownTag);
            } else {
                removable = inner == "P" || IsKnownTag(inner);
                // The marker takes the slash before it along, or an empty meaning would remain: in
                // "to eat/(P)/" the cut runs from 6 to 10 and leaves "to eat/".
                if (inner == "P" && open > 0 && s[open - 1] == '/') cutStart = open - 1;
            }
        }
        std::size_t end = close + 1;
        while (end < s.size() && s[end] == ' ') ++end;
        // The search goes on behind the group and its blanks. After a cut that place has moved
        // left by the length removed, which is cutStart; a kept group is stepped over, so the loop
        // always advances.
        scan = end;
        if (removable) {
            s.erase(cutStart, end - cutStart);
            scan -= end - cutStart;
        }
    }
    // A text of nothing but dashes becomes empty.
    const std::size_t first = s.find_first_not_of('-');
    s.erase(0, first == std::string::npos ? s.size() : first);
    while (!s.empty() && s.back() == '-') s.pop_back();
}

std::string KanjiOf(std::string_view line, int codePage, bool& found)
{
    // A line that starts with a blank counts as found, with an empty headword. The "--" stands for
    // a missing blank, and found lets GetKanji give that placeholder no encoding.
    const std::size_t blank = EdictText(line, codePage).Find(' ');
    found = blank != npos;
    return found ? std::string(line.substr(0, blank)) : std::string("--");
}

std::string ReadingOf(std::string_view line, int codePage)
{
    const EdictText text(line, codePage);
    const std::size_t open = text.Find('[');
    const std::size_t close = text.Find(']');
    // A "]" before the "[" must be ruled out here, as the unsigned length below would wrap around.
    if (open == npos || close == npos || close < open) return {};
    return std::string(line.substr(open + 1, close - open - 1));
}

std::string MeaningOf(std::string_view line, int codePage, bool cleanJoined)
{
    const EdictText text(line, codePage);
    // The search for the opening slash starts behind the reading, or else behind the headword, so
    // that a slash within those is not taken for the start of the meanings.
    std::size_t start = text.Find(']');
    if (start == npos) start = text.Find(' ');
    if (start == npos) start = 0;
    const std::size_t slash = text.Find('/', start);
    std::string part(slash == npos ? line : line.substr(slash + 1));
    RemoveKnownTagsIn(part, codePage);

    std::string joined;
    const EdictText cleaned(part, codePage);
    // Each meaning ends at its slash: "to eat/to live on/" becomes "to eat; to live on". Text
    // behind the last slash is dropped, and a part without any slash gives an empty result.
    std::size_t meaningEnd = cleaned.Find('/');
    if (meaningEnd != npos) {
        joined = part.substr(0, meaningEnd);
        std::size_t rest = meaningEnd + 1;
        while (rest < part.size() && (meaningEnd = cleaned.Find('/', rest)) != npos) {
            joined += "; ";
            joined.append(part, rest, meaningEnd - rest);
            rest = meaningEnd + 1;
        }
    }
    // Joining can bare a dash that the first pass could not reach: in "foo-/" the slash is last,
    // but the joined "foo-" ends in the dash, which goes now.
    if (cleanJoined) RemoveKnownTagsIn(joined, codePage);
    return joined;
}

}  // namespace

void CEdictEntry::Compose(std::string_view kanji, std::string_view reading, std::string_view meaning)
{
    std::string line;
    // The 6 are the fixed bytes: " [", "] /" and the final "/".
    line.reserve(kanji.size() + reading.size() + meaning.size() + 6);
    line.append(kanji).append(" [").append(reading).append("] /").append(meaning).append("/");
    // The line is complete before the old text is replaced, so the arguments may point into this
    // entry's own text.
    SetText(std::move(line));
    // This labels the bytes and converts nothing: the arguments must already be EUC.
    SetEncoding(kEncodingEuc);
}

CJString CEdictEntry::GetKanji() const
{
    bool found = false;
    std::string kanji = KanjiOf(GetText(), CodePageOfEncoding(GetEncoding()), found);
    return CJString(std::move(kanji), found ? GetEncoding() : kEncodingUnknown);
}

CJString CEdictEntry::GetReading() const
{
    return CJString(ReadingOf(GetText(), CodePageOfEncoding(GetEncoding())), GetEncoding());
}

CJString CEdictEntry::GetMeaning(bool cleanJoined) const
{
    return CJString(MeaningOf(GetText(), CodePageOfEncoding(GetEncoding()), cleanJoined), GetEncoding());
}

CJString CEdictEntry::GetTypes() const
{
    const std::string& line = GetText();
    const EdictText text(line, CodePageOfEncoding(GetEncoding()));
    std::string types;
    // Each sense of a word repeats its tags ("(v1,vt) (1) to eat/(v1,vt) (2) to live on"): a
    // description is listed once, where it first appears.
    std::vector<std::string_view> listed;
    // Starting at the first slash keeps parentheses in the headword or reading out of the list; a
    // line without a slash has no types.
    std::size_t scan = text.Find('/');
    while (scan != npos) {
        const std::size_t open = text.Find('(', scan);
        const std::size_t close = text.Find(')', scan);
        if (open == npos || close == npos) break;
        if (open < close) {
            const std::string_view inner = std::string_view(line).substr(open + 1, close - open - 1);
            for (std::string_view item : GroupItems(inner, text, open + 1)) {
                const auto it = EdictTagTable().find(item);
                // Unlike in the removal, an unknown item does not spoil its group: the known ones
                // beside it are still listed.
                if (it == EdictTagTable().end()) continue;
                const std::string_view description = it->second;
                // Descriptions are compared, not tags, so two tags with the same description also
                // give one entry.
                if (std::find(listed.begin(), listed.end(), description) != listed.end()) continue;
                listed.push_back(description);
                if (!types.empty()) types += "; ";
                types += description;
            }
        }
        scan = close + 1;
    }
    return CJString(std::move(types), GetEncoding());
}

bool CEdictEntry::IsCommon() const
{
    const EdictText text(GetText(), CodePageOfEncoding(GetEncoding()));
    std::size_t close = 0;
    std::size_t previous = npos;
    // Only the last ")" of the line counts: a "(P)" followed by another group does not make the
    // word common. A ")" that opens the line has nothing before it.
    if (!text.LastWithPrevious(')', close, previous) || previous == npos) return false;
    return close - previous == 1 && GetText()[previous] == 'P';
}

bool CEdictEntry::MatchesTerm(const std::string& term) const
{
    const int codePage = CodePageOfEncoding(GetEncoding());
    const std::string& line = GetText();
    // The whole line is tried first with case, headword and reading included. The second try
    // ignores case but is limited to the meanings: "Eat" misses in "/to eat/" here and is found
    // below as "EAT".
    if (tessra::FindOnBoundary(codePage, line, term) != npos) return true;
    const std::size_t slash = EdictText(line, codePage).Find('/');
    std::string meanings = slash == npos ? line : line.substr(slash);
    std::string upperTerm = term;
    // Upper-cases the single-byte letters, never a byte inside a multi-byte character.
    const auto upper = [codePage](std::string& s) {
        for (std::size_t i = 0; i < s.size(); i += tessra::CharLength(codePage, s, i)) {
            if (s[i] >= 'a' && s[i] <= 'z') s[i] = static_cast<char>(s[i] - 'a' + 'A');
        }
    };
    upper(meanings);
    upper(upperTerm);
    return tessra::FindOnBoundary(codePage, meanings, upperTerm) != npos;
}

CJString CEdictEntry::RemoveKnownTags(CJString& text)
{
    RemoveKnownTagsIn(text.Text(), CodePageOfEncoding(text.GetEncoding()));
    return text;
}

CJString CEdictEntry::RemoveOwnTags()
{
    // Works on the whole line, headword and reading too, and changes the entry itself; what is
    // returned is a plain CJString copy.
    RemoveKnownTagsIn(Text(), CodePageOfEncoding(GetEncoding()));
    return *this;
}

EdictLineParts SplitEdictLine(std::string_view line, int codePage)
{
    EdictLineParts parts;
    bool found = false;
    // The found flag is not passed on: a line without a blank shows as the headword "--".
    parts.kanji = KanjiOf(line, codePage, found);
    parts.reading = ReadingOf(line, codePage);
    parts.meaning = MeaningOf(line, codePage, true);
    return parts;
}

void SplitEdictLine(std::string_view line, int codePage, std::string& kanji, std::string& reading, std::string& meaning)
{
    // The line is split into strings of its own before any output is written, so it may be a view
    // of one of the three outputs.
    EdictLineParts parts = SplitEdictLine(line, codePage);
    kanji = std::move(parts.kanji);
    reading = std::move(parts.reading);
    meaning = std::move(parts.meaning);
}

std::string ComposeEdictLine(std::string_view kanji, std::string_view reading, std::string_view meaning)
{
    CEdictEntry entry;
    entry.Compose(kanji, reading, meaning);
    return entry.GetText();
}

bool IsEdictHeaderLine(std::uint64_t lineStart, std::string_view line)
{
    // "　？？？ /" in EUC-JP.
    constexpr std::string_view kHeaderStart = "\xA1\xA1\xA1\xA9\xA1\xA9\xA1\xA9 /";
    // The offset is part of the test: a line with the same start further down in the file is not
    // taken for the header.
    return lineStart == 0 && line.starts_with(kHeaderStart);
}

void CEdictLineCheck::Feed(std::string_view piece)
{
    // Failure is final, and nothing sets the check back to its start, so a new line needs a new
    // object.
    if (Failed()) return;
    std::size_t at = 0;
    if (!m_carry.empty()) {
        // A character that the last piece cut off ends here.
        const std::size_t missing = EucLeadLength(static_cast<unsigned char>(m_carry.front())) - m_carry.size();
        // The piece may be too short to complete the character. With 0x8F carried and pieces of
        // one byte, missing is 2, then 1, and the first of these calls returns below with two
        // bytes in the carry.
        at = std::min(missing, piece.size());
        m_carry.append(piece.substr(0, at));
        if (at < missing) return;
        const std::string character = std::exchange(m_carry, std::string());
        // So far just the lead was known to be good; the trail bytes are checked now that all are
        // there.
        if (EucCharLength(character, 0) != character.size()) {
            m_phase = Phase::Failed;
            return;
        }
        Take(character.front(), character.size());
    }
    while (at < piece.size() && !Failed()) {
        const std::size_t length = EucCharLength(piece, at);
        if (length == 0) {
            const std::size_t needed = EucLeadLength(static_cast<unsigned char>(piece[at]));
            // A good lead whose character runs past the piece is kept for the next call. A wrong
            // trail byte already in the carry is noticed when the character is complete; if no
            // more comes, the filled carry makes Passes answer false.
            if (needed != 0 && at + needed > piece.size()) {
                m_carry = piece.substr(at);
                return;
            }
            m_phase = Phase::Failed;
            return;
        }
        Take(piece[at], length);
        at += length;
    }
}

void CEdictLineCheck::Take(char lead, std::size_t length)
{
    // Every byte of a multi-byte character is beyond ASCII: a delimiter is a character of its own.
    const char c = length == 1 ? lead : '\0';
    // Each phase waits for the delimiter that ends it. "食べる [たべる] /to eat/" goes from Headword at
    // the blank to AfterBlank, at "[" to Reading, at "] " to AfterReading and at the slash to
    // Glosses, where it stays.
    switch (m_phase) {
    case Phase::Headword:
        if (c == ' ') {
            // The first blank settles the headword: an empty one fails, and so does one of ASCII
            // alone, such as "CD".
            m_phase = m_headwordEmpty || !m_beyondAscii ? Phase::Failed : Phase::AfterBlank;
        } else {
            m_headwordEmpty = false;
            if (length > 1) m_beyondAscii = true;
        }
        break;
    case Phase::AfterBlank:
        m_phase = c == '[' ? Phase::Reading : c == '/' ? Phase::Glosses : Phase::Failed;
        break;
    case Phase::Reading:
        // The reading ends at its first "] ".
        if (std::exchange(m_closing, false)) {
            if (c == ' ') {
                m_phase = m_readingLength == 0 ? Phase::Failed : Phase::AfterReading;
                break;
            }
            ++m_readingLength;  // the "]" was part of the reading
        }
        if (c == '/') m_phase = Phase::Failed;
        else if (c == ']') m_closing = true;
        else m_readingLength += length;
        break;
    case Phase::AfterReading: m_phase = c == '/' ? Phase::Glosses : Phase::Failed; break;
    case Phase::Glosses:
    // Glosses may hold any valid character; whether the last one is closed is left to Passes.
    case Phase::Failed: break;
    }
    // Set in all phases, so the slash that opens the glosses counts as well and a line that ends
    // right there passes.
    m_lastIsSlash = c == '/';
}

bool CEdictLineCheck::Passes() const
{
    // The carry needs its own test: a lone lead byte after the final slash never reached Take, so
    // m_lastIsSlash is still true.
    return m_phase == Phase::Glosses && m_carry.empty() && m_lastIsSlash;
}

bool IsEdictLine(std::string_view line)
{
    CEdictLineCheck check;
    check.Feed(line);
    return check.Passes();
}
