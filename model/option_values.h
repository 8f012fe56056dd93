#pragma once
// The values that the options sheet edits for one file, as its pages hold them: the attribute
// names and fonts and the rule for unknown entries ("Entries"), the test order and text sizes
// ("TestDialog"), the learn window's sizes and local stack ("LearnDialog"), the match list size
// ("MatchDialog") and a working copy of the colour modes ("ColorMode"). The pages take them in
// before their windows exist and give them back afterwards, so a page never shown returns exactly
// what it was given. Nothing here knows a widget.

#include "base/log_font.h"
#include "model/color_mode_parameter.h"

#include <array>
#include <optional>
#include <string>

class CStackFile;

namespace tessra {

inline constexpr int kOptionAttributeCount = 4;

// The five text-size choices of a test or learn attribute; the index is the stored value.
inline constexpr std::array<const char*, 5> kTextSizeChoices = {
    "fit whole text in control", "show 1 line in control", "show 2 lines in control", "show 3 lines in control",
    "defined attribute size"};
// The two text-size choices of the learn window's local stack.
inline constexpr std::array<const char*, 2> kLocalStackSizeChoices = {"defined attribute size", "fit to listbox size"};
// The items of a test-order combo.
inline constexpr std::array<const char*, 5> kTestOrderChoices = {"--", "1", "2", "3", "4"};
// The label of an attribute without a font of its own.
inline constexpr const char* kDefaultFontLabel = "<default font>";

// The sizes an attribute font may have, in points.
inline constexpr int kAttributeFontMinPoints = 6;
inline constexpr int kAttributeFontMaxPoints = 40;

// "1" to "4" for an order of 1 to 4, "--" for any other number.
std::string TestOrderText(int order);
// The number at the start of an order text (after blanks, with an optional sign); 0 when the text
// holds none, as "--" does.
int TestOrderOfText(const std::string& text);

// The text of choice `index`; the first choice for an index that names none.
template <std::size_t N>
std::string ChoiceText(const std::array<const char*, N>& choices, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? choices[static_cast<std::size_t>(index)] : choices[0];
}
// The index of the choice equal to the text; 0 when none is.
template <std::size_t N>
int ChoiceIndex(const std::array<const char*, N>& choices, const std::string& text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == choices[i]) return static_cast<int>(i);
    }
    return 0;
}

// An integer field of a page: the whole text (blanks around it allowed) must be a decimal number
// from low to high. Nothing when it is not.
std::optional<int> ReadBoundedInt(const std::string& text, int low, int high);
// The message that refuses such a field.
std::string BoundedIntMessage(int low, int high);

// The label beside an attribute font: its face name, or "<default font>" without a font of its own.
std::string FontLabel(const LogFont& font);
// The font that an attribute takes from the font chooser: the chosen face, size, weight and
// slant, the size kept within 6 to 40 points, no underline or strike-out. A Western face makes the
// attribute Western (its field then takes English as typed, without kana typing); a face that
// draws Japanese keeps the character set of the attribute's current font (`current`), so that a
// Japanese attribute stays Shift-JIS, and makes a Western attribute Shift-JIS.
LogFont AttributeFontChoice(const LogFont& chosen, const LogFont& current);
// The point size of a logical height (96 logical pixels an inch); 0 for height 0.
int LogicalHeightToPoints(int height);

// "Entries".
struct GeneralOptionValues {
    std::array<std::string, kOptionAttributeCount> names;
    std::array<LogFont, kOptionAttributeCount> fonts;
    bool leitner = false;  // unknown entries go back to the leftmost column
};

// "TestDialog": the order and size texts as the combos show them.
class TestOptionValues {
public:
    void SetTestOrder(int attribute, int order) { m_orderTexts.at(Index(attribute)) = TestOrderText(order); }
    int GetTestOrder(int attribute) const { return TestOrderOfText(m_orderTexts.at(Index(attribute))); }
    void SetTextSizeMode(int attribute, int choice) { m_sizeTexts.at(Index(attribute)) = ChoiceText(kTextSizeChoices, choice); }
    int GetTextSizeMode(int attribute) const { return ChoiceIndex(kTextSizeChoices, m_sizeTexts.at(Index(attribute))); }

    std::string& OrderText(int attribute) { return m_orderTexts.at(Index(attribute)); }
    std::string& SizeText(int attribute) { return m_sizeTexts.at(Index(attribute)); }

private:
    static std::size_t Index(int attribute) { return static_cast<std::size_t>(attribute); }

    std::array<std::string, kOptionAttributeCount> m_orderTexts;
    std::array<std::string, kOptionAttributeCount> m_sizeTexts;
};

// "LearnDialog".
class LearnOptionValues {
public:
    void SetLocalStackSize(int size) { m_localStackSize = size; }
    int GetLocalStackSize() const { return m_localStackSize; }
    void SetLearnTextSizeMode(int attribute, int choice) { m_sizeTexts.at(Index(attribute)) = ChoiceText(kTextSizeChoices, choice); }
    int GetLearnTextSizeMode(int attribute) const { return ChoiceIndex(kTextSizeChoices, m_sizeTexts.at(Index(attribute))); }
    void SetLocalStackTextSize(int choice) { m_localStackText = ChoiceText(kLocalStackSizeChoices, choice); }
    int GetLocalStackTextSize() const { return ChoiceIndex(kLocalStackSizeChoices, m_localStackText); }

    std::string& SizeText(int attribute) { return m_sizeTexts.at(Index(attribute)); }
    std::string& LocalStackText() { return m_localStackText; }

private:
    static std::size_t Index(int attribute) { return static_cast<std::size_t>(attribute); }

    int m_localStackSize = 0;
    std::array<std::string, kOptionAttributeCount> m_sizeTexts;
    std::string m_localStackText;
};

// Where the values of the five pages are held; the sheet points at its pages' values.
struct OptionPageValues {
    CColorModeParameter* colorModes = nullptr;
    GeneralOptionValues* general = nullptr;
    TestOptionValues* test = nullptr;
    LearnOptionValues* learn = nullptr;
    int* matchListSize = nullptr;
};

// Copies one file's options into the pages.
void LoadOptionValues(const CStackFile& file, const OptionPageValues& pages);
// Copies the pages' values into a file's options, then re-ranks its lessons, repaints its board and
// fits its colour modes to it. May be called for several files after one run of the sheet.
void StoreOptionValues(const OptionPageValues& pages, CStackFile& file);

}  // namespace tessra
