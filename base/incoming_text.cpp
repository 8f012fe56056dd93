/*
 * Converts incoming text to the field's code page first and blanks the separators afterwards; text
 * from another code page goes through UTF-8 to share that path. Blanking line breaks and cutting
 * to a byte limit are separate steps that the caller adds where the field needs them.
 */
#include "base/incoming_text.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"

#include <algorithm>

namespace tessra {

std::string BlankSeparators(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || (c >= '\x1C' && c <= '\x1E'); }, ' ');
    return text;
}

IncomingText AdmitUtf8(int codePage, std::string_view utf8)
{
    IncomingText incoming;
    incoming.text = BlankSeparators(Utf8ToCodePageLeavingOut(codePage, utf8, incoming.leftOut));
    return incoming;
}

IncomingText AdmitCodePageText(int codePage, int fromCodePage, std::string_view bytes)
{
    // Bytes that are no character of fromCodePage arrive here already as "?", so they stay in the
    // text and don't set leftOut.
    return AdmitUtf8(codePage, CodePageToUtf8(fromCodePage, bytes));
}

std::string BlankLineBreaks(std::string_view text)
{
    std::string blanked;
    blanked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: the LF blanks it
        blanked += c == '\r' || c == '\n' ? ' ' : c;
    }
    return blanked;
}

std::string_view FitBytes(int codePage, std::string_view text, std::size_t maxBytes)
{
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t length = CharLength(codePage, text, end);
        // With maxBytes 3, two double-byte characters give 2 bytes, not half a character more.
        if (end + length > maxBytes) break;
        end += length;
    }
    return text.substr(0, end);
}

}  // namespace tessra
