/*
 * Keeps four tool windows and a lookup popup in weak references, which turn null by themselves
 * when a window dies. CreateAll fills the slots through virtual factories, and Place either leaves
 * a window free or moves it into a bar docked in the main frame, so the frame must be set first.
 * Requests then look up the slot: if the window is there they act on it, and the show and activate
 * requests otherwise fall back to the base class. When a slot has a bar, showing, hiding and
 * visibility go through that bar instead of the window.
 */
#include "dictionary/wx/jpn_tool_window_manager.h"

#include "controls/wx/dock_manager.h"
#include "controls/wx/owned_window.h"
#include "controls/wx/sizing_dialog_bar.h"
#include "controls/wx/toolbar_dialog.h"
#include "controls/wx/zoom_outline.h"
#include "dictionary/wx/dict_lookup_popup_wnd.h"
#include "dictionary/wx/kanji_info_dialog.h"
#include "dictionary/wx/kanji_selection_dialog.h"
#include "dictionary/wx/list_creator.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "japanese/wx/dict_lookup_popup.h"

#include <wx/aui/framemanager.h>

namespace {

// Guards the indexing of the four-slot arrays, and relies on the window indexes being contiguous
// from kListCreator to kTextpad.
bool IsWindowIndex(int index)
{
    return index >= CToolWindowManager::kListCreator && index <= CToolWindowManager::kTextpad;
}

// The bars' names, by window index.
const wchar_t* const kBarNames[] = {L"ListCreator", L"KanjiInfo", L"KanjiSelection", L"Textpad"};

}  // namespace

// Takes the destination first, whereas ZoomRect takes the starting rectangle first, so the
// arguments swap places here.
void AnimateZoomRect(const tessra::Rect& to, const tessra::Rect& from)
{
    tessra::ZoomRect(from, to, 10, 10, 2);
}

CJpnToolWindowManager::CJpnToolWindowManager(bool docked) : m_docked(docked) {}

CJpnToolWindowManager::~CJpnToolWindowManager()
{
    DestroyAll();
}

// The factories are virtual, so this cannot move into the constructor, where overrides in a
// derived class would not be reached. A factory that answers null leaves its slot empty.
void CJpnToolWindowManager::CreateAll()
{
    m_windows[kListCreator] = CreateListCreator();
    m_windows[kKanjiInfo] = CreateKanjiInfo();
    m_windows[kKanjiSelection] = CreateKanjiSelection();
    m_windows[kTextpad] = CreateTextpad();
    m_popup = new CDictLookupPopupWnd;
}

// Can run again after an explicit call, as the destructor does, because each slot is null by then.
void CJpnToolWindowManager::DestroyAll()
{
    // The bars give their windows' contents back before the windows go.
    for (const int index : {kListCreator, kKanjiInfo, kKanjiSelection, kTextpad}) DestroyBar(index);
    for (const int index : {kKanjiInfo, kKanjiSelection, kListCreator, kTextpad}) {
        if (CToolbarDialog* window = m_windows[index]) window->Destroy();
        // Destroy may put off deleting a top-level window until idle time, so the slot is cleared
        // by hand rather than left to the weak reference.
        m_windows[index] = nullptr;
    }
    if (CDictLookupPopupWnd* popup = m_popup) {
        // Unregisters the popup only while it is still the installed one, so that a popup
        // installed later by another manager stays in use.
        if (CDictLookupPopup::GetInstance() == popup) CDictLookupPopup::SetInstance(nullptr);
        popup->Destroy();
        m_popup = nullptr;
    }
}

CToolbarDialog* CJpnToolWindowManager::CreateListCreator()
{
    return Place(kListCreator, new CListCreator(WindowParent()));
}

CListCreator* CJpnToolWindowManager::GetListCreator() const
{
    // The cast is unchecked: an override of CreateListCreator has to return a CListCreator or
    // null.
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

void CJpnToolWindowManager::DestroyBar(int index)
{
    CSizingDialogBar* bar = m_bars[index];
    // The slot is emptied before the teardown, so lookups made meanwhile no longer find the bar.
    m_bars[index] = nullptr;
    if (bar == nullptr) return;
    wxAuiManager* dock = m_mainFrame != nullptr ? wxAuiManager::GetManager(m_mainFrame) : nullptr;
    // The pane is detached before the bar is destroyed, or the dock manager would keep a pointer
    // to a dead window; the later Update closes the gap in the layout.
    if (dock != nullptr) dock->DetachPane(bar);
    bar->Destroy();
    if (dock != nullptr) dock->Update();
}

CToolbarDialog* CJpnToolWindowManager::Place(int index, CToolbarDialog* window)
{
    if (window == nullptr) return window;
    if (!m_docked) {
        // A free window is a window of its own, as the main frame is: it minimises alone, and a
        // study window that opens comes above it.
        tessra::MakeFreeWindow(*window);
        return window;
    }
    DestroyBar(index);
    // A frame without a manager, or with one that is not a CDockManager, gives null here and ends
    // in the failure branch below.
    auto* dock = m_mainFrame != nullptr ? dynamic_cast<CDockManager*>(wxAuiManager::GetManager(m_mainFrame)) : nullptr;
    // The window's toolbar is made when it initialises; it moves into the bar with the rest.
    window->InitDialog();
    auto* bar = new CSizingDialogBar;
    // The null test comes first, so Create is never reached without a dock manager. The dictionary
    // window docks at the top, the other three on the right.
    if (dock == nullptr || !bar->Create(*dock, window, kBarNames[index], index == kListCreator ? wxAUI_DOCK_TOP : wxAUI_DOCK_RIGHT)) {
        delete bar;  // its window was never made
        window->Destroy();
        return nullptr;
    }
    m_bars[index] = bar;
    return window;
}

CToolbarDialog* CJpnToolWindowManager::CreateKanjiInfo()
{
    return Place(kKanjiInfo, new CKanjiInfoDialog(WindowParent()));
}

CToolbarDialog* CJpnToolWindowManager::CreateKanjiSelection()
{
    return Place(kKanjiSelection, new CKanjiSelectionDialog(WindowParent()));
}

CTextPadDialog* CJpnToolWindowManager::CreateTextpad()
{
    // Place returns either the pointer it was given or null, so this downcast holds.
    return static_cast<CTextPadDialog*>(Place(kTextpad, new CTextPadDialog(WindowParent())));
}

CToolbarDialog* CJpnToolWindowManager::GetToolWindow(int index) const
{
    return IsWindowIndex(index) ? m_windows[index].get() : nullptr;
}

CSizingDialogBar* CJpnToolWindowManager::GetToolBar(int index) const
{
    return IsWindowIndex(index) ? m_bars[index].get() : nullptr;
}

CTextPadDialog* CJpnToolWindowManager::GetTextpad() const
{
    return static_cast<CTextPadDialog*>(GetToolWindow(kTextpad));
}

CKanjiInfoDialog* CJpnToolWindowManager::GetKanjiInfo() const
{
    // The checked cast gives null when an overridden factory put another kind of window in the
    // slot; ShowKanjiInfo then takes the base class path.
    return dynamic_cast<CKanjiInfoDialog*>(GetToolWindow(kKanjiInfo));
}

CKanjiSelectionDialog* CJpnToolWindowManager::GetKanjiSelection() const
{
    return dynamic_cast<CKanjiSelectionDialog*>(GetToolWindow(kKanjiSelection));
}

void CJpnToolWindowManager::ShowKanjiInfo(const std::string& text)
{
    CKanjiInfoDialog* info = GetKanjiInfo();
    if (info == nullptr) {
        CToolWindowManager::ShowKanjiInfo(text);
        return;
    }
    // The contents are set before the window is presented, so it does not appear with the previous
    // kanji.
    info->ShowKanjiOfText(text);
    Present(kKanjiInfo);
}

void CJpnToolWindowManager::ShowKanjiSelection(const std::string& text)
{
    CKanjiSelectionDialog* selection = GetKanjiSelection();
    if (selection == nullptr) {
        CToolWindowManager::ShowKanjiSelection(text);
        return;
    }
    ShowToolWindow(kKanjiSelection, true);
    // An empty text leaves the current selection query as it was.
    if (!text.empty()) selection->SelectKanjiForText(text, false);
    Present(kKanjiSelection);
}

void CJpnToolWindowManager::ClearKanjiInfo()
{
    if (CKanjiInfoDialog* info = GetKanjiInfo()) info->Clear();
}

void CJpnToolWindowManager::ShowToolWindow(int index, bool show)
{
    CToolbarDialog* window = GetToolWindow(index);
    if (window == nullptr) {
        CToolWindowManager::ShowToolWindow(index, show);
        return;
    }
    // With a bar, the window itself is neither shown nor raised, since its contents sit in the
    // bar.
    if (CSizingDialogBar* bar = GetToolBar(index)) {
        if (show) bar->ShowBar();
        else bar->HideBar();
        return;
    }
    window->Show(show);
    if (show) window->Raise();
}

bool CJpnToolWindowManager::IsToolWindowVisible(int index)
{
    if (const CSizingDialogBar* bar = GetToolBar(index)) return bar->GetPane().IsShown();
    const CToolbarDialog* window = GetToolWindow(index);
    return window != nullptr && window->IsShown();
}

void CJpnToolWindowManager::SetTextpadText(const std::string& text)
{
    // Without a Textpad the text is dropped; unlike the show requests, this has no base class
    // fallback.
    if (CTextPadDialog* textpad = GetTextpad()) textpad->ShowText(text);
}

void CJpnToolWindowManager::AppendTextpadText(const std::string& text)
{
    if (CTextPadDialog* textpad = GetTextpad()) textpad->AppendText(text);
}

// The result tells the Activate callers whether to fall back to the base class. The window is
// presented before it takes its text.
bool CJpnToolWindowManager::Activate(int index)
{
    CToolbarDialog* window = GetToolWindow(index);
    if (window == nullptr) return false;
    Present(index);
    window->UseTextpadSelection();
    return true;
}

void CJpnToolWindowManager::Present(int index)
{
    // Docked, the window's contents live in its bar: the bar is what shows.
    ShowToolWindow(index, true);
    CToolbarDialog* window = GetToolWindow(index);
    if (window != nullptr && GetToolBar(index) == nullptr) window->BringToFront();
}

void CJpnToolWindowManager::ActivateListCreator()
{
    if (!Activate(kListCreator)) CToolWindowManager::ActivateListCreator();
}

void CJpnToolWindowManager::ActivateKanjiInfo()
{
    if (!Activate(kKanjiInfo)) CToolWindowManager::ActivateKanjiInfo();
}

void CJpnToolWindowManager::ActivateKanjiSelection()
{
    if (!Activate(kKanjiSelection)) CToolWindowManager::ActivateKanjiSelection();
}

void CJpnToolWindowManager::OnIdleUpdateCmdUI()
{
    for (int index = kListCreator; index <= kTextpad; ++index) {
        // Skips hidden and missing windows alike. A visible index has a bar or a window, so the
        // holder below is not null.
        if (!IsToolWindowVisible(index)) continue;
        // Docked, the controls live in the bar.
        wxWindow* holder = GetToolBar(index) != nullptr ? static_cast<wxWindow*>(GetToolBar(index)) : GetToolWindow(index);
        holder->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }
}
