#pragma once
// The clock port. Dates are 64-bit seconds since 1970-01-01 00:00 UTC, so dates past 2038 survive.
// The program reads the system clock; tests install a fixed one.

#include <cstdint>
#include <memory>

namespace tessra {

using Seconds = std::int64_t;
constexpr Seconds kSecondsPerDay = 86400;

class IClock {
public:
    virtual ~IClock() = default;
    virtual Seconds Now() const = 0;
};

class SystemClock final : public IClock {
public:
    Seconds Now() const override;
};

class FixedClock final : public IClock {
public:
    explicit FixedClock(Seconds now) : m_now(now) {}
    Seconds Now() const override { return m_now; }
    void Set(Seconds now) { m_now = now; }

private:
    Seconds m_now;
};

// The process-wide clock; the system clock until another is installed.
const IClock& Clock();
// Installs a clock for the process; null restores the system clock.
void InstallClock(std::shared_ptr<IClock> clock);

// Local midnight (00:00:00) of the local calendar date of t, computed as standard time (no
// daylight-saving shift), so that the difference of two such midnights is whole days.
Seconds LocalStandardMidnight(Seconds t);

}  // namespace tessra
