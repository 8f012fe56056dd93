/*
 * Converts western code page texts to wxString by way of UTF-8 and chooses the font of a file's
 * attribute.
 */
#include "study/wx/study_text.h"

#include "base/code_page.h"
#include "japanese/wx/language_support.h"
#include "model/general_font.h"
#include "model/stack_file.h"

namespace tessra {

wxString WesternTextToWx(const std::string& text)
{
    const std::string converted = CodePageToUtf8(kCodePageWestern, text);
    return wxString::FromUTF8(converted.data(), converted.size());
}

std::shared_ptr<const Font> MakeAttributeFont(const CStackFile& file, int attribute)
{
    // Each source keeps its own height unit; swapping them would give a wrongly sized font.
    if (file.HasAttrFont(attribute)) return std::make_shared<Font>(file.GetAttrFont(attribute), FontHeightUnit::Logical);
    return std::make_shared<Font>(GeneralFont(), FontHeightUnit::TenthsOfPoint);
}

}  // namespace tessra
