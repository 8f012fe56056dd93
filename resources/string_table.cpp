// The string table: the status-bar prompt of a command, a newline, and its tooltip.

#include "resources/program_resources.h"

namespace tessra {
namespace {

// Both members are constants known at compile time, so the table needs no set-up before its first
// use.
struct Entry {
    UINT id;
    // Several rows, such as 32781, have no newline and therefore no tooltip, which code that
    // splits the text has to allow for.
    const char* text;
};

// The rows follow no order of ids and need none, since the lookup reads from the top. An id should
// stand here once only: of two rows with the same id, the second would never be reached. A
// shortcut named in a tooltip, such as F6, is plain text and does not follow a change of the key.
constexpr Entry kStrings[] = {
    {57600, "Create a new document\nNew"},
    {57601, "Open an existing document\nOpen"},
    {57603, "Save the active document\nSave"},
    {32772, "Options of the current file\nFile Options"},
    {32819, "Initialize options dialog with selected document and propagete settings to all open documents\nPropagate file options"},
    {32808, "Move the selected lession up.\nMove lesson up"},
    {32809, "Move the selected lession down.\nMove lesson down"},
    {32773, "Adds a new lesson to the current file\nNew lesson"},
    {32788, "Remove the selected lesson\nRemove lesson"},
    {32775, "Test the entries in the currently selected stack(s)\nTest"},
    {32774, "Learn the entries in the currently selected stack(s)\nLearn"},
    {32830, "Match the entries in the currently selected stack(s)\nMatch"},
    {32779, "Edit the entries in the currently selected stack(s).\nEdit selection"},
    {32804, "Shuffle entries\nShuffle"},
    {32802, "Import entries from file\nImport from file"},
    {32803, "Export entries to file\nExport to file"},
    {32785, "Move the selected stack to the clipboard.\nCut"},
    {32787, "Copy the selected stack to the clipboard.\nCopy"},
    {32786, "Add entries from clipboard.\nPaste"},
    {1169, "Open Dictionary dialog\nDictionary"},
    {1168, "Open Kanji selection dialog\nSelectKanji"},
    {32822, "Open Textpad\nTextpad"},
    {32781, "Import a lesson from a file."},
    {32805, "Find entry in current file\nFind"},
    {32771, "Location of the dictionary files"},
    {32798, "Set the display-font"},
    {32825, "User Office XP style menus on all Windows Versions"},
    {32823, "General help topics"},
    {32824, "Japanese tool help"},
    {48000, "Open Tessra online wordlist archive"},
    {48001, "Connect to internet and check for new version of Tessra"},
    {48003, "Tutorials"},
    {40001, "Search the selected text in the dictionary\nQuery (F6)"},
    {40002, "Analyze the selected text as an inflected word\nAnalyze"},
    {40004, "Select kanji for the selected text\nSelect Kanji (F7)"},
    {40003, "Show the kanji of the selected text\nKanji info (F8)"},
    {40012, "Convert the selected text to kanji\nConvert to kanji (F5)"},
    {32821, "Add the selected text to the Textpad\nAdd to Textpad"},
    {40005, "Cut the selected text\nCut"},
    {40006, "Copy the selected text\nCopy"},
    {40007, "Paste the clipboard's text\nPaste"},
    {40008, "Romaji typing becomes kana\nKana entry mode"},
    {40009, "Romaji typing stays romaji\nRoomaji entry mode"},
};

}  // namespace

// Gives the whole text and leaves the splitting to the caller: 57600 returns "Create a new
// document", the newline and "New" as one string. The pointer is to a string literal, so it stays
// valid for the whole run and must not be freed.
const char* LoadResourceString(UINT id)
{
    for (const Entry& entry : kStrings) {
        if (entry.id == id) return entry.text;
    }
    return nullptr;
}

}  // namespace tessra
