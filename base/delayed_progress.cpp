/*
 * Keeps the mode, caption and bar position in members and passes them on once a real window
 * exists. CreateModeless only notes the start time; the working loop's own calls of PumpMessages
 * measure the wait and make the window, so a loop that doesn't pump gets none.
 */
#include "base/delayed_progress.h"

#include "base/task_pump.h"

#include <algorithm>

namespace tessra {

DelayedProgress::DelayedProgress(std::function<std::unique_ptr<IProgress>()> window, Clock::duration delay,
                                 std::function<Clock::time_point()> now)
    : m_makeWindow(std::move(window)), m_delay(delay), m_now(std::move(now))
{
}

void DelayedProgress::SetMode(int mode)
{
    m_mode = mode;
    if (m_window) m_window->SetMode(mode);
}

void DelayedProgress::CreateModeless(bool show)
{
    if (m_window) m_window->Close();
    m_window.reset();
    m_open = true;
    m_show = show;
    m_pos = 0;
    m_start = m_now();
}

void DelayedProgress::SetPos(int percent)
{
    m_pos = std::clamp(percent, 0, 100);
    if (m_window) m_window->SetPos(m_pos);
}

void DelayedProgress::StepIt()
{
    // Steps from the kept position, so steps taken before the window exists still count; from 95
    // the step gives 105, which SetPos cuts to 100.
    SetPos(m_pos + 10);
}

void DelayedProgress::SetText(const std::string& caption)
{
    m_caption = caption;
    if (m_window) m_window->SetText(caption);
}

bool DelayedProgress::PumpMessages()
{
    if (!m_open) return true;
    // Asked to stop (the program is ending): no window comes and no event runs any more.
    if (IsTaskStopRequested()) return true;
    if (!m_window) {
        if (m_now() - m_start < m_delay) return false;
        m_window = m_makeWindow ? m_makeWindow() : nullptr;
        // With no window the work goes on as not stopped, and the next call tries again.
        if (!m_window) return false;
        m_window->SetMode(m_mode);
        m_window->CreateModeless(m_show);
        if (!m_caption.empty()) m_window->SetText(m_caption);
        m_window->SetPos(m_pos);
    }
    // The events may close the window: its answer is read once they ran.
    if (m_window->PumpMessages()) m_open = false;
    return !m_open;
}

bool DelayedProgress::IsOpen() const
{
    return m_open;
}

void DelayedProgress::Close()
{
    m_open = false;
    if (m_window) m_window->Close();
}

}  // namespace tessra
