#pragma once
// Text helpers of the menus: item texts are held as wide strings; callers hand them over, and read
// them back, in the system's ANSI code page (Western, CP1252).

#include <string>
#include <string_view>

namespace tessra {

std::wstring AnsiToWide(std::string_view ansi);
std::string WideToAnsi(std::wstring_view wide);
std::string WideToUtf8(std::wstring_view wide);

// Lower-cases ANSI text as the system does for menu mnemonics: ASCII and the Western letters.
std::string AnsiLower(std::string text);

// The parts of an item text: the label before the first TAB (the whole text without a TAB) and the
// accelerator after the last TAB.
struct MenuTextParts {
    std::wstring label;
    std::wstring accelerator;
    bool hasTab = false;
};
MenuTextParts SplitMenuText(std::wstring_view text);

// A label as it is shown: every "&" that marks a mnemonic removed ("&&" shows one "&"), and the
// index of the underlined character in the result (-1 for none).
struct MnemonicText {
    std::wstring text;
    int underline = -1;
};
MnemonicText StripMnemonic(std::wstring_view label);

}  // namespace tessra
