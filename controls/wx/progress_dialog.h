#pragma once
// The modeless "Please wait..." window of long operations on the user-interface thread: a bar
// (or the text "Press stop to interrupt the query."), and a Stop button. The object outlives its
// window: the window exists from CreateModeless until Close, Stop, Escape or the close box; the
// working loop asks PumpMessages after each unit of work, which lets the application process its
// waiting events and answers whether the user stopped the work. Commands that arrive meanwhile may
// close the window or delete the object; a nested pump (a search started from within a pump)
// processes nothing and returns at once. While it lets the events run the task counts as pumping,
// and once the tasks were asked to stop it answers "stopped" at once (base/task_pump.h).

#include "base/progress.h"

#include <memory>
#include <string>

class wxDialog;
class wxGauge;
class wxStaticText;
class wxWindow;

class CProgressDialog : public tessra::IProgress {
public:
    // Control ids of the window.
    enum : int { kBarId = 1001, kStopId = 1002, kTextId = 1004 };

    CProgressDialog();
    ~CProgressDialog() override;
    CProgressDialog(const CProgressDialog&) = delete;
    CProgressDialog& operator=(const CProgressDialog&) = delete;

    void SetMode(int mode) override;
    // Makes the window over the active window (a window of it; of no window where the active one
    // is a modal window of another window: the window manager keeps it in front either way),
    // centred on the screen, shows it when asked, paints it at once and sets the open flag.
    void CreateModeless(bool show) override;
    void SetPos(int percent) override;
    void StepIt() override;
    void SetText(const std::string& caption) override;
    bool PumpMessages() override;
    bool IsOpen() const override { return m_open; }
    void Close() override;

    // The window while it exists, else null.
    wxDialog* GetWindow() const;
    int GetPos() const { return m_pos; }

private:
    class Window;
    friend class Window;

    void WindowGone();

    Window* m_window = nullptr;
    bool m_open = false;
    int m_mode = kBarMode;
    int m_pos = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Makes every progress object of the program (the dictionary readers') a CProgressDialog.
void InstallProgressDialogFactory();
