#pragma once
// A colour mode rates every entry with an integer value (an urgency: larger means repeat sooner),
// places that value on a colour scale between "ColOld" and "ColNew" that adapts to the file's
// largest value, marks entries without test data or beyond a highlight line, describes points of
// its scale for the legend, and writes and reads its settings as a "CBCM_1" block of the document.

#include "model/color_ref.h"

#include <istream>
#include <map>
#include <ostream>
#include <string>

class CStackEntry;
class CStackFile;

class CColorMode {
public:
    // Keys of GetText; kDetails is not stored, it stands for GetDetails.
    static constexpr int kLegend = 0;
    static constexpr int kDescription = 1;
    static constexpr int kUnit = 2;
    static constexpr int kDetails = 3;
    // Keys of the colours.
    static constexpr int kColNew = 101;  // the light end of the scale
    static constexpr int kColOld = 102;  // the dark end of the scale
    static constexpr int kColIni = 103;  // entries without test data
    static constexpr int kColHil = 104;  // highlighted entries

    // The block tag of a mode's settings in the document.
    static constexpr const char* kBlockTag = "CBCM_1";

    CColorMode(int id, std::string legend, std::string description, std::string unit, bool ascending);
    virtual ~CColorMode() = default;
    CColorMode& operator=(const CColorMode&) = delete;

    // Fits the scale to the largest value of the file's active mode (see AdaptRangeToMaximum).
    void AdaptRange(const CStackFile& file);
    virtual int GetValue(const CStackEntry& entry) const = 0;
    // The legend's text for a point of the scale: position 1 is the "ColNew" end, 0 the "ColOld" end.
    virtual std::string GetTooltip(double position) const = 0;
    // Whether the entry has the test data that this mode rates; base: a success.
    virtual bool IsInitialized(const CStackEntry& entry) const;
    // Reads the values of one block key; a value that does not parse fails the stream.
    virtual void ReadKey(const std::string& key, std::istream& in);
    // Writes the block keys of a subclass; the base has none.
    virtual void WriteKeys(std::ostream& out) const;
    // The value as it lies on the colour scale; base: -v for an ascending mode, v otherwise.
    virtual int OrientValue(int v) const;
    virtual std::string GetDetails() const;
    // The width of the scale from its start: positive for an ascending mode, negative otherwise.
    virtual int GetScaleSpan() const;

    // Fits the scale to a largest value m (at least 1): (0, m) when ascending, (m, 0) otherwise.
    virtual void AdaptRangeToMaximum(int largest);

    int GetId() const { return m_id; }
    bool IsAscending() const { return m_ascending; }
    // Texts of keys 0 to 2, the details for key 3, an empty text for any other key.
    std::string GetText(int key) const;
    // The colour of a key, black for a key without colour.
    COLORREF GetColor(int key) const;
    void SetColor(int key, COLORREF color);

    void SetRange(int low, int high);
    int GetRangeLow() const { return m_rangeLow; }
    int GetRangeHigh() const { return m_rangeHigh; }
    CColorMode& SetHiLin(int line);
    int GetHiLin() const { return m_hiLin; }
    bool GetHilUsed() const { return m_hilUsed; }
    void SetHilUsed(bool used) { m_hilUsed = used; }
    bool GetIniUsed() const { return m_iniUsed; }
    void SetIniUsed(bool used) { m_iniUsed = used; }
    // The highlight line while highlighting is on, else the low end of the range.
    int GetScaleStart() const;

    // Purpose 1 orders the stacks (descending); any other purpose places the entry on the scale.
    // While "IniUsed" is on, an entry without test data orders 1000 above its value and sits at 0.
    int GetSortValue(const CStackEntry& entry, int purpose) const;
    // The position (1 at "ColNew") of a scale value. A scale without width counts as width 1.
    double GetFraction(int scaledValue) const;
    COLORREF GetEntryColor(const CStackEntry& entry) const;
    bool IsUninitializedShown(const CStackEntry& entry) const;
    bool IsHighlighted(const CStackEntry& entry) const;
    // Entries drawn in "ColIni" or "ColHil" instead of their scale colour.
    bool HasSpecialColor(const CStackEntry& entry) const;

    // The settings block, on one line: CBCM_1 { CM 101 Range 1 0 ... } .
    void Write(std::ostream& out) const;
    // Reads a block into this mode. False, with the stream failed, when the tag is not CBCM_1 (after
    // a "File format error" message), when the stream ends before the closing "}", or when a value
    // does not parse; keys read before the fault keep their new values.
    bool Read(std::istream& in);

protected:
    CColorMode(const CColorMode&) = default;

    // Reads a 0 or 1 flag / an int; anything else fails the stream and leaves the target unchanged.
    static bool ReadFlag(std::istream& in, bool& flag);
    static bool ReadInt(std::istream& in, int& value);
    // Values are kept within +-INT_MAX so that negating them is always defined.
    static int ClampValue(long long value);
    // Truncation toward zero of a scale computation, with a defined result for any input.
    static int TruncateToInt(double value);

private:
    int m_rangeLow = 0;
    int m_rangeHigh = 0;
    int m_hiLin = 0;
    bool m_hilUsed = false;
    bool m_iniUsed = true;
    bool m_ascending;
    int m_id;
    std::map<int, std::string> m_texts;
    std::map<int, COLORREF> m_colors;
};
