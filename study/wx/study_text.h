#pragma once
// Texts and fonts of the study windows: model text (bytes in the code page of the general font)
// as window text, and the fonts of a file's four attributes.

#include "base/wx/font.h"

#include <wx/string.h>

#include <memory>
#include <string>

class CStackFile;

namespace tessra {

// Model text for a title or label: ASCII and UTF-8 stay, other bytes are read in the code page of
// the general font.
wxString ModelTextToWx(const std::string& text);
// The program's own texts in the western code page (the test-state marks » and «).
wxString WesternTextToWx(const std::string& text);

// The attribute's font: its own (a logical height) or, without one, the general font (kept in
// tenths of a point).
std::shared_ptr<const Font> MakeAttributeFont(const CStackFile& file, int attribute);

}  // namespace tessra
