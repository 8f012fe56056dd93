#pragma once
// What the hover tip of a grid shows in its four fields (entry, reading, translation, comment) and
// in which fonts: the entry half as high again and bold, the reading indented for a Japanese font,
// several translations as a dashed list, the comment's parts one to a line in smaller type.

#include "base/log_font.h"

#include <string>
#include <string_view>

namespace tessra {

constexpr int kHoverTipFields = 4;

// The text of field index (0-3) for the cell text; an empty text stays empty (the field is hidden).
// japaneseFont: the field's font has the Shift-JIS character set.
std::string HoverTipFieldText(int index, std::string_view text, bool japaneseFont);

// The font record of field index made from the grid column's record.
LogFont HoverTipFieldFont(int index, const LogFont& column);

}  // namespace tessra
