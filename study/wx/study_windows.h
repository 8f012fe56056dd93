#pragma once
// The study windows as the program's study host: the board's Learn, Test and Match commands open
// the learn, test or match window on a stack or on the stacks selected on the board, and the Edit
// commands run the entry editor.
//
// Start-up: InstallStudyWindows(mainFrame, optionsHandler) once the main frame exists.
// Exit: ReleaseStudyWindows() before the process-wide services go.

#include "model/study_host.h"
#include "study/wx/stack_tool_frame.h"

class wxWindow;

class CStudyWindowsHost final : public IStudyHost {
public:
    void ShowStack(StudyTool tool, CLevelStack& stack) override;
    void ShowSelection(StudyTool tool, CStackFile& file) override;
    void EditEntries(CLevelStack& stack, const std::string& title) override;
    void PasteIntoEditor(CLevelStack& stack) override;
};

namespace tessra {

// Installs the study windows as the study host. The main window is the one a shown study window
// takes out of use; the options handler opens a file's options sheet on a page (the test window's
// "TestDialog Options"); without one that command stays disabled.
void InstallStudyWindows(wxWindow* mainWindow, CStackToolFrameWnd::FileOptionsHandler optionsHandler = {});
// Destroys the study windows and restores the study host that opens nothing.
void ReleaseStudyWindows();

}  // namespace tessra
