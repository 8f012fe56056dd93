/*
 * Plays a zoom effect as a borderless window that takes one rectangle after another on a timer.
 * ZoomRect computes the frames and starts the window; each tick shows the next frame, and after
 * the last one the window calls back and destroys itself. EndZoomOutline breaks this off early.
 */
#include "controls/wx/zoom_outline.h"

#include "base/wx/wx_rect.h"
#include "controls/zoom_rect.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/region.h>
#include <wx/timer.h>

#include <vector>

namespace tessra {

namespace {

// The list of frames must not be empty, since the constructor shows the first one at once. The
// window owns its timer and deletes itself through Destroy.
class CZoomOutline final : public wxFrame {
public:
    CZoomOutline(std::vector<Rect> frames, int delayMs, int lineWidth, std::function<void()> done)
        : wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1, 1),
                  wxFRAME_SHAPED | wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW,
                  wxString::FromAscii(kZoomOutlineName)),
          m_frames(std::move(frames)), m_lineWidth(lineWidth), m_done(std::move(done)), m_timer(this)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &CZoomOutline::OnPaint, this);
        Bind(wxEVT_TIMER, &CZoomOutline::OnTimer, this);
        ShowFrame();
        m_timer.Start(delayMs);
    }

    bool ShouldPreventAppExit() const override { return false; }

    // Ends without calling m_done. The timer stops first, since a destroyed frame is deleted only
    // later and could still get a tick.
    void End()
    {
        m_timer.Stop();
        Hide();
        Destroy();
    }

private:
    void ShowFrame()
    {
        const Rect& frame = m_frames[m_index];
        // An empty frame only hides the window; the timer runs on to the next.
        if (frame.IsEmpty()) {
            Hide();
            return;
        }
        SetSize(ToWxRect(frame));
        if (!IsShown()) ShowWithoutActivating();
        wxRegion ring(0, 0, frame.Width(), frame.Height());
        // With a line of 3, a frame of 100 by 60 loses an inner 94 by 54 and only the border
        // remains; a frame at most 6 wide or high stays solid.
        if (frame.Width() > 2 * m_lineWidth && frame.Height() > 2 * m_lineWidth) {
            ring.Subtract(wxRegion(m_lineWidth, m_lineWidth, frame.Width() - 2 * m_lineWidth, frame.Height() - 2 * m_lineWidth));
        }
        SetShape(ring);
        Refresh();
        Update();
    }

    void OnTimer(wxTimerEvent&)
    {
        // The last frame also stays for a full delay before the end.
        if (++m_index < m_frames.size()) {
            ShowFrame();
            return;
        }
        m_timer.Stop();
        Hide();
        // Called with the outline already hidden but not yet destroyed.
        if (m_done) m_done();
        Destroy();
    }

    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(*wxBLACK, m_lineWidth, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        const wxSize size = GetClientSize();
        // The pen is centred on its path: at width 3 and a size of 100 the path runs from 1 to 98,
        // so the line covers 0 to 99.
        const int inset = m_lineWidth / 2;
        dc.DrawRectangle(inset, inset, size.x - m_lineWidth + 1, size.y - m_lineWidth + 1);
    }

    std::vector<Rect> m_frames;
    std::size_t m_index = 0;
    int m_lineWidth;
    std::function<void()> m_done;
    wxTimer m_timer;
};

}  // namespace

wxWindow* ZoomRect(const Rect& from, const Rect& to, int steps, int delayMs, int lineWidth, std::function<void()> done)
{
    // A line width of 0 would cut the whole frame out of its own shape. The caller must not delete
    // the result or use it after the effect has ended.
    return new CZoomOutline(ZoomRectFrames(from, to, steps), delayMs, std::max(lineWidth, 1), std::move(done));
}

void EndZoomOutline(wxWindow* outline)
{
    // Null and windows of another kind are ignored, but a pointer to an outline already deleted
    // must not be passed.
    if (auto* playing = dynamic_cast<CZoomOutline*>(outline); playing != nullptr && !playing->IsBeingDeleted()) playing->End();
}

}  // namespace tessra
