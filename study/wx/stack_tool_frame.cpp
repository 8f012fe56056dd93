/*
 * Runs the life of a study window: creation, a run over an entry source, and the handover with the
 * main window. SetEntrySource swaps the source and restarts the session; ShowTool then disables
 * the main window, and CloseTool enables it again and hides this one. The main window and the file
 * options handler are shared by all frames through function-local statics. A closing file or a
 * program shutdown can end a run early, so both paths drop or release things in a fixed order.
 */
#include "study/wx/stack_tool_frame.h"

#include "base/prompter.h"
#include "controls/command_ids.h"
#include "controls/menu_resources.h"
#include "controls/wx/owned_window.h"
#include "controls/wx/menu_wx_convert.h"
#include "model/level_stack.h"
#include "study/entry_source.h"
#include "study/study_strings.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/study_bitmaps.h"

#include <type_traits>  // wx/weakref.h needs it and does not include it

#include <wx/app.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace {

// The flag tells "no window was set" from "the window set has been destroyed"; the weak reference
// is null in both cases.
struct MainWindowSetting {
    bool set = false;
    wxWeakRef<wxWindow> window;
};

MainWindowSetting& MainWindow()
{
    static MainWindowSetting setting;
    return setting;
}

CStackToolFrameWnd::FileOptionsHandler& OptionsHandler()
{
    // Constructed on first use, so it can be called at any point of static initialisation.
    static CStackToolFrameWnd::FileOptionsHandler handler;
    return handler;
}

}  // namespace

CStackToolFrameWnd::CStackToolFrameWnd(UINT toolbarId) : m_toolbarId(toolbarId)
{
    AddFileClosingListener(this);
}

CStackToolFrameWnd::~CStackToolFrameWnd()
{
    RemoveFileClosingListener(this);
    // A window deleted while it is shown would otherwise leave the main window disabled.
    if (m_mainTaken) GiveMainWindowBack();
}

bool CStackToolFrameWnd::CreateTool(const wxSize& size)
{
    if (!Create(nullptr, wxID_ANY, wxS("sometitle"), wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE)) return false;
    Bind(wxEVT_CLOSE_WINDOW, &CStackToolFrameWnd::OnCloseWindow, this);
    Bind(wxEVT_CHAR_HOOK, &CStackToolFrameWnd::OnCharHook, this);
    // Id 0 stands for a frame without a toolbar.
    if (m_toolbarId != 0 && !CreateToolbarFromResource()) return false;
    // A pure virtual call, which is why the panes are made here and not in the constructor, where
    // the derived class does not exist yet.
    OnCreateClient();
    if (wxWindow* main = GetMainWindow(); main != nullptr && main->IsShown()) {
        const wxRect area = main->GetScreenRect();
        const wxSize own = GetSize();
        // Centres by half the difference in size: a main window at x = 100, 1000 wide, puts a 500
        // wide frame at x = 350.
        Move(area.x + (area.width - own.x) / 2, area.y + (area.height - own.y) / 2);
    } else {
        CentreOnScreen();
    }
    return true;
}

bool CStackToolFrameWnd::CreateToolbarFromResource()
{
    tessra::RegisterStudyBitmaps();
    const tessra::ToolbarResource* resource = tessra::FindToolbar(m_toolbarId);
    const tessra::PixelImage* images = tessra::FindBitmap(m_toolbarId);
    if (resource == nullptr || images == nullptr) return false;
    wxToolBar* toolbar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, wxID_ANY, wxS("TheToolbar"));
    if (toolbar == nullptr) return false;
    const wxImage strip = tessra::ToWxImage(*images);
    for (const tessra::ToolbarButton& button : resource->buttons) {
        // Command 0 marks a separator; it takes no cell of the strip.
        if (button.command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        // The strip holds its images side by side: with 16 pixel images, image 2 starts at x = 32.
        const wxRect cell(button.image * resource->imageWidth, 0, resource->imageWidth, resource->imageHeight);
        const wxBitmap bitmap = strip.GetSubImage(cell);
        const char* tip = tessra::LoadStudyString(button.command);
        const wxString tipText = tip != nullptr ? wxString::FromUTF8(tip) : wxString();
        toolbar->AddTool(static_cast<int>(tessra::ToPlatformCommandId(button.command)), tipText, bitmap, tipText,
                         IsCheckCommand(button.command) ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    toolbar->Realize();
    return true;
}

void CStackToolFrameWnd::SetStack(CLevelStack* stack)
{
    SetEntrySource(std::make_unique<CStackEntrySource>(stack), stack != nullptr ? stack->GetFile() : nullptr);
}

void CStackToolFrameWnd::SetSelection(CStackFile* file)
{
    SetEntrySource(std::make_unique<CSelectionEntrySource>(file), file);
}

void CStackToolFrameWnd::SetEntrySource(std::unique_ptr<CEntrySource> source, CStackFile* file)
{
    // Derived classes must let go of their pointers while the old source still exists; the
    // assignment below deletes it. The restart comes last because it reads the new source and
    // file.
    DetachSource();
    m_source = std::move(source);
    m_file = file;
    RestartSession();
}

void CStackToolFrameWnd::DropSource()
{
    // Does not restart the session; the caller does that once the window is closed.
    DetachSource();
    m_source.reset();
    m_file = nullptr;
}

bool CStackToolFrameWnd::ShowTool()
{
    return ShowTool(wxGetKeyState(WXK_CONTROL));
}

bool CStackToolFrameWnd::ShowTool(bool hideMainWindow)
{
    wxWindow* main = GetMainWindow();
    // A study window may itself have been set as the main window; disabling it would lock the user
    // out.
    if (main == this) main = nullptr;
    // The main window is out of use while this one shows: it must never come between the user
    // and this window, also not when a message box of this window closes.
    if (auto* owner = dynamic_cast<wxTopLevelWindow*>(main)) tessra::SetWindowOwner(*this, owner);
    // This window is shown before the main one is hidden or disabled, so the program keeps a
    // window that can take the focus.
    const bool shown = Show();
    tessra::BringWindowToFront(*this);
    if (main != nullptr) {
        if (hideMainWindow) main->Hide();
        main->Enable(false);
        m_mainTaken = true;
    }
    return shown;
}

void CStackToolFrameWnd::CloseTool()
{
    // The main window is enabled before this one hides; otherwise the system could activate a
    // window of another program.
    GiveMainWindowBack();
    Hide();
}

void CStackToolFrameWnd::GiveMainWindowBack()
{
    // The flag and the owner are cleared even when the main window is going; only the calls on
    // that window are skipped. Past the check below it cannot be null.
    m_mainTaken = false;
    tessra::SetWindowOwner(*this, nullptr);
    if (IsMainWindowGoing()) return;
    wxWindow* main = GetMainWindow();
    main->Enable(true);
    main->Show();
    main->Raise();
}

void CStackToolFrameWnd::OnCharHook(wxKeyEvent& event)
{
    // A key the buttons handle stops here; Skip passes any other key on to the focused control.
    if (m_keyButtons != nullptr && m_keyButtons->HandleKey(event)) return;
    event.Skip();
}

void CStackToolFrameWnd::OnCloseWindow(wxCloseEvent& event)
{
    // PrepareClose also runs at shutdown, so that edits can be finished, but its answer then no
    // longer counts.
    const bool shuttingDown = !event.CanVeto() || IsMainWindowGoing();
    if (!PrepareClose(shuttingDown) && !shuttingDown) {
        event.Veto();
        return;
    }
    // The window stays for the next run; it is only hidden.
    CloseTool();
}

void CStackToolFrameWnd::FileClosing(CStackFile& file)
{
    if (m_file != &file && (m_source == nullptr || m_source->GetFile() != &file)) return;
    // The source goes before the window closes, and the restart follows with no source and no
    // file, so each RestartSession must cope with a null source.
    DropSource();
    if (IsShown()) CloseTool();
    RestartSession();
}

void CStackToolFrameWnd::OnToggleToolBar()
{
    wxToolBar* toolbar = GetToolBar();
    if (toolbar == nullptr) return;
    toolbar->Show(!toolbar->IsShown());
    SendSizeEvent();
}

bool CStackToolFrameWnd::IsToolBarShown() const
{
    const wxToolBar* toolbar = GetToolBar();
    return toolbar != nullptr && toolbar->IsShown();
}

bool CStackToolFrameWnd::RunFileOptions(int page)
{
    // Works on a copy, so that setting another handler while the sheet is open does not destroy
    // the function being run.
    const FileOptionsHandler handler = OptionsHandler();
    if (!handler || m_file == nullptr) return false;
    return handler(this, *m_file, page);
}

void CStackToolFrameWnd::SetMainWindow(wxWindow* window)
{
    MainWindow().set = window != nullptr;
    MainWindow().window = window;
}

wxWindow* CStackToolFrameWnd::GetMainWindow()
{
    // Once a window was set, its destruction yields null and not the application's top window,
    // which lets IsMainWindowGoing notice the exit. Setting null brings the fallback back.
    if (MainWindow().set) return MainWindow().window.get();
    wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    return dynamic_cast<CStackToolFrameWnd*>(top) != nullptr ? nullptr : top;
}

bool CStackToolFrameWnd::IsMainWindowGoing()
{
    wxWindow* main = GetMainWindow();
    if (main == nullptr || main->IsBeingDeleted()) return true;
    // A top-level window leaves the list of top-level windows first when it is destroyed.
    return main->IsTopLevel() && wxTopLevelWindows.Find(main) == nullptr;
}

void CStackToolFrameWnd::SetFileOptionsHandler(FileOptionsHandler handler)
{
    OptionsHandler() = std::move(handler);
}

bool CStackToolFrameWnd::HasFileOptionsHandler()
{
    return static_cast<bool>(OptionsHandler());
}

bool CStackToolFrameWnd::LeaveEditModeForClose(bool modified, bool shuttingDown,
                                               const std::function<void(bool keep)>& leave)
{
    if (!modified || shuttingDown) {
        leave(modified);
        return true;
    }
    tessra::PromptRequest question;
    question.text = "Do you want to keep your modifications?";
    question.caption = "Leaving Edit mode";
    question.buttons = tessra::PromptButtons::YesNoCancel;
    question.icon = tessra::PromptIcon::Question;
    const tessra::PromptAnswer answer = tessra::Prompter().MessageBox(question);
    // On Cancel, leave is not called, so the edit mode stays as it was.
    if (answer == tessra::PromptAnswer::Cancel) return false;
    leave(answer == tessra::PromptAnswer::Yes);
    return true;
}
