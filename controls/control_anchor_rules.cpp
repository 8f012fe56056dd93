/*
 * Turns a control's place in its dialog into a small record and, after a resize, turns the record
 * back into a rectangle. AnchorTable keeps one record per control id: Add measures through
 * MeasureAnchor, and Reposition runs PlaceAnchored on each control's current rectangle. It only
 * returns the new rectangles; moving the controls is left to the caller. Both functions must read
 * the two numbers of a record in the same way, which depends on the flags.
 */
#include "controls/control_anchor_rules.h"

#include <algorithm>

namespace tessra {
namespace {

// True when at least one bit of the mask is set, so a mask of two flags asks for either.
bool Has(UINT flags, UINT flag)
{
    return (flags & flag) != 0;
}

int PerMille(int offset, int extent)
{
    return extent != 0 ? offset * 1000 / extent : 0;
}

}  // namespace

AnchorRecord MeasureAnchor(UINT flags, const Rect& control, const Rect& parent)
{
    AnchorRecord record{flags, 0, 0};
    // Move and size take precedence: with either set, the proportional flags are ignored here and
    // in PlaceAnchored.
    if (Has(flags, kAnchorMove | kAnchorSize)) {
        if (Has(flags, kAnchorHorizontal)) record.a = parent.right - control.right;
        if (Has(flags, kAnchorVertical)) record.b = parent.bottom - control.bottom;
    } else if (Has(flags, kAnchorProportional)) {
        // With several edges given, the last one holds the pair.
        if (Has(flags, kAnchorPropLeft)) {
            record.a = parent.right - control.right;
            record.b = PerMille(control.left - parent.left, parent.Width());
        }
        if (Has(flags, kAnchorPropRight)) {
            record.a = parent.right - control.left;
            record.b = PerMille(control.right - parent.left, parent.Width());
        }
        if (Has(flags, kAnchorPropTop)) {
            record.a = parent.bottom - control.bottom;
            record.b = PerMille(control.top - parent.top, parent.Height());
        }
        if (Has(flags, kAnchorPropBottom)) {
            record.a = parent.bottom - control.top;
            record.b = PerMille(control.bottom - parent.top, parent.Height());
        }
    }
    return record;
}

Rect PlaceAnchored(const AnchorRecord& record, Rect r, const Rect& p)
{
    const UINT flags = record.flags;
    // How far the gap to the edge has grown since registration. A control with its right at 150 in
    // a dialog ending at 200 stores 50; when the dialog ends at 300, dx is 150 - 50 = 100. A
    // second pass at the same size gives 0, so repeating it does no harm.
    const int dx = (p.right - r.right) - record.a;
    const int dy = (p.bottom - r.bottom) - record.b;
    if (Has(flags, kAnchorMove)) {
        if (Has(flags, kAnchorHorizontal)) r = r.Offset(dx, 0);
        if (Has(flags, kAnchorVertical)) r = r.Offset(0, dy);
    } else if (Has(flags, kAnchorSize)) {
        if (Has(flags, kAnchorHorizontal)) r.right += dx;
        if (Has(flags, kAnchorVertical)) r.bottom += dy;
    } else if (Has(flags, kAnchorProportional)) {
        if (Has(flags, kAnchorPropLeft)) {
            r.right += dx;
            // A left edge at 50 in a width of 200 was stored as 250; a width of 300 puts it at 75.
            r.left = p.left + record.b * p.Width() / 1000;
        }
        if (Has(flags, kAnchorPropRight)) r.right = p.left + record.b * p.Width() / 1000;
        if (Has(flags, kAnchorPropTop)) {
            // The vertical distance is in a here, because b holds the fraction; dy, computed from
            // b, does not apply.
            r.bottom += (p.bottom - r.bottom) - record.a;
            r.top = p.top + p.Height() * record.b / 1000;
        }
        if (Has(flags, kAnchorPropBottom)) r.bottom = p.top + record.b * p.Height() / 1000;
    }
    // A dialog smaller than the distances its control keeps leaves the control empty, never of a
    // negative size; the distances still hold for the next size, so it grows back as it was.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

void AnchorTable::Add(int id, UINT flags, const Rect& control, const Rect& parent)
{
    m_records[id] = MeasureAnchor(flags, control, parent);
}

const AnchorRecord* AnchorTable::Find(int id) const
{
    // The pointer leads into the map: adding other ids leaves it valid, and adding the same id
    // again changes the record it points to.
    const auto found = m_records.find(id);
    return found != m_records.end() ? &found->second : nullptr;
}

std::vector<std::pair<int, Rect>> AnchorTable::Reposition(const std::function<std::optional<Rect>(int)>& find,
                                                              const Rect& parent) const
{
    std::vector<std::pair<int, Rect>> placed;
    for (const auto& [id, record] : m_records) {
        const std::optional<Rect> control = find(id);
        if (!control) break;
        placed.emplace_back(id, PlaceAnchored(record, *control, parent));
    }
    return placed;
}

}  // namespace tessra
