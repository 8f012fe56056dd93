#pragma once
// Texts and fonts of the study windows: the program's own western texts, and the fonts of a file's
// four attributes (model text as window text comes from japanese/wx/model_text.h).

#include "base/wx/font.h"
#include "japanese/wx/model_text.h"

#include <wx/string.h>

#include <memory>
#include <string>

class CStackFile;

namespace tessra {

// The program's own texts in the western code page (the test-state marks » and «).
wxString WesternTextToWx(const std::string& text);

// The attribute's font: its own (a logical height) or, without one, the general font (kept in
// tenths of a point).
std::shared_ptr<const Font> MakeAttributeFont(const CStackFile& file, int attribute);

}  // namespace tessra
