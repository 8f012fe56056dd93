#pragma once
// The user's steps in dialogs that run a loop of their own (GTK's file chooser and message boxes,
// wx's modal dialogs), while the test waits in the call that opened them. Each step waits until
// its condition holds, then acts with real input. The input is only sent, and the dialog's loop
// takes it in afterwards, so a step never blocks in a dialog that it opens; the next step's
// condition waits for what the input did. A step that does not become ready in time fails the
// test and cancels the open dialogs, so the call that opened them returns.

#include "tests/support/gui_input.h"

#include <gtest/gtest.h>
#include <wx/timer.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace tessra::test {

class DialogSteps {
public:
    explicit DialogSteps(int stepMilliseconds = 10000) : m_limit(stepMilliseconds)
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
    }
    // Steps left undone fail the test.
    ~DialogSteps()
    {
        m_timer.Stop();
        if (!Done()) ADD_FAILURE() << "the step \"" << m_steps.front().what << "\" was never taken";
    }
    DialogSteps(const DialogSteps&) = delete;
    DialogSteps& operator=(const DialogSteps&) = delete;

    // Adds a step: once `ready` holds, `act` runs. A step without an act only waits for its
    // condition; at the end it may also hold only after the dialogs' loop ended (a dialog closed).
    DialogSteps& Then(std::string what, std::function<bool()> ready, std::function<void()> act = {})
    {
        m_steps.push_back({std::move(what), std::move(ready), std::move(act)});
        if (!m_timer.IsRunning()) {
            m_since = std::chrono::steady_clock::now();
            m_timer.Start(20);
        }
        return *this;
    }

    // Whether every step was taken; the steps left that only wait count when their condition
    // holds now.
    bool Done()
    {
        while (!m_steps.empty() && !m_steps.front().act && m_steps.front().ready()) m_steps.pop_front();
        return m_steps.empty();
    }

private:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    void Look()
    {
        if (m_steps.empty()) {
            m_timer.Stop();
            return;
        }
        if (m_steps.front().ready()) {
            const Step step = std::move(m_steps.front());
            m_steps.pop_front();
            m_since = std::chrono::steady_clock::now();
            if (step.act) step.act();
            return;
        }
        if (std::chrono::steady_clock::now() - m_since < std::chrono::milliseconds(m_limit)) return;
        ADD_FAILURE() << "the step \"" << m_steps.front().what << "\" did not become ready in " << m_limit << " ms";
        m_steps.clear();
        m_timer.Stop();
        CancelOpenDialogs();
    }

    const int m_limit;
    std::deque<Step> m_steps;
    std::chrono::steady_clock::time_point m_since;
    wxTimer m_timer;
};

}  // namespace tessra::test
