#include "study/wx/study_windows.h"

#include "study/wx/flash_frame.h"
#include "study/wx/learn_frame.h"
#include "study/wx/match_frame.h"

namespace {

// The study window of the tool, made on first use; null for a tool without a window.
CStackToolFrameWnd* ToolWindow(StudyTool tool)
{
    switch (tool) {
    case StudyTool::Learn: return CLearnFrameWnd::GetInstance();
    case StudyTool::Test: return CFlashFrameWnd::GetInstance();
    case StudyTool::Match: return CMatchFrameWnd::GetInstance();
    default: return nullptr;
    }
}

}  // namespace

void CStudyWindowsHost::ShowStack(StudyTool tool, CLevelStack& stack)
{
    CStackToolFrameWnd* window = ToolWindow(tool);
    if (window == nullptr) return;
    window->SetStack(&stack);
    window->ShowTool();
}

void CStudyWindowsHost::ShowSelection(StudyTool tool, CStackFile& file)
{
    CStackToolFrameWnd* window = ToolWindow(tool);
    if (window == nullptr) return;
    window->SetSelection(&file);
    window->ShowTool();
}

void CStudyWindowsHost::EditEntries(CLevelStack&, const std::string&) {}

void CStudyWindowsHost::PasteIntoEditor(CLevelStack&) {}

namespace tessra {

void InstallStudyWindows(wxWindow* mainWindow, CStackToolFrameWnd::FileOptionsHandler optionsHandler)
{
    CStackToolFrameWnd::SetMainWindow(mainWindow);
    CStackToolFrameWnd::SetFileOptionsHandler(std::move(optionsHandler));
    InstallStudyHost(std::make_shared<CStudyWindowsHost>());
}

void ReleaseStudyWindows()
{
    InstallStudyHost(nullptr);
    CFlashFrameWnd::DestroyInstance();
    CLearnFrameWnd::DestroyInstance();
    CMatchFrameWnd::DestroyInstance();
    CStackToolFrameWnd::SetFileOptionsHandler({});
    CStackToolFrameWnd::SetMainWindow(nullptr);
}

}  // namespace tessra
