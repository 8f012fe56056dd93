#pragma once
// The font record: the description of a font as the program stores and passes it around (the
// attribute fonts of a document, the general UI font of the language support). It carries the
// character set that decides a text's code page, and the face name as stored ("MS Gothic"); the
// GUI maps the stored face to an installed one only when it makes a real font of the record.

#include <string>

namespace tessra {

// Character sets of a font record.
enum FontCharset : int {
    kAnsiCharset = 0,
    kDefaultCharset = 1,
    kShiftJisCharset = 128,
    kHangulCharset = 129,
    kGb2312Charset = 134,
    kChineseBig5Charset = 136,
};

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;

struct LogFont {
    // A logical height: negative is the character height, positive the cell height, 0 the default
    // size (a document's attribute font of height 0 means "no font of its own").
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 0;  // 0 means "don't care", read as normal
    unsigned char italic = 0;
    unsigned char underline = 0;
    unsigned char strikeOut = 0;
    unsigned char charset = 0;
    unsigned char outPrecision = 0;
    unsigned char clipPrecision = 0;
    unsigned char quality = 0;
    unsigned char pitchAndFamily = 0;
    std::string faceName;  // as stored: ASCII, UTF-8 or bytes in the code page of the charset

    bool operator==(const LogFont&) const = default;
};

}  // namespace tessra
