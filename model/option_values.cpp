/*
 * Carries a document's options between its CStackFile and the values of the option pages, and
 * converts single values to and from the text the pages show. LoadOptionValues fills the pages
 * from the file, and StoreOptionValues writes them back and then refreshes the file. Both go
 * through the pointers in OptionPageValues unchecked, so each must be set before the call. The
 * smaller functions check typed integers and convert font heights between points and logical
 * units.
 */
#include "model/option_values.h"

#include "base/classic_scan.h"
#include "model/stack_file.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tessra {
namespace {

constexpr int kLogicalPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Adding half the divisor rounds to the nearest pixel: 10 points give (960 + 36) / 72 = 13,
// returned as -13. In a Windows logical font a negative height means character height without
// internal leading.
int PointsToLogicalHeight(int points)
{
    return -((points * kLogicalPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch);
}

}  // namespace

std::string TestOrderText(int order)
{
    return order >= 1 && order <= kOptionAttributeCount ? std::to_string(order) : std::string(kTestOrderChoices[0]);
}

int TestOrderOfText(const std::string& text)
{
    const std::optional<std::int64_t> number = ScanInteger(text);
    if (!number) return 0;
    // Clamped before the cast, so a huge number cannot wrap into a small one. Whether it is a
    // valid order is not checked here; TestOrderText shows the first choice for anything out of
    // range.
    return static_cast<int>(std::clamp<std::int64_t>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Accepts blanks around the number but nothing else: with bounds 1 to 10, " 7 " gives 7, while
// "7x", "-", "11" and an empty text give no value.
std::optional<int> ReadBoundedInt(const std::string& text, int low, int high)
{
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    std::size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1])) --end;
    std::size_t digits = begin;
    if (digits < end && (text[digits] == '-' || text[digits] == '+')) ++digits;
    if (digits == end) return std::nullopt;
    for (std::size_t i = digits; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    const std::optional<std::int64_t> number = ScanInteger(text.substr(begin, end - begin));
    // The bounds are compared in 64 bits, before the value is narrowed to int.
    if (!number || *number < low || *number > high) return std::nullopt;
    return static_cast<int>(*number);
}

std::string BoundedIntMessage(int low, int high)
{
    return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

std::string FontLabel(const LogFont& font)
{
    return font.height != 0 ? font.faceName : std::string(kDefaultFontLabel);
}

int LogicalHeightToPoints(int height)
{
    // The sign is dropped, so -13 and 13 both give (936 + 48) / 96 = 10 points.
    const int pixels = std::abs(height);
    return (pixels * kPointsPerInch + kLogicalPixelsPerInch / 2) / kLogicalPixelsPerInch;
}

LogFont AttributeFontChoice(const LogFont& chosen, const LogFont& current)
{
    LogFont font = chosen;
    // The height goes through points and back, so the result lies within the allowed sizes and is
    // negative whatever sign the chosen font had.
    const int points = std::clamp(LogicalHeightToPoints(chosen.height), kAttributeFontMinPoints, kAttributeFontMaxPoints);
    font.height = PointsToLogicalHeight(points);
    font.underline = 0;
    font.strikeOut = 0;
    // The current character set is kept only when neither font is ANSI. If either one is, the
    // chosen font's set stands.
    if (chosen.charset != kAnsiCharset && current.charset != kAnsiCharset) font.charset = current.charset;
    return font;
}

void LoadOptionValues(const CStackFile& file, const OptionPageValues& pages)
{
    *pages.colorModes = file.GetColorModes();
    for (int i = 0; i < kOptionAttributeCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        pages.general->names[at] = file.GetAttrName(i);
        file.GetAttrLogFont(pages.general->fonts[at], i);
    }
    pages.general->leitner = file.GetUnknownAction() != 0;
    for (int i = 0; i < kOptionAttributeCount; ++i) {
        pages.test->SetTestOrder(i, file.GetTestOrder(i));
        pages.test->SetTextSizeMode(i, file.GetTestAutoSize(i));
    }
    pages.learn->SetLocalStackSize(file.GetLocalStackSize());
    pages.learn->SetLocalStackTextSize(file.GetLocalStackFontAutoSize());
    for (int i = 0; i < kOptionAttributeCount; ++i) pages.learn->SetLearnTextSizeMode(i, file.GetLearnAutoSize(i));
    *pages.matchListSize = file.GetMatchListSize();
}

void StoreOptionValues(const OptionPageValues& pages, CStackFile& file)
{
    file.SetColorModes(*pages.colorModes);
    const auto& names = pages.general->names;
    file.SetAttrNames(names[0], names[1], names[2], names[3]);
    file.SetAttrFonts(pages.general->fonts);
    file.SetUnknownAction(pages.general->leitner ? 1 : 0);
    file.SetLocalStackSize(pages.learn->GetLocalStackSize());
    file.SetLocalStackFontAutoSize(pages.learn->GetLocalStackTextSize());
    for (int i = 0; i < kOptionAttributeCount; ++i) file.SetLearnAutoSize(i, pages.learn->GetLearnTextSizeMode(i));
    file.SetMatchListSize(*pages.matchListSize);
    for (int i = 0; i < kOptionAttributeCount; ++i) {
        file.SetTestOrder(i, pages.test->GetTestOrder(i));
        file.SetTestAutoSize(i, pages.test->GetTextSizeMode(i));
    }
    // These two calls come last because they work on the file with all new values in place. The
    // ranges are adapted on the colour modes obtained from the file, not through the page's
    // pointer.
    file.RefreshAll(true);
    file.GetColorModes().AdaptRanges(file);
}

}  // namespace tessra
