/*
 * Answers questions about the dictionary window's commands from a command id and a
 * ListCreatorState that the caller fills beforehand. The free functions keep nothing between calls
 * and change nothing, so the answers are only as fresh as that state. CAutoPasteWatch is the one
 * part with memory: ShouldRead comes first, and when it says yes, the text read goes to TakeText
 * with the same change count.
 */
#include "dictionary/list_creator_commands.h"

#include "dictionary/dictionary_filter.h"
#include "japanese/jstring.h"

// The strings are literals, so the caller frees nothing. Ids that have a rule below but no text
// here, such as kGo or kCopyEntries, give null.
const char* ListCreatorCommandString(unsigned command)
{
    using namespace listcmd;
    switch (command) {
    case kQuery: return "Search the selected text in the dictionary\nQuery (F6)";
    case kAnalyze: return "Analyze the selected entries as inflected words\nAnalyze";
    case kKanjiInfo: return "Show the kanji of the selected entries\nKanji Info (F8)";
    case kSelectKanji: return "Select kanji for the selected text\nSelect Kanji (F7)";
    case kAddToTextpad: return "Add the selected entries to the Textpad\nAdd to Textpad";
    case kShowCommon: return "Show the entries marked as common\nEntries marked as common (EDICT 2001 and later)";
    case kShowNotCommon: return "Show the entries not marked as common\nEntries not marked as common";
    case kAddToStack: return "Add the selected entries to the stack selected on the board\nAdd to selected stack (INS)";
    case kCopyMenu: return "Copy entries or the selected cell\nCopy";
    case kPrintMenu: return "Print the entries\nPrint";
    case kAutoPaste: return "Analyze every text copied to the clipboard\nAuto paste clipboard";
    case kShowOnlyKanji: return "Show the entries only\nShow only kanji";
    case kShowAllAttributes: return "Show entry, reading, meaning and type\nShow all attributes";
    case kHiraganaMode: return "Romaji typing becomes hiragana\nHiragana entry mode";
    case kRomajiMode: return "Romaji typing stays romaji\nRooma-ji entry mode";
    case kAlwaysOnTop: return "Keep the dictionary above the other windows\nAlways on top";
    default: return nullptr;
    }
}

bool IsListCreatorCommandEnabled(unsigned command, const ListCreatorState& state)
{
    using namespace listcmd;
    const bool rowSelected = state.selectedRows > 0;
    switch (command) {
    case kQuery:
        return !state.inputText.empty();
    case kAnalyze:
        // The font is tested first, so the joined texts are scanned for kanji only under a
        // Japanese font.
        return state.sjisFont && CJString(state.selectedEntryTexts, kEncodingSjis).HasThreeKanjiInRow();
    case kKanjiInfo:
        return state.sjisFont && CJString(state.selectedEntryTexts, kEncodingSjis).ContainsKanji();
    case kAddToTextpad:
        return !state.selectedCellText.empty();
    case kAddToStack:
    case kCopyMenu:
    case kPrintMenu:
    case kCopyEntries:
    case kPrintFlashcards:
    case kPrintList:
        return rowSelected;
    case kHiraganaMode:
    case kRomajiMode:
        // Both modes follow the focus alone; the mode already in force stays enabled.
        return state.kanaFocus;
    case kGo:
    case kAnalyzeButton:
    case kSelectKanji:
    case kShowCommon:
    case kShowNotCommon:
    case kAutoPaste:
    case kShowOnlyKanji:
    case kShowAllAttributes:
    case kAlwaysOnTop:
    case kReplaceTextpadSelection:
    case kAddCellToTextpad:
        return true;
    // An id without a case is disabled, so a new command needs a line above before it can be used.
    default:
        return false;
    }
}

bool IsListCreatorCommandChecked(unsigned command, const ListCreatorState& state)
{
    using namespace listcmd;
    switch (command) {
    case kShowCommon:
        return state.showCommon;
    case kShowNotCommon:
        return state.showNotCommon;
    case kAutoPaste:
        return state.autoPaste;
    // One flag drives this pair, so exactly one of the two is checked.
    case kShowOnlyKanji:
        return !state.allColumns;
    case kShowAllAttributes:
        return state.allColumns;
    case kHiraganaMode:
        // The flag means that typed romaji turns into kana, hence true checks the hiragana command
        // and false the romaji one.
        return state.romajiMode;
    case kRomajiMode:
        return !state.romajiMode;
    case kAlwaysOnTop:
        return state.topmost;
    default:
        return false;
    }
}

std::string AddToTextpadMenuText(int selectedRows)
{
    // No selected row gives the wording for one row.
    return selectedRows > 1 ? "Add all selected entries to Textpad" : "Add whole entry to Textpad";
}

std::string CopyEntriesMenuText(int selectedRows)
{
    return selectedRows > 1 ? "Copy selected entries to clipboard" : "Copy whole entry to clipboard";
}

std::optional<FilterKey> FilterKeyOf(int keyCode)
{
    using Options = DictionaryFilterOptions;
    // Digit codes are consecutive: '4' - '0' gives position 4. Position 0 is never made here,
    // since it tells the caller to keep the old one.
    if (keyCode >= '1' && keyCode <= '6') return FilterKey{Options::kMatchAt, keyCode - '0'};
    switch (keyCode) {
    // Only capital letter codes match; a lower-case 'e' ends in nullopt.
    case 'E':
        return FilterKey{Options::kExactMatch, 0};
    case 'H':
        return FilterKey{Options::kMatchHead, 0};
    case 'T':
        return FilterKey{Options::kMatchTail, 0};
    case 'N':
        return FilterKey{Options::kNoRestriction, 0};
    default:
        return std::nullopt;
    }
}

bool CtrlKeyActs(bool ctrl, bool alt, bool autoRepeat, bool inChildControl)
{
    return ctrl && !alt && !autoRepeat && inChildControl;
}

bool CAutoPasteWatch::TakeText(unsigned long changeCount, const std::string& text)
{
    // The count is stored before the text is judged, so a rejected text is not read again until
    // the clipboard changes. An empty text leaves m_lastText alone: "A", then "", then "A" again
    // is analysed once.
    m_read = true;
    m_changeCount = changeCount;
    if (text.empty() || text == m_lastText) return false;
    m_lastText = text;
    return true;
}

void CAutoPasteWatch::Forget()
{
    // m_changeCount can keep its old value, because ShouldRead is true whenever m_read is false.
    // Clearing m_lastText lets the same text through once more.
    m_read = false;
    m_lastText.clear();
}
