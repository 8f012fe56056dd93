#pragma once
// CCommonDialogBase: the base of the program's own dialogs (the About box, the start splash, the
// toolbar dialogs). It paints the dialog and its buttons in a background colour that a derived
// dialog chooses through GetBkColor, keeps an "always on top" setting with a raise-to-front
// operation, and can cut the dialog into the shape of a picture.

#include "controls/menu_types.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dialog.h>

class CCommonDialogBase : public wxDialog {
public:
    // The template id names the dialog (it becomes the window id of the dialog); the window itself
    // is made by Create.
    CCommonDialogBase(UINT templateId, wxWindow* parent);
    ~CCommonDialogBase() override;

    // Makes the dialog window; the derived dialog then adds its controls.
    bool Create(const wxString& title, long style = wxDEFAULT_DIALOG_STYLE);

    UINT GetTemplateId() const { return m_templateId; }

    // Runs when the dialog is about to be shown: takes the background colour from GetBkColor and
    // fills the controls from their validators. A derived dialog calls it first.
    virtual bool OnInitDialog();
    // The background colour of the dialog and its buttons; the system's button face here.
    virtual COLORREF GetBkColor();
    // The colour applied by OnInitDialog; not valid before.
    const wxColour& GetBackgroundBrush() const { return m_background; }

    bool IsAlwaysOnTop() const { return m_alwaysOnTop; }
    void SetAlwaysOnTop(bool on);
    // Raises the dialog above every other window without moving it; it stays on top only while its
    // always-on-top setting is on.
    void BringToFront();

    // The colour of one pixel of a bitmap; 0xFFFFFFFF outside it.
    static COLORREF GetBitmapPixel(const wxBitmap& bitmap, int x, int y);
    // Turns the dialog into a frameless window of the picture's shape: the picture control is moved
    // to the top left, the dialog takes its size, is cut to its opaque pixels and centred.
    void SetBitmapRegion(int controlId);
    // Cuts the window to the opaque pixels of the bitmap (the colour of its top-left pixel is
    // transparent), over the part that the bitmap and the client area share.
    void SetRegionFromBitmap(const wxBitmap& bitmap);

private:
    void HandleInitDialog(wxInitDialogEvent& event);

    UINT m_templateId;
    wxWindow* m_parentWindow;
    bool m_alwaysOnTop = false;
    wxColour m_background;
};
