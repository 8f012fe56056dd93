#pragma once
// The pictures of the six radicals that the radical table gives no character of their own
// (pictures 170 to 175 for the radicals 2, 35, 58, 104, 114 and 162): each drawn from the radical's
// Unicode character in the Japanese face, dark on a transparent ground.

#include <wx/bitmap.h>
#include <wx/colour.h>

namespace tessra {

inline constexpr int kFirstRadicalPicture = 170;
inline constexpr int kLastRadicalPicture = 175;

// A character of the Japanese face, size by size pixels, centred, in the colour on a transparent
// ground.
wxBitmap CharacterPicture(wchar_t character, int size, const wxColour& colour);

// The picture of the id, size by size pixels, drawn in the colour; an invalid bitmap for an id
// outside 170 to 175 or a size below 4.
wxBitmap RadicalPicture(int pictureId, int size, const wxColour& colour = *wxBLACK);

}  // namespace tessra
