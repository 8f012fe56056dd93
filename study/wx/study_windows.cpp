#include "study/wx/study_windows.h"

#include "study/wx/flash_frame.h"

void CStudyWindowsHost::ShowStack(StudyTool tool, CLevelStack& stack)
{
    if (tool != StudyTool::Test) return;
    CFlashFrameWnd* window = CFlashFrameWnd::GetInstance();
    window->SetStack(&stack);
    window->ShowTool();
}

void CStudyWindowsHost::ShowSelection(StudyTool tool, CStackFile& file)
{
    if (tool != StudyTool::Test) return;
    CFlashFrameWnd* window = CFlashFrameWnd::GetInstance();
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
    CStackToolFrameWnd::SetFileOptionsHandler({});
    CStackToolFrameWnd::SetMainWindow(nullptr);
}

}  // namespace tessra
