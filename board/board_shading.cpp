/*
 * Computes pixel rectangles and blend factors for stack cells, legend and captions without drawing
 * anything. For a stack, LayOutStackFill comes first; StackBandRect then places each colour band
 * in that layout, and GlossSteps and DarkEdgeSteps lay their shading over the band. The steps suit
 * painting in list order, since each later rectangle lies inside the one before it.
 */
#include "board/board_shading.h"

#include <cmath>

namespace {

int Trunc(double value)
{
    return static_cast<int>(value);
}

}  // namespace

bool LayOutStackFill(const tessra::Rect& inner, double fillValue, StackFillLayout& layout)
{
    // Written as a negation so that NaN counts as empty too.
    if (!(fillValue > 0.0)) return false;
    const double fill = std::fmin(fillValue, 1.0);
    tessra::Rect rect = inner;
    rect.left += 10;
    rect.right -= 10;
    rect.top = rect.bottom - Trunc((inner.bottom - inner.top) * fill);
    // A stack with entries shows at least one line.
    if (rect.bottom - rect.top < 2) rect.top = rect.bottom - 1;
    rect.bottom += 1;
    const int width = rect.right - rect.left;
    layout.fill = rect;
    layout.shadingWidth = Trunc(width / 5.0);
    // Truncation makes this 0 for a fill under 40 pixels wide, which turns the shading off.
    layout.shadingStep = Trunc(width / 40.0);
    return true;
}

tessra::Rect StackBandRect(const StackFillLayout& layout, double lower, double upper)
{
    const tessra::Rect& fill = layout.fill;
    const int height = fill.bottom - fill.top;
    // Both edges are rounded alike from the fill's bottom, so two bands that share a fraction meet
    // on the same pixel.
    tessra::Rect band{fill.left, fill.bottom - Trunc(height * upper + 0.5), fill.right, fill.bottom - Trunc(height * lower + 0.5)};
    if (band.top > 1) band.top -= 1;
    if (band.bottom == band.top) band.bottom += 2;
    else if (band.bottom - band.top == 1) band.bottom += 1;
    return band;
}

std::vector<ShadeStep> GlossSteps(const StackFillLayout& layout, const tessra::Rect& band)
{
    std::vector<ShadeStep> steps;
    const int width = layout.shadingWidth;
    const int step = layout.shadingStep;
    if (step < 1) return steps;
    const int centre = layout.fill.left + (layout.fill.right - layout.fill.left) / 4;
    tessra::Rect rect{centre - width, band.top, centre + width, band.bottom};
    // A fill 80 wide has width 16 and step 2: eight rectangles from 32 down to 4 pixels wide, with
    // factors 0 to 0.875.
    for (int i = 0; i < width; i += step) {
        steps.push_back({rect, static_cast<double>(i) / width});
        rect.left += step;
        rect.right -= step;
    }
    return steps;
}

std::vector<ShadeStep> DarkEdgeSteps(const StackFillLayout& layout, const tessra::Rect& band)
{
    std::vector<ShadeStep> steps;
    const int width = layout.shadingWidth;
    const int step = layout.shadingStep;
    if (step < 1) return steps;
    tessra::Rect rect{layout.fill.right - width, band.top, band.right, band.bottom};
    for (int i = 0; i < width; i += step) {
        steps.push_back({rect, static_cast<double>(i) / width});
        rect.left += step;
    }
    return steps;
}

LegendLayout LayOutLegend(const tessra::Rect& client, bool iniUsed, bool hilUsed)
{
    LegendLayout layout;
    tessra::Rect rect = client;
    const int width = client.right - client.left;
    if (iniUsed) {
        layout.hasInitialBox = true;
        layout.initialBox = {Trunc(rect.right - width * 0.02), rect.top, rect.right, rect.bottom};
        rect.right = layout.initialBox.left;
    }
    if (hilUsed) {
        layout.hasHighlightBox = true;
        layout.highlightBox = {rect.left, rect.top, Trunc(rect.left + width * 0.02), rect.bottom};
        rect.left = layout.highlightBox.right;
    }
    layout.gradient = rect;
    return layout;
}

std::vector<GradientBand> LegendGradientBands(const tessra::Rect& area)
{
    std::vector<GradientBand> bands;
    const int width = area.right - area.left;
    if (width <= 0) return bands;
    const int n = width / 10;
    // An area 95 wide has n = 9 and ten bands of 9.5 pixels, whose positions run from 0 to 1 in
    // ninths.
    const double step = width / (n + 1.0);
    int x = area.left;
    for (int i = 0; i <= n; ++i) {
        const int x1 = area.left + Trunc((i + 1) * step);
        // A legend under 10 pixels is one band in the old colour.
        const double position = n > 0 ? static_cast<double>(i) / n : 0.0;
        bands.push_back({{x, area.top, x1, area.bottom}, position});
        // The fill leaves out the last column of its rectangle, so the next band starts on it.
        x = x1 - 1;
    }
    return bands;
}

tessra::Rect LegendLabelRect(const tessra::Rect& client, int labelWidth, int textHeight, int index)
{
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const int margin = labelWidth / 2 + 5;
    const int spacing = width - 2 * margin;
    const int textTop = client.top + (height - textHeight) / 2;
    const int centre = client.left + margin + index * spacing;
    return {centre - margin, textTop, centre + margin, client.bottom};
}

tessra::Rect LessonCaptionBox(const tessra::Rect& captionCell)
{
    // An inset of 17 above and below, moved up by 7: a cell 60 high gives the lines [10, 36).
    return {captionCell.left + 2, captionCell.top + 17 - 7, captionCell.right - 2, captionCell.bottom - 17 - 7};
}
