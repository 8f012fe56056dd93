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

Seconds LocalStandardMidnight(Seconds t)
{
    const std::time_t time = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = 0;
    return static_cast<Seconds>(std::mktime(&local));
}

}  // namespace tessra
