#pragma once
// CStartSplash: the picture shown while the program starts. A frameless window on top of the
// others, cut to the shape of the Tessra picture, that grows as an outline from its centre before
// it appears, and hides after 2 seconds or at a click. It never touches the main window. A dialog
// that comes up while it shows (a message box of the start-up, a first-run question) ends it, so
// that the splash never covers the dialog.

#include "controls/wx/common_dialog_base.h"

#include <wx/timer.h>
#include <wx/weakref.h>

#include <memory>

class wxStaticBitmap;

class CStartSplash : public CCommonDialogBase {
public:
    static constexpr UINT kTemplateId = 149;
    static constexpr int kPictureId = 1039;
    static constexpr int kCloseDelayMs = 2000;
    // The opening outline: ten steps of 20 ms.
    static constexpr int kZoomSteps = 10;
    static constexpr int kZoomStepMs = 20;

    explicit CStartSplash(const wxBitmap& bitmap);
    ~CStartSplash() override;

    // Makes the window and opens it with the outline growing from its centre.
    void Open();
    // Hides the splash after the delay.
    void StartCloseTimer(int milliseconds = kCloseDelayMs);
    // Hides the splash for good: an outline still growing goes with it.
    void Close();
    bool IsClosed() const { return m_closed; }

    COLORREF GetBkColor() override;
    bool ShouldPreventAppExit() const override { return false; }

private:
    class DialogWatch;

    void ZoomOpen();
    void OnClick(wxMouseEvent& event);

    wxBitmap m_bitmap;
    wxStaticBitmap* m_picture = nullptr;
    wxTimer m_closeTimer;
    wxWeakRef<wxWindow> m_outline;  // the opening outline while it grows
    bool m_closeOnClick = false;
    bool m_closed = false;
    std::unique_ptr<DialogWatch> m_dialogWatch;  // from the opening on
};
