#pragma once
// The study host port: the study windows (learn, test, match) and the entry editor, which the
// board's commands open on a stack or on the stacks selected on the board. The study windows
// install the real host; until then the commands open nothing.

#include <memory>
#include <string>

class CLevelStack;
class CStackFile;

enum class StudyTool { Learn, Test, Match };

class IStudyHost {
public:
    virtual ~IStudyHost() = default;

    // Feeds the process-wide window of the tool the one stack, starts it afresh and shows it.
    virtual void ShowStack(StudyTool tool, CLevelStack& stack) = 0;
    // Feeds the window the stacks selected on the file's board ("Multiple selection"), starts it
    // afresh and shows it.
    virtual void ShowSelection(StudyTool tool, CStackFile& file) = 0;
    // Runs the entry editor modally on the stack's entries under the title, in the fonts of the
    // four attributes of the stack's file (CStackFile::GetAttrFont); returns when it has closed.
    // Edits change the entries in place. The stack may be a working collection of entries that
    // belong to other stacks.
    virtual void EditEntries(CLevelStack& stack, const std::string& title) = 0;
    // Pastes the clipboard's stack exchange text into the entry editor that is open on the stack.
    virtual void PasteIntoEditor(CLevelStack& stack) = 0;
};

// The process-wide study host.
IStudyHost& StudyHost();
// Installs the study host for the process; null restores the one that opens nothing.
void InstallStudyHost(std::shared_ptr<IStudyHost> host);
