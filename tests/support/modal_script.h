#pragma once
// Driving modal dialogs in GUI tests: a hook that plays one scripted action in each modal dialog as
// it opens, and the clicks and looks of the user inside it.

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

#include <deque>
#include <functional>
#include <vector>

namespace tessra::test {

// Plays one scripted action in each modal dialog as it opens, in order. A dialog without an action,
// or one that its action left open, is cancelled, so that no test can hang in a modal loop.
class ModalScript final : public wxModalDialogHook {
public:
    ModalScript() { Register(); }
    ~ModalScript() override { Unregister(); }

    void Then(std::function<void(wxDialog&)> act) { m_acts.push_back(std::move(act)); }
    std::vector<wxString> titles;

protected:
    int Enter(wxDialog* dialog) override
    {
        titles.push_back(dialog->GetTitle());
        std::function<void(wxDialog&)> act;
        if (!m_acts.empty()) {
            act = std::move(m_acts.front());
            m_acts.pop_front();
        }
        dialog->CallAfter([dialog, act] {
            if (act) act(*dialog);
            if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::deque<std::function<void(wxDialog&)>> m_acts;
};

// Cancels a modal dialog that is still open when the test's answer to it ends: a failed check
// returns from the answer early, and the dialog must not wait for a click that never comes.
class CancelIfLeftOpen {
public:
    explicit CancelIfLeftOpen(wxDialog& dialog) : m_dialog(dialog) {}
    CancelIfLeftOpen(const CancelIfLeftOpen&) = delete;
    CancelIfLeftOpen& operator=(const CancelIfLeftOpen&) = delete;
    ~CancelIfLeftOpen()
    {
        if (!m_dialog.IsModal()) return;
        ADD_FAILURE() << "the answer left the dialog \"" << m_dialog.GetTitle().utf8_string() << "\" open";
        m_dialog.EndModal(wxID_CANCEL);
    }

private:
    wxDialog& m_dialog;
};

// The shown top-level window of the type, or null.
template <class Dialog>
Dialog* FindOpen()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog != nullptr && dialog->IsShown()) return dialog;
    }
    return nullptr;
}

template <class T>
inline T* Control(wxWindow* parent, int id)
{
    auto* control = dynamic_cast<T*>(parent->FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

inline void Press(wxWindow* parent, int id)
{
    wxWindow* button = parent->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

}  // namespace tessra::test
