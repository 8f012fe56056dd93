#include "controls/wx/progress_dialog.h"

#include "base/task_pump.h"
#include "controls/wx/owned_window.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <algorithm>

class CProgressDialog::Window : public wxDialog {
public:
    Window(CProgressDialog* owner, wxWindow* parent, int mode)
        : wxDialog(parent, wxID_ANY, wxS("Please wait..."), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
          m_owner(owner)
    {
        // Stop takes clicks also while a modal dialog runs the work (the setup's index build).
        tessra::UseOwnWindowGroup(*this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_bar = new wxGauge(this, kBarId, 100, wxDefaultPosition, wxSize(FromDIP(280), -1));
        m_text = new wxStaticText(this, kTextId, wxS("Press stop to interrupt the query."));
        auto* stop = new wxButton(this, kStopId, wxS("Stop"));
        sizer->Add(m_bar, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(8));
        sizer->Add(m_text, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, FromDIP(8));
        sizer->Add(stop, 0, wxALIGN_CENTER | wxALL, FromDIP(8));
        if (mode == kTextMode) m_bar->Hide();
        else m_text->Hide();
        SetSizerAndFit(sizer);
        stop->SetDefault();
        SetEscapeId(kStopId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseOwner(); }, kStopId);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseOwner(); });
    }

    ~Window() override
    {
        if (m_owner != nullptr) m_owner->WindowGone();
    }

    void Detach() { m_owner = nullptr; }
    wxGauge* Bar() const { return m_bar; }

private:
    void CloseOwner()
    {
        if (m_owner != nullptr) m_owner->Close();
        else Destroy();
    }

    CProgressDialog* m_owner;
    wxGauge* m_bar;
    wxStaticText* m_text;
};

CProgressDialog::CProgressDialog() = default;

CProgressDialog::~CProgressDialog()
{
    *m_alive = false;
    Close();
}

void CProgressDialog::SetMode(int mode)
{
    m_mode = mode;
}

void CProgressDialog::CreateModeless(bool show)
{
    if (m_window != nullptr) Close();
    wxWindow* active = wxGetActiveWindow();
    wxWindow* parent = active != nullptr ? wxGetTopLevelParent(active) : nullptr;
    // The window belongs to the window whose work it shows, and the window manager keeps it above
    // that one. But openbox raises a modal window that belongs to another window (on a click into
    // it) together with that other window and leaves the modal one's own windows behind them: the
    // window of work that such a modal window runs belongs to no window. openbox keeps a dialog of
    // no window above every window of its program, which the modal window takes out of use anyway.
    if (auto* dialog = dynamic_cast<wxDialog*>(parent); dialog != nullptr && dialog->IsModal() && tessra::GetWindowOwner(*dialog) != nullptr) {
        parent = nullptr;
    }
    m_window = new Window(this, parent, m_mode);
    m_pos = 0;
    m_window->CentreOnScreen();
    if (show) m_window->Show();
    m_window->Update();
    m_open = true;
}

void CProgressDialog::SetPos(int percent)
{
    m_pos = std::clamp(percent, 0, 100);
    if (m_window != nullptr && m_mode == kBarMode) {
        m_window->Bar()->SetValue(m_pos);
        m_window->Bar()->Update();
    }
}

void CProgressDialog::StepIt()
{
    SetPos(m_pos + 10);
}

void CProgressDialog::SetText(const std::string& caption)
{
    if (m_window != nullptr) m_window->SetTitle(wxString::FromUTF8(caption));
}

bool CProgressDialog::PumpMessages()
{
    // Asked to stop (the program is ending): no more events run under the task.
    if (tessra::IsTaskStopRequested()) return true;
    // The events may delete this object: only the local copy of the flag is read afterwards.
    const std::shared_ptr<bool> alive = m_alive;
    {
        const tessra::TaskPumpScope pumping;
        if (wxTheApp != nullptr) wxTheApp->Yield(true);
    }
    if (!*alive) return true;
    return !m_open || tessra::IsTaskStopRequested();
}

void CProgressDialog::Close()
{
    m_open = false;
    if (m_window != nullptr) {
        Window* window = m_window;
        m_window = nullptr;
        window->Detach();
        window->Hide();
        window->Destroy();  // deleted when the events in hand are done, so a handler may close it
    }
}

wxDialog* CProgressDialog::GetWindow() const
{
    return m_window;
}

void CProgressDialog::WindowGone()
{
    m_window = nullptr;
    m_open = false;
}

void InstallProgressDialogFactory()
{
    tessra::InstallProgressFactory([] { return std::make_unique<CProgressDialog>(); });
}
