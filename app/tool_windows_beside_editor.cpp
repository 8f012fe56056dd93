#include "app/tool_windows_beside_editor.h"

#include "controls/wx/owned_window.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "study/wx/entry_edit_dlg.h"

#include <memory>

CToolWindowsBesideEditor::CToolWindowsBesideEditor()
{
    Register();
}

CToolWindowsBesideEditor::~CToolWindowsBesideEditor()
{
    Unregister();
}

int CToolWindowsBesideEditor::Enter(wxDialog* dialog)
{
    if (dynamic_cast<CEntryEditDlg*>(dialog) != nullptr) PlaceToolWindows(true);
    return wxID_NONE;
}

void CToolWindowsBesideEditor::Exit(wxDialog* dialog)
{
    // Modal loops nest: a modal window that a tool window opened meanwhile has ended already.
    if (dynamic_cast<CEntryEditDlg*>(dialog) != nullptr) PlaceToolWindows(false);
}

void CToolWindowsBesideEditor::PlaceToolWindows(bool beside)
{
    const auto tools = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
    if (!tools) return;
    for (int index = CToolWindowManager::kListCreator; index <= CToolWindowManager::kTextpad; ++index) {
        // A docked tool window's contents live in the main window's bar.
        CToolbarDialog* window = tools->GetToolWindow(index);
        if (window == nullptr || tools->GetToolBar(index) != nullptr) continue;
        if (beside) tessra::UseOwnWindowGroup(*window);
        else tessra::UseProgramWindowGroup(*window);
    }
}
