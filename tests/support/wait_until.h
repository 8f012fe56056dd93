#pragma once
// Waiting in GUI tests: the event loop runs until what the test waits for has happened, so a test
// goes on as soon as it can and fails only when the time is up.

#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>

namespace tessra::test {

// Runs the event loop until the condition holds or the time is up; the condition's last value.
inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 2000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        wxMilliSleep(5);
    }
}

// Runs the event loop for the whole time: for simulated input that the X server delivers while
// nothing observable changes, and before a check that something did NOT happen.
inline void Pump(int milliseconds = 100)
{
    WaitUntil([] { return false; }, milliseconds);
}

}  // namespace tessra::test
