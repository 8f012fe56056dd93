#pragma once
// The five colour modes. Each value is an urgency: the larger, the sooner the entry wants
// repeating, and stacks list the largest first.

#include "model/color_mode.h"

// 101: how long ago the entry was last refreshed, in days.
class CColorModeRefreshDate : public CColorMode {
public:
    static constexpr int kId = 101;

    CColorModeRefreshDate();
    CColorModeRefreshDate(const CColorModeRefreshDate&) = default;

    int GetValue(const CStackEntry& entry) const override;
    std::string GetTooltip(double position) const override;
    void ReadKey(const std::string& key, std::istream& in) override;
    void WriteKeys(std::ostream& out) const override;
    std::string GetDetails() const override;

    // True shows ages in days, false shows dates.
    bool GetRelativeDisplay() const { return m_relativeDisplay; }
    CColorModeRefreshDate& SetRelativeDisplay(bool relative);
    // The age in days at the dark end of the scale.
    int GetOldestAge() const { return GetScaleSpan(); }

private:
    bool m_relativeDisplay = true;
};

// 102: the share of successful tests; the scale always runs from 0 to 100 % success.
class CColorModeSuccessRatio : public CColorMode {
public:
    static constexpr int kId = 102;

    CColorModeSuccessRatio();
    CColorModeSuccessRatio(const CColorModeSuccessRatio&) = default;

    void AdaptRangeToMaximum(int largest) override;  // always 0 to 100, whatever the largest value
    int GetValue(const CStackEntry& entry) const override;  // the failure percentage
    std::string GetTooltip(double position) const override;
    bool IsInitialized(const CStackEntry& entry) const override;
    int OrientValue(int v) const override;  // the success percentage
};

// 103: the number of failed tests.
class CColorModeFailureCount : public CColorMode {
public:
    static constexpr int kId = 103;

    CColorModeFailureCount();
    CColorModeFailureCount(const CColorModeFailureCount&) = default;

    int GetValue(const CStackEntry& entry) const override;
    std::string GetTooltip(double position) const override;
    bool IsInitialized(const CStackEntry& entry) const override;
};

// 104: days overdue against a repetition interval chosen by the entry's grade or success ratio.
class CColorModeRepeatAdvisor : public CColorMode {
public:
    static constexpr int kId = 104;
    static constexpr int kGroupPromotionLevel = 101;
    static constexpr int kGroupSuccessRatio = 102;
    static constexpr int kIntervalCount = 5;

    CColorModeRepeatAdvisor();
    CColorModeRepeatAdvisor(const CColorModeRepeatAdvisor&) = default;

    // Age in days minus the entry's interval: negative while the entry still has reserve.
    int GetValue(const CStackEntry& entry) const override;
    std::string GetTooltip(double position) const override;
    void ReadKey(const std::string& key, std::istream& in) override;
    void WriteKeys(std::ostream& out) const override;
    // Throws std::logic_error for a group that the repetition-group table lacks.
    std::string GetDetails() const override;

    void GetIntervals(int (&intervals)[kIntervalCount]) const;
    void SetIntervals(const int (&intervals)[kIntervalCount]);
    int GetGroupMode() const { return m_group; }
    // A group other than 101 or 102 gives every entry the first interval.
    CColorModeRepeatAdvisor& SetGroupMode(int group);

private:
    int IntervalIndex(const CStackEntry& entry) const;

    int m_group = kGroupPromotionLevel;
    int m_intervals[kIntervalCount] = {1, 3, 5, 10, 20};
};

// 105: the number of successful tests, negated so that few successes rank first.
class CColorModeSuccessCount : public CColorMode {
public:
    static constexpr int kId = 105;

    CColorModeSuccessCount();
    CColorModeSuccessCount(const CColorModeSuccessCount&) = default;

    int GetValue(const CStackEntry& entry) const override;
    std::string GetTooltip(double position) const override;
    bool IsInitialized(const CStackEntry& entry) const override;
};
