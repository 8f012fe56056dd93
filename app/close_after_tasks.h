#pragma once
// The main window's close while a long task lets the events run (a dictionary search or filter, a
// kanji fill, the lookup popup's search, the setup's cache fill or index build): the close must not
// take the windows, readers and dialogs from under the task. It is refused for now, the running
// tasks are asked to stop, and once the program is back at the top of its main loop (no task
// pumping, no modal dialog open, not inside a nested loop) the close is made again, the ordinary
// way: modified documents are asked about, and Cancel keeps the program running.

#include <wx/modalhook.h>

class wxCloseEvent;
class wxIdleEvent;
class wxTopLevelWindow;

class CCloseAfterTasks final : private wxModalDialogHook {
public:
    // The window whose close waits; the object lives as long as the window.
    explicit CCloseAfterTasks(wxTopLevelWindow& window);
    ~CCloseAfterTasks() override;
    CCloseAfterTasks(const CCloseAfterTasks&) = delete;
    CCloseAfterTasks& operator=(const CCloseAfterTasks&) = delete;

    // Called first by the window's close handler: true when the close waits (the event is vetoed
    // and the tasks are asked to stop), also for a second close while one waits. A close that cannot
    // be vetoed never waits.
    bool PutOff(wxCloseEvent& event);

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
    void OnIdle(wxIdleEvent& event);
    bool AtTopOfMainLoop() const;

    wxTopLevelWindow& m_window;
    bool m_waiting = false;
    int m_modalDialogs = 0;
};
