/*
 * Copies the general font settings from the profile into members and builds font records from
 * them. Load has to run first: until then the face is empty and the size is 0. The writers for
 * face, size, italic and bold store to the profile alone, so their values reach the members at the
 * next Load, while SetGeneralFontCharset changes both at once.
 */
#include "japanese/general_font_settings.h"

#include "base/profile.h"

#include <algorithm>

const char kFontsSection[] = "Fonts";

namespace {

const char kFaceKey[] = "GeneralFont";
const char kSizeKey[] = "GeneralFontSize";
const char kCharsetKey[] = "GeneralFontCharset";
// Written with this spelling; profile names compare without regard to case, so reader and writer meet.
const char kCharsetWriteKey[] = "GeneralFontCharSet";
const char kItalicKey[] = "GeneralFontIsItalic";
const char kBoldKey[] = "GeneralFontIsBold";

constexpr int kDefaultSize = 140;

}  // namespace

void CGeneralFontSettings::Load(const std::string& defaultFace)
{
    tessra::IProfile& profile = tessra::Profile();
    m_face = profile.GetProfileString(kFontsSection, kFaceKey);
    if (m_face.empty()) m_face = defaultFace;
    m_size = profile.GetProfileInt(kFontsSection, kSizeKey, kDefaultSize);
    m_charset = profile.GetProfileInt(kFontsSection, kCharsetKey, tessra::kShiftJisCharset);
    m_italic = profile.GetProfileInt(kFontsSection, kItalicKey, 0);
    m_bold = profile.GetProfileInt(kFontsSection, kBoldKey, 0);
}

void CGeneralFontSettings::GetGeneralLogFont(tessra::LogFont& lf, int minSize, int maxSize) const
{
    int height = m_size;
    // The cap is applied after the minimum, so it wins when the two conflict: size 140 with
    // minSize 160 and maxSize 150 goes to 160, then to 150.
    if (minSize != 0 && minSize > height) height = minSize;
    if (maxSize != 0) height = std::min(maxSize, height);
    // Clears the caller's record first, so fields not set below hold their defaults and not
    // leftovers.
    lf = tessra::LogFont{};
    lf.height = height;
    lf.faceName = m_face;
    lf.weight = m_bold > 0 ? tessra::kFontWeightBold : tessra::kFontWeightNormal;
    lf.italic = static_cast<unsigned char>(m_italic != 0);
    lf.charset = static_cast<unsigned char>(m_charset);
}

void CGeneralFontSettings::WriteGeneralFont(const std::string& face)
{
    tessra::Profile().WriteProfileString(kFontsSection, kFaceKey, face);
}

void CGeneralFontSettings::WriteGeneralFontSize(int size)
{
    tessra::Profile().WriteProfileInt(kFontsSection, kSizeKey, size);
}

void CGeneralFontSettings::WriteGeneralFontIsItalic(int italic)
{
    tessra::Profile().WriteProfileInt(kFontsSection, kItalicKey, italic);
}

void CGeneralFontSettings::WriteGeneralFontIsBold(int bold)
{
    tessra::Profile().WriteProfileInt(kFontsSection, kBoldKey, bold);
}

void CGeneralFontSettings::SetGeneralFontCharset(int charset)
{
    m_charset = charset;
    tessra::Profile().WriteProfileInt(kFontsSection, kCharsetWriteKey, charset);
}
