#pragma once
// The progress port: the "Please wait..." window with a bar and a Stop button that keeps the
// interface alive while a long loop runs on the one user-interface thread (the dictionary scans).
// The loop opens it, reports progress, and asks now and then whether the user pressed Stop; asking
// also lets the interface process its waiting events. The GUI installs a factory that makes the
// real dialog; until then a silent one is made, which is open from CreateModeless to Close and is
// never stopped by anyone but its owner.

#include <functional>
#include <memory>
#include <string>

namespace tessra {

class IProgress {
public:
    // What the window shows: the bar, or the text "Press stop to interrupt the query." instead.
    enum Mode : int { kBarMode = 0, kTextMode = 1 };

    virtual ~IProgress() = default;

    // The mode is read when the window is made by CreateModeless.
    virtual void SetMode(int mode) = 0;
    // Makes the window (shown only when show is true) and sets the open flag.
    virtual void CreateModeless(bool show) = 0;
    // Bar position 0 to 100, and one step of 10.
    virtual void SetPos(int percent) = 0;
    virtual void StepIt() = 0;
    // The window caption.
    virtual void SetText(const std::string& caption) = 0;
    // Processes the waiting events, then answers true when the open flag is off (Stop was pressed
    // or the window was closed). A window that lets events run also answers true, at once, once
    // the running tasks were asked to stop (base/task_pump.h).
    virtual bool PumpMessages() = 0;
    virtual bool IsOpen() const = 0;
    // Clears the open flag and removes the window.
    virtual void Close() = 0;
};

// A new progress object from the installed factory (the silent one by default).
std::unique_ptr<IProgress> MakeProgress();
// Installs the factory of progress objects; an empty function restores the silent one.
void InstallProgressFactory(std::function<std::unique_ptr<IProgress>()> factory);

}  // namespace tessra
