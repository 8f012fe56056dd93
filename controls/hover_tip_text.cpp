/*
 * Prepares the text and font of each hover tip field, chosen by field index. Fields 2 and 3 are
 * cut at semicolons by Pieces and joined again with line breaks; other indexes pass the text
 * through, apart from the indent of field 1.
 */
#include "controls/hover_tip_text.h"

#include <vector>

namespace tessra {
namespace {

// The text's parts between semicolons, each without its leading white space. A semicolon is never
// the second byte of a double-byte character.
std::vector<std::string_view> Pieces(std::string_view text)
{
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t semicolon = text.find(';');
        std::string_view piece = text.substr(0, semicolon);
        const std::size_t start = piece.find_first_not_of(" \t\r\n");
        // A blank piece is kept as an empty one, so "a;" gives two pieces and there is always at
        // least one.
        pieces.push_back(start == std::string_view::npos ? std::string_view() : piece.substr(start));
        if (semicolon == std::string_view::npos) return pieces;
        text.remove_prefix(semicolon + 1);
    }
}

}  // namespace

std::string HoverTipFieldText(int index, std::string_view text, bool japaneseFont)
{
    if (text.empty()) return std::string();
    switch (index) {
    case 1:
        return japaneseFont ? "  " + std::string(text) : std::string(text);
    case 2: {
        const std::vector<std::string_view> pieces = Pieces(text);
        // Without a semicolon the text is returned untouched, leading white space included. "a; b"
        // becomes " - a" and " - b" on two lines.
        if (pieces.size() == 1) return std::string(text);
        std::string lines;
        for (const std::string_view piece : pieces) {
            if (!lines.empty()) lines += "\r\n";
            lines += " - ";
            lines += piece;
        }
        return lines;
    }
    case 3: {
        std::string lines;
        // Testing lines for emptiness would not do here: in ";x" the first piece is empty, yet the
        // separator must still follow it.
        bool first = true;
        for (const std::string_view piece : Pieces(text)) {
            if (!first) lines += ",\r\n";
            lines += piece;
            first = false;
        }
        return lines;
    }
    default:
        return std::string(text);
    }
}

LogFont HoverTipFieldFont(int index, const LogFont& column)
{
    LogFont font = column;
    if (index == 0) {
        font.weight = kFontWeightBold;
        // Multiplying first keeps the fraction until the cut: 13 gives 39 / 2 = 19, and -13 gives
        // -19.
        font.height = column.height * 3 / 2;  // cut toward zero
    } else if (index == 3) {
        font.height = column.height * 4 / 5;
    }
    return font;
}

}  // namespace tessra
