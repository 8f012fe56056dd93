#pragma once
// CStackToolFrameWnd: the frame of the study windows (test, and the learn and match windows that
// build on it the same way). A top-level window without a parent that owns the entry source of the
// study run, knows the file whose options the run reads, carries one toolbar, and takes the main
// window out of use while it is shown. Each study window exists once in the process: it is made on
// first use, hidden (not destroyed) when the user closes it, reused for the next run and deleted
// at exit.
//
// A study window never keeps the program from exiting: it does not count as a window that keeps
// the application alive, and while the program shuts down its close is never refused and asks
// nothing. When the document of its source closes, the window drops the source (and, when shown,
// closes) before any stack or entry of it goes.
//
// A run: GetInstance, then SetStack or SetSelection, then ShowTool.

#include "controls/menu_types.h"
#include "model/file_closing.h"

#include <wx/frame.h>

#include <functional>
#include <memory>

class CButtonsFormView;
class CEntrySource;
class CLevelStack;
class CStackFile;
class wxToolBar;

class CStackToolFrameWnd : public wxFrame, private IFileClosingListener {
public:
    // The options sheet of a file, opened on a page with the window as parent; it stores the
    // pages into the file and answers true on OK, false on Cancel.
    using FileOptionsHandler = std::function<bool(wxWindow* parent, CStackFile& file, int page)>;

    ~CStackToolFrameWnd() override;

    // A run over the entries of one stack / of every stack selected on the file's board. The
    // previous source is deleted; the window starts afresh.
    void SetStack(CLevelStack* stack);
    void SetSelection(CStackFile* file);
    // A run over a source of the caller's making, whose entries belong to the file.
    void SetEntrySource(std::unique_ptr<CEntrySource> source, CStackFile* file);
    CEntrySource* GetEntrySource() const { return m_source.get(); }
    CStackFile* GetFileOptions() const { return m_file; }

    // Shows the window and disables the main window; with Ctrl held the main window also hides.
    bool ShowTool();
    bool ShowTool(bool hideMainWindow);
    // Gives the main window back (enabled and shown) and hides this window.
    void CloseTool();
    // Shows the toolbar when hidden, hides it when shown.
    void OnToggleToolBar();
    bool IsToolBarShown() const;

    // Rebuilds the window's view of the study run from its source and the file options.
    virtual void RestartSession() {}

    bool ShouldPreventAppExit() const override { return false; }

    // The window that a shown study window takes out of use: the one set here (the program's main
    // frame), else the application's top window.
    static void SetMainWindow(wxWindow* window);
    static wxWindow* GetMainWindow();
    static void SetFileOptionsHandler(FileOptionsHandler handler);
    static bool HasFileOptionsHandler();

protected:
    explicit CStackToolFrameWnd(UINT toolbarId);
    // Makes the window, hidden: the frame, its toolbar, then the panes (OnCreateClient), centred on
    // the main window. False when the frame or its toolbar could not be made.
    bool CreateTool(const wxSize& size);
    // Makes the panes of the window.
    virtual void OnCreateClient() = 0;
    // The source is about to be replaced or dropped: forget every pointer into it.
    virtual void DetachSource() {}
    // May the window close now? shuttingDown: the program is exiting, nothing may be asked or
    // refused.
    virtual bool PrepareClose(bool /*shuttingDown*/) { return true; }
    // Leaves an edit mode before the window closes: an unmodified edit is dropped, at shutdown a
    // modified one is kept, otherwise the user is asked whether to keep it. `leave` takes whether
    // to keep the edit; false when the user cancelled and the window stays.
    static bool LeaveEditModeForClose(bool modified, bool shuttingDown, const std::function<void(bool keep)>& leave);
    // Toolbar commands shown as check buttons.
    virtual bool IsCheckCommand(UINT /*command*/) const { return false; }
    // Opens the file options on the page; true on OK.
    bool RunFileOptions(int page);
    // The answer buttons that get every key pressed in the window before the focused control does.
    void RouteKeysTo(CButtonsFormView* buttons) { m_keyButtons = buttons; }

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void FileClosing(CStackFile& file) override;
    void DropSource();
    bool CreateToolbarFromResource();
    void GiveMainWindowBack();
    // The program is exiting: the main window is gone or going.
    static bool IsMainWindowGoing();

    UINT m_toolbarId;
    CStackFile* m_file = nullptr;
    std::unique_ptr<CEntrySource> m_source;
    bool m_mainTaken = false;
    CButtonsFormView* m_keyButtons = nullptr;  // owned by the window's panes
};
