#pragma once
// A row of the entry editor's list: the four attribute texts, the test-state text and the place of
// the entry (its lesson's name and its level's name), as the list shows them. The editor finds the
// entry of a row again by these seven texts, so a row never rests on a pointer that an edit,
// a removal or a sort could have made stale.

#include <array>
#include <string>

class CStackEntry;

inline constexpr int kEntryRowColumns = 7;
inline constexpr int kEntryRowTestStateColumn = 4;
inline constexpr int kEntryRowLessonColumn = 5;
inline constexpr int kEntryRowLevelColumn = 6;

// The place columns of an entry that belongs to no stack yet.
inline constexpr char kNewEntryLesson[] = "<new entry>";
inline constexpr char kNewEntryLevel[] = "0 (new)";

using EntryRowTexts = std::array<std::string, kEntryRowColumns>;

// The texts of the row that shows the entry.
EntryRowTexts MakeEntryRow(const CStackEntry& entry);
