#pragma once
// A progress window that comes only when the work outlasts a delay (about half a second for work
// the user waits for): short work runs to its end without a window flashing up and without letting
// other events run in between; long work gets the window with its bar and Stop, as if it had been
// opened at the start. It wraps the progress object that makes the real window, made on demand.

#include "base/progress.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace tessra {

class DelayedProgress final : public IProgress {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kDefaultDelay{500};

    // window: makes the progress object whose window comes after the delay; now: the time (the
    // steady clock; tests pass their own).
    explicit DelayedProgress(std::function<std::unique_ptr<IProgress>()> window = MakeProgress,
                             Clock::duration delay = kDefaultDelay, std::function<Clock::time_point()> now = Clock::now);

    void SetMode(int mode) override;
    // Starts the wait; the window is made by the first PumpMessages after the delay (shown when
    // show is true).
    void CreateModeless(bool show) override;
    void SetPos(int percent) override;
    void StepIt() override;
    void SetText(const std::string& caption) override;
    // Before the delay: false, and no event runs. After it: makes the window (mode, caption and
    // bar as set so far), lets the events run and answers whether Stop was pressed. Always true
    // once the running tasks were asked to stop (base/task_pump.h).
    bool PumpMessages() override;
    bool IsOpen() const override;
    void Close() override;

    // The window's progress object once the delay made it, else null.
    IProgress* GetWindow() const { return m_window.get(); }

private:
    std::function<std::unique_ptr<IProgress>()> m_makeWindow;
    Clock::duration m_delay;
    std::function<Clock::time_point()> m_now;
    std::unique_ptr<IProgress> m_window;
    Clock::time_point m_start;
    bool m_open = false;
    bool m_show = true;
    int m_mode = kBarMode;
    int m_pos = 0;
    std::string m_caption;
};

}  // namespace tessra
