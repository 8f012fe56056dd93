#pragma once
// The settings of the general UI font, kept in the profile section "Fonts": face, size in tenths of
// a point, character set, italic and bold.

#include "base/log_font.h"

#include <string>

class CGeneralFontSettings {
public:
    // Reads the profile; an empty face becomes defaultFace.
    void Load(const std::string& defaultFace);

    // The record of the general font, its height in tenths of a point: the configured size, raised
    // to minSize and capped at maxSize where those are not 0.
    void GetGeneralLogFont(tessra::LogFont& lf, int minSize, int maxSize) const;

    // Profile writers. SetGeneralFontCharset also keeps the character set here.
    void WriteGeneralFont(const std::string& face);
    void WriteGeneralFontSize(int size);
    void WriteGeneralFontIsItalic(int italic);
    void WriteGeneralFontIsBold(int bold);
    void SetGeneralFontCharset(int charset);

    const std::string& GetFace() const { return m_face; }
    int GetSize() const { return m_size; }
    int GetCharset() const { return m_charset; }
    int GetBold() const { return m_bold; }
    int GetItalic() const { return m_italic; }

private:
    std::string m_face;
    int m_size = 0;
    int m_charset = tessra::kShiftJisCharset;
    int m_bold = 0;
    int m_italic = 0;
};

// The profile section and keys.
extern const char kFontsSection[];
