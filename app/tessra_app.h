#pragma once
// The one application object of the process. It starts the program in a fixed order (input
// method, profile, recent files, document type, main frame, language and tool services, menus,
// first document), offers two hints on the first idle pass after the very first start, answers
// the application-wide commands (new, open, help, dictionary tools, fonts, menu style, web pages,
// About) and releases the process-wide services at exit.

#include "controls/menu_types.h"

#include <wx/app.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CHelpBook;
class CMainFrame;
class CMainFrameEx;
class CStartSplash;
class CSystemTray;
class CTessraDocManager;
class wxCmdLineParser;
class wxUpdateUIEvent;

namespace tessra {
class IProfile;
}

// What start-up takes from outside: the command line, and for tests the profile and the prompter.
struct StartupOptions {
    // The profile; null: the user's profile file.
    std::shared_ptr<tessra::IProfile> profile;
    // Whether start-up installs the windows' prompter (tests keep their own).
    bool installPrompter = true;
    // The document named on the command line; empty: none.
    std::string file;
    // Where the first-document search starts; empty: the program's data folder, which holds the
    // demo document.
    std::string searchFolder;
    // Whether the main window is shown.
    bool show = true;
    // Whether the start splash opens.
    bool splash = true;
};

class CTessraApp : public wxApp {
public:
    // Profile values of the application.
    static constexpr const char* kSectionApp = "App";
    static constexpr const char* kKeyRuns = "Runs";

    CTessraApp();
    ~CTessraApp() override;

    bool OnInit() override;
    int OnExit() override;
    // An exception that escapes a command is reported in a message box and the program goes on:
    // the other documents and their unsaved changes stay.
    bool OnExceptionInMainLoop() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // Start-up; false ends the program (the main frame could not be made, or the document named on
    // the command line could not be opened).
    bool InitInstance(const StartupOptions& options);
    // Releases the process-wide services; the main frame must be gone.
    int ExitInstance();

    // Opens what the first-document search finds from the folder (empty: the program's data
    // folders, the first that holds a document); remembers whether a document came up.
    void OpenFirstDocumentIn(const std::string& folder);

    CMainFrame* GetMainFrame() const;
    CTessraDocManager* GetDocManager() const { return m_docManager; }
    CHelpBook& GetHelpBook();
    // The start splash (null when it did not open) and the tray icon (null before start-up).
    CStartSplash* GetSplash() const { return m_splash; }
    CSystemTray* GetTray() const { return m_tray.get(); }
    // True until the first idle pass after start-up has run.
    bool IsFirstIdle() const { return m_firstIdle; }

private:
    void InstallServices(CMainFrameEx& frame);
    void ReleaseServices();
    void OnMainFrameGone();
    void BindCommands();
    void OnIdle(wxIdleEvent& event);
    void ShowFirstRunHints();
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void RunCommand(UINT command);
    void OnDropFiles(wxDropFilesEvent& event);
    void OnAppAbout();
    void OnFilePrintSetup();
    void OnDefaultFont();
    bool CanLookUpText() const;

    StartupOptions m_commandLine;
    CTessraDocManager* m_docManager = nullptr;
    std::unique_ptr<CHelpBook> m_help;
    std::unique_ptr<CSystemTray> m_tray;
    CStartSplash* m_splash = nullptr;
    bool m_started = false;
    bool m_firstIdle = true;
    bool m_searchOpenedDocument = false;  // start-up opened what the search found (the demo)
    bool m_installedPrompter = false;
};

wxDECLARE_APP(CTessraApp);
