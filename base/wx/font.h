#pragma once
// A font of the program: the font record it was made from and the wxFont that draws with it. The
// record keeps the stored face name and the character set (which decides the code page of the text
// drawn with it); the wxFont uses an installed face (see InstalledFaceName).

#include "base/log_font.h"

#include <wx/font.h>
#include <wx/string.h>

#include <string>

namespace tessra {

// How the height of a record is read when a font is made of it: as a logical height in pixels
// (negative: character height, positive: cell height), or in tenths of a point.
enum class FontHeightUnit { Logical, TenthsOfPoint };

// Logical pixels per inch used to turn points into logical heights.
constexpr int kLogicalDpi = 96;

class Font {
public:
    Font() = default;
    Font(const LogFont& record, FontHeightUnit unit) { Create(record, unit); }

    // Makes the font of the record. A record in tenths of a point is kept with its logical height
    // (-points x 96 / 72), as the program reads heights back from a font.
    void Create(const LogFont& record, FontHeightUnit unit);

    bool IsOk() const { return m_font.IsOk(); }
    const LogFont& GetLogFont() const { return m_record; }
    const wxFont& GetWxFont() const { return m_font; }

private:
    LogFont m_record;
    wxFont m_font;
};

// The installed face that stands for a stored face name: the Japanese Windows faces ("MS Gothic",
// "ＭＳ ゴシック" ...) become IPAGothic, "MS Sans Serif" the default GUI font's face, "Courier New" a
// monospace face; an installed face stays itself; any other face becomes IPAGothic for a Shift-JIS
// record and the default GUI face otherwise.
wxString InstalledFaceName(const std::string& storedFace, int charset);

// The stored face name as text: UTF-8 when it is valid UTF-8, else bytes of the charset's code page.
wxString FaceNameText(const std::string& storedFace, int charset);

// The wxFont of a record.
wxFont MakeWxFont(const LogFont& record, FontHeightUnit unit);

// Whether the face draws Japanese with glyphs of its own (kana and kanji), not through the fonts
// that stand in for missing characters: IPAGothic does, DejaVu Sans does not.
bool FaceDrawsJapanese(const wxString& face);

}  // namespace tessra
