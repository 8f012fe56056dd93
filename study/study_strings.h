#pragma once
// The texts of the study windows: the tips of their buttons and toolbar commands by string id,
// and the quick-info text of the test window.

#include <string>

namespace tessra {

// String ids of the button tips.
constexpr unsigned kTipPutBack = 1;
constexpr unsigned kTipDeclareUnknown = 2;
constexpr unsigned kTipDeclareKnown = 3;
constexpr unsigned kTipShuffleList = 4;
constexpr unsigned kTipShowNextAttribute = 5;
constexpr unsigned kTipShuffleColumns = 8;
constexpr unsigned kTipAddNextItem = 9;

// Commands of the test window's toolbar and menu.
constexpr unsigned kTestQuickInfo = 32927;
constexpr unsigned kTestOptions = 32923;
constexpr unsigned kTestEditEntry = 46006;

// Commands of the learn window's toolbar and menu.
constexpr unsigned kLearnQuickInfo = 32925;
constexpr unsigned kLearnOptions = 32922;
constexpr unsigned kLearnInitDirectly = 46004;
constexpr unsigned kLearnInitGradually = 46005;
constexpr unsigned kLearnEditEntry = 46007;

// Commands of the match window's toolbar and menu.
constexpr unsigned kMatchOptions = 32924;
constexpr unsigned kMatchQuickInfo = 32926;
constexpr unsigned kMatchConsider1 = 46001;
constexpr unsigned kMatchConsider2 = 46002;
constexpr unsigned kMatchConsider3 = 46003;

// Commands of the entry menus of the learn and match lists.
constexpr unsigned kEntryDeclareKnown = 32909;
constexpr unsigned kEntryPutBack = 32910;
constexpr unsigned kEntryResolve = 32911;
constexpr unsigned kEntryDeclareUnknown = 32912;

// Toolbar resources of the learn, test and match windows.
constexpr unsigned kLearnToolbar = 223;
constexpr unsigned kTestToolbar = 224;
constexpr unsigned kMatchToolbar = 225;

// The whole string of the id (a toolbar tip is not split at a line break); null when unknown.
const char* LoadStudyString(unsigned id);

// The options page of the test window in the file options sheet.
constexpr int kTestOptionsPage = 2;
constexpr int kLearnOptionsPage = 3;
constexpr int kMatchOptionsPage = 4;

extern const char* const kTestQuickInfoCaption;
// The quick-info text of the test window.
std::string TestQuickInfoText();
extern const char* const kLearnQuickInfoCaption;
std::string LearnQuickInfoText();
extern const char* const kMatchQuickInfoCaption;
std::string MatchQuickInfoText();

}  // namespace tessra
