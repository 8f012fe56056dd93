#pragma once
// The texts of the study windows: the tips of their buttons and toolbar commands by string id,
// and the quick-info text of the test window.

#include <string>

namespace tessra {

// String ids of the button tips.
constexpr unsigned kTipPutBack = 1;
constexpr unsigned kTipDeclareUnknown = 2;
constexpr unsigned kTipDeclareKnown = 3;
constexpr unsigned kTipShowNextAttribute = 5;

// Commands of the test window's toolbar and menu.
constexpr unsigned kTestQuickInfo = 32927;
constexpr unsigned kTestOptions = 32923;
constexpr unsigned kTestEditEntry = 46006;

// Toolbar resource of the test window.
constexpr unsigned kTestToolbar = 224;

// The whole string of the id (a toolbar tip is not split at a line break); null when unknown.
const char* LoadStudyString(unsigned id);

// The options page of the test window in the file options sheet.
constexpr int kTestOptionsPage = 2;

extern const char* const kTestQuickInfoCaption;
// The quick-info text of the test window.
std::string TestQuickInfoText();

}  // namespace tessra
