/*
 * Routes the study commands to the tool windows and the entry editor. ShowStack and ShowSelection
 * pick the window by tool, hand it the data and then show it. EditEntries runs a modal editor that
 * g_openEditor points to meanwhile, which is how PasteIntoEditor finds it.
 */
#include "study/wx/study_windows.h"

#include "japanese/wx/language_support.h"
#include "model/level_stack.h"
#include "model/stack_file.h"
#include "study/wx/entry_edit_dlg.h"
#include "study/wx/flash_frame.h"
#include "study/wx/learn_frame.h"
#include "study/wx/match_frame.h"
#include "study/wx/study_text.h"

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

// The entry editor while one runs (the board's paste goes there).
CEntryEditDlg* g_openEditor = nullptr;

}  // namespace

void CStudyWindowsHost::ShowStack(StudyTool tool, CLevelStack& stack)
{
    CStackToolFrameWnd* window = ToolWindow(tool);
    // Also null when the window could not be made; GetInstance has told the user by then.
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

void CStudyWindowsHost::EditEntries(CLevelStack& stack, const std::string& title)
{
    CEntryEditDlg::Fonts fonts;
    const CStackFile* file = stack.GetFile();
    for (int i = 0; i < CStackFile::kAttributeCount; ++i) {
        // A stack without a file has no attribute fonts, so the general font stands in for all of
        // them.
        fonts[static_cast<std::size_t>(i)] =
            file != nullptr ? tessra::MakeAttributeFont(*file, i) : GetLanguageSupport()->GetGeneralFont();
    }
    CEntryEditDlg editor(CStackToolFrameWnd::GetMainWindow(), fonts);
    editor.SetEditDocument(&stack);
    editor.SetEditTitle(title);
    // The previous pointer is put back, not cleared, so after a nested editor closes the outer one
    // receives pastes again. The editor is a local object, so the pointer must not outlive this
    // call.
    CEntryEditDlg* outer = g_openEditor;
    g_openEditor = &editor;
    editor.ShowModal();
    g_openEditor = outer;
}

void CStudyWindowsHost::PasteIntoEditor(CLevelStack& stack)
{
    // An editor working on another stack is left alone, and the paste is dropped.
    if (g_openEditor != nullptr && g_openEditor->GetEditDocument() == &stack) g_openEditor->PasteEntriesFromClipboard();
}

namespace tessra {

void InstallStudyWindows(wxWindow* mainWindow, CStackToolFrameWnd::FileOptionsHandler optionsHandler)
{
    CStackToolFrameWnd::SetMainWindow(mainWindow);
    CStackToolFrameWnd::SetFileOptionsHandler(std::move(optionsHandler));
    InstallStudyHost(std::make_shared<CStudyWindowsHost>());
}

void ReleaseStudyWindows()
{
    // The host goes first, so that no study command can reach GetInstance and make a window anew
    // during the teardown.
    InstallStudyHost(nullptr);
    CFlashFrameWnd::DestroyInstance();
    CLearnFrameWnd::DestroyInstance();
    CMatchFrameWnd::DestroyInstance();
    CStackToolFrameWnd::SetFileOptionsHandler({});
    CStackToolFrameWnd::SetMainWindow(nullptr);
}

}  // namespace tessra
