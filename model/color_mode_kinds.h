#pragma once
// The two item tables of the colour modes: the kinds of colour mode (the file's mode selection)
// and the repetition groups of the repeat advisor.

#include "model/zef_parameter.h"

#include <vector>

// 104 "RepeatAdvisor", 101 "RefreshDate", 102 "SuccessRatio", 103 "FailureCount", 105 "SuccessCount".
class ColorModeKinds : public ZefItemKind<ColorModeKinds> {
public:
    static const std::vector<ZefItemRow>& Rows();
};

// 101 "Promotion Level", 102 "SuccessRatio".
class RepetitionGroupKinds : public ZefItemKind<RepetitionGroupKinds> {
public:
    static const std::vector<ZefItemRow>& Rows();
};
