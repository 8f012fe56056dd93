#include "app/stack_canvas.h"

namespace {

// Pixels scrolled per line of a mouse-wheel turn.
constexpr int kWheelLinePixels = 20;

}  // namespace

CStackCanvas::CStackCanvas(wxWindow* parent, const wxPoint& position, const wxSize& size)
    : wxScrolledWindow(parent, wxID_ANY, position, size, wxVSCROLL | wxWANTS_CHARS)
{
    // One scroll unit is one pixel, so that rows can be brought exactly into view.
    SetScrollRate(0, 1);
    SetVirtualSize(kInitialScrollSize, kInitialScrollSize);
    DisableKeyboardScrolling();
    Bind(wxEVT_MOUSEWHEEL, &CStackCanvas::OnMouseWheel, this);
    Bind(wxEVT_KEY_DOWN, &CStackCanvas::ForwardKey, this);
}

wxPoint CStackCanvas::GetScrollPosition() const
{
    return GetViewStart();
}

void CStackCanvas::ScrollToPosition(const wxPoint& position)
{
    Scroll(-1, std::max(0, position.y));
}

void CStackCanvas::OnMouseWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) return;
    const int lines = event.GetWheelRotation() * event.GetLinesPerAction() / event.GetWheelDelta();
    ScrollToPosition(wxPoint(0, GetViewStart().y - lines * kWheelLinePixels));
}

void CStackCanvas::ForwardKey(wxKeyEvent& event)
{
    // Keys on the canvas are the board's: the document view handles them.
    if (wxWindow* parent = GetParent()) {
        wxKeyEvent forwarded(event);
        forwarded.SetEventObject(this);
        if (parent->GetEventHandler()->ProcessEvent(forwarded)) return;
    }
    event.Skip();
}
