#include "app/main_frame.h"

#include "app/options/options_prop_sheet.h"
#include "app/program_bitmaps.h"
#include "app/recent_file_history.h"
#include "app/tessra_doc.h"
#include "app/tessra_doc_manager.h"
#include "controls/command_ids.h"
#include "controls/wx/dock_toolbars.h"
#include "controls/wx/native_menu_bar.h"
#include "dictionary/tool_window_manager.h"
#include "model/wait_cursor.h"
#include "resources/program_resources.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

namespace cmd = tessra::cmd;
namespace res = tessra::res;

int PlatformId(UINT command)
{
    return static_cast<int>(tessra::ToPlatformCommandId(command));
}

UINT CommandOf(const wxEvent& event)
{
    return tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
}

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

// The prompt of a command in the string table (the text before its newline).
wxString CommandPrompt(UINT command)
{
    const char* text = tessra::LoadResourceString(command);
    if (text == nullptr) return wxString();
    const std::string string = text;
    return wxString::FromUTF8(string.substr(0, string.find('\n')));
}

const wxString kReady = wxS("Ready");

constexpr UINT kToolbarCommands[] = {cmd::kToolbarFiles, cmd::kToolbarSelectedFile, cmd::kToolbarSelectedStack, cmd::kToolbarJpn};
constexpr UINT kDocumentFileCommands[] = {cmd::kFileClose, cmd::kFileSave, cmd::kFileSaveAs};

// A recent file as its menu item shows it: the home folder as "~", ampersands doubled.
wxString RecentFileLabel(size_t index, const wxString& path)
{
    wxString shown = path;
    const wxString home = wxGetHomeDir();
    if (!home.empty() && shown.StartsWith(home + wxS("/"))) shown = wxS("~") + shown.Mid(home.length());
    shown.Replace(wxS("&"), wxS("&&"));
    return wxString::Format(wxS("&%zu "), index + 1) + shown;
}

// Under a window manager wxGTK shows a new frame only once the manager has told the size of its
// borders, and until then makes the frame's GTK window with a width of 2 and a height of 1 (unless
// GTK holds a size for the window already). GTK then lays the menu bar out in that one pixel
// ("gtk_distribute_natural_allocation: assertion 'extra_space >= 0' failed" on every start), and
// openbox put the frame into the bottom right corner of the screen instead of its middle. The
// window holds the frame's size before it is made.
void HoldSizeBeforeTheWindowIsMade(wxTopLevelWindow& frame)
{
    GtkWidget* widget = frame.GetHandle();
    if (widget == nullptr || gtk_widget_get_realized(widget)) return;
    GtkAllocation area;
    gtk_widget_get_allocation(widget, &area);
    if (area.width > 1 || area.height > 1) return;  // GTK has given it a size of its own
    const wxSize size = frame.GetSize();
    area.width = size.x;
    area.height = size.y;
    gtk_widget_set_allocation(widget, &area);
}

}  // namespace

CMainFrame* TheMainFrame()
{
    return wxTheApp != nullptr ? dynamic_cast<CMainFrame*>(wxTheApp->GetTopWindow()) : nullptr;
}

CMainFrame::CMainFrame(wxDocManager* manager, const wxString& title)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(900, 680),
                          wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU)
{
    m_mgr.SetManagedWindow(this);
    m_mgr.AddPane(GetClientWindow(), wxAuiPaneInfo().Name(wxS("documents")).CenterPane().PaneBorder(false));
    BindCommands();
}

CMainFrame::~CMainFrame()
{
    if (const std::function<void()> gone = std::exchange(m_goneHandler, {})) gone();
    if (m_lockKeysHandler != 0) g_signal_handler_disconnect(gdk_keymap_get_for_display(gdk_display_get_default()), m_lockKeysHandler);
    if (wxDocManager* manager = GetDocumentManager()) {
        if (auto* recent = dynamic_cast<CRecentFileHistory*>(manager->GetFileHistory())) recent->SetChangeHandler({});
    }
    m_mgr.UnInit();
    // The menu bar shown belongs to the frame; the other one is ours.
    if (GetMenuBar() != m_barDefault) delete m_barDefault;
    if (GetMenuBar() != m_barDocument) delete m_barDocument;
}

bool CMainFrame::Show(bool show)
{
    if (show) HoldSizeBeforeTheWindowIsMade(*this);
    return wxDocMDIParentFrame::Show(show);
}

void CMainFrame::BindCommands()
{
    for (const UINT command : kToolbarCommands) {
        Bind(wxEVT_MENU, &CMainFrame::OnBarCheck, this, PlatformId(command));
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateBarCheck, this, PlatformId(command));
    }
    Bind(wxEVT_MENU, &CMainFrame::OnStatusBarCheck, this, PlatformId(cmd::kViewStatusBar));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateStatusBarCheck, this, PlatformId(cmd::kViewStatusBar));
    Bind(wxEVT_MENU, &CMainFrame::OnFileOptions, this, PlatformId(cmd::kFileOptions));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateFileOptions, this, PlatformId(cmd::kFileOptions));
    Bind(wxEVT_MENU, &CMainFrame::OnPropagateFileOptions, this, PlatformId(cmd::kPropagateFileOptions));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdatePropagateFileOptions, this, PlatformId(cmd::kPropagateFileOptions));
    for (const UINT command : kDocumentFileCommands) {
        Bind(wxEVT_MENU, &CMainFrame::OnDocumentFileCommand, this, PlatformId(command));
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateDocumentFileCommand, this, PlatformId(command));
    }
    Bind(wxEVT_MENU, &CMainFrame::OnExit, this, PlatformId(cmd::kAppExit));
    // Bound after the document frame's own close handler, so it runs before that one closes the
    // documents one by one.
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
}

// ---- menus ----

wxMenuBar* CMainFrame::BuildDocumentMenu()
{
    m_menuDocument.DestroyMenu();
    m_menuDocument.LoadMenu(res::kMenuDocument);
    const UINT toolbars[] = {res::kToolbarSelectedStack, res::kToolbarSelectedFile, res::kToolbarFiles, res::kToolbarJpn};
    m_menuDocument.LoadToolbars(toolbars, 4);
    wxMenuBar* bar = tessra::BuildNativeMenuBar(m_menuDocument, tessra::CheckMarkCommands());
    SetMenuHelpTexts(bar);
    FillRecentFileItems(bar);
    return bar;
}

wxMenuBar* CMainFrame::BuildDefaultMenu()
{
    m_menuDefault.DestroyMenu();
    m_menuDefault.LoadMenu(res::kMenuDefault);
    m_menuDefault.LoadToolbar(res::kToolbarFiles);
    const UINT toolbars[] = {res::kToolbarSelectedStack, res::kToolbarSelectedFile, res::kToolbarJpn};
    m_menuDefault.LoadToolbars(toolbars, 3);
    wxMenuBar* bar = tessra::BuildNativeMenuBar(m_menuDefault, tessra::CheckMarkCommands());
    SetMenuHelpTexts(bar);
    FillRecentFileItems(bar);
    return bar;
}

void CMainFrame::SetMenuHelpTexts(wxMenuBar* bar)
{
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        wxMenu* menu = bar->GetMenu(i);
        std::vector<wxMenu*> menus{menu};
        while (!menus.empty()) {
            wxMenu* current = menus.back();
            menus.pop_back();
            for (wxMenuItem* item : current->GetMenuItems()) {
                if (item->GetSubMenu() != nullptr) menus.push_back(item->GetSubMenu());
                else if (!item->IsSeparator()) item->SetHelp(CommandPrompt(tessra::FromPlatformCommandId(static_cast<UINT>(item->GetId()))));
            }
        }
    }
}

void CMainFrame::FillRecentFileItems(wxMenuBar* bar)
{
    if (bar == nullptr || bar->GetMenuCount() == 0) return;
    wxMenu* file = bar->GetMenu(0);
    const int first = PlatformId(CRecentFileHistory::kFirstCommand);
    const int last = first + CRecentFileHistory::kMaxFiles - 1;
    int position = -1;
    for (size_t i = 0; i < file->GetMenuItemCount();) {
        wxMenuItem* item = file->FindItemByPosition(i);
        if (item->GetId() >= first && item->GetId() <= last) {
            if (position < 0) position = static_cast<int>(i);
            file->Destroy(item);
        } else {
            ++i;
        }
    }
    if (position < 0) return;
    const wxFileHistory* history = GetDocumentManager() != nullptr ? GetDocumentManager()->GetFileHistory() : nullptr;
    const size_t count = history != nullptr ? std::min<size_t>(history->GetCount(), CRecentFileHistory::kMaxFiles) : 0;
    if (count == 0) {
        file->Insert(static_cast<size_t>(position), first, wxS("Recent File"))->Enable(false);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        file->Insert(static_cast<size_t>(position) + i, first + static_cast<int>(i), RecentFileLabel(i, history->GetHistoryFile(i)));
    }
}

void CMainFrame::UpdateRecentFileMenus()
{
    FillRecentFileItems(m_barDefault);
    FillRecentFileItems(m_barDocument);
}

void CMainFrame::UpdateFrameMenu()
{
    if (m_barDefault == nullptr) m_barDefault = BuildDefaultMenu();
    if (m_barDocument == nullptr) m_barDocument = BuildDocumentMenu();
    const bool document = CountDocuments() > 0;
    if (GetMenuBar() != nullptr && document == m_showingDocumentMenu) return;
    m_showingDocumentMenu = document;
    SetMenuBar(document ? m_barDocument : m_barDefault);
}

void CMainFrame::UpdateFrameTitle()
{
    wxString title = Utf8(kAppTitle);
    if (CTessraDoc* doc = GetActiveDocument()) title += wxS(" - ") + doc->GetUserReadableName();
    if (GetTitle() != title) SetTitle(title);
}

// ---- documents ----

int CMainFrame::CountDocuments() const
{
    wxDocManager* manager = GetDocumentManager();
    return manager != nullptr ? static_cast<int>(manager->GetDocumentsVector().size()) : 0;
}

CTessraDoc* CMainFrame::GetActiveDocument() const
{
    wxDocManager* manager = GetDocumentManager();
    if (manager == nullptr) return nullptr;
    const wxDocVector documents = manager->GetDocumentsVector();
    // A tab whose document is closing may still be the active child for a moment: only documents
    // that the manager still holds count.
    const auto isOpen = [&documents](const wxDocument* doc) {
        return doc != nullptr && std::find(documents.begin(), documents.end(), doc) != documents.end();
    };
    if (auto* child = dynamic_cast<wxDocMDIChildFrame*>(GetActiveChild()); child != nullptr && isOpen(child->GetDocument())) {
        return dynamic_cast<CTessraDoc*>(child->GetDocument());
    }
    wxDocument* current = manager->GetCurrentDocument();
    return isOpen(current) ? dynamic_cast<CTessraDoc*>(current) : nullptr;
}

// ---- commands ----

bool CMainFrame::ExecuteCommand(UINT command)
{
    wxCommandEvent event(wxEVT_MENU, PlatformId(command));
    event.SetEventObject(this);
    return ProcessWindowEvent(event);
}

CMainFrame::CommandState CMainFrame::QueryCommand(UINT command)
{
    // Asked as the menu asks for its items.
    wxUpdateUIEvent event(PlatformId(command));
    wxMenuBar* bar = GetMenuBar();
    event.SetEventObject(bar != nullptr && bar->GetMenuCount() > 0 ? static_cast<wxObject*>(bar->GetMenu(0)) : this);
    ProcessWindowEvent(event);
    CommandState state;
    if (event.GetSetEnabled()) state.enabled = event.GetEnabled();
    if (event.GetSetChecked()) state.checked = event.GetChecked();
    return state;
}

wxAuiToolBar* CMainFrame::GetToolbar(UINT controlId) const
{
    for (wxAuiToolBar* bar : {m_wndToolBarFiles, m_wndToolBarSelFile, m_wndToolBarSelStack, m_wndToolBarJpn}) {
        if (bar != nullptr && bar->GetId() == PlatformId(controlId)) return bar;
    }
    return nullptr;
}

void CMainFrame::OnBarCheck(wxCommandEvent& event)
{
    wxAuiPaneInfo* pane = tessra::FindBarPane(m_mgr, CommandOf(event));
    if (pane == nullptr) {
        event.Skip();
        return;
    }
    pane->Show(!pane->IsShown());
    m_mgr.Update();
}

void CMainFrame::OnUpdateBarCheck(wxUpdateUIEvent& event)
{
    const wxAuiPaneInfo* pane = tessra::FindBarPane(m_mgr, CommandOf(event));
    if (pane == nullptr) {
        event.Skip();
        return;
    }
    event.Check(pane->IsShown());
}

void CMainFrame::OnStatusBarCheck(wxCommandEvent&)
{
    if (wxStatusBar* bar = GetStatusBar()) {
        bar->Show(!bar->IsShown());
        SendSizeEvent();
    }
}

void CMainFrame::OnUpdateStatusBarCheck(wxUpdateUIEvent& event)
{
    event.Check(GetStatusBar() != nullptr && GetStatusBar()->IsShown());
}

void CMainFrame::OnFileOptions(wxCommandEvent&)
{
    // Reached while no document answered the command.
    if (CTessraDoc* doc = GetActiveDocument()) doc->OnFileOptions();
}

void CMainFrame::OnUpdateFileOptions(wxUpdateUIEvent& event)
{
    event.Enable(GetActiveDocument() != nullptr);
}

void CMainFrame::OnPropagateFileOptions(wxCommandEvent&)
{
    CTessraDoc* active = GetActiveDocument();
    if (active == nullptr) return;
    COptionsPropSheet sheet(nullptr, COptionsPropSheet::kColorModePage);
    sheet.SetCaption(wxS("Set options for all open files"));
    sheet.LoadOptions(*active->GetModel());
    if (sheet.ShowModal() != wxID_OK) return;
    CWaitCursor wait;
    // Every open document takes every value of the sheet, not only the changed ones.
    for (wxDocument* document : GetDocumentManager()->GetDocumentsVector()) {
        auto* doc = dynamic_cast<CTessraDoc*>(document);
        if (doc == nullptr) continue;
        sheet.StoreOptions(*doc->GetModel());
        doc->UpdateAllViews();
        doc->SetModifiedFlag(true);
    }
}

void CMainFrame::OnUpdatePropagateFileOptions(wxUpdateUIEvent& event)
{
    event.Enable(CountDocuments() > 1);
}

void CMainFrame::OnDocumentFileCommand(wxCommandEvent& event)
{
    CTessraDoc* doc = GetActiveDocument();
    if (doc == nullptr) return;
    switch (CommandOf(event)) {
    case cmd::kFileSave: doc->Save(); break;
    case cmd::kFileSaveAs: doc->SaveAs(); break;
    case cmd::kFileClose: GetDocumentManager()->CloseDocument(doc); break;
    default: break;
    }
    UpdateFrameTitle();
}

void CMainFrame::OnUpdateDocumentFileCommand(wxUpdateUIEvent& event)
{
    // Save: the document's own rule (modified) answers first.
    event.Enable(GetActiveDocument() != nullptr);
}

void CMainFrame::OnExit(wxCommandEvent&)
{
    Close();
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    // A close that arrives while a long task lets the events run stops the task and comes again
    // once the task has returned.
    if (m_closeAfterTasks.PutOff(event)) return;
    // Every modified document is asked about before any closes: Cancel keeps them all.
    auto* manager = dynamic_cast<CTessraDocManager*>(GetDocumentManager());
    if (event.CanVeto() && manager != nullptr && !manager->SaveAllModified()) {
        event.Veto();
        return;
    }
    event.Skip();
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    UpdateFrameMenu();
    UpdateFrameTitle();
    event.Skip();
}

void CMainFrame::OnLockKeysChanged(void*, void* frame)
{
    static_cast<CMainFrame*>(frame)->UpdateKeyIndicators();
}

void CMainFrame::UpdateKeyIndicators()
{
    wxStatusBar* bar = GetStatusBar();
    if (bar == nullptr || bar->GetFieldsCount() < 4) return;
    const struct {
        int field;
        wxKeyCode key;
        const wchar_t* text;
    } indicators[] = {{1, WXK_CAPITAL, L"CAP"}, {2, WXK_NUMLOCK, L"NUM"}, {3, WXK_SCROLL, L"SCRL"}};
    for (const auto& indicator : indicators) {
        const wxString text = wxGetKeyState(indicator.key) ? wxString(indicator.text) : wxString();
        if (bar->GetStatusText(indicator.field) != text) bar->SetStatusText(text, indicator.field);
    }
}

void CMainFrame::ShowToolHelp(wxMouseEvent& event)
{
    event.Skip();
    auto* bar = dynamic_cast<wxAuiToolBar*>(event.GetEventObject());
    if (bar == nullptr || GetStatusBar() == nullptr) return;
    wxString text = kReady;
    if (event.GetEventType() == wxEVT_MOTION) {
        if (wxAuiToolBarItem* item = bar->FindToolByPosition(event.GetX(), event.GetY())) {
            if (!item->GetLongHelp().empty()) text = item->GetLongHelp();
        }
    }
    if (GetStatusBar()->GetStatusText(0) != text) SetStatusText(text, 0);
}

// ---- CMainFrameEx ----

CMainFrameEx::CMainFrameEx(wxDocManager* manager) : CMainFrame(manager, wxString::FromUTF8(kAppTitle))
{
    SetIcons(MakeTessraIcons());
}

bool CMainFrameEx::LoadFrame()
{
    struct BarSetup {
        wxAuiToolBar** member;
        UINT resource;
        UINT control;
        const char* caption;
    };
    const BarSetup bars[] = {
        {&m_wndToolBarFiles, res::kToolbarFiles, cmd::kToolbarFiles, "-Files-"},
        {&m_wndToolBarSelFile, res::kToolbarSelectedFile, cmd::kToolbarSelectedFile, "-Selected-File-"},
        {&m_wndToolBarSelStack, res::kToolbarSelectedStack, cmd::kToolbarSelectedStack, "-Selected-Stack-"},
        {&m_wndToolBarJpn, res::kToolbarJpn, cmd::kToolbarJpn, "-Jpn-"},
    };
    for (const BarSetup& setup : bars) {
        *setup.member = tessra::CreateToolbar(this, setup.resource, setup.control, Utf8(setup.caption), 0, tessra::LoadResourceString);
        if (*setup.member == nullptr) return false;
        (*setup.member)->Bind(wxEVT_MOTION, &CMainFrameEx::ShowToolHelp, this);
        (*setup.member)->Bind(wxEVT_LEAVE_WINDOW, &CMainFrameEx::ShowToolHelp, this);
    }
    tessra::DockToolbar(m_mgr, m_wndToolBarFiles, wxAUI_DOCK_TOP);
    tessra::DockToolbar(m_mgr, m_wndToolBarSelFile, wxAUI_DOCK_TOP, m_wndToolBarFiles);
    tessra::DockToolbar(m_mgr, m_wndToolBarSelStack, wxAUI_DOCK_TOP, m_wndToolBarSelFile);
    tessra::DockToolbar(m_mgr, m_wndToolBarJpn, wxAUI_DOCK_TOP, m_wndToolBarSelStack);
    m_mgr.Update();

    m_wndStatusBar = CreateStatusBar(4, wxSTB_DEFAULT_STYLE, PlatformId(cmd::kViewStatusBar));
    if (m_wndStatusBar == nullptr) return false;
    const int widths[] = {-1, 48, 48, 48};
    m_wndStatusBar->SetStatusWidths(4, widths);
    SetStatusBarPane(0);
    SetStatusText(kReady, 0);
    // GTK tells of every change of a lock key, also while another program has the keyboard: the
    // indicators follow it, and the window at rest costs nothing.
    m_lockKeysHandler = g_signal_connect(gdk_keymap_get_for_display(gdk_display_get_default()), "state-changed",
                                         G_CALLBACK(&CMainFrame::OnLockKeysChanged), this);
    UpdateKeyIndicators();
    UpdateFrameMenu();
    return true;
}
