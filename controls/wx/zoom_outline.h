#pragma once
// A moving outline on the screen: the feedback that shows where something goes (a tool window's
// words into a stack) or where a window comes from (the start splash growing from its centre).
// GTK cannot draw on the screen itself, so the outline is a small borderless window cut to a ring
// and painted with a black dotted line on white, which shows on any background.

#include "base/rect.h"

#include <functional>

class wxWindow;

namespace tessra {

// The window name of the outline while it plays (tests find it by this name).
inline constexpr const char* kZoomOutlineName = "ZoomOutline";

// Plays the frames of ZoomRectFrames(from, to, steps), in screen coordinates: each outline stays
// delayMs milliseconds and is then replaced by the next; after the last one the outline goes and
// `done` runs. Returns at once with the outline's window (which destroys itself as it goes: hold
// it in a wxWeakRef); the frames follow on the event loop's timers.
wxWindow* ZoomRect(const Rect& from, const Rect& to, int steps, int delayMs, int lineWidth = 1,
                   std::function<void()> done = {});

// Ends an outline that still plays: it goes at once, and its `done` does not run.
void EndZoomOutline(wxWindow* outline);

}  // namespace tessra
