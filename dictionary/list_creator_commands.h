#pragma once
// The dictionary window's commands: their ids, when each is enabled and checked, the menu texts
// that depend on the selection, the filter keys, and the rule of auto paste. One table for the
// toolbar, the popup menus, the keys and the update handlers.

#include <optional>
#include <string>

namespace listcmd {
constexpr unsigned kGo = 1050;
constexpr unsigned kAnalyzeButton = 1109;
constexpr unsigned kQuery = 1161;
constexpr unsigned kAnalyze = 1171;
constexpr unsigned kKanjiInfo = 1151;
constexpr unsigned kSelectKanji = 1149;
constexpr unsigned kAddToTextpad = 32821;
constexpr unsigned kShowCommon = 1186;
constexpr unsigned kShowNotCommon = 1187;
constexpr unsigned kAddToStack = 1172;
constexpr unsigned kCopyMenu = 1158;  // the toolbar button; the copy-cell item of the menus
constexpr unsigned kPrintMenu = 1176;
constexpr unsigned kAutoPaste = 1177;
constexpr unsigned kShowOnlyKanji = 1165;
constexpr unsigned kShowAllAttributes = 1164;
constexpr unsigned kHiraganaMode = 1153;
constexpr unsigned kRomajiMode = 1154;
constexpr unsigned kAlwaysOnTop = 1181;
constexpr unsigned kCopyEntries = 32934;
constexpr unsigned kReplaceTextpadSelection = 32935;
constexpr unsigned kAddCellToTextpad = 32936;
constexpr unsigned kPrintFlashcards = 32919;
constexpr unsigned kPrintList = 32920;
}  // namespace listcmd

// What the rules look at; texts in Shift-JIS.
struct ListCreatorState {
    int selectedRows = 0;
    std::string inputText;           // the query field's selection, else the selected cell
    std::string selectedCellText;    // the focused row's text in the current column
    std::string selectedEntryTexts;  // the entry texts of the selected rows, joined
    bool sjisFont = true;            // the query field's font is Japanese
    bool kanaFocus = false;          // the romaji table offers the two entry modes
    bool romajiMode = false;         // romaji typed becomes kana
    bool showCommon = true;
    bool showNotCommon = true;
    bool autoPaste = false;
    bool allColumns = true;
    bool topmost = false;
};

// The status prompt and tooltip of a toolbar command, "prompt\ntooltip"; null for other ids.
const char* ListCreatorCommandString(unsigned command);

bool IsListCreatorCommandEnabled(unsigned command, const ListCreatorState& state);
// The checked (pressed) state of a toggle or radio command; false for the others.
bool IsListCreatorCommandChecked(unsigned command, const ListCreatorState& state);

// "Add whole entry to Textpad" for one row, "Add all selected entries to Textpad" for more.
std::string AddToTextpadMenuText(int selectedRows);
// "Copy whole entry to clipboard" for one row, "Copy selected entries to clipboard" for more.
std::string CopyEntriesMenuText(int selectedRows);

// A Ctrl key that re-filters: Ctrl+1 to Ctrl+6 Match At the digit, Ctrl+E, H, T, N the other modes.
struct FilterKey {
    int matchMode = 0;
    int matchPosition = 0;  // 0: the position stays
};
std::optional<FilterKey> FilterKeyOf(int keyCode);
// A Ctrl key acts only on a first press without Alt that goes to a control of the window.
bool CtrlKeyActs(bool ctrl, bool alt, bool autoRepeat, bool inChildControl);

// Auto paste analyses every new clipboard text once. The clipboard is read only after it changed
// (its change count moved); equal text does nothing.
class CAutoPasteWatch {
public:
    // The clipboard changed since the last look: read it.
    bool ShouldRead(unsigned long changeCount) const { return !m_read || changeCount != m_changeCount; }
    // The text read at that change count. True when it is new and not empty: it is to be analysed.
    bool TakeText(unsigned long changeCount, const std::string& text);
    // Auto paste off: the next time it goes on, the clipboard's text is analysed at once.
    void Forget();

private:
    bool m_read = false;
    unsigned long m_changeCount = 0;
    std::string m_lastText;
};
