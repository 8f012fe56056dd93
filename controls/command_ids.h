#pragma once
// Command ids of the menus and toolbars. They keep their classic numbers, except where wxWidgets
// cannot take them: the range it keeps for itself (4999 to 5999, and 1 and 2 for OK and Cancel),
// and every id from 32767 up, which a wx menu item cannot carry. Those are mapped, by the one table
// in command_ids.cpp, before they meet a wx window (menu items, toolbar tools, their events).

#include "controls/menu_types.h"

namespace tessra {

namespace cmd {
// Framework commands of the File and Window menus.
constexpr UINT kFileNew = 57600;
constexpr UINT kFileOpen = 57601;
constexpr UINT kFileClose = 57602;
constexpr UINT kFileSave = 57603;
constexpr UINT kFileSaveAs = 57604;
constexpr UINT kFilePrintSetup = 57606;
constexpr UINT kFilePrint = 57607;
constexpr UINT kFileMruFirst = 57616;
constexpr UINT kAppAbout = 57664;
constexpr UINT kAppExit = 57665;
constexpr UINT kViewStatusBar = 59393;
// Application.
constexpr UINT kDictionaryFiles = 32771;
constexpr UINT kSelectKanji = 1168;
constexpr UINT kDictionary = 1169;
constexpr UINT kTextpad = 32822;
constexpr UINT kPasteToDictionary = 32816;
constexpr UINT kPasteToKanjiInfo = 32817;
constexpr UINT kPasteToKanjiSelection = 32818;
constexpr UINT kDefaultFont = 32798;
constexpr UINT kOfficeXpMenus = 32825;
constexpr UINT kTessraTopics = 32823;
constexpr UINT kJpnToolsTopics = 32824;
constexpr UINT kOnlineWordlistArchive = 48000;
constexpr UINT kCheckForUpdate = 48001;
constexpr UINT kTutorials = 48003;
// Main frame.
constexpr UINT kFileOptions = 32772;
constexpr UINT kPropagateFileOptions = 32819;
constexpr UINT kToolbarFiles = 32814;
constexpr UINT kToolbarSelectedFile = 32813;
constexpr UINT kToolbarSelectedStack = 32812;
constexpr UINT kToolbarJpn = 32810;
// Document.
constexpr UINT kNewLesson = 32773;
constexpr UINT kLearn = 32774;
constexpr UINT kTest = 32775;
constexpr UINT kEdit = 32779;
constexpr UINT kAutoImport = 32781;
constexpr UINT kCut = 32785;
constexpr UINT kPaste = 32786;
constexpr UINT kCopy = 32787;
constexpr UINT kRemoveLesson = 32788;
constexpr UINT kPrintAsList = 32800;
constexpr UINT kPrintAsFlashcards = 32801;
constexpr UINT kImportFromFile = 32802;
constexpr UINT kExportToFile = 32803;
constexpr UINT kShuffle = 32804;
constexpr UINT kListEntries = 32805;
constexpr UINT kMoveLessonUp = 32808;
constexpr UINT kMoveLessonDown = 32809;
constexpr UINT kMatch = 32830;
// The Japanese tools of the edit fields and the Textpad.
constexpr UINT kQuery = 40001;
constexpr UINT kAnalyze = 40002;
constexpr UINT kKanjiInfo = 40003;
constexpr UINT kSelectKanjiOfText = 40004;
constexpr UINT kEditCut = 40005;
constexpr UINT kEditCopy = 40006;
constexpr UINT kEditPaste = 40007;
constexpr UINT kKanaEntryMode = 40008;
constexpr UINT kRomajiEntryMode = 40009;
constexpr UINT kConvertToKanji = 40012;
constexpr UINT kAddToTextpad = 32821;
// Commands whose classic numbers wxWidgets keeps for itself.
constexpr UINT kClearText = 5000;        // edit control menu
constexpr UINT kToggleToolBar = 5000;    // study window menu
constexpr UINT kSelectAll = 5001;        // edit control menu
}  // namespace cmd

// The id under which a command meets wxWidgets: the mapped one for the reserved range, the command
// id itself otherwise.
UINT ToPlatformCommandId(UINT command);
// The command behind an id that came from wxWidgets.
UINT FromPlatformCommandId(UINT platformId);

}  // namespace tessra
