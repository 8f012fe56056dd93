#pragma once
// The geometry of the board buttons' shading: how a stack cell lays out its fill, its colour
// bands, the gloss stripe and the dark right edge; how the colour-mode legend splits into marked
// boxes, gradient bands and labels; where a lesson button draws its caption.
//
// Rectangles are filled as a rectangle drawn without an outline: a fill covers [left, right - 1)
// x [top, bottom - 1). The layouts below count on that (the fill's bottom lies one below the
// cell's inside, thin bands are made taller). Stack rectangles are in the cell's own coordinates.

#include "model/lesson_row.h"

#include <vector>

struct StackFillLayout {
    tessra::Rect fill;        // the filled part of the cell
    int shadingWidth = 0;  // width of the gloss half-stripe and of the dark edge
    int shadingStep = 0;   // width of one shading step; 0: no shading
};

// The fill layout inside the cell's frame (inner: the cell shrunk by its one-pixel frame). False
// for a fill value of 0 or less (an empty stack, or a lesson without entries): no fill.
bool LayOutStackFill(const tessra::Rect& inner, double fillValue, StackFillLayout& layout);

// The rectangle of a colour band whose edges are fractions of the filled height from its bottom.
// Every band is at least one line high and overlaps the band above it by one line.
tessra::Rect StackBandRect(const StackFillLayout& layout, double lower, double upper);

// One step of a shading: a rectangle filled with the blend of two colours at the factor.
struct ShadeStep {
    tessra::Rect rect;
    double factor = 0.0;
};
// The gloss stripe of a band: rectangles narrowing around the stripe's centre, from the outer
// colour (factor 0) towards the light colour. Empty without a shading step.
std::vector<ShadeStep> GlossSteps(const StackFillLayout& layout, const tessra::Rect& band);
// The dark edge of a band: rectangles starting ever further right, from the band colour towards
// the dark colour. Empty without a shading step.
std::vector<ShadeStep> DarkEdgeSteps(const StackFillLayout& layout, const tessra::Rect& band);

// The legend of the active colour mode across a client rectangle: a marked box of 2 % at the right
// end for entries without test data, one at the left end for highlighted entries, the gradient
// over the rest.
struct LegendLayout {
    bool hasInitialBox = false;
    bool hasHighlightBox = false;
    tessra::Rect initialBox;
    tessra::Rect highlightBox;
    tessra::Rect gradient;
};
LegendLayout LayOutLegend(const tessra::Rect& client, bool iniUsed, bool hilUsed);

// One band of the legend's gradient and its position on the scale (0 the old end, 1 the new end).
struct GradientBand {
    tessra::Rect rect;
    double position = 0.0;
};
// Bands of about 10 pixels from left to right; an area under 10 pixels is one band at position 0.
std::vector<GradientBand> LegendGradientBands(const tessra::Rect& area);

// The box of the legend's end label i (0 left, 1 right) for labels of the given width, the text
// standing textHeight pixels tall in the middle of the client rectangle.
tessra::Rect LegendLabelRect(const tessra::Rect& client, int labelWidth, int textHeight, int index);

// The box of a lesson button's caption, inside the row's caption cell (cell 0): the name above,
// the entry count 20 pixels below it.
tessra::Rect LessonCaptionBox(const tessra::Rect& captionCell);
