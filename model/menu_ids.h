#pragma once
// The command ids of the board's context menus: the document's and toolbar commands where an item
// does the same, so that the items take the toolbar images of those commands.

#include "controls/command_ids.h"

namespace menu_id {


// Toolbars whose images the menus show.
constexpr UINT kStackToolbar = 146;
constexpr UINT kLessonToolbar = 115;

constexpr UINT kLearn = tessra::cmd::kLearn;                // 32774
constexpr UINT kTest = tessra::cmd::kTest;                  // 32775
constexpr UINT kMatch = tessra::cmd::kMatch;                // 32830
constexpr UINT kEdit = tessra::cmd::kEdit;                  // 32779
constexpr UINT kShuffle = tessra::cmd::kShuffle;            // 32804
constexpr UINT kCut = tessra::cmd::kCut;                    // 32785
constexpr UINT kCopy = tessra::cmd::kCopy;                  // 32787
constexpr UINT kPaste = tessra::cmd::kPaste;                // 32786
constexpr UINT kImport = tessra::cmd::kImportFromFile;      // 32802
constexpr UINT kExport = tessra::cmd::kExportToFile;        // 32803
constexpr UINT kInsertFromDictionary = 32932;
constexpr UINT kExportSelection = 32931;
constexpr UINT kPrintAsList = 32920;
constexpr UINT kPrintAsFlashcards = 32919;
constexpr UINT kSetToOldestDate = 32921;
constexpr UINT kSetToTodaysDate = 40099;
constexpr UINT kResetTestCounters = 40098;
constexpr UINT kShowStatistics = 32930;

// The lesson menu.
constexpr UINT kRenameLesson = 32933;
constexpr UINT kMoveLessonUp = 41006;
constexpr UINT kMoveLessonDown = 41007;
constexpr UINT kRemoveLesson = 41008;
constexpr UINT kTestSelection = 41001;
constexpr UINT kLearnSelection = 41002;
constexpr UINT kMatchSelection = 41003;
constexpr UINT kEditSelection = 44001;

// The file menu.
constexpr UINT kTestAll = 41001;
constexpr UINT kLearnAll = 41002;
constexpr UINT kMatchAll = 41003;
constexpr UINT kEditAll = 44001;
constexpr UINT kFileOptions = 41004;
constexpr UINT kRefreshDate = 41009;
constexpr UINT kSuccessRatio = 41010;
constexpr UINT kFailureCount = 41011;
constexpr UINT kRepeatAdvisor = 41012;
constexpr UINT kSuccessCount = 41013;

}  // namespace menu_id
