#pragma once
// Acting inside a long task at a moment that is certain: while the object lives, the program's
// progress windows are real ones that run the test's action as the first of them (or the first
// with the caption given) begins to let the events run. What the action queues (a close of the
// main window, a press of Stop) is then handled inside the task's pump, as a click during the task
// would be.

#include "base/progress.h"
#include "controls/wx/progress_dialog.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tessra::test {

class ActInFirstPump {
public:
    explicit ActInFirstPump(std::function<void()> act, std::optional<std::string> caption = std::nullopt)
        : m_act(std::move(act)), m_caption(std::move(caption))
    {
        InstallProgressFactory([this] { return std::make_unique<Progress>(*this); });
    }
    ~ActInFirstPump() { InstallProgressDialogFactory(); }
    ActInFirstPump(const ActInFirstPump&) = delete;
    ActInFirstPump& operator=(const ActInFirstPump&) = delete;

    bool Acted() const { return m_acted; }
    // What the pump in which the action ran answered: true, "stopped".
    bool AnsweredStopped() const { return m_answer; }
    // The progress window of the pump in which the action runs (null outside it).
    CProgressDialog* Window() const { return m_window; }

private:
    class Progress final : public IProgress {
    public:
        explicit Progress(ActInFirstPump& owner) : m_owner(owner) {}
        void SetMode(int mode) override { m_window.SetMode(mode); }
        void CreateModeless(bool show) override { m_window.CreateModeless(show); }
        void SetPos(int percent) override { m_window.SetPos(percent); }
        void StepIt() override { m_window.StepIt(); }
        void SetText(const std::string& caption) override
        {
            m_caption = caption;
            m_window.SetText(caption);
        }
        bool PumpMessages() override
        {
            ActInFirstPump& owner = m_owner;
            if (owner.m_acted || (owner.m_caption && *owner.m_caption != m_caption)) return m_window.PumpMessages();
            owner.m_acted = true;
            owner.m_window = &m_window;
            owner.m_act();
            owner.m_window = nullptr;
            // The events may delete this object (the fault the tests look for): only the copy is
            // read afterwards.
            const bool answer = m_window.PumpMessages();
            owner.m_answer = answer;
            return answer;
        }
        bool IsOpen() const override { return m_window.IsOpen(); }
        void Close() override { m_window.Close(); }

    private:
        ActInFirstPump& m_owner;
        CProgressDialog m_window;
        std::string m_caption;
    };

    std::function<void()> m_act;
    std::optional<std::string> m_caption;
    bool m_acted = false;
    bool m_answer = false;
    CProgressDialog* m_window = nullptr;
};

}  // namespace tessra::test
