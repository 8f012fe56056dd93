/*
 * Builds tab-separated lines of statistics text, working out a date by subtracting whole days from
 * the current time.
 */
#include "model/statistics_text.h"

#include "base/clock.h"

#include <cstdio>
#include <ctime>

std::string StatisticsEntriesLine(int count)
{
    return "Entries:\t" + std::to_string(count) + "\n";
}

std::string StatisticsAgeLine(const std::string& label, int ageDays)
{
    const std::time_t date =
        static_cast<std::time_t>(tessra::Clock().Now() - static_cast<tessra::Seconds>(ageDays) * tessra::kSecondsPerDay);
    std::tm local{};
    // Stays as the date shown if the conversion to local time fails.
    char text[48] = "00.00.0000";
    if (localtime_r(&date, &local) != nullptr) {
        // Months count from 0 and years from 1900, so month 0 and year 124 print as 01 and 2024.
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    }
    return label + "\t" + text + " (" + std::to_string(ageDays) + " days)\n";
}
