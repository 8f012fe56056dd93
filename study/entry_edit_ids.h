#pragma once
// The command ids of the entry editor (its toolbar, context menu and keys), its control ids, and
// the texts of its commands: the string-table entry of each ("prompt\ntooltip").

namespace tessra::editor {

// Toolbar and context menu.
constexpr unsigned kSaveFile = 46000;
constexpr unsigned kInsertEntry = 1035;
constexpr unsigned kRemoveSelected = 1034;
constexpr unsigned kEditCell = 32907;
constexpr unsigned kFindDuplicates = 46008;
constexpr unsigned kSearchText = 46009;
constexpr unsigned kOpenDictionary = 32783;
constexpr unsigned kAnalyze = 32901;
constexpr unsigned kKanjiInfo = 1030;
constexpr unsigned kSearchKanji = 32905;
constexpr unsigned kAddToTextpad = 32908;
constexpr unsigned kCut = 32782;
constexpr unsigned kCopy = 1014;
constexpr unsigned kPaste = 1015;
constexpr unsigned kKanaMode = 32796;
constexpr unsigned kRomajiMode = 32797;
constexpr unsigned kInsertFromDictionary = 32932;
constexpr unsigned kPrintAsList = 32920;
constexpr unsigned kPrintAsFlashcards = 32919;
constexpr unsigned kSetOldestDate = 32921;
constexpr unsigned kSetTodaysDate = 40099;
constexpr unsigned kResetCounters = 40098;
// The search bar's font menu: the font of attribute 1 to 4.
constexpr unsigned kSearchFont1 = 46010;

// Controls.
constexpr int kToolbar = 152;
constexpr int kEntryList = 1038;
constexpr int kSearchField = 6031;
constexpr int kSearchButton = 6036;
constexpr int kHideButton = 6037;
constexpr int kFromTopCheck = 6038;
constexpr int kFontButton = 6040;

// The entry of the command in the editor's string table; null for an id without one.
const char* LoadEntryEditString(unsigned id);

}  // namespace tessra::editor
