/*
 * Gives each colour mode its colours, its way of rating an entry and its tooltip for a position on
 * the scale. GetValue turns an entry into an urgency and passes it through ClampValue, computing
 * in long long where it subtracts or negates. GetTooltip goes from a position back to days, a
 * percentage or a count by way of the scale's span. Modes with settings of their own write them in
 * WriteKeys under the names that ReadKey recognises, and ReadKey leaves other keys to the base
 * class.
 */
#include "model/color_modes.h"

#include "base/clock.h"
#include "model/color_mode_kinds.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

void SetColors(CColorMode& mode, COLORREF colNew, COLORREF colOld, COLORREF colIni, COLORREF colHil)
{
    mode.SetColor(CColorMode::kColNew, colNew);
    mode.SetColor(CColorMode::kColOld, colOld);
    mode.SetColor(CColorMode::kColIni, colIni);
    mode.SetColor(CColorMode::kColHil, colHil);
}

bool HasTestData(const CStackEntry& entry)
{
    // Added as long long, because two large int counters could overflow an int sum. An entry with
    // neither successes nor failures has no test data.
    return static_cast<long long>(entry.GetSuccesses()) + entry.GetFailures() > 0;
}

// "1 failure", "2 failures": the singular only for exactly one.
std::string CountText(int n, const char* singular, const char* plural)
{
    // The words bring their own leading blank, so callers pass " failure" and not "failure". Zero
    // takes the plural: "0 failures".
    return std::to_string(n) + (n == 1 ? singular : plural);
}

}  // namespace

// ---- refresh date ----

CColorModeRefreshDate::CColorModeRefreshDate()
    : CColorMode(kId, "The darker the color, the older the word.",
                 "Use this mode to keep all your vocabulary up to date.", "Days", false)
{
    SetColors(*this, 0xB0EAC1, 0x000000, 0xC8C8C8, 0x0000FF);
}

int CColorModeRefreshDate::GetValue(const CStackEntry& entry) const
{
    return ClampValue(entry.GetAgeDays());
}

std::string CColorModeRefreshDate::GetTooltip(double position) const
{
    // Position 1 is the fresh end of the scale, with an age of 0 days.
    if (m_relativeDisplay && position == 1.0)
        return "refreshed today";
    // The age grows as the position falls: with a span of 30 days, position 0.5 gives 15 days and
    // position 0 gives 30.
    const int days = TruncateToInt((1.0 - position) * GetScaleSpan());
    if (m_relativeDisplay)
        return "refreshed " + std::to_string(days) + " days ago";

    // Goes back from the current time by whole days of fixed length, widened to Seconds before the
    // multiplication; the result is then shown as a date in local time.
    const std::time_t date =
        static_cast<std::time_t>(tessra::Clock().Now() - static_cast<tessra::Seconds>(days) * tessra::kSecondsPerDay);
    std::tm local{};
    localtime_r(&date, &local);
    std::ostringstream text;
    // The classic locale keeps the month names English, whatever the global locale is.
    text.imbue(std::locale::classic());
    text << "refreshed " << std::put_time(&local, "%b %d, %y");
    return text.str();
}

void CColorModeRefreshDate::ReadKey(const std::string& key, std::istream& in)
{
    if (key == "RelDat")
        ReadFlag(in, m_relativeDisplay);
    else
        CColorMode::ReadKey(key, in);
}

void CColorModeRefreshDate::WriteKeys(std::ostream& out) const
{
    out << "RelDat " << (m_relativeDisplay ? 1 : 0) << ' ';
}

std::string CColorModeRefreshDate::GetDetails() const
{
    std::string details = m_relativeDisplay ? "Relative Date Display" : "Absolute Date Display";
    if (!GetIniUsed())
        details += ", not showing uninitialized entries";
    return details;
}

CColorModeRefreshDate& CColorModeRefreshDate::SetRelativeDisplay(bool relative)
{
    m_relativeDisplay = relative;
    return *this;
}

// ---- success ratio ----

CColorModeSuccessRatio::CColorModeSuccessRatio()
    : CColorMode(kId, "The darker the color, the harder the word.",
                 "Use this mode to attack the difficult words, regardless of their last positive test date.",
                 "% Success", true)
{
    SetColors(*this, 0xD2FFFF, 0x070C5A, 0xC8C8C8, 0x0000FF);
}

void CColorModeSuccessRatio::AdaptRangeToMaximum(int)
{
    // The argument is ignored, since a percentage has fixed limits; a file whose worst entry fails
    // 40 % of its tests still gets the full scale.
    SetRange(0, 100);
}

int CColorModeSuccessRatio::GetValue(const CStackEntry& entry) const
{
    return ClampValue(entry.GetFailurePercent());
}

std::string CColorModeSuccessRatio::GetTooltip(double position) const
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // Three significant digits, not three decimals: 66.666 shows as 66.7 and 100 as 100.
    text << std::setprecision(3) << GetScaleStart() + GetScaleSpan() * position << "% success";
    return text.str();
}

bool CColorModeSuccessRatio::IsInitialized(const CStackEntry& entry) const
{
    return HasTestData(entry);
}

int CColorModeSuccessRatio::OrientValue(int v) const
{
    // Turns the failure percentage of GetValue into success for display: 30 becomes 70. The long
    // long constant keeps the subtraction from overflowing for an extreme v.
    return ClampValue(100LL - v);
}

// ---- failure count ----

CColorModeFailureCount::CColorModeFailureCount()
    : CColorMode(kId, "The darker the color, the bigger the (past?) problem.",
                 "Use this mode to track your progress by revisiting your (hopefully) old weak spots.", "Failures",
                 false)
{
    SetColors(*this, 0xE7CEFF, 0x000000, 0xC8C8C8, 0x0000FF);
}

int CColorModeFailureCount::GetValue(const CStackEntry& entry) const
{
    return ClampValue(entry.GetFailures());
}

std::string CColorModeFailureCount::GetTooltip(double position) const
{
    // Adding 0.5 before truncation rounds to the nearest count: with a span of 10, position 0.25
    // gives 7.5, then 8, so "8 failures".
    return CountText(TruncateToInt((1.0 - position) * GetScaleSpan() + 0.5), " failure", " failures");
}

bool CColorModeFailureCount::IsInitialized(const CStackEntry& entry) const
{
    return HasTestData(entry);
}

// ---- repeat advisor ----

CColorModeRepeatAdvisor::CColorModeRepeatAdvisor()
    : CColorMode(kId, "The darker the color, the bigger the recommendation to refresh.",
                 "Use this mode to repeat the difficult words more often than the easy ones.", "Days", true)
{
    SetColors(*this, 0xFFEBC1, 0x000000, 0xC8C8C8, 0x0080FF);
    SetHilUsed(true);
}

// Answers an index from 0 to 4 into m_intervals, so GetValue can use it unchecked. An entry
// without an owning stack and an unknown group both fall back to the first interval.
int CColorModeRepeatAdvisor::IntervalIndex(const CStackEntry& entry) const
{
    if (m_group == kGroupPromotionLevel) {
        const CLevelStack* stack = entry.GetOwner();
        if (stack == nullptr)
            return 0;
        // A grade outside 1 to 5 takes the interval of the nearest grade.
        return std::clamp(stack->GetLevel(), 1, kIntervalCount) - 1;
    }
    if (m_group == kGroupSuccessRatio) {
        const int successPercent = 100 - std::clamp(entry.GetFailurePercent(), 0, 100);
        // Five bands of 20 points: 65 % success gives index 3, which is 10 days by default. The
        // cap at 99 puts 100 % into the last band instead of index 5, past the end of the array.
        return std::min(successPercent, 99) / 20;
    }
    return 0;
}

int CColorModeRepeatAdvisor::GetValue(const CStackEntry& entry) const
{
    // With an interval of 3 days, an age of 7 gives 4 days overdue and an age of 1 gives -2.
    // Widened first, because intervals read from a document may be extreme.
    return ClampValue(static_cast<long long>(entry.GetAgeDays()) - m_intervals[IntervalIndex(entry)]);
}

std::string CColorModeRepeatAdvisor::GetTooltip(double position) const
{
    return CountText(TruncateToInt(GetScaleSpan() * position + 0.5), " day reserve", " days reserve");
}

void CColorModeRepeatAdvisor::ReadKey(const std::string& key, std::istream& in)
{
    if (key == "RepAdvGr") {
        int group = 0;
        if (!ReadInt(in, group))
            return;
        if (group != kGroupPromotionLevel && group != kGroupSuccessRatio) {
            in.setstate(std::ios_base::failbit);  // an unknown group is a damaged file
            return;
        }
        m_group = group;
    } else if (key == "RepAdvRes") {
        // Read into a local array, so that a broken number among the five leaves the present
        // intervals whole.
        int intervals[kIntervalCount] = {};
        for (int& interval : intervals) {
            if (!ReadInt(in, interval))
                return;
        }
        SetIntervals(intervals);
    } else {
        CColorMode::ReadKey(key, in);
    }
}

void CColorModeRepeatAdvisor::WriteKeys(std::ostream& out) const
{
    // The blank after each value separates it from whatever the stream gets next.
    out << "RepAdvGr " << m_group << ' ' << "RepAdvRes ";
    for (int interval : m_intervals)
        out << interval << ' ';
}

std::string CColorModeRepeatAdvisor::GetDetails() const
{
    // The default intervals give "(1, 3, 5, 10, 20 days reserves)" after the name of the group.
    std::string details = RepetitionGroupKinds::NameOfId(m_group) + " (";
    for (int i = 0; i < kIntervalCount; ++i) {
        if (i > 0)
            details += ", ";
        details += std::to_string(m_intervals[i]);
    }
    return details + " days reserves)";
}

void CColorModeRepeatAdvisor::GetIntervals(int (&intervals)[kIntervalCount]) const
{
    std::copy(std::begin(m_intervals), std::end(m_intervals), intervals);
}

void CColorModeRepeatAdvisor::SetIntervals(const int (&intervals)[kIntervalCount])
{
    std::copy(std::begin(intervals), std::end(intervals), m_intervals);
}

CColorModeRepeatAdvisor& CColorModeRepeatAdvisor::SetGroupMode(int group)
{
    m_group = group;
    return *this;
}

// ---- success count ----

CColorModeSuccessCount::CColorModeSuccessCount()
    : CColorMode(kId, "The darker the color, the fewer successes.",
                 "Use this mode to find the entries with few positive tests.", "Successes", true)
{
    SetColors(*this, 0xFFDDDD, 0x000000, 0xC8C8C8, 0x0000FF);
}

int CColorModeSuccessCount::GetValue(const CStackEntry& entry) const
{
    // 2 successes give -2 and 7 give -7, so the entry with 2 ranks first. The cast precedes the
    // minus, because the lowest int has no positive counterpart.
    return ClampValue(-static_cast<long long>(entry.GetSuccesses()));
}

std::string CColorModeSuccessCount::GetTooltip(double position) const
{
    // The start of the scale is added here because it need not be 0: start 2, span 10 and position
    // 0.5 give "7 successes".
    return CountText(TruncateToInt(GetScaleSpan() * position + GetScaleStart() + 0.5), " success", " successes");
}

bool CColorModeSuccessCount::IsInitialized(const CStackEntry& entry) const
{
    return HasTestData(entry);
}
