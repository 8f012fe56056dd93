#include "app/tool_windows_beside_editor.h"

#include "controls/wx/owned_window.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "study/wx/entry_edit_dlg.h"

#include <wx/toplevel.h>

#include <algorithm>
#include <memory>

namespace {

// The free tool windows (a docked one's contents live in the main window's bar).
std::vector<CToolbarDialog*> FreeToolWindows()
{
    std::vector<CToolbarDialog*> windows;
    const auto tools = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
    if (!tools) return windows;
    for (int index = CToolWindowManager::kListCreator; index <= CToolWindowManager::kTextpad; ++index) {
        CToolbarDialog* window = tools->GetToolWindow(index);
        if (window != nullptr && tools->GetToolBar(index) == nullptr) windows.push_back(window);
    }
    return windows;
}

// The modal window stands on a tool window: it is that window's own.
bool StandsOnToolWindow(const wxDialog& dialog)
{
    wxWindow* owner = dialog.GetParent() != nullptr ? wxGetTopLevelParent(dialog.GetParent()) : nullptr;
    const std::vector<CToolbarDialog*> tools = FreeToolWindows();
    return owner != nullptr && std::find(tools.begin(), tools.end(), owner) != tools.end();
}

}  // namespace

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
    if (dynamic_cast<CEntryEditDlg*>(dialog) != nullptr) {
        ++m_editors;
        PlaceToolWindows(true);
    } else if (m_editors > 0 && !StandsOnToolWindow(*dialog)) {
        m_holding.push_back(dialog);
        if (m_holding.size() == 1) PlaceToolWindows(false);
    }
    return wxID_NONE;
}

void CToolWindowsBesideEditor::Exit(wxDialog* dialog)
{
    // Modal loops nest: a modal window that a tool window opened meanwhile has ended already.
    if (dynamic_cast<CEntryEditDlg*>(dialog) != nullptr) {
        --m_editors;
        PlaceToolWindows(false);
        GiveKeyboardBack(*dialog);
        return;
    }
    const auto held = std::find(m_holding.begin(), m_holding.end(), dialog);
    if (held == m_holding.end()) return;
    m_holding.erase(held);
    if (m_holding.empty() && m_editors > 0) PlaceToolWindows(true);
    GiveKeyboardBack(*dialog);
}

void CToolWindowsBesideEditor::GiveKeyboardBack(const wxDialog& dialog)
{
    // The window manager gives the keyboard to the window that had it last, and beside the editor
    // that may be a tool window that the learner clicked, now hidden behind the editor or the main
    // window: the keys would go where the learner does not look.
    wxWindow* owner = dialog.GetParent() != nullptr ? wxGetTopLevelParent(dialog.GetParent()) : nullptr;
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(owner); window != nullptr && window->IsShown()) {
        tessra::BringWindowToFront(*window);
    }
}

void CToolWindowsBesideEditor::PlaceToolWindows(bool beside)
{
    for (CToolbarDialog* window : FreeToolWindows()) {
        window->Unbind(wxEVT_ACTIVATE, &CToolWindowsBesideEditor::OnToolWindowActivated, this);
        if (beside) {
            tessra::UseOwnWindowGroup(*window);
        } else {
            tessra::UseProgramWindowGroup(*window);
            if (!m_holding.empty()) window->Bind(wxEVT_ACTIVATE, &CToolWindowsBesideEditor::OnToolWindowActivated, this);
        }
    }
}

void CToolWindowsBesideEditor::OnToolWindowActivated(wxActivateEvent& event)
{
    event.Skip();
    if (event.GetActive() && !m_holding.empty()) tessra::BringWindowToFront(*m_holding.back());
}
