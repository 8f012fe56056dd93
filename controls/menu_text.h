#pragma once
// Text helpers of the menus: item texts are held as wide strings; callers hand them over, and read
// them back, as bytes in the code page of the general font, the code page of the model texts that
// menus carry (lesson and attribute names in headings and items); the program's own item texts are
// ASCII. Until the GUI installs the source of that code page, and for an ANSI font, menus read
// Western (CP1252).

#include <functional>
#include <string>
#include <string_view>

namespace tessra {

// The code page in which menus read item texts; an empty source (or one answering 0) gives Western.
void InstallMenuTextCodePageSource(std::function<int()> source);
int MenuTextCodePage();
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
