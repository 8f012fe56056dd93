#include "dictionary/wx/jpn_tool_window_manager.h"

#include "controls/wx/zoom_outline.h"
#include "dictionary/wx/list_creator.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "japanese/wx/dict_lookup_popup.h"

#include <wx/window.h>

namespace {

bool IsWindowIndex(int index)
{
    return index >= CToolWindowManager::kListCreator && index <= CToolWindowManager::kTextpad;
}

}  // namespace

void AnimateZoomRect(const tessra::Rect& to, const tessra::Rect& from)
{
    tessra::ZoomRect(from, to, 10, 10, 2);
}

CJpnToolWindowManager::CJpnToolWindowManager(bool docked) : m_docked(docked) {}

CJpnToolWindowManager::~CJpnToolWindowManager()
{
    DestroyAll();
}

void CJpnToolWindowManager::CreateAll()
{
    m_windows[kListCreator] = CreateListCreator();
    m_windows[kKanjiInfo] = CreateKanjiInfo();
    m_windows[kKanjiSelection] = CreateKanjiSelection();
    m_windows[kTextpad] = CreateTextpad();
}

void CJpnToolWindowManager::DestroyAll()
{
    for (const int index : {kKanjiInfo, kKanjiSelection, kListCreator, kTextpad}) {
        if (CCommonDialogBase* window = m_windows[index]) window->Destroy();
        m_windows[index] = nullptr;
    }
    if (auto* popup = dynamic_cast<wxWindow*>(CDictLookupPopup::GetInstance())) {
        CDictLookupPopup::SetInstance(nullptr);
        popup->Destroy();
    }
}

CCommonDialogBase* CJpnToolWindowManager::CreateListCreator()
{
    return new CListCreator(m_docked ? m_mainFrame : nullptr);
}

CListCreator* CJpnToolWindowManager::GetListCreator() const
{
    return static_cast<CListCreator*>(GetToolWindow(kListCreator));
}

void CJpnToolWindowManager::ShowListCreator(const std::string& text, int analyze)
{
    CListCreator* window = GetListCreator();
    if (window == nullptr) {
        CToolWindowManager::ShowListCreator(text, analyze);
        return;
    }
    ShowToolWindow(kListCreator, true);
    if (analyze != 0) {
        window->Analyze(text);
    } else {
        window->Query(text);
    }
}

void CJpnToolWindowManager::ActivateListCreator()
{
    CListCreator* window = GetListCreator();
    if (window == nullptr) {
        CToolWindowManager::ActivateListCreator();
        return;
    }
    ShowToolWindow(kListCreator, true);
    window->TakeClipboardInput();
}

CTextPadDialog* CJpnToolWindowManager::CreateTextpad()
{
    return new CTextPadDialog(m_docked ? m_mainFrame : nullptr);
}

CCommonDialogBase* CJpnToolWindowManager::GetToolWindow(int index) const
{
    return IsWindowIndex(index) ? m_windows[index].get() : nullptr;
}

CTextPadDialog* CJpnToolWindowManager::GetTextpad() const
{
    return static_cast<CTextPadDialog*>(GetToolWindow(kTextpad));
}

void CJpnToolWindowManager::ShowToolWindow(int index, bool show)
{
    CCommonDialogBase* window = GetToolWindow(index);
    if (window == nullptr) {
        CToolWindowManager::ShowToolWindow(index, show);
        return;
    }
    window->Show(show);
    if (show) window->Raise();
}

bool CJpnToolWindowManager::IsToolWindowVisible(int index)
{
    const CCommonDialogBase* window = GetToolWindow(index);
    return window != nullptr && window->IsShown();
}

void CJpnToolWindowManager::SetTextpadText(const std::string& text)
{
    if (CTextPadDialog* textpad = GetTextpad()) textpad->ShowText(text);
}

void CJpnToolWindowManager::AppendTextpadText(const std::string& text)
{
    if (CTextPadDialog* textpad = GetTextpad()) textpad->AppendText(text);
}

void CJpnToolWindowManager::OnIdleUpdateCmdUI()
{
    for (const wxWeakRef<CCommonDialogBase>& window : m_windows) {
        if (window && window->IsShown()) window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }
}
