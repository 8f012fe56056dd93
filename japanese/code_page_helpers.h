#pragma once
// Code pages of fonts and of the system. A font's code page follows from the character set of its
// record; a null font has character set 0 and code page 0.

#include "base/log_font.h"

// The code page of a character set: 128 -> 932, 129 -> 949, 134 and 136 -> 936, anything else 0.
int CharsetToCodePage(int charset);
int FontCharset(const tessra::LogFont* font);
int FontCodePage(const tessra::LogFont* font);
// Character set above 0 (ANSI).
bool IsNonAnsiFont(const tessra::LogFont* font);
// Character set 128; when not strict, also 0 (ANSI).
bool IsJapaneseFont(const tessra::LogFont* font, bool strict);
// The font's code page is the one of the system's default language (Chinese 936, Japanese 932,
// Korean 949); false for any other language.
bool IsSystemLanguageFont(const tessra::LogFont* font);

// Language ids of the system's default language, as Windows numbers them.
enum : int {
    kLangChineseTaiwan = 1028,
    kLangEnglishUs = 1033,
    kLangJapanese = 1041,
    kLangKorean = 1042,
    kLangChineseChina = 2052,
    kLangChineseHongKong = 3076,
    kLangChineseSingapore = 4100,
    kLangChineseMacao = 5124,
};

// The system's default language: the language of the environment's locale (LC_ALL, LC_MESSAGES or
// LANG, the first that is set), English (US) for "C", "POSIX" or none; or the one set below.
int SystemLanguageId();
// Sets the language that SystemLanguageId answers; 0 reads the environment again.
void SetSystemLanguageId(int languageId);
// The code page of text in the system's own language: 932, 936 or 949 for those languages, else 1252.
int SystemCodePage();

// One code-page number, the code page of a strategy, painter or text model.
class CCodePage {
public:
    explicit CCodePage(int codePage = 0) : m_codePage(codePage) {}
    int GetCodePage() const { return m_codePage; }

private:
    int m_codePage;
};
