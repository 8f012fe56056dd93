#include "app/start_splash.h"

#include "controls/wx/zoom_outline.h"

#include <wx/modalhook.h>
#include <wx/statbmp.h>
#include <wx/weakref.h>

// Ends the splash as any modal dialog of the program opens (every message box and question comes
// as one): the splash stays on top of the other windows, and would cover the dialog.
class CStartSplash::DialogWatch final : public wxModalDialogHook {
public:
    explicit DialogWatch(CStartSplash& splash) : m_splash(splash) { Register(); }

protected:
    int Enter(wxDialog*) override
    {
        if (!m_splash.IsClosed()) m_splash.Close();
        return wxID_NONE;  // the dialog shows
    }

private:
    CStartSplash& m_splash;
};

CStartSplash::CStartSplash(const wxBitmap& bitmap) : CCommonDialogBase(kTemplateId, nullptr), m_bitmap(bitmap), m_closeTimer(this)
{
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        m_closeTimer.Stop();
        Close();
    });
}

CStartSplash::~CStartSplash() = default;

void CStartSplash::Open()
{
    m_dialogWatch = std::make_unique<DialogWatch>(*this);
    Create(wxString(), wxSTAY_ON_TOP | wxBORDER_NONE);
    m_picture = new wxStaticBitmap(this, kPictureId, m_bitmap);
    // The picture covers the window: a click on either closes it.
    Bind(wxEVT_LEFT_DOWN, &CStartSplash::OnClick, this);
    m_picture->Bind(wxEVT_LEFT_DOWN, &CStartSplash::OnClick, this);
    m_closeOnClick = true;
    SetBitmapRegion(kPictureId);
    ZoomOpen();
}

void CStartSplash::ZoomOpen()
{
    if (IsShown()) return;
    const wxRect r = GetScreenRect();
    const int cx = (r.GetLeft() + r.GetLeft() + r.width) / 2;
    const int cy = (r.GetTop() + r.GetTop() + r.height) / 2;
    const wxWeakRef<CStartSplash> self(this);
    m_outline = tessra::ZoomRect({cx, cy, cx, cy}, {r.x, r.y, r.x + r.width, r.y + r.height}, kZoomSteps, kZoomStepMs, 1, [self] {
        if (self && !self->IsClosed()) self->ShowWithoutActivating();
    });
}

void CStartSplash::StartCloseTimer(int milliseconds)
{
    m_closeTimer.StartOnce(milliseconds);
}

void CStartSplash::Close()
{
    m_closed = true;
    tessra::EndZoomOutline(m_outline);
    Hide();
}

void CStartSplash::OnClick(wxMouseEvent& event)
{
    event.Skip();
    if (m_closeOnClick) Close();
}

COLORREF CStartSplash::GetBkColor()
{
    const COLORREF corner = GetBitmapPixel(m_bitmap, 0, 0);
    return corner != 0xFFFFFFFFu ? corner : CCommonDialogBase::GetBkColor();
}
