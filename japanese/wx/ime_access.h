#pragma once
// Access to the input method: one process-wide object through which the edit fields open and close
// the input method on focus changes, place its candidate window at the caret, learn whether a
// composition is in progress (keys then belong to the input method), read the composition to draw
// it, and take finished compositions. The null object, installed until the program installs the
// platform's access, answers false to every query and does nothing.

#include "base/wx/font.h"

#include <wx/gdicmn.h>

#include <memory>
#include <string>

class wxWindow;

class CImeAccess {
public:
    virtual ~CImeAccess() = default;

    virtual void SetOpenStatus(bool open, wxWindow* window) = 0;
    virtual bool GetOpenStatus(wxWindow* window) = 0;
    // Asked before a typed character is handled; true swallows it. This base swallows the
    // characters that repeat a finished composition that was inserted as a whole, one by one.
    virtual bool FilterResultChar(int ch, wxWindow* window);
    // Reads a finished composition into out; false when there is none.
    virtual bool FetchResultString(std::string& /*out*/, wxWindow* /*window*/) { return false; }
    // Places the candidate (composition) window at a client point of the window.
    virtual void SetCompositionWindow(const wxPoint& point, wxWindow* window) = 0;
    virtual void SetCompositionFont(const tessra::Font* font, wxWindow* window) = 0;

    // A field starts and stops using the input method (made and destroyed with its window).
    virtual void AttachWindow(wxWindow* /*window*/) {}
    virtual void DetachWindow(wxWindow* /*window*/) {}
    // A composition is in progress in the window: its keys go to the input method.
    virtual bool IsCompositionActive(wxWindow* /*window*/) { return false; }
    // The composition in progress (UTF-8), which the field draws at its caret.
    virtual std::string GetCompositionString(wxWindow* /*window*/) { return {}; }

    // The input language that a field remembers when it loses the focus and brings back when it
    // gets it; this platform has one input language for all windows, so it stays 0.
    virtual long GetKeyboardLayout() { return 0; }
    virtual void ActivateKeyboardLayout(long /*layout*/) {}

    std::string GetResultString() const { return m_resultString; }
    void ClearResultString() { m_resultString.clear(); }
    void SetResultString(const std::string& text) { m_resultString = text; }
    // The candidate window goes below the window's caret (a strategy edit's caret).
    void PlaceCompositionAtCaret(wxWindow* window);

protected:
    // The last finished composition, in the code page of the window's font.
    std::string m_resultString;
};

class CNullImeAccess : public CImeAccess {
public:
    void SetOpenStatus(bool, wxWindow*) override {}
    bool GetOpenStatus(wxWindow*) override { return false; }
    void SetCompositionWindow(const wxPoint&, wxWindow*) override {}
    void SetCompositionFont(const tessra::Font*, wxWindow*) override {}
};

// Installs the access object (null: none, the next GetImeAccess installs a null object).
void SetImeAccess(std::shared_ptr<CImeAccess> access);
std::shared_ptr<CImeAccess> GetImeAccess();
// Installs the platform's access: GTK's input method.
void InstallPlatformImeAccess();
