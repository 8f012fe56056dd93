#pragma once
// The main window: the multi-document frame in which every open document has a tab. It carries the
// status bar, four docking toolbars ("-Files-", "-Selected-File-", "-Selected-Stack-", "-Jpn-"),
// two menus (the default menu while no document is open, the document menu while one is), the
// recent-file items of the File menu, the toolbar show and hide commands and the commands on
// file options. Its title is "Tessra!" followed by the active document's title.

#include "app/close_after_tasks.h"
#include "app/tool_windows_beside_editor.h"
#include "controls/drawn_menu.h"
#include "controls/menu_types.h"
#include "controls/wx/dock_manager.h"

#include <wx/aui/aui.h>
#include <wx/docmdi.h>

#include <functional>

class CTessraDoc;
class wxAuiToolBar;
class wxFileHistory;
class wxMenuBar;
class wxUpdateUIEvent;

class CMainFrame : public wxDocMDIParentFrame {
public:
    // The application title.
    static constexpr const char* kAppTitle = "Tessra!";

    CMainFrame(wxDocManager* manager, const wxString& title);
    ~CMainFrame() override;

    bool Show(bool show = true) override;

    // Menu 129 with the images of toolbars 146, 144, 128 and 165, as a native menu bar.
    virtual wxMenuBar* BuildDocumentMenu();
    // Menu 128 with the images of toolbar 128, then of toolbars 146, 144 and 165.
    wxMenuBar* BuildDefaultMenu();
    // Shows the document menu while a document is open, else the default menu.
    void UpdateFrameMenu();
    bool IsShowingDocumentMenu() const { return m_showingDocumentMenu; }
    // "Tessra!", then " - " and the active document's title while there is one.
    void UpdateFrameTitle();
    // The File menus' recent-file items follow the list.
    void UpdateRecentFileMenus();

    // The document of the active tab, or null.
    CTessraDoc* GetActiveDocument() const;
    // Open documents (of every template).
    int CountDocuments() const;

    // Runs a command as the menu would (through the active document, its view, this frame and the
    // application), and asks for its menu state; for tests and for posted commands.
    bool ExecuteCommand(UINT command);
    struct CommandState {
        bool enabled = true;
        bool checked = false;
    };
    CommandState QueryCommand(UINT command);

    CDockManager& GetDockManager() { return m_mgr; }
    // Runs once as the frame is destroyed: what must go with the main window.
    void SetGoneHandler(std::function<void()> handler) { m_goneHandler = std::move(handler); }
    // The toolbar shown and hidden by the command, or null.
    wxAuiToolBar* GetToolbar(UINT controlId) const;

protected:
    wxStatusBar* m_wndStatusBar = nullptr;
    wxAuiToolBar* m_wndToolBarFiles = nullptr;
    wxAuiToolBar* m_wndToolBarSelFile = nullptr;
    wxAuiToolBar* m_wndToolBarSelStack = nullptr;
    wxAuiToolBar* m_wndToolBarJpn = nullptr;
    CDrawnMenu m_menuDocument;
    CDrawnMenu m_menuDefault;
    CDockManager m_mgr;
    // The handler of GTK's news of the lock keys' state: it updates the CAP, NUM and SCRL
    // indicators of the status bar.
    unsigned long m_lockKeysHandler = 0;
    // The CAP, NUM and SCRL indicators show the lock keys' state.
    void UpdateKeyIndicators();
    static void OnLockKeysChanged(void* keymap, void* frame);

    // The status bar shows the prompt of the toolbar button under the mouse.
    void ShowToolHelp(wxMouseEvent& event);

private:
    void BindCommands();
    void OnBarCheck(wxCommandEvent& event);
    void OnUpdateBarCheck(wxUpdateUIEvent& event);
    void OnStatusBarCheck(wxCommandEvent& event);
    void OnUpdateStatusBarCheck(wxUpdateUIEvent& event);
    void OnFileOptions(wxCommandEvent& event);
    void OnUpdateFileOptions(wxUpdateUIEvent& event);
    void OnPropagateFileOptions(wxCommandEvent& event);
    void OnUpdatePropagateFileOptions(wxUpdateUIEvent& event);
    void OnDocumentFileCommand(wxCommandEvent& event);
    void OnUpdateDocumentFileCommand(wxUpdateUIEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void SetMenuHelpTexts(wxMenuBar* bar);
    void FillRecentFileItems(wxMenuBar* bar);

    wxMenuBar* m_barDefault = nullptr;
    wxMenuBar* m_barDocument = nullptr;
    bool m_showingDocumentMenu = false;
    std::function<void()> m_goneHandler;
    // A close (close box, File|Exit, the tray's Exit) during a long task waits for the task.
    CCloseAfterTasks m_closeAfterTasks{*this};
    // The dictionary and kanji windows and the Textpad take their input beside a modal entry editor.
    CToolWindowsBesideEditor m_toolWindowsBesideEditor;
};

// CMainFrameEx: the frame that start-up makes. LoadFrame creates its toolbars, docked in one row
// at the top in the order above, and its status bar ("Ready", CAP, NUM, SCRL).
class CMainFrameEx : public CMainFrame {
public:
    explicit CMainFrameEx(wxDocManager* manager);

    // False when a toolbar or the status bar could not be made.
    bool LoadFrame();
};

// The program's main frame, or null when there is none (yet).
CMainFrame* TheMainFrame();
