#include "app/close_after_tasks.h"

#include "base/task_pump.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

CCloseAfterTasks::CCloseAfterTasks(wxTopLevelWindow& window) : m_window(window)
{
    Register();
    m_window.Bind(wxEVT_IDLE, &CCloseAfterTasks::OnIdle, this);
}

CCloseAfterTasks::~CCloseAfterTasks()
{
    m_window.Unbind(wxEVT_IDLE, &CCloseAfterTasks::OnIdle, this);
    Unregister();
    if (m_waiting) tessra::WithdrawTaskStop();
}

bool CCloseAfterTasks::PutOff(wxCloseEvent& event)
{
    if (!event.CanVeto() || (!m_waiting && !tessra::IsTaskPumping())) return false;
    event.Veto();
    m_waiting = true;
    tessra::RequestTaskStop();
    // An idle pass comes once the task has returned to the main loop, with or without other events.
    wxWakeUpIdle();
    return true;
}

int CCloseAfterTasks::Enter(wxDialog*)
{
    ++m_modalDialogs;
    return wxID_NONE;
}

void CCloseAfterTasks::Exit(wxDialog*)
{
    if (m_modalDialogs > 0) --m_modalDialogs;
    if (m_waiting) wxWakeUpIdle();
}

bool CCloseAfterTasks::AtTopOfMainLoop() const
{
    if (tessra::IsTaskPumping() || m_modalDialogs > 0) return false;
    // Outside every loop (start-up, the tests' own calls) counts as the top as well.
    const wxEventLoopBase* active = wxEventLoopBase::GetActive();
    return active == nullptr || (active->IsMain() && !active->IsYielding());
}

void CCloseAfterTasks::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_waiting || !AtTopOfMainLoop()) return;
    m_waiting = false;
    tessra::WithdrawTaskStop();
    m_window.Close();
}
