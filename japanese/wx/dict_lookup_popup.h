#pragma once
// The dictionary lookup popup, as the kana-typing fields see it: a window of the dictionary tools
// that looks a text up and inserts the entry the user picks into the field that asked. The tools
// install their popup here; while none is installed, GetInstance answers null and the fields'
// "Convert to Kanji" does nothing.

#include <wx/gdicmn.h>

#include <string>

class CJpnEdit;

class CDictLookupPopup {
public:
    virtual ~CDictLookupPopup() = default;

    // The installed popup, or null.
    static CDictLookupPopup* GetInstance();
    // The popup installs itself when it is made and uninstalls itself (null) when it goes.
    static void SetInstance(CDictLookupPopup* popup);

    // Shows the popup on top of other windows at the screen rectangle and repaints it.
    virtual void ShowTopmostAt(const wxRect& screenRect) = 0;
    // The field whose ReplaceSel receives the entry picked; null: none (the field went away).
    virtual void SetTargetEdit(CJpnEdit* edit) = 0;
    virtual CJpnEdit* GetTargetEdit() const = 0;
    // Stores the text to look up and empties the result list.
    virtual void SetText(const std::string& text) = 0;
    // Looks the stored text up and fills the list; the number of results (0: nothing found).
    virtual int DoLookup() = 0;
};
