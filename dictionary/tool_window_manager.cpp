#include "dictionary/tool_window_manager.h"

#include "base/prompter.h"

namespace {

std::shared_ptr<CToolWindowManager>& Instance()
{
    static std::shared_ptr<CToolWindowManager> manager;
    return manager;
}

bool IsWindowIndex(int index)
{
    return index >= CToolWindowManager::kListCreator && index <= CToolWindowManager::kTextpad;
}

}  // namespace

std::shared_ptr<CToolWindowManager> CToolWindowManager::GetInstance()
{
    if (!Instance()) Instance() = std::make_shared<CToolWindowManager>();
    return Instance();
}

void CToolWindowManager::SetInstance(std::shared_ptr<CToolWindowManager> manager)
{
    Instance() = std::move(manager);
}

void CToolWindowManager::Release()
{
    Instance().reset();
}

void CToolWindowManager::ReportNotSupported()
{
    tessra::ShowMessage("This feature is not supported here.", "Not available");
}

void CToolWindowManager::ShowToolWindow(int index, bool show)
{
    if (IsWindowIndex(index) && show) ReportNotSupported();
}

bool CToolWindowManager::IsToolWindowVisible(int /*index*/)
{
    return false;
}

void CToolWindowManager::ToggleToolWindow(int index)
{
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
