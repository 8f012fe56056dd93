#include "base/wx/font.h"

#include "base/code_page.h"

#include <pango/pangocairo.h>
#include <wx/fontenum.h>
#include <wx/fontutil.h>
#include <wx/settings.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tessra {
namespace {

const wxString kJapaneseFace = wxS("IPAGothic");
const wxString kJapaneseProportionalFace = wxS("IPAPGothic");
const wxString kMonospaceFace = wxS("Monospace");

bool IsValidUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size()).length() > 0 || text.empty();
}

wxString DefaultGuiFace()
{
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName();
}

bool IsInstalledFace(const wxString& face)
{
    return !face.empty() && wxFontEnumerator::IsValidFacename(face);
}

wxString JapaneseFace(bool proportional)
{
    if (proportional && IsInstalledFace(kJapaneseProportionalFace)) return kJapaneseProportionalFace;
    return kJapaneseFace;
}

// The whole points that wxGTK writes for a window's font into the style it hands GTK ("font: 14pt
// "IPAGothic""); nothing for a font of an absolute size, which it writes in other units.
std::optional<int> StylePoints(const wxFont& font)
{
    const PangoFontDescription* description = font.GetNativeFontInfo()->description;
    if (description == nullptr || pango_font_description_get_size_is_absolute(description)) return std::nullopt;
    return pango_font_description_get_size(description) / PANGO_SCALE;
}

// GTK's style parser takes the digits of a size that begin with 100, 200, ... 900 for a font
// weight: "100pt" fails as a size (a theme parsing error, and the widget keeps its old font), and
// "1000pt" becomes the weight 100 at 0 points.
bool ReadsAsWeight(int points)
{
    const std::string digits = std::to_string(points);
    return digits.size() >= 3 && digits[0] >= '1' && digits[0] <= '9' && digits[1] == '0' && digits[2] == '0';
}

// A font of such a size is made smaller, a point at a time, until GTK reads its size as a size: it
// still fits the room it was chosen for.
void KeepSizeReadable(wxFont& font)
{
    for (std::optional<int> points = StylePoints(font); points && ReadsAsWeight(*points); points = StylePoints(font)) {
        font.SetFractionalPointSize(font.GetFractionalPointSize() - 1);
    }
}

}  // namespace

wxString FaceNameText(const std::string& storedFace, int charset)
{
    if (IsValidUtf8(storedFace)) return wxString::FromUTF8(storedFace.data(), storedFace.size());
    const int codePage = charset == kShiftJisCharset ? kCodePageShiftJis : kCodePageWestern;
    const std::string utf8 = CodePageToUtf8(codePage, storedFace);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

wxString InstalledFaceName(const std::string& storedFace, int charset)
{
    const wxString face = FaceNameText(storedFace, charset);
    wxString compact = face.Lower();
    compact.Replace(wxS(" "), wxString());
    compact.Replace(wxS("\u3000"), wxString());
    // The full-width "ＭＳ" of the Japanese face names, in lower case.
    compact.Replace(wxS("\uFF4D\uFF53"), wxS("ms"));
    compact.Replace(wxS("\uFF50"), wxS("p"));

    if (compact == wxS("msgothic") || compact == wxS("msuigothic") || compact == wxS("ms\u30B4\u30B7\u30C3\u30AF") ||
        compact == wxS("msmincho") || compact == wxS("ms\u660E\u671D")) {
        return JapaneseFace(false);
    }
    if (compact == wxS("mspgothic") || compact == wxS("msp\u30B4\u30B7\u30C3\u30AF") || compact == wxS("mspmincho") ||
        compact == wxS("msp\u660E\u671D")) {
        return JapaneseFace(true);
    }
    if (compact == wxS("mssansserif") || compact == wxS("msshelldlg") || compact == wxS("msshelldlg2")) {
        return DefaultGuiFace();
    }
    if (compact == wxS("couriernew") || compact == wxS("courier")) return kMonospaceFace;
    if (IsInstalledFace(face)) return face;
    return charset == kShiftJisCharset ? JapaneseFace(false) : DefaultGuiFace();
}

wxFont MakeWxFont(const LogFont& record, FontHeightUnit unit)
{
    wxFontInfo info;
    if (unit == FontHeightUnit::TenthsOfPoint && record.height > 0) {
        info = wxFontInfo(record.height / 10.0);
    } else if (unit == FontHeightUnit::Logical && record.height != 0) {
        info = wxFontInfo(wxSize(0, std::abs(record.height)));
    } else {
        info = wxFontInfo(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFractionalPointSize());
    }
    info.FaceName(InstalledFaceName(record.faceName, record.charset))
        .Weight(record.weight > 0 ? record.weight : kFontWeightNormal)
        .Italic(record.italic != 0)
        .Underlined(record.underline != 0)
        .Strikethrough(record.strikeOut != 0);
    wxFont font(info);
    if (font.IsOk()) KeepSizeReadable(font);
    return font;
}

bool FaceDrawsJapanese(const wxString& face)
{
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(fonts);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, face.utf8_str().data());
    // The one font that the face stands for: pango's stand-ins for missing characters are not asked.
    PangoFont* font = pango_font_map_load_font(fonts, context, description);
    const bool japanese = font != nullptr && pango_font_has_char(font, U'\u3042') && pango_font_has_char(font, U'\u65E5');
    if (font != nullptr) g_object_unref(font);
    pango_font_description_free(description);
    g_object_unref(context);
    return japanese;
}

void Font::Create(const LogFont& record, FontHeightUnit unit)
{
    m_record = record;
    if (unit == FontHeightUnit::TenthsOfPoint) {
        // As a point font is read back on Windows: the height becomes logical, in pixels.
        m_record.height = -((record.height * kLogicalDpi + 360) / 720);
    }
    m_font = MakeWxFont(record, unit);
}

}  // namespace tessra
