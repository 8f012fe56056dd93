/*
 * Tells record lines from other lines and takes a record apart on demand. Nothing is parsed ahead:
 * each getter scans the record's text again and returns strings in the record's encoding. Readings
 * are picked by the kana in a word, fields by the blank and code before them, and meanings by
 * their braces. The text getters build on the list getters and differ in how many entries they
 * join and with what.
 */
#include "dictionary/kanjidic_record.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

int CodePageOf(const CJString& text)
{
    return text.GetEncoding() == kEncodingSjis ? tessra::kCodePageShiftJis : tessra::kCodePageEucJp;
}

// The kana tests work on EUC; a Shift-JIS word is tested in its EUC form.
bool HasKatakana(const CJString& word)
{
    return word.GetEncoding() == kEncodingSjis ? word.ContainsKatakana() : word.ContainsKatakanaEuc();
}

bool HasKana(const CJString& word)
{
    return word.GetEncoding() == kEncodingSjis ? word.ContainsKana() : word.ContainsKanaEuc();
}

// Every word of the line is offered to keep, the kanji, the fields and the words of the meanings
// included, so the predicate alone decides what is a reading. Runs of blanks give no empty words.
template <typename Keep>
void CollectWords(const CJString& record, std::vector<CJString>& list, Keep keep)
{
    list.clear();
    const std::string& text = record.GetText();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == npos) end = text.size();
        if (end > start) {
            CJString word(text.substr(start, end - start), record.GetEncoding());
            if (keep(word)) list.push_back(std::move(word));
        }
        start = end + 1;
    }
}

// A max beyond the list joins all of it; zero or a negative max gives an empty text.
std::string Join(const std::vector<CJString>& list, int max, const char* separator)
{
    std::string joined;
    for (int i = 0; i < max && static_cast<std::size_t>(i) < list.size(); ++i) {
        if (i > 0) joined += separator;
        joined += list[static_cast<std::size_t>(i)].GetText();
    }
    return joined;
}

bool IsEucDoubleByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0xA1 && value <= 0xFE;
}

// The value of a hexadecimal digit; -1 for any other byte.
int HexDigit(char byte)
{
    if (byte >= '0' && byte <= '9') return byte - '0';
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    return -1;
}

}  // namespace

bool BeginsWithKanjiAndBlank(std::string_view line)
{
    return line.size() >= 3 && IsEucDoubleByte(line[0]) && IsEucDoubleByte(line[1]) && line[2] == ' ';
}

bool IsKanjidicRecord(std::string_view line)
{
    constexpr std::size_t kCodeEnd = 7;  // two kanji bytes, a blank, four digits
    if (line.size() < kCodeEnd || !BeginsWithKanjiAndBlank(line)) return false;
    // A line may end right after the code; otherwise a blank must follow, so a longer run of
    // digits is refused.
    if (line.size() > kCodeEnd && line[kCodeEnd] != ' ') return false;
    int code = 0;
    for (std::size_t i = 3; i < kCodeEnd; ++i) {
        const int digit = HexDigit(line[i]);
        if (digit < 0) return false;
        code = code * 16 + digit;
    }
    // EUC is the JIS code with the top bit of both bytes set.
    const int jis = ((static_cast<unsigned char>(line[0]) - 0x80) << 8) | (static_cast<unsigned char>(line[1]) - 0x80);
    // For 亜 the bytes B0 A1 less 80 each give 3021, which must equal the four digits read from the
    // line.
    return code == jis;
}

CJString CKanjidicRecord::GetField(std::string_view prefix) const
{
    const std::string& text = GetText();
    const std::size_t meanings = text.find(" {");
    // Without meanings the position is npos, and substr then keeps the whole line.
    const std::string_view fields = std::string_view(text).substr(0, meanings);
    // The leading blank ties the prefix to the start of a word, so "N" does not hit inside
    // "IN1616". The end of the code is not checked: "I" would find that field and return "N1616",
    // so callers pass the full code.
    const std::string pattern = " " + std::string(prefix);
    const std::size_t at = tessra::FindOnBoundary(CodePageOf(*this), fields, pattern);
    if (at == npos) return CJString(GetEncoding());
    const std::size_t value = at + pattern.size();
    std::size_t end = fields.find(' ', value);
    if (end == npos) end = fields.size();
    return CJString(std::string(fields.substr(value, end - value)), GetEncoding());
}

CJString CKanjidicRecord::GetGrade() const
{
    CJString grade = GetField("G");
    if (grade.IsEmpty()) grade.SetText("10");
    return grade;
}

void CKanjidicRecord::GetOnReadings(std::vector<CJString>& list) const
{
    CollectWords(*this, list, [](const CJString& word) { return HasKatakana(word); });
}

void CKanjidicRecord::GetKunReadings(std::vector<CJString>& list) const
{
    // A word with both kinds of kana counts as an on reading, so no word lands in both lists.
    CollectWords(*this, list, [](const CJString& word) { return HasKana(word) && !HasKatakana(word); });
}

void CKanjidicRecord::GetMeaningsList(std::vector<CJString>& list) const
{
    list.clear();
    const std::string& text = GetText();
    std::size_t pos = 0;
    for (;;) {
        // Each group needs a blank before its brace, and the search resumes just behind the
        // closing one: " {Asia} {rank next}" gives "Asia" and "rank next". A group that is never
        // closed ends the list.
        const std::size_t open = text.find(" {", pos);
        if (open == npos) break;
        const std::size_t close = text.find('}', open + 2);
        if (close == npos) break;
        list.emplace_back(text.substr(open + 2, close - open - 2), GetEncoding());
        pos = close + 1;
    }
}

CJString CKanjidicRecord::GetOnReadingsText(int max) const
{
    std::vector<CJString> list;
    GetOnReadings(list);
    return CJString(Join(list, max, ", "), GetEncoding());
}

CJString CKanjidicRecord::GetKunReadingsText(int max) const
{
    std::vector<CJString> list;
    GetKunReadings(list);
    return CJString(Join(list, max, ", "), GetEncoding());
}

CJString CKanjidicRecord::GetReadingsText(int max) const
{
    return CJString(GetOnReadingsText(max).GetText() + "; " + GetKunReadingsText(max).GetText(), GetEncoding());
}

CJString CKanjidicRecord::GetMeaningsText() const
{
    std::vector<CJString> list;
    GetMeaningsList(list);
    if (list.empty()) return CJString(GetEncoding());
    return CJString("\x81\x79" + Join(list, static_cast<int>(list.size()), "; ") + "\x81\x7A", GetEncoding());
}

CJString CKanjidicRecord::GetMeaningsShort(int max) const
{
    std::vector<CJString> list;
    GetMeaningsList(list);
    std::string text = Join(list, max, "; ");
    // With three meanings and max 2 the text is the first two and "..."; with max 0 it is "..."
    // alone. The test for a negative max comes first because the cast would turn it into a huge
    // number.
    if (max >= 0 && list.size() > static_cast<std::size_t>(max)) text += "...";
    return CJString(std::move(text), GetEncoding());
}
