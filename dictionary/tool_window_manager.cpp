/*
 * Keeps the one shared manager and supplies the answers of a manager without windows. GetInstance
 * creates a base manager when none is installed, while SetInstance and Release replace or drop it.
 * Requests to show something end in ReportNotSupported unless a derived class overrides them.
 */
#include "dictionary/tool_window_manager.h"

#include "base/prompter.h"
#include "dictionary/add_to_stack.h"
#include "model/stack_entry.h"

namespace {

std::shared_ptr<CToolWindowManager>& Instance()
{
    // A function-local static is built on first use, whatever the order in which other globals
    // start.
    static std::shared_ptr<CToolWindowManager> manager;
    return manager;
}

bool IsWindowIndex(int index)
{
    // Relies on kListCreator being the lowest index and kTextpad the highest.
    return index >= CToolWindowManager::kListCreator && index <= CToolWindowManager::kTextpad;
}

}  // namespace

std::shared_ptr<CToolWindowManager> CToolWindowManager::GetInstance()
{
    if (!Instance()) {
        Instance() = std::make_shared<CToolWindowManager>();
        // Called after the pointer is stored, so a GetInstance call during creation finds this
        // manager. SetInstance does not call CreateAll; whoever installs a manager sees to that.
        Instance()->CreateAll();
    }
    return Instance();
}

void CToolWindowManager::SetInstance(std::shared_ptr<CToolWindowManager> manager)
{
    Instance() = std::move(manager);
}

void CToolWindowManager::Release()
{
    // Drops only this reference; a caller still holding the shared pointer keeps the manager
    // alive.
    Instance().reset();
}

void CToolWindowManager::ReportNotSupported()
{
    tessra::ShowMessage("This feature is not supported here.", "Not available");
}

void CToolWindowManager::ShowToolWindow(int index, bool show)
{
    // Hiding is silent, as there is nothing to hide.
    if (IsWindowIndex(index) && show) ReportNotSupported();
}

bool CToolWindowManager::IsToolWindowVisible(int /*index*/)
{
    return false;
}

void CToolWindowManager::ToggleToolWindow(int index)
{
    // Both calls are virtual, so a derived manager toggles its real windows; in the base this
    // always asks to show.
    ShowToolWindow(index, !IsToolWindowVisible(index));
}

void CToolWindowManager::ShowListCreator(const std::string& /*text*/, int /*analyze*/)
{
    ReportNotSupported();
}

void CToolWindowManager::ShowKanjiSelection(const std::string& /*text*/)
{
    ReportNotSupported();
}

void CToolWindowManager::ShowKanjiInfo(const std::string& /*text*/)
{
    ReportNotSupported();
}

void CToolWindowManager::ActivateListCreator()
{
    ReportNotSupported();
}

void CToolWindowManager::ActivateKanjiInfo()
{
    ReportNotSupported();
}

void CToolWindowManager::ActivateKanjiSelection()
{
    ReportNotSupported();
}

bool CToolWindowManager::GenerateList(std::vector<std::unique_ptr<CStackEntry>> /*entries*/)
{
    ReportNotSupported();
    // The entries were passed by value, so they are deleted on return.
    return false;
}

bool CToolWindowManager::AddToStack(const tessra::Rect& /*from*/)
{
    ReportNotSupported();
    return false;
}

bool CToolWindowManager::AddEntriesToStack(const std::vector<CStackEntry*>& entries, const tessra::Rect& from)
{
    // The order matters: AddToStack pastes what the first call put on the clipboard, and is
    // skipped when that call fails.
    return tessra::PutEntriesOnClipboard(entries) && AddToStack(from);
}
