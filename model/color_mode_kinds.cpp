/*
 * Supplies two fixed tables of numbered choices, each built on first use and then shared by
 * reference.
 */
#include "model/color_mode_kinds.h"

const std::vector<ZefItemRow>& ColorModeKinds::Rows()
{
    // Rows do not follow their ids, so an id cannot serve as a position.
    static const std::vector<ZefItemRow> rows = {
        {104, "RepeatAdvisor"}, {101, "RefreshDate"}, {102, "SuccessRatio"},
        {103, "FailureCount"},  {105, "SuccessCount"},
    };
    return rows;
}

const std::vector<ZefItemRow>& RepetitionGroupKinds::Rows()
{
    static const std::vector<ZefItemRow> rows = {
        {101, "Promotion Level"},
        {102, "SuccessRatio"},
    };
    return rows;
}
