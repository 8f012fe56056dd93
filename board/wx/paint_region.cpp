/*
 * Reads the clip of a paint from the cairo context beneath the wx drawing context and turns it
 * into whole-pixel rectangles. The given region serves instead when there is no context, cairo
 * reports an error or the clip is empty.
 */
#include "board/wx/paint_region.h"

#include <cairo/cairo.h>
#include <wx/graphics.h>

std::vector<wxRect> PaintRectangles(wxDC& dc, const wxRegion& fallback)
{
    std::vector<wxRect> rects;
    wxGraphicsContext* context = dc.GetGraphicsContext();
    auto* cr = context != nullptr ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    if (cr != nullptr) {
        cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
        if (list->status == CAIRO_STATUS_SUCCESS) {
            for (int i = 0; i < list->num_rectangles; ++i) {
                const cairo_rectangle_t& r = list->rectangles[i];
                const int left = static_cast<int>(r.x);
                const int top = static_cast<int>(r.y);
                // The far edge rounds up so that a partly covered pixel is still painted: x 10.5
                // with width 20 gives left 10 and right int(31.499) = 31, so width 21.
                rects.emplace_back(left, top, static_cast<int>(r.x + r.width + 0.999) - left,
                                   static_cast<int>(r.y + r.height + 0.999) - top);
            }
        }
        cairo_rectangle_list_destroy(list);
        if (!rects.empty()) return rects;
    }
    for (wxRegionIterator it(fallback); it; ++it) rects.push_back(it.GetRect());
    return rects;
}
