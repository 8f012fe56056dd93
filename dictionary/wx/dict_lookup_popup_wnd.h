#pragma once
// The lookup popup window: a frameless top-level window holding one list of dictionary hits (the
// KANJIDIC kanji and the EDICT words read as the text, see popup_lookup.h), shown by a Japanese
// field's Convert to Kanji at its caret. It shows as soon as the lookup starts, the field keeping the
// keyboard (Escape there hides the popup and ends the lookup), and takes the keyboard with the
// first line found. Enter or a double click inserts the chosen line's word into the field, Escape
// hides the popup (and ends a lookup that runs), the arrow keys move in the list; losing activation
// hides it unless a lookup runs. There is one popup for the process: made hidden at start-up, it
// installs itself as the fields' popup and uninstalls itself when it goes. A lookup lets events
// run; a field that asks meanwhile is not answered (the running lookup keeps the popup and the
// process-wide readers).
//
// The popup stays on top of the program's windows and hears its own keys and clicks also while a
// modal window runs (a window group of its own). It belongs to the field that asked: when the
// field is gone or no longer shows (its window closed), the popup hides, a running lookup ends,
// and nothing is inserted. It never owns a dialog (wxWS_EX_TRANSIENT): it may vanish at any moment.

#include "japanese/wx/dict_lookup_popup.h"

#include <wx/frame.h>
#include <wx/weakref.h>

#include <string>

class COwnerDrawListBox;

class CDictLookupPopupWnd : public wxFrame, public CDictLookupPopup {
public:
    enum : int { kTemplateId = 181, kListId = 1181 };

    CDictLookupPopupWnd();
    ~CDictLookupPopupWnd() override;

    void ShowTopmostAt(wxWindow& field, const wxRect& screenRect) override;
    void SetTargetEdit(CJpnEdit* edit) override;
    CJpnEdit* GetTargetEdit() const override { return m_target; }
    bool IsOpenFor(const CJpnEdit* edit) const override;
    void SetText(const std::string& text) override;
    int DoLookup() override;

    // The popup never keeps the program from ending.
    bool ShouldPreventAppExit() const override { return false; }

    COwnerDrawListBox* GetList() const { return m_list; }
    bool IsLookupRunning() const { return m_busy; }

    // Inserts the selected line's word into the field (Enter, double click) / hides the popup
    // (Escape); either way the focus goes back to the field. A field that no longer shows gets
    // nothing, and its window stays closed.
    void OnOK();
    void OnCancel();

private:
    // The field is there and shows.
    bool FieldShows() const;
    // The popup is open from ShowTopmostAt on: it shows when its lookup starts, leaving the keyboard
    // to the field, and comes in front with the keyboard once the lookup found a line. Conceal
    // closes it and ends a lookup that runs.
    void ShowBusy();
    void TakeKeyboard();
    void Conceal();
    // Hides the popup and gives the focus back to the field.
    void Dismiss();
    void OnCharHook(wxKeyEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnShow(wxShowEvent& event);

    COwnerDrawListBox* m_list = nullptr;
    CJpnEdit* m_target = nullptr;
    std::string m_text;
    bool m_busy = false;
    // Open from ShowTopmostAt until the popup is hidden (wx's IsShown may take a late map for a
    // show: see OnShow).
    bool m_open = false;
    wxWeakRef<wxWindow> m_field;
};
