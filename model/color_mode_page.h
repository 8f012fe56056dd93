#pragma once
// The rules of the colour-mode options: what the page shows and enables for the selected mode, the
// highlight threshold typed into it, and the extra settings of the RepeatAdvisor mode (interval
// presets and the row labels of its two groups) and of the RefreshDate mode.

#include "model/color_modes.h"
#include "model/zef_parameter.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CStackFile;

namespace tessra {

// What the page shows for the selected mode.
struct ColorModePageState {
    std::string legendText;   // the band's legend
    std::string description;
    std::string unit;         // beside the threshold
    std::string threshold;    // the decimal of the scale start
    bool highlightChecked = false;
    bool highlightEnabled = false;  // the "Highlight entries worse than" box
    bool thresholdEnabled = false;  // the threshold, its unit and its colour button
    bool advancedEnabled = false;   // "Advanced..."
};
ColorModePageState ColorModePageStateOf(const CColorMode& mode);

// A threshold text that begins with a number (after blanks, with an optional sign) sets the mode's
// highlight line and gives true; any other text keeps the line and gives false.
bool ApplyThresholdText(CColorMode& mode, const std::string& text);

// Turns "Mark untested entries" of a RefreshDate copy over and fits the copy's scale to the file's
// RefreshDate values as they are with the new setting. The file is left as it was.
void ToggleMarkUntested(CColorModeRefreshDate& copy, CStackFile& file);

}  // namespace tessra

// The interval presets of the RepeatAdvisor mode: 101 "Fast", 102 "Medium", 103 "Slow", 104 "Custom".
class RefreshPresetKinds : public ZefItemKind<RefreshPresetKinds> {
public:
    static constexpr int kFast = 101;
    static constexpr int kMedium = 102;
    static constexpr int kSlow = 103;
    static constexpr int kCustom = 104;
    using Intervals = std::array<int, CColorModeRepeatAdvisor::kIntervalCount>;

    static const std::vector<ZefItemRow>& Rows();
    // The five intervals in days of a preset; nothing for "Custom".
    static std::optional<Intervals> IntervalsOf(int preset);
    // The first preset whose intervals equal these, else "Custom".
    static int Detect(const Intervals& intervals);
};

namespace tessra {

// The labels of the five interval rows of a repetition group (101 by promotion level, 102 by
// success ratio); the promotion-level labels for any other group.
std::array<std::string, CColorModeRepeatAdvisor::kIntervalCount> RepetitionRowLabels(int group);

}  // namespace tessra
