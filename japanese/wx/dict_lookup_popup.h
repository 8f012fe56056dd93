#pragma once
// The dictionary lookup popup, as the kana-typing fields see it: a window of the dictionary tools
// that looks a text up and inserts the entry the user picks into the field that asked. The tools
// install their popup here; while none is installed, GetInstance answers null and the fields'
// "Convert to Kanji" does nothing.

#include <wx/gdicmn.h>

#include <string>

class CJpnEdit;
class wxWindow;

class CDictLookupPopup {
public:
    virtual ~CDictLookupPopup() = default;

    // The installed popup, or null.
    static CDictLookupPopup* GetInstance();
    // The popup installs itself when it is made and uninstalls itself (null) when it goes.
    static void SetInstance(CDictLookupPopup* popup);

    // Opens the popup for the field that asks, at the screen rectangle: it shows there on top of
    // other windows when the lookup starts, and takes the keyboard once the lookup finds a line.
    // The popup belongs to the field: it takes the keys and clicks also while the field's window
    // is modal; it goes when the field goes or no longer shows. A choice or Escape gives the focus
    // back to the field.
    virtual void ShowTopmostAt(wxWindow& field, const wxRect& screenRect) = 0;
    // The field whose ReplaceSel receives the entry picked; null: none (the field went away, and
    // the popup goes with it).
    virtual void SetTargetEdit(CJpnEdit* edit) = 0;
    virtual CJpnEdit* GetTargetEdit() const = 0;
    // The popup is open for the field (it looks up, or the learner chooses there): the field's edit
    // goes on.
    virtual bool IsOpenFor(const CJpnEdit* edit) const = 0;
    // Stores the text to look up and empties the result list.
    virtual void SetText(const std::string& text) = 0;
    // Looks the stored text up and fills the list; the number of results (0: nothing found).
    virtual int DoLookup() = 0;
};
