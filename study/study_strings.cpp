/*
 * Supplies the fixed English texts of the study windows: LoadStudyString searches kStrings for a
 * tip or command id, and three functions build the quick-info texts whose captions stand beside
 * them. Nothing here changes at run time, so the calls need no order.
 */
#include "study/study_strings.h"

namespace tessra {
namespace {

struct Entry {
    unsigned id;
    const char* text;
};

// One table serves both button tips and toolbar commands, so their ids must not collide: the first
// row with an id wins. Equal texts under different ids, such as "Shuffle list" for 4 and 8, are
// separate rows. The entry menu commands, such as kEntryResolve, have no row and give null.
constexpr Entry kStrings[] = {
    {kTipPutBack, "Put back"},
    {kTipDeclareUnknown, "Declare as unknown"},
    {kTipDeclareKnown, "Declare as known"},
    {kTipShuffleList, "Shuffle list"},
    {kTipShowNextAttribute, "Show next attribute"},
    {kTipShuffleColumns, "Shuffle list"},
    {kTipAddNextItem, "Add next item"},
    {kLearnQuickInfo, "LearnDialog Quick Info"},
    {kLearnOptions, "LearnDialog Options"},
    {kLearnInitDirectly, "Initialize local stack directly"},
    {kLearnInitGradually, "Initialize local stack gradually"},
    {kLearnEditEntry, "Edit current entry"},
    {kMatchOptions, "MatchDialog Options"},
    {kMatchQuickInfo, "MatchDialog Quick Info"},
    {kMatchConsider1, "Consider attribute 1"},
    {kMatchConsider2, "Consider attribute 2"},
    {kMatchConsider3, "Consider attribute 3"},
    {kTestQuickInfo, "TestDialog Quick Info"},
    {kTestOptions, "TestDialog Options"},
    {kTestEditEntry, "Edit current entry"},
};

}  // namespace

// A const at namespace scope is private to its source file unless it was declared extern before;
// the declarations in the included header are what let other files link to these captions.
const char* const kTestQuickInfoCaption = "Test Dialog quick info";
const char* const kLearnQuickInfoCaption = "Learn Dialog quick info";
const char* const kMatchQuickInfoCaption = "Match Dialog quick info";

// The answer points to a string literal, which lives as long as the program and must not be freed.
const char* LoadStudyString(unsigned id)
{
    for (const Entry& entry : kStrings) {
        if (entry.id == id) return entry.text;
    }
    return nullptr;
}

std::string TestQuickInfoText()
{
    return "Use the test dialog to control if you know the words.\n\n"
           "Instructions:\n"
           "- Display attribute after attribute and decide if you know that word.\n"
           "- Move unknown words to the left, known ones to the right.\n"
           "\n"
           "Hints:\n"
           "- Use the context-menu on any selected text to start a dictionary query.\n"
           "- Use the arrow keys of the keyboard to control the arrow buttons.\n"
           "- The order of appearance of the attributes can be set in the options dialog.\n"
           "- Use the direct access to the options page offered by the toolbar icon.\n";
}

// The first-time rule told here is the one CLearnSession::CanDeclareKnown stands for; a change to
// one needs a change to the other.
std::string LearnQuickInfoText()
{
    return "Use the learn dialog to learn new words.\n\n"
           "Instructions:\n"
           "- Try to keep in memory all words of the local stack at the dialog's left side.\n"
           "- During initialization, use the round green button to add word after word to the local stack.\n"
           "- If the local stack size is reached, use the arrow buttons to replace familiar words with new ones.\n"
           "- You can only declare a word as known if it is selected for the first time.\n"
           "\n"
           "Hints:\n"
           "- Use the context-menu on selected text to start a dictionary query.\n"
           "- Use the arrow keys of the keyboard to control the arrow buttons.\n"
           "- The number of entries in the local stack can be defined in the options dialog.\n"
           "- Use the direct access to the options page offered by the toolbar icon.\n";
}

// The rule for known words mirrors CMatchRow::AllFirst, which wants exactly one hit per column; an
// excluded column gets its hit from Pick. Wording and rule have to change together.
std::string MatchQuickInfoText()
{
    return "Use the match dialog to become familiar with new words.\n\n"
           "Instructions:\n"
           "- Select the attributes that belong to the same word.\n"
           "- Remove the found word from the list using the arrow buttons.\n"
           "- Words can only be declared as known if all attributes are selected for the first time.\n"
           "\n"
           "Hints:\n"
           "- You can exclude a complete column with the correspondingly numbered toolbar button.\n"
           "- The number of words in the list can be set in the options dialog.\n"
           "- Use the direct access to the options page offered by the toolbar icon.\n";
}

}  // namespace tessra
