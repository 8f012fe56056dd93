#pragma once
// The general UI font as the card model sees it: the font record that a new file copies for its
// attribute fonts, and the font of an attribute that has none of its own. The language support
// installs the source of the configured font; until then the record below answers.

#include "base/log_font.h"

#include <functional>

// "MS Gothic", 14 pt (in tenths of a point, as the font settings keep it), normal weight,
// Shift-JIS character set.
tessra::LogFont DefaultGeneralFont();

// The general UI font record.
tessra::LogFont GeneralFont();
// Installs the source of the general UI font; an empty function restores the default record.
void InstallGeneralFontSource(std::function<tessra::LogFont()> source);
