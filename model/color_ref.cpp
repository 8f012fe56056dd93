/*
 * Mixes two colours by interpolating their red, green and blue bytes separately and packing the
 * results again.
 */
#include "model/color_ref.h"

#include <cmath>

namespace {

std::uint32_t BlendChannel(COLORREF c0, COLORREF c1, int shift, double f)
{
    const double a = static_cast<double>((c0 >> shift) & 0xFFu);
    const double b = static_cast<double>((c1 >> shift) & 0xFFu);
    const double c = a + (b - a) * f;
    // Written as a negated test so that NaN lands here too; converting a negative or NaN value to
    // unsigned would be undefined.
    if (!(c > 0.0))
        return 0;  // below the dark end, or not a number
    if (c > 255.0)
        return 255;
    // Halfway from 0 to 255 is 127.5, which becomes 127.
    return static_cast<std::uint32_t>(c);  // truncated toward zero
}

}  // namespace

COLORREF BlendColor(const COLORREF* c0, const COLORREF* c1, double f)
{
    if (!std::isfinite(f))
        f = 0.0;
    const std::uint32_t red = BlendChannel(*c0, *c1, 0, f);
    const std::uint32_t green = BlendChannel(*c0, *c1, 8, f);
    const std::uint32_t blue = BlendChannel(*c0, *c1, 16, f);
    return red | green << 8 | blue << 16;
}
