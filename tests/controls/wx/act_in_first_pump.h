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
        : m_state(std::make_shared<State>())
    {
        m_state->act = std::move(act);
        m_state->caption = std::move(caption);
        InstallProgressFactory([state = m_state] { return std::make_unique<Progress>(state); });
    }
    // The progress windows made meanwhile may live on (a reader keeps its own): they act no more.
    ~ActInFirstPump()
    {
        m_state->acted = true;
        InstallProgressDialogFactory();
    }
    ActInFirstPump(const ActInFirstPump&) = delete;
    ActInFirstPump& operator=(const ActInFirstPump&) = delete;

    bool Acted() const { return m_state->acted; }
    // What the pump in which the action ran answered: true, "stopped".
    bool AnsweredStopped() const { return m_state->answer; }
    // The progress window of the pump in which the action runs (null outside it).
    CProgressDialog* Window() const { return m_state->window; }

private:
    struct State {
        std::function<void()> act;
        std::optional<std::string> caption;
        bool acted = false;
        bool answer = false;
        CProgressDialog* window = nullptr;
    };

    class Progress final : public IProgress {
    public:
        explicit Progress(std::shared_ptr<State> state) : m_state(std::move(state)) {}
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
            const std::shared_ptr<State> state = m_state;
            if (state->acted || (state->caption && *state->caption != m_caption)) return m_window.PumpMessages();
            state->acted = true;
            state->window = &m_window;
            state->act();
            state->window = nullptr;
            // The events may delete this object (the fault the tests look for): only the copies are
            // used afterwards.
            state->answer = m_window.PumpMessages();
            return state->answer;
        }
        bool IsOpen() const override { return m_window.IsOpen(); }
        void Close() override { m_window.Close(); }

    private:
        std::shared_ptr<State> m_state;
        CProgressDialog m_window;
        std::string m_caption;
    };

    std::shared_ptr<State> m_state;
};

}  // namespace tessra::test
