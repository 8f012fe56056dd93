#pragma once
// CMessageBoxDialog: the program's message box, GTK's own message dialog as wxMessageDialog shows
// it. A Yes/No question without Cancel is ended by its answers only, as a Yes/No message box is on
// Windows: Escape does nothing, the window has no close action (no close box, Alt+F4 and the
// window manager's close do nothing), so that no caller can take a dismissal for an answer. A box
// with Cancel or with a single answer keeps Escape and its close box; they end it with Cancel.

#include <wx/msgdlg.h>

class CMessageBoxDialog : public wxMessageDialog {
public:
    using wxMessageDialog::wxMessageDialog;

    int ShowModal() override;
};
