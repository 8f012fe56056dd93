#include "base/clock.h"

#include <ctime>

namespace tessra {
namespace {

std::shared_ptr<IClock>& InstalledClock()
{
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

Seconds SystemClock::Now() const
{
    return static_cast<Seconds>(std::time(nullptr));
}

const IClock& Clock()
{
    return *InstalledClock();
}

void InstallClock(std::shared_ptr<IClock> clock)
{
    InstalledClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

namespace {

// False when the time has no local calendar date (far outside the years that the calendar
// functions handle); the midnight is then computed from an empty date.
bool ComputeStandardMidnight(Seconds t, std::tm& local, Seconds& result)
{
    const std::time_t time = static_cast<std::time_t>(t);
    const bool converted = localtime_r(&time, &local) != nullptr;
    std::tm midnight = local;
    midnight.tm_hour = 0;
    midnight.tm_min = 0;
    midnight.tm_sec = 0;
    midnight.tm_isdst = 0;
    result = static_cast<Seconds>(std::mktime(&midnight));
    return converted;
}

bool IsLocalTime(Seconds t, const std::tm& day, int hour, int minute, int second, long offset)
{
    const std::time_t time = static_cast<std::time_t>(t);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return false;
    return local.tm_year == day.tm_year && local.tm_mon == day.tm_mon && local.tm_mday == day.tm_mday &&
           local.tm_hour == hour && local.tm_min == minute && local.tm_sec == second && local.tm_gmtoff == offset;
}

Seconds FloorDays(Seconds t)
{
    return t / kSecondsPerDay - (t % kSecondsPerDay < 0 ? 1 : 0);
}

// The midnights of the local days met so far. Converting a date to local time and back costs
// microseconds (and a look at the time-zone file), and documents ask for the day of every entry
// again and again, so each local day that has exactly 86400 seconds is remembered as the span of
// seconds it covers. Days of a clock change are always computed.
class MidnightCache {
public:
    bool Find(Seconds t, Seconds& midnight)
    {
        CheckZone();
        const Seconds day = FloorDays(t);
        for (const Seconds key : {day, day - 1}) {
            const Slot& slot = m_slots[static_cast<std::size_t>(key) % kSlots];
            // A remembered span lies within the years of the calendar, so its end cannot overflow.
            if (slot.valid && t >= slot.start && t < slot.start + kSecondsPerDay) {
                midnight = slot.midnight;
                return true;
            }
        }
        return false;
    }

    void Learn(Seconds t, const std::tm& local, Seconds midnight)
    {
        const Seconds start = t - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
        if (!IsLocalTime(start, local, 0, 0, 0, local.tm_gmtoff) ||
            !IsLocalTime(start + kSecondsPerDay - 1, local, 23, 59, 59, local.tm_gmtoff)) {
            return;
        }
        m_slots[static_cast<std::size_t>(FloorDays(start)) % kSlots] = {start, midnight, true};
    }

private:
    static constexpr std::size_t kSlots = 1024;
    struct Slot {
        Seconds start = 0;
        Seconds midnight = 0;
        bool valid = false;
    };

    // A new time zone (tzset after a change of TZ) empties the cache.
    void CheckZone()
    {
        if (m_timezone == ::timezone && m_daylight == ::daylight && m_names[0] == ::tzname[0] && m_names[1] == ::tzname[1]) {
            return;
        }
        m_timezone = ::timezone;
        m_daylight = ::daylight;
        m_names[0] = ::tzname[0];
        m_names[1] = ::tzname[1];
        for (Slot& slot : m_slots) slot.valid = false;
    }

    Slot m_slots[kSlots];
    long m_timezone = 0;
    int m_daylight = 0;
    const char* m_names[2] = {nullptr, nullptr};
};

}  // namespace

Seconds LocalStandardMidnight(Seconds t)
{
    thread_local MidnightCache cache;
    Seconds midnight = 0;
    if (cache.Find(t, midnight)) return midnight;
    std::tm local{};
    if (ComputeStandardMidnight(t, local, midnight)) cache.Learn(t, local, midnight);
    return midnight;
}

}  // namespace tessra
