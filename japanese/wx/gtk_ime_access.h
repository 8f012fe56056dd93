#pragma once
// The input method of GTK behind CImeAccess. wxGTK feeds every key of a custom-drawn window through
// the window's GTK input-method context and hands a finished composition to the window as typed
// characters; this layer adds what the edit fields need on top: the composition in progress (the
// context's pre-edit text, which the field draws itself), the open state, and the place of the
// candidate window at the caret.

#include "japanese/wx/ime_access.h"

#include <map>
#include <string>

class CGtkImeAccess : public CImeAccess {
public:
    ~CGtkImeAccess() override;

    void SetOpenStatus(bool open, wxWindow* window) override;
    bool GetOpenStatus(wxWindow* window) override;
    // Finished compositions arrive as typed characters of their own: nothing repeats them.
    bool FilterResultChar(int ch, wxWindow* window) override;
    void SetCompositionWindow(const wxPoint& point, wxWindow* window) override;
    // The field draws the composition in its own font.
    void SetCompositionFont(const tessra::Font*, wxWindow*) override {}

    void AttachWindow(wxWindow* window) override;
    void DetachWindow(wxWindow* window) override;
    bool IsCompositionActive(wxWindow* window) override;
    std::string GetCompositionString(wxWindow* window) override;

    // The context's pre-edit text changed (called from the context's signal).
    void OnPreeditChanged(wxWindow* window);

private:
    struct State {
        unsigned long preeditHandler = 0;
        std::string preedit;
        bool open = false;
    };
    // Connects the window's context once GTK has made it (at the first show of the window).
    static void ConnectContext(wxWindow* window, State& state);

    std::map<wxWindow*, State> m_windows;
};
