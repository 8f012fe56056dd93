#pragma once
// CToolbarDialog: a dialog with a toolbar along its top edge, the base of the entry editor and the
// tool windows. When the dialog initialises, the toolbar is made from the registered toolbar
// resource that the derived dialog names (m_toolbarId; 0: no toolbar) and stands above the
// dialog's own sizer (or above its absolutely placed controls, which move down); the dialog grows
// by the toolbar's height. Tooltips come from the string table the derived dialog gives. The
// buttons' enabled and checked states come from the dialog's own wxEVT_UPDATE_UI handlers on idle;
// a button whose command the dialog does not answer is disabled.

#include "controls/wx/common_dialog_base.h"
#include "controls/wx/toolbar_tools.h"

#include <wx/toolbar.h>

class wxListBox;

// The dialog's toolbar: it asks the dialog (its command target), not its own parent, for the
// buttons' states, so it keeps working when the dialog's controls are hosted elsewhere.
class CDialogToolBar : public wxToolBar {
public:
    CDialogToolBar(wxWindow* parent, wxWindow* target);
    void UpdateWindowUI(long flags = wxUPDATE_UI_NONE) override;

private:
    wxWindow* m_target;
};

class CToolbarDialog : public CCommonDialogBase {
public:
    CToolbarDialog(UINT templateId, wxWindow* parent);

    // The base's initialisation, then the toolbar when the dialog names one.
    bool OnInitDialog() override;
    // Makes the tool windows take the Textpad's selection as their input; nothing here.
    virtual void UseTextpadSelection() {}
    // Makes the toolbar and room for it. A missing toolbar resource cancels the dialog.
    virtual bool CreateToolbar();

    // Lays the controls out in the client area; a dialog that keeps its layout room lays them out
    // in no less room than they need together (controls/wx/least_layout_room.h).
    bool Layout() override;

    // Null until the toolbar exists.
    CDialogToolBar* GetToolBar() const { return m_toolBar; }

    // The first selected item's text (a single-selection list: its current item), optionally without
    // its first '.'; empty when nothing is selected. (The owner-drawn list box of the Japanese
    // windows has its own, in japanese/wx/list_selection_text.h.)
    static wxString GetSelectedItemText(const wxListBox& list, bool removeDot);
    // Every selected item's text (at most the first 100), each treated as above, joined by CR LF.
    static wxString GetSelectedItemsText(const wxListBox& list, bool removeDot);

protected:
    UINT m_toolbarId = 0;
    tessra::CommandStringLookup m_toolbarStrings = nullptr;
    // Set by a window whose controls may stand in less room than its sizer's minimum (a tool
    // window sized small by the learner, free or docked); a dialog whose lists shrink with it
    // leaves it unset.
    bool m_keepsLayoutRoom = false;

private:
    CDialogToolBar* m_toolBar = nullptr;
};
