/*
 * Answers with the font of the installed source, asked anew at each call, or with a fixed record
 * while none is installed.
 */
#include "model/general_font.h"

#include <utility>

namespace {

std::function<tessra::LogFont()>& InstalledSource()
{
    // Built at first use, so static initialisers elsewhere can already call in.
    static std::function<tessra::LogFont()> source;
    return source;
}

}  // namespace

tessra::LogFont DefaultGeneralFont()
{
    tessra::LogFont font;
    font.faceName = "MS Gothic";
    font.height = 140;
    font.weight = tessra::kFontWeightNormal;
    font.charset = tessra::kShiftJisCharset;
    return font;
}

tessra::LogFont GeneralFont()
{
    const auto& source = InstalledSource();
    return source ? source() : DefaultGeneralFont();
}

void InstallGeneralFontSource(std::function<tessra::LogFont()> source)
{
    InstalledSource() = std::move(source);
}
