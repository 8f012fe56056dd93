#pragma once
// Model text at the widgets: names and texts of the cards are bytes in the code page of the general
// font; paths and the program's own texts are ASCII or UTF-8.

#include <wx/string.h>

#include <string>

namespace tessra {

// The code page of the general font, in which lesson and attribute names are held.
int GeneralCodePage();
// Model text for a title, label or message: ASCII and UTF-8 stay, other bytes are read in the code
// page of the general font.
wxString ModelTextToWx(const std::string& text);

}  // namespace tessra
