#pragma once
// The zoom outline as the tests see it: found by its window name, and watched frame by frame.
// Looking at the outline from a waiting loop can miss it altogether on a slow or loaded machine,
// where all its timer ticks may fall into one turn of the event loop; the watch looks at each tick
// before the outline moves on, so it sees every frame but the last however fast they play.

#include "controls/wx/zoom_outline.h"

#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <functional>
#include <utility>

namespace tessra::test {

// The outline while it plays, or null.
inline wxTopLevelWindow* FindZoomOutline()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->GetName() == wxString::FromAscii(kZoomOutlineName) && !window->IsBeingDeleted()) {
            return static_cast<wxTopLevelWindow*>(window);
        }
    }
    return nullptr;
}

// Calls `frame` with the outline's place on the screen at each of its frames, while it lives.
class ZoomOutlineWatch final : public wxEventFilter {
public:
    explicit ZoomOutlineWatch(std::function<void(const wxRect&)> frame) : m_frame(std::move(frame))
    {
        wxEvtHandler::AddFilter(this);
    }
    ~ZoomOutlineWatch() override { wxEvtHandler::RemoveFilter(this); }
    ZoomOutlineWatch(const ZoomOutlineWatch&) = delete;
    ZoomOutlineWatch& operator=(const ZoomOutlineWatch&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_TIMER) {
            const auto* owner = dynamic_cast<wxWindow*>(static_cast<wxTimerEvent&>(event).GetTimer().GetOwner());
            if (owner != nullptr && owner->GetName() == wxString::FromAscii(kZoomOutlineName) && owner->IsShown()) {
                m_frame(owner->GetScreenRect());
            }
        }
        return Event_Skip;
    }

private:
    std::function<void(const wxRect&)> m_frame;
};

}  // namespace tessra::test
