#pragma once
// The lines of the statistics boxes of a stack, a lesson and the board selection.

#include <string>

// "Entries:", TAB, the count, newline.
std::string StatisticsEntriesLine(int count);
// The label ("Newest:" or "Oldest:"), TAB, the local date that lies the age in days before now as
// DD.MM.YYYY, " (", the age, " days)", newline.
std::string StatisticsAgeLine(const std::string& label, int ageDays);
