#pragma once
// Where the controls of a resizable dialog go when the dialog changes size. Each control is
// registered with flags that say how it follows the dialog: it moves with the right or bottom edge,
// stretches with it, or keeps one edge at a fixed fraction (per mille) of the dialog's width or
// height. The distances are measured once, at registration, against the dialog's rectangle.

#include "base/rect.h"
#include "controls/menu_types.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tessra {

enum : UINT {
    kAnchorMove = 1,           // keeps its size and moves
    kAnchorSize = 2,           // keeps its left/top; its right/bottom edge follows
    kAnchorHorizontal = 4,     // move or size applies to the x direction
    kAnchorVertical = 8,       // move or size applies to the y direction
    kAnchorProportional = 16,  // one edge at a fraction of the dialog (one of the four below)
    kAnchorPropLeft = 32,      // left edge at a fraction of the width, right edge keeps its distance
    kAnchorPropRight = 64,     // right edge at a fraction of the width, left edge stays
    kAnchorPropTop = 128,      // top edge at a fraction of the height, bottom edge keeps its distance
    kAnchorPropBottom = 256,   // bottom edge at a fraction of the height, top edge stays
};

struct AnchorRecord {
    UINT flags = 0;
    int a = 0;  // a distance to the dialog's right or bottom edge
    int b = 0;  // the other distance, or a fraction in thousandths
    friend bool operator==(const AnchorRecord&, const AnchorRecord&) = default;
};

// The record of a control at `control` in a dialog at `parent` (both in one coordinate system).
// A proportional flag on a dialog without width (or height) stores the fraction 0.
AnchorRecord MeasureAnchor(UINT flags, const Rect& control, const Rect& parent);
// Where the control now at `control` goes in the dialog now at `parent`; a dialog too small for
// the control's distances leaves it empty (right on left, bottom on top), never negative.
Rect PlaceAnchored(const AnchorRecord& record, Rect control, const Rect& parent);

// The records of one dialog, by control id.
class AnchorTable {
public:
    // Registers (or re-registers) a control.
    void Add(int id, UINT flags, const Rect& control, const Rect& parent);
    const AnchorRecord* Find(int id) const;
    bool IsEmpty() const { return m_records.empty(); }

    // The new rectangles of the controls in ascending id order; `find` answers a control's current
    // rectangle, and the first control it does not know ends the pass.
    std::vector<std::pair<int, Rect>> Reposition(const std::function<std::optional<Rect>(int)>& find,
                                                     const Rect& parent) const;

private:
    std::map<int, AnchorRecord> m_records;
};

}  // namespace tessra
