/*
 * Converts menu texts between code-page bytes, wide strings and UTF-8, and takes them apart for
 * display. AnsiToWide and WideToAnsi copy plain ASCII directly and send other text through UTF-8
 * and the code page that MenuTextCodePage reports. That code page comes from one process-wide
 * callback, which has to be installed before non-ASCII text is converted, or Western applies. The
 * splitting and mnemonic helpers do not depend on it.
 */
#include "controls/menu_text.h"

#include "base/code_page.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tessra {
namespace {

std::wstring Utf8ToWide(std::string_view utf8)
{
    // The codec hands out valid UTF-8 only, so a plain decoder does.
    std::wstring out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A sequence cut off at the end of the input stops the loop, so no byte past the view is
        // read.
        if (i + static_cast<std::size_t>(length) > utf8.size()) break;
        // The lead byte keeps only its payload bits and each following byte adds six: C3 A9 gives
        // 3, then 3 * 64 + 0x29 = 0xE9.
        std::uint32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        out.push_back(static_cast<wchar_t>(code));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::function<int()>& CodePageSource()
{
    static std::function<int()> source;
    return source;
}

}  // namespace

std::string WideToUtf8(std::wstring_view wide)
{
    std::string out;
    for (const wchar_t ch : wide) {
        auto code = static_cast<std::uint32_t>(ch);
        // Surrogates and values above 0x10FFFF have no UTF-8 form of their own, so each becomes
        // one '?'.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = '?';
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

void InstallMenuTextCodePageSource(std::function<int()> source)
{
    CodePageSource() = std::move(source);
}

int MenuTextCodePage()
{
    // An empty std::function throws when called, hence the test; the source is asked on every
    // call, so a changed answer applies from the next conversion on.
    const int codePage = CodePageSource() ? CodePageSource()() : 0;
    return codePage != 0 ? codePage : kCodePageWestern;
}

std::wstring AnsiToWide(std::string_view ansi)
{
    // The cast matters where char is signed: a byte such as 0xE9 would be negative and pass as
    // ASCII.
    const bool ascii = std::all_of(ansi.begin(), ansi.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return std::wstring(ansi.begin(), ansi.end());
    return Utf8ToWide(CodePageToUtf8(MenuTextCodePage(), ansi));
}

std::string WideToAnsi(std::wstring_view wide)
{
    const bool ascii = std::all_of(wide.begin(), wide.end(), [](wchar_t c) { return c < 0x80; });
    if (ascii) return std::string(wide.begin(), wide.end());
    return Utf8ToCodePage(MenuTextCodePage(), WideToUtf8(wide));
}

std::string AnsiLower(std::string text)
{
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        // In CP1252 these capitals sit 0x20 below their small letters (0xC9 becomes 0xE9); 0xD7 is
        // the multiplication sign and stays.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
            c = static_cast<char>(b + 0x20);
        } else if (b == 0x8A || b == 0x8C || b == 0x8E) {  // S, OE and Z with caron or ligature
            c = static_cast<char>(b + 0x10);
        } else if (b == 0x9F) {  // Y with diaeresis
            c = static_cast<char>(0xFF);
        }
    }
    return text;
}

MenuTextParts SplitMenuText(std::wstring_view text)
{
    MenuTextParts parts;
    const std::size_t first = text.find(L'\t');
    if (first == std::wstring_view::npos) {
        parts.label = std::wstring(text);
        return parts;
    }
    parts.hasTab = true;
    parts.label = std::wstring(text.substr(0, first));
    // Searching from the end drops what stands between two TABs: "Open", "x" and "Ctrl+O" give
    // "Open" and "Ctrl+O". A TAB at the very end gives an empty accelerator.
    parts.accelerator = std::wstring(text.substr(text.rfind(L'\t') + 1));
    return parts;
}

MnemonicText StripMnemonic(std::wstring_view label)
{
    MnemonicText result;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == L'&' && i + 1 < label.size()) {
            ++i;
            // The first mark wins, and the index counts in the stripped text: "Save && &Exit"
            // becomes "Save & Exit" with underline 7.
            if (label[i] != L'&' && result.underline < 0) result.underline = static_cast<int>(result.text.size());
        } else if (label[i] == L'&') {
            continue;  // a lone "&" at the end marks nothing
        }
        result.text.push_back(label[i]);
    }
    return result;
}

}  // namespace tessra
