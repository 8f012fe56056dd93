#pragma once
// The rectangles that a paint of a window must cover. On GTK 3 the window's update region arrives
// as its bounding box only, so two stacks far apart would repaint everything between them; the
// drawing context's own clip holds the exact rectangles.

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/region.h>

#include <vector>

// The rectangles of the paint's clip, in client coordinates; the rectangles of the fallback region
// when the context cannot tell.
std::vector<wxRect> PaintRectangles(wxDC& dc, const wxRegion& fallback);
