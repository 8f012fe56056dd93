#pragma once
// Colours as the card model keeps them: 0x00BBGGRR (red in the low byte), written to documents as
// unsigned decimal numbers.

#include <cstdint>

using COLORREF = std::uint32_t;

// The colour at position f between *c0 (position 0) and *c1 (position 1), channel by channel in
// floating point. Positions outside 0..1 extrapolate; every channel is clamped to 0..255, and a
// position that is not a finite number counts as 0.
COLORREF BlendColor(const COLORREF* c0, const COLORREF* c1, double f);
