#pragma once
// The painter of a painted label: paints the whole control for a font whose text the platform's own
// label cannot draw.

class CStaticPainter {
public:
    virtual ~CStaticPainter() = default;
    virtual void Paint() {}
    // Set: the text is drawn in a font scaled to the control's height.
    virtual void SetFillMode(bool /*fill*/) {}
};
