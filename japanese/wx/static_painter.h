#pragma once
// The painter of a painted label: paints the whole control for a font whose text the platform's own
// label cannot draw.

class wxDC;

class CStaticPainter {
public:
    virtual ~CStaticPainter() = default;
    // Paints the control on the paint context of its paint event.
    virtual void Paint(wxDC& /*dc*/) {}
    // Set: the text is drawn in a font scaled to the control's height.
    virtual void SetFillMode(bool /*fill*/) {}
};
