/*
 * Pairs command ids with their texts in a fixed table and finds a text by scanning that table from
 * the top. The texts are string literals, so a returned pointer stays valid for the whole run and
 * is not the caller's to free. Some texts have two parts split by a newline and others have one
 * part without it, so code that splits them must handle both.
 */
#include "study/entry_edit_ids.h"

namespace tessra::editor {
namespace {

struct Entry {
    unsigned id;
    const char* text;
};

// The search font ids count up from kSearchFont1 (46010), so the text for attribute 4 is found
// under 46013.
constexpr Entry kStrings[] = {
    {kSaveFile, "Save file\nSave file"},
    {kInsertEntry, "Insert new entry\nInsert new entry"},
    {kRemoveSelected, "Remove selected\nRemove selected"},
    {kEditCell, "Edit\nEdit"},
    {kFindDuplicates, "Find duplicates\nFind duplicates"},
    {kSearchText, "Search text\nSearch text"},
    {kOpenDictionary, "Open dictionary\nOpen dictionary"},
    {kAnalyze, "Analyze\nAnalyze"},
    {kKanjiInfo, "Show information for the selected kanji\nShow information for the selected kanji"},
    {kSearchKanji, "Search kanji\nSearch kanji"},
    {kAddToTextpad, "Add to textpad\nAdd to textpad"},
    {kCut, "Cut selected\nCut selected"},
    {kCopy, "Copy selected to clipboard\nCopy selected to clipboard"},
    {kPaste, "Paste form clipboard\nPaste form clipboard"},
    {kKanaMode, "Kana entry mode\nKana entry mode"},
    {kRomajiMode, "Rooma-ji entry mode\nRooma-ji entry mode"},
    {kInsertFromDictionary, "Open dictionary in order to find new entries"},
    {kPrintAsList, "Print entries as list"},
    {kPrintAsFlashcards, "Print entries as flashcards"},
    {kSetOldestDate, "Set last positive test date to oldest displayed date"},
    {kSetTodaysDate, "Set last positive test date to today"},
    {kResetCounters, "Reset counters for positive and negative tests"},
    {kSearchFont1, "Search with font of attribute 1"},
    {kSearchFont1 + 1, "Search with font of attribute 2"},
    {kSearchFont1 + 2, "Search with font of attribute 3"},
    {kSearchFont1 + 3, "Search with font of attribute 4"},
};

}  // namespace

const char* LoadEntryEditString(unsigned id)
{
    for (const Entry& entry : kStrings) {
        if (entry.id == id) return entry.text;
    }
    // An id outside the table, such as the control id kEntryList (1038), ends here.
    return nullptr;
}

}  // namespace tessra::editor
