#include "app/tessra_app.h"

#include "app/about_dlg.h"
#include "app/doc_tool_window_manager.h"
#include "app/help_book.h"
#include "app/main_frame.h"
#include "app/options/options_prop_sheet.h"
#include "app/program_bitmaps.h"
#include "app/program_data.h"
#include "app/recent_file_history.h"
#include "app/start_splash.h"
#include "app/system_tray.h"
#include "app/tessra_doc.h"
#include "app/tessra_doc_manager.h"
#include "app/wx_prompter.h"
#include "base/profile.h"
#include "base/prompter.h"
#include "base/task_pump.h"
#include "base/wx/file_config_profile.h"
#include "controls/command_ids.h"
#include "controls/menu_style.h"
#include "controls/menu_text.h"
#include "controls/wx/progress_dialog.h"
#include "controls/wx/native_menu_bar.h"
#include "controls/wx/wx_menu_platform.h"
#include "dictionary/tool_window_manager.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/dict_lookup_popup.h"
#include "japanese/wx/ime_access.h"
#include "dictionary/wx/japanese_support.h"
#include "dictionary/wx/jpn_setup_dlg.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "model/clipboard_port.h"
#include "model/first_document_search.h"
#include "model/general_font.h"
#include "model/print_host.h"
#include "model/stack_entry.h"
#include "model/wait_cursor.h"
#include "model/wx/wx_clipboard.h"
#include "model/wx/wx_print_host.h"
#include "resources/program_resources.h"
#include "study/wx/study_windows.h"

#include <wx/aui/auibar.h>
#include <wx/cmdline.h>
#include <wx/menu.h>
#include <wx/config.h>
#include <wx/printdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <exception>
#include <new>

namespace {

namespace cmd = tessra::cmd;

// The notification area shows small icons.
constexpr int kTrayIconSize = 24;

int PlatformId(UINT command)
{
    return static_cast<int>(tessra::ToPlatformCommandId(command));
}

// The commands that the application answers.
constexpr UINT kAppCommands[] = {
    cmd::kFileNew,          cmd::kFileOpen,        cmd::kFilePrintSetup,  cmd::kAppAbout,          cmd::kDictionaryFiles,
    cmd::kSelectKanji,      cmd::kDictionary,      cmd::kTextpad,         cmd::kPasteToDictionary, cmd::kPasteToKanjiInfo,
    cmd::kPasteToKanjiSelection, cmd::kDefaultFont, cmd::kOfficeXpMenus, cmd::kTessraTopics,      cmd::kJpnToolsTopics,
    cmd::kTutorials,        cmd::kOnlineWordlistArchive, cmd::kCheckForUpdate,
};

constexpr const char* kConfigurationHint =
    "Welcome to Tessra Setup!\n\nTessra must be configured to use the desired translation\ndictionaries, kanji "
    "dictionaries and fonts.\n\nNote: An internet connection might be needed. You\ncan do this setup later by "
    "selecting JpnTools|Setup...\nfrom the menu.\n\nDo you want to configure the Japanese features now?\n";
constexpr const char* kGettingStartedHint =
    "To start working with the open demo file, use\nits <Tessra!> button on the left side, or click\nwith the right "
    "mouse button on a stack to open\nthe context menu.\n\nMore information is available in the online help.\nDo you "
    "want to open the tutorial help pages now?";
// The same hint when start-up found no document to open.
constexpr const char* kGettingStartedWithoutDocumentHint =
    "To start working, create a file with File|New or\nopen one with File|Open. Then use its <Tessra!>\nbutton on the "
    "left side, or click with the right\nmouse button on a stack to open the context menu.\n\nMore information is "
    "available in the online help.\nDo you want to open the tutorial help pages now?";

bool IsRecentFileCommand(UINT command)
{
    return command >= CRecentFileHistory::kFirstCommand && command < CRecentFileHistory::kFirstCommand + CRecentFileHistory::kMaxFiles;
}

// The commands that make the tool windows or their dictionaries anew (the setup offers the default
// font as well): a long task that lets the events run may stand on the old ones, so they wait for
// it.
bool WaitsForTasks(UINT command)
{
    return (command == cmd::kDictionaryFiles || command == cmd::kDefaultFont) && tessra::IsTaskPumping();
}

}  // namespace

CTessraApp::CTessraApp()
{
    SetAppName(wxS("Tessra"));
    Bind(wxEVT_IDLE, &CTessraApp::OnIdle, this);
    BindCommands();
}

CTessraApp::~CTessraApp() = default;

void CTessraApp::BindCommands()
{
    for (const UINT command : kAppCommands) Bind(wxEVT_MENU, &CTessraApp::OnCommand, this, PlatformId(command));
    const int firstRecent = PlatformId(CRecentFileHistory::kFirstCommand);
    const int lastRecent = firstRecent + CRecentFileHistory::kMaxFiles - 1;
    Bind(wxEVT_MENU, &CTessraApp::OnCommand, this, firstRecent, lastRecent);
    // Every update request that nobody before the application answered ends here.
    Bind(wxEVT_UPDATE_UI, &CTessraApp::OnUpdateCommand, this);
}

// ---- start-up and exit ----

void CTessraApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    wxApp::OnInitCmdLine(parser);
    parser.AddParam(wxS("document"), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

bool CTessraApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (parser.GetParamCount() > 0) m_commandLine.file = parser.GetParam(0).utf8_string();
    return wxApp::OnCmdLineParsed(parser);
}

bool CTessraApp::OnInit()
{
    if (!wxApp::OnInit()) return false;
    return InitInstance(m_commandLine);
}

int CTessraApp::OnExit()
{
    ExitInstance();
    return wxApp::OnExit();
}

bool CTessraApp::OnExceptionInMainLoop()
{
    std::string reason;
    try {
        throw;
    } catch (const std::bad_alloc&) {
        reason = "there is not enough memory";
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
        reason = "an unknown error occurred";
    }
    tessra::ShowMessage("The command could not be completed:\n" + reason + ".", "Error", tessra::PromptIcon::Error);
    return true;
}

bool CTessraApp::InitInstance(const StartupOptions& options)
{
    // The input method.
    InstallPlatformImeAccess();
    // The profile; nothing of wxWidgets' own writes a configuration file beside it.
    wxConfigBase::DontCreateOnDemand();
    tessra::InstallProfile(options.profile ? options.profile : std::make_shared<tessra::FileConfigProfile>());
    if (options.installPrompter) {
        tessra::InstallPrompter(std::make_shared<CWxPrompter>());
        m_installedPrompter = true;
    }
    // The recent files (four).
    m_docManager = new CTessraDocManager;
    if (CRecentFileHistory* recent = m_docManager->GetRecentFiles()) recent->LoadFromProfile();
    // The number of starts.
    const int runs = tessra::Profile().GetProfileInt(kSectionApp, kKeyRuns, 0) + 1;
    tessra::Profile().WriteProfileInt(kSectionApp, kKeyRuns, runs);
    // The start splash.
    if (options.splash) {
        m_splash = new CStartSplash(MakeTessraBitmap());
        m_splash->Open();
    }
    // The one document type.
    new CTessraDocTemplate(m_docManager);
    // The main frame, its menus and toolbars.
    tessra::RegisterProgramResources();
    tessra::InstallWxMenuPlatform();
    // Menus carry lesson and attribute names, drawn elsewhere in the general font.
    tessra::InstallMenuTextCodePageSource([] { return FontCodePage(GetLanguageSupport()->GetGeneralFont().get()); });
    tessra::EnableNativeMenuImages();
    auto* frame = new CMainFrameEx(m_docManager);
    SetTopWindow(frame);
    InstallServices(*frame);
    tessra::LoadMenuStyle();
    if (!frame->LoadFrame()) {
        frame->Destroy();
        return false;
    }
    if (CRecentFileHistory* recent = m_docManager->GetRecentFiles()) {
        recent->SetChangeHandler([frame] { frame->UpdateRecentFileMenus(); });
    }
    frame->UpdateRecentFileMenus();
    frame->SetGoneHandler([this] { OnMainFrameGone(); });
    frame->DragAcceptFiles(true);
    frame->Bind(wxEVT_DROP_FILES, &CTessraApp::OnDropFiles, this);

    // The first document: the one on the command line, else the most recent one, else what the
    // search finds.
    if (!options.file.empty()) {
        if (m_docManager->OpenDocumentFile(options.file) == nullptr) {
            frame->Destroy();
            return false;
        }
    } else {
        const wxFileHistory* history = m_docManager->GetFileHistory();
        if (history == nullptr || history->GetCount() == 0 || history->GetHistoryFile(0).empty()) {
            OpenFirstDocumentIn(options.searchFolder);
        } else {
            m_docManager->OpenDocumentFile(history->GetHistoryFile(0).utf8_string());
        }
    }
    // The tray icon, where the desktop has a notification area.
    m_tray = std::make_unique<CSystemTray>();
    m_tray->Create("Dictionary of Tessra", MakeTessraIcon(kTrayIconSize), tessra::res::kMenuTray);
    m_tray->SetMenuDefaultItem(2, true);
    frame->UpdateFrameMenu();
    frame->UpdateFrameTitle();
    if (options.show) frame->Show();
    if (m_splash != nullptr) m_splash->StartCloseTimer();
    m_started = true;
    return true;
}

void CTessraApp::InstallServices(CMainFrameEx& frame)
{
    CJapaneseSupport::Create();
    CJapaneseSupport::SetSetupRunner([this] {
        CJpnSetupDlg::Hooks hooks;
        hooks.dataFolder = tessra::UserDataFolder();
        hooks.showDownloadHelp = [this] { GetHelpBook().ShowTopic(CHelpBook::kTopicDictionaryFiles); };
        hooks.changeDefaultFont = [this] { RunCommand(cmd::kDefaultFont); };
        CJpnSetupDlg dialog(GetMainFrame(), std::move(hooks));
        dialog.ShowModal();
    });
    // The tool windows, free and hidden until shown, and the lookup popup, hidden until a field
    // looks something up.
    InstallDocToolWindowManager(false);

    InstallGeneralFontSource([] {
        tessra::LogFont font;
        GetLanguageSupport()->GetGeneralLogFont(font, 0, 0);
        return font;
    });
    CWaitCursor::Install([] { wxBeginBusyCursor(); }, [] { wxEndBusyCursor(); });
    InstallClipboard(std::make_shared<CWxClipboard>());
    InstallPrintHost(std::make_shared<CWxPrintHost>(&frame, [](const tessra::Font& font) {
        return GetLanguageSupport()->CreateTextDrawer(&font, 0);
    }));
    InstallProgressDialogFactory();
    tessra::InstallStudyWindows(&frame, RunStudyFileOptions);
}

void CTessraApp::ReleaseServices()
{
    // The study windows go first: they hold fonts and entries of the services below.
    tessra::ReleaseStudyWindows();
    CToolWindowManager::Release();
    CJapaneseSupport::SetSetupRunner({});
    CRomajiTable::Release();
    ResetLanguageSupport();
    CStackEntry::ReleasePrintFonts();

    InstallPrintHost(nullptr);
    InstallClipboard(nullptr);
    CWaitCursor::Install({}, {});
    InstallGeneralFontSource({});
    if (m_installedPrompter) {
        tessra::InstallPrompter(nullptr);
        m_installedPrompter = false;
    }
}

void CTessraApp::OnMainFrameGone()
{
    // The program ends with its main window, whatever else is open or hidden: the tray icon and
    // the tool windows go with it, and the main loop ends even where a top-level window that nobody
    // shows (such as the one the toolkit makes for the tray icon's menu) would keep it running.
    m_tray.reset();
    if (auto tools = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance())) tools->DestroyAll();
    ExitMainLoop();
}

int CTessraApp::ExitInstance()
{
    if (m_docManager != nullptr) {
        if (CRecentFileHistory* recent = m_docManager->GetRecentFiles()) {
            recent->SetChangeHandler({});
            recent->SaveToProfile();
        }
    }
    m_tray.reset();
    if (m_splash != nullptr) m_splash->Destroy();
    m_splash = nullptr;
    ReleaseServices();
    delete m_docManager;
    m_docManager = nullptr;
    m_help.reset();
    m_started = false;
    m_firstIdle = true;
    m_searchOpenedDocument = false;
    return 0;
}

void CTessraApp::OpenFirstDocumentIn(const std::string& folder)
{
    m_searchOpenedDocument = false;
    const std::vector<std::string> folders = folder.empty() ? tessra::ProgramDataFolders() : std::vector<std::string>{folder};
    for (const std::string& start : folders) {
        for (const std::string& path : FindFirstDocuments(start)) {
            if (m_docManager->OpenDocumentFile(path) != nullptr) m_searchOpenedDocument = true;
        }
        if (m_searchOpenedDocument) return;
    }
}

CMainFrame* CTessraApp::GetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(GetTopWindow());
}

CHelpBook& CTessraApp::GetHelpBook()
{
    if (!m_help) m_help = std::make_unique<CHelpBook>();
    return *m_help;
}

// ---- idle ----

void CTessraApp::OnIdle(wxIdleEvent& event)
{
    if (m_started && m_firstIdle) {
        // Cleared first: the hint boxes run idle passes of their own.
        m_firstIdle = false;
        ShowFirstRunHints();
    }
    if (m_started) GetLanguageSupport()->UpdateToolWindows();
    event.Skip();
}

void CTessraApp::ShowFirstRunHints()
{
    if (tessra::Profile().GetProfileInt(kSectionApp, kKeyRuns, 0) != 1) return;
    if (tessra::Prompter().MessageBox({kConfigurationHint, "Configuration hint", tessra::PromptButtons::YesNo,
                                       tessra::PromptIcon::Question}) == tessra::PromptAnswer::Yes) {
        GetLanguageSupport()->ShowDictionarySetup();
    }
    // The program is ending: a close came while the setup read its files.
    if (tessra::IsTaskStopRequested()) return;
    if (tessra::Profile().GetProfileInt(kSectionApp, kKeyRuns, 0) != 1) return;
    const bool demoOpen = m_searchOpenedDocument && GetMainFrame() != nullptr && GetMainFrame()->CountDocuments() > 0;
    const char* hint = demoOpen ? kGettingStartedHint : kGettingStartedWithoutDocumentHint;
    if (tessra::Prompter().MessageBox({hint, "Getting started hint", tessra::PromptButtons::YesNo,
                                       tessra::PromptIcon::Information}) == tessra::PromptAnswer::Yes) {
        RunCommand(cmd::kTutorials);
    }
}

// ---- commands ----

bool CTessraApp::CanLookUpText() const
{
    return GetLanguageSupport()->GetCharsetSupport()->CanSearchDictionary("DummyText", nullptr);
}

void CTessraApp::OnUpdateCommand(wxUpdateUIEvent& event)
{
    // Only menus and toolbar buttons ask for commands; a window's update request for itself (a
    // frame, a dialog button ...) is the window's own.
    wxObject* source = event.GetEventObject();
    const auto* toolbar = dynamic_cast<wxAuiToolBar*>(source);
    if ((dynamic_cast<wxMenu*>(source) == nullptr && toolbar == nullptr) || (toolbar != nullptr && toolbar->GetId() == event.GetId())) {
        event.Skip();
        return;
    }
    // An entry that opens a sub-menu is no command: it stays usable, and the items in it follow
    // their own rules.
    if (const auto* menu = dynamic_cast<wxMenu*>(source)) {
        if (const wxMenuItem* item = menu->FindItem(event.GetId()); item != nullptr && item->IsSubMenu()) {
            event.Enable(true);
            return;
        }
    }
    const UINT command = tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
    if (WaitsForTasks(command)) {
        event.Enable(false);
    } else if (command == cmd::kSelectKanji || command == cmd::kDictionary) {
        event.Enable(CanLookUpText());
    } else if (command == cmd::kOfficeXpMenus) {
        event.Check(tessra::IsMenuStyleChecked());
    } else if (IsRecentFileCommand(command)) {
        const wxFileHistory* history = m_docManager != nullptr ? m_docManager->GetFileHistory() : nullptr;
        event.Enable(history != nullptr && command - CRecentFileHistory::kFirstCommand < history->GetCount());
    } else {
        // A command of the application is always available; one that no window, document or the
        // application handles (a document command while no document is open) is not.
        event.Enable(std::find(std::begin(kAppCommands), std::end(kAppCommands), command) != std::end(kAppCommands) ||
                     command == cmd::kAppExit);
    }
}

void CTessraApp::OnCommand(wxCommandEvent& event)
{
    RunCommand(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId())));
}

void CTessraApp::RunCommand(UINT command)
{
    if (m_docManager == nullptr || WaitsForTasks(command)) return;
    if (IsRecentFileCommand(command)) {
        m_docManager->OpenRecentFile(command - CRecentFileHistory::kFirstCommand);
        return;
    }
    switch (command) {
    case cmd::kFileNew: m_docManager->NewDocument(); break;
    case cmd::kFileOpen: m_docManager->OpenWithDialog(); break;
    case cmd::kFilePrintSetup: OnFilePrintSetup(); break;
    case cmd::kAppAbout: OnAppAbout(); break;
    case cmd::kDictionaryFiles: GetLanguageSupport()->ShowDictionarySetup(); break;
    case cmd::kSelectKanji: GetLanguageSupport()->ShowKanjiSelection(std::string()); break;
    case cmd::kDictionary: GetLanguageSupport()->ShowListCreator(std::string()); break;
    case cmd::kTextpad: GetLanguageSupport()->ShowTextpad(); break;
    case cmd::kPasteToDictionary: GetLanguageSupport()->ActivateListCreator(); break;
    case cmd::kPasteToKanjiInfo: GetLanguageSupport()->ActivateKanjiInfo(); break;
    case cmd::kPasteToKanjiSelection: GetLanguageSupport()->ActivateKanjiSelection(); break;
    case cmd::kDefaultFont: OnDefaultFont(); break;
    case cmd::kOfficeXpMenus: tessra::ToggleMenuStyle(); break;
    case cmd::kTessraTopics: GetHelpBook().ShowContents(); break;
    case cmd::kJpnToolsTopics: GetHelpBook().ShowTopic(CHelpBook::kTopicJpnTools); break;
    case cmd::kTutorials: GetHelpBook().ShowTopic(CHelpBook::kTopicTutorials); break;
    case cmd::kOnlineWordlistArchive: GetHelpBook().ShowTopic(CHelpBook::kTopicWordLists); break;
    case cmd::kCheckForUpdate: GetHelpBook().ShowTopic(CHelpBook::kTopicUpdates); break;
    default: break;
    }
}

void CTessraApp::OnAppAbout()
{
    CAboutDlg dialog(GetMainFrame());
    dialog.ShowModal();
}

void CTessraApp::OnFilePrintSetup()
{
    wxPageSetupDialogData data(SharedPrintData());
    wxPageSetupDialog dialog(GetMainFrame(), &data);
    if (dialog.ShowModal() == wxID_OK) SharedPrintData() = dialog.GetPageSetupDialogData().GetPrintData();
}

void CTessraApp::OnDefaultFont()
{
    if (!GetLanguageSupport()->ChooseGeneralFont()) return;
    // Every board shows itself in the new font.
    for (wxDocument* doc : m_docManager->GetDocumentsVector()) doc->UpdateAllViews();
    // The tool windows are made again in the new font.
    InstallDocToolWindowManager(false);
}


void CTessraApp::OnDropFiles(wxDropFilesEvent& event)
{
    for (int i = 0; i < event.GetNumberOfFiles(); ++i) m_docManager->OpenDocumentFile(event.GetFiles()[i].utf8_string());
}
