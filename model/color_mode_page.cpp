/*
 * Derives what the options page shows from a colour mode and carries typed or chosen settings
 * back. The page state is a snapshot, so it has to be taken again after the mode changes. Presets
 * are plain interval lists that are matched by value.
 */
#include "model/color_mode_page.h"

#include "base/classic_scan.h"
#include "model/color_mode_parameter.h"
#include "model/stack_file.h"

#include <algorithm>
#include <limits>

namespace tessra {

ColorModePageState ColorModePageStateOf(const CColorMode& mode)
{
    const bool advisor = mode.GetId() == CColorModeRepeatAdvisor::kId;
    ColorModePageState state;
    state.legendText = mode.GetText(CColorMode::kLegend);
    state.description = mode.GetText(CColorMode::kDescription);
    state.unit = mode.GetText(CColorMode::kUnit);
    // While highlighting is off this shows the low end of the range, not the stored highlight
    // line.
    state.threshold = std::to_string(mode.GetScaleStart());
    state.highlightChecked = mode.GetHilUsed();
    state.highlightEnabled = !advisor;
    state.thresholdEnabled = mode.GetHilUsed() && !advisor;
    state.advancedEnabled = advisor || mode.GetId() == CColorModeRefreshDate::kId;
    return state;
}

bool ApplyThresholdText(CColorMode& mode, const std::string& text)
{
    const std::optional<std::int64_t> number = ScanInteger(text);
    if (!number) return false;
    // Clamping comes before the narrowing cast, so 3000000000 becomes 2147483647 instead of an
    // unrelated number.
    mode.SetHiLin(static_cast<int>(
        std::clamp<std::int64_t>(*number, -std::numeric_limits<int>::max(), std::numeric_limits<int>::max())));
    return true;
}

// The file must hold a RefreshDate mode, since its pointer is dereferenced unchecked. The active
// id and the mode's own flag are noted before the switch and put back after measuring; only the
// copy keeps the new flag and range.
void ToggleMarkUntested(CColorModeRefreshDate& copy, CStackFile& file)
{
    copy.SetIniUsed(!copy.GetIniUsed());
    // The file's values are those of its active mode: let its RefreshDate mode, with the copy's
    // setting, be the active one while the scale is measured.
    CColorModeParameter& modes = file.GetColorModes();
    const int active = modes.GetSelectedId();
    CColorMode& own = *modes.GetColorMode(CColorModeRefreshDate::kId);
    const bool ownIniUsed = own.GetIniUsed();
    modes.SelectColorMode(CColorModeRefreshDate::kId);
    own.SetIniUsed(copy.GetIniUsed());
    copy.AdaptRange(file);
    own.SetIniUsed(ownIniUsed);
    modes.SelectColorMode(active);
}

std::array<std::string, CColorModeRepeatAdvisor::kIntervalCount> RepetitionRowLabels(int group)
{
    // These labels split the ratio into equal fifths, one for each interval.
    if (group == CColorModeRepeatAdvisor::kGroupSuccessRatio)
        return {"0 - 20%", "20 - 40%", "40 - 60%", "60 - 80%", "80 - 100%"};
    return {"1 unknown", "2 bad", "3 neutral", "4 good", "5 known"};
}

}  // namespace tessra

const std::vector<ZefItemRow>& RefreshPresetKinds::Rows()
{
    static const std::vector<ZefItemRow> rows = {
        {kFast, "Fast"}, {kMedium, "Medium"}, {kSlow, "Slow"}, {kCustom, "Custom"}};
    return rows;
}

std::optional<RefreshPresetKinds::Intervals> RefreshPresetKinds::IntervalsOf(int preset)
{
    switch (preset) {
    case kFast: return Intervals{1, 3, 5, 10, 20};
    case kMedium: return Intervals{3, 5, 10, 20, 40};
    case kSlow: return Intervals{10, 20, 35, 50, 70};
    default: return std::nullopt;
    }
}

// All five numbers must match: 3, 5, 10, 20, 40 is Medium, but changing the last to 41 gives
// Custom. Custom is left out of the loop because it has no intervals to compare.
int RefreshPresetKinds::Detect(const Intervals& intervals)
{
    for (int preset : {kFast, kMedium, kSlow}) {
        if (IntervalsOf(preset) == intervals) return preset;
    }
    return kCustom;
}
