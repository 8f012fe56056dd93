#include "study/study_strings.h"

namespace tessra {
namespace {

struct Entry {
    unsigned id;
    const char* text;
};

constexpr Entry kStrings[] = {
    {kTipPutBack, "Put back"},
    {kTipDeclareUnknown, "Declare as unknown"},
    {kTipDeclareKnown, "Declare as known"},
    {kTipShowNextAttribute, "Show next attribute"},
    {kTestQuickInfo, "TestDialog Quick Info"},
    {kTestOptions, "TestDialog Options"},
    {kTestEditEntry, "Edit current entry"},
};

}  // namespace

const char* const kTestQuickInfoCaption = "Test Dialog quick info";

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

}  // namespace tessra
