/*
 * Turns model bytes into widget text by trying UTF-8 first: FromUTF8 gives an empty string for
 * invalid bytes, and only then is the general font's code page used.
 */
#include "japanese/wx/model_text.h"

#include "base/code_page.h"
#include "japanese/wx/language_support.h"

namespace tessra {

int GeneralCodePage()
{
    return FontCodePage(GetLanguageSupport()->GetGeneralFont().get());
}

wxString ModelTextToWx(const std::string& text)
{
    if (text.empty()) return wxString();
    const wxString utf8 = wxString::FromUTF8(text.data(), text.size());
    if (!utf8.empty()) return utf8;
    const std::string converted = CodePageToUtf8(GeneralCodePage(), text);
    return wxString::FromUTF8(converted.data(), converted.size());
}

}  // namespace tessra
