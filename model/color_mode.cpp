/*
 * Turns an entry's value into a place between two end colours and stores the settings of that
 * scale as text. A subclass supplies GetValue; GetSortValue orients the value, GetFraction divides
 * it by the scale's width and GetEntryColor blends the ends. The range starts as (0, 0), so it has
 * to be adapted or read before fractions are meaningful. Write and Read handle the common keys
 * here and leave room for a subclass's keys through WriteKeys and ReadKey.
 */
#include "model/color_mode.h"

#include "base/prompter.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "model/stream_format_saver.h"

#include <climits>
#include <cmath>
#include <locale>
#include <utility>

namespace {

// Plain decimal numbers in the classic locale for the life of the object; the stream's own
// formatting and locale come back afterwards.
class ClassicNumbers {
public:
    // The members are initialised in declaration order, so the saver sees the caller's formatting
    // before the body changes it, and imbue hands back the caller's locale for the destructor.
    // Under a locale with digit grouping, 1000 could be written as 1,000, which would not read
    // back as one number.
    explicit ClassicNumbers(std::ios& stream)
        : m_stream(stream), m_saver(stream), m_locale(stream.imbue(std::locale::classic()))
    {
        stream.flags(std::ios_base::dec | std::ios_base::skipws);
        // A pending width would pad the first item written or cut short the first word read.
        stream.width(0);
    }
    ~ClassicNumbers() { m_stream.imbue(m_locale); }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    std::ios& m_stream;
    CStreamFormatSaver m_saver;
    std::locale m_locale;
};

bool ReadColor(std::istream& in, COLORREF& color)
{
    // The signed wide type makes a negative number visible to the range check; an unsigned
    // extraction would wrap -1 into a large colour.
    long long value = 0;
    if (!(in >> value))
        return false;
    if (value < 0 || value > 0xFFFFFFFFLL) {
        in.setstate(std::ios_base::failbit);
        return false;
    }
    color = static_cast<COLORREF>(value);
    return true;
}

}  // namespace

CColorMode::CColorMode(int id, std::string legend, std::string description, std::string unit, bool ascending)
    : m_ascending(ascending), m_id(id)
{
    m_texts[kLegend] = std::move(legend);
    m_texts[kDescription] = std::move(description);
    m_texts[kUnit] = std::move(unit);
    // Red lies in the lowest byte of a COLORREF, so 0x0000FF is pure red.
    m_colors[kColNew] = 0x6DEDC4;
    m_colors[kColOld] = 0x400000;
    m_colors[kColIni] = 0xC8C8C8;
    m_colors[kColHil] = 0x0000FF;
}

// The file measures with its active mode, not with this object, so a copy gets a matching scale
// only while its own kind is active; ToggleMarkUntested arranges that.
void CColorMode::AdaptRange(const CStackFile& file)
{
    AdaptRangeToMaximum(file.GetValueExtreme(true));
}

void CColorMode::AdaptRangeToMaximum(int largest)
{
    // The minimum of 1 keeps the two ends apart when the file's largest value is zero or negative.
    const int m = largest < 1 ? 1 : largest;
    if (m_ascending)
        SetRange(0, m);
    else
        SetRange(m, 0);
}

bool CColorMode::IsInitialized(const CStackEntry& entry) const
{
    return entry.GetSuccesses() > 0;
}

// Errors travel only in the stream state, which Read checks after each key. The values of an
// unknown key arrive here as words of their own and are skipped in the same way.
void CColorMode::ReadKey(const std::string& key, std::istream& in)
{
    if (key == "CM") {
        // Blocks belong to their modes by position; a block of another mode is a damaged file.
        int id = 0;
        if (ReadInt(in, id) && id != m_id)
            in.setstate(std::ios_base::failbit);
    } else if (key == "Range") {
        // Both ends are read before either is stored, so a damaged second number leaves the old
        // range whole.
        int low = 0;
        int high = 0;
        if (ReadInt(in, low) && ReadInt(in, high))
            SetRange(low, high);
    } else if (key == "HiLin") {
        ReadInt(in, m_hiLin);
    } else if (key == "HilUsed") {
        ReadFlag(in, m_hilUsed);
    } else if (key == "IniUsed") {
        ReadFlag(in, m_iniUsed);
    } else if (key == "ColNew" || key == "ColOld" || key == "ColIni" || key == "ColHil") {
        const int colorKey = key == "ColNew"   ? kColNew
                             : key == "ColOld" ? kColOld
                             : key == "ColIni" ? kColIni
                                               : kColHil;
        COLORREF color = 0;
        if (ReadColor(in, color))
            m_colors[colorKey] = color;
    }
    // Any other word is skipped.
}

void CColorMode::WriteKeys(std::ostream&) const {}

// Negating in long long keeps INT_MIN defined: it becomes 2147483648 and is clamped to INT_MAX.
int CColorMode::OrientValue(int v) const
{
    return m_ascending ? ClampValue(-static_cast<long long>(v)) : v;
}

std::string CColorMode::GetDetails() const
{
    return "<no further details>";
}

// A descending mode with range (10, 0) gives -(0 - 10) = 10; a highlight line at 4 narrows that to
// 4.
int CColorMode::GetScaleSpan() const
{
    const long long span = static_cast<long long>(m_rangeHigh) - GetScaleStart();
    return ClampValue(m_ascending ? span : -span);
}

std::string CColorMode::GetText(int key) const
{
    if (key == kDetails)
        return GetDetails();
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? std::string() : found->second;
}

COLORREF CColorMode::GetColor(int key) const
{
    const auto found = m_colors.find(key);
    return found == m_colors.end() ? 0 : found->second;
}

void CColorMode::SetColor(int key, COLORREF color)
{
    m_colors[key] = color;
}

void CColorMode::SetRange(int low, int high)
{
    m_rangeLow = low;
    m_rangeHigh = high;
}

CColorMode& CColorMode::SetHiLin(int line)
{
    m_hiLin = line;
    return *this;
}

int CColorMode::GetScaleStart() const
{
    return m_hilUsed ? m_hiLin : m_rangeLow;
}

// An untested entry of value 30 is ordered as 1030, ahead of tested entries up to 1029, yet its
// place on the scale is 0. With IniUsed off it is treated like any other entry.
int CColorMode::GetSortValue(const CStackEntry& entry, int purpose) const
{
    const int v = GetValue(entry);
    if (IsUninitializedShown(entry))
        return purpose == 1 ? ClampValue(static_cast<long long>(v) + 1000) : 0;
    return purpose == 1 ? v : OrientValue(v);
}

// Descending over (10, 0), value 4 gives 1 - 4/10 = 0.6. Ascending over (0, 10), value -5 is
// oriented to 5 and gives 0.5; adding the start back makes the denominator the high end, so a
// highlight line does not shift ascending fractions. Results can fall outside 0 to 1.
double CColorMode::GetFraction(int scaledValue) const
{
    const long long span = GetScaleSpan();
    long long denominator = m_ascending ? span + GetScaleStart() : span;
    if (denominator == 0)
        denominator = 1;
    const double q = static_cast<double>(scaledValue) / static_cast<double>(denominator);
    return m_ascending ? q : 1.0 - q;
}

// This is the plain scale colour, even for entries that HasSpecialColor reports; a caller has to
// ask that separately.
COLORREF CColorMode::GetEntryColor(const CStackEntry& entry) const
{
    const COLORREF oldColor = GetColor(kColOld);
    const COLORREF newColor = GetColor(kColNew);
    return BlendColor(&oldColor, &newColor, GetFraction(GetSortValue(entry, 0)));
}

bool CColorMode::IsUninitializedShown(const CStackEntry& entry) const
{
    return m_iniUsed && !IsInitialized(entry);
}

// An entry exactly on the line is not highlighted. With the line at 4, a descending mode marks
// value 5 but not 4; with the line at 3, an ascending mode marks value -2, oriented to 2.
bool CColorMode::IsHighlighted(const CStackEntry& entry) const
{
    if (!m_hilUsed)
        return false;
    const int oriented = OrientValue(GetValue(entry));
    return m_ascending ? oriented < GetScaleStart() : oriented > GetScaleStart();
}

bool CColorMode::HasSpecialColor(const CStackEntry& entry) const
{
    return IsUninitializedShown(entry) || IsHighlighted(entry);
}

void CColorMode::Write(std::ostream& out) const
{
    ClassicNumbers numbers(out);
    out << kBlockTag << " { "
        << "CM " << m_id << ' '
        << "Range " << m_rangeLow << ' ' << m_rangeHigh << ' '
        << "HiLin " << m_hiLin << ' '
        << "HilUsed " << (m_hilUsed ? 1 : 0) << ' '
        << "IniUsed " << (m_iniUsed ? 1 : 0) << ' '
        << "ColNew " << GetColor(kColNew) << ' '
        << "ColOld " << GetColor(kColOld) << ' '
        << "ColIni " << GetColor(kColIni) << ' '
        << "ColHil " << GetColor(kColHil) << ' ';
    WriteKeys(out);
    // Read splits words at blanks, so the brace must stand apart from whatever WriteKeys wrote
    // last.
    out << " } ";
}

bool CColorMode::Read(std::istream& in)
{
    ClassicNumbers numbers(in);
    std::string word;
    if (!(in >> word))
        return false;
    if (word != kBlockTag) {
        tessra::ShowMessage("Can't open this file with internal format: <" + word + ">.\n", "File format error");
        in.setstate(std::ios_base::failbit);
        return false;
    }
    // Every pass takes at least one word or fails the stream, so a broken block cannot hang.
    while (in >> word) {
        if (word == "}")
            return true;
        ReadKey(word, in);
        if (!in)
            return false;
    }
    return false;
}

bool CColorMode::ReadFlag(std::istream& in, bool& flag)
{
    long long value = 0;
    if (!(in >> value))
        return false;
    if (value != 0 && value != 1) {
        in.setstate(std::ios_base::failbit);
        return false;
    }
    flag = value == 1;
    return true;
}

// A failed extraction may store 0 or a limit in its target, so the caller's value is replaced only
// after success.
bool CColorMode::ReadInt(std::istream& in, int& value)
{
    int read = 0;
    if (!(in >> read))
        return false;
    value = read;
    return true;
}

int CColorMode::ClampValue(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < -INT_MAX)
        return -INT_MAX;
    return static_cast<int>(value);
}

// Converting NaN or an out-of-range double to int is undefined, so these cases are settled before
// the cast.
int CColorMode::TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= -static_cast<double>(INT_MAX))
        return -INT_MAX;
    return static_cast<int>(value);
}
