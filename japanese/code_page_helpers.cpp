/*
 * Answers two questions, which code page a font's text is in and which one the system's language
 * uses, and compares the two for IsSystemLanguageFont. The font side reads only the character set
 * of the record. The system side starts from a language id, either the one set by the program or
 * one worked out from the locale variables, and maps it to a code page. The set id is the only
 * state kept here.
 */
#include "japanese/code_page_helpers.h"

#include "base/code_page.h"

#include <cstdlib>
#include <string>

namespace {

int& ConfiguredLanguageId()
{
    static int languageId = 0;
    return languageId;
}

// Cuts the encoding and modifier off first, then the region: "zh_TW.UTF-8" gives the name "zh_TW"
// and the language "zh". Chinese with another region or none counts as China.
int LanguageIdOfLocale(const std::string& locale)
{
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    const std::string language = name.substr(0, name.find('_'));
    if (language == "ja") return kLangJapanese;
    if (language == "ko") return kLangKorean;
    if (language == "zh") {
        if (name == "zh_TW") return kLangChineseTaiwan;
        if (name == "zh_HK") return kLangChineseHongKong;
        if (name == "zh_SG") return kLangChineseSingapore;
        if (name == "zh_MO") return kLangChineseMacao;
        return kLangChineseChina;
    }
    return kLangEnglishUs;
}

int EnvironmentLanguageId()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable is passed over like an unset one. The first with a value decides even
        // when its language is not listed: LC_ALL=C gives English although LANG is ja_JP.
        if (value && *value) return LanguageIdOfLocale(value);
    }
    return kLangEnglishUs;
}

}  // namespace

int CharsetToCodePage(int charset)
{
    switch (charset) {
    case tessra::kShiftJisCharset: return tessra::kCodePageShiftJis;
    case tessra::kHangulCharset: return tessra::kCodePageKorean;
    case tessra::kGb2312Charset:
    case tessra::kChineseBig5Charset: return tessra::kCodePageGbk;
    default: return 0;
    }
}

int FontCharset(const tessra::LogFont* font)
{
    return font ? font->charset : 0;
}

int FontCodePage(const tessra::LogFont* font)
{
    return font ? CharsetToCodePage(font->charset) : 0;
}

bool IsNonAnsiFont(const tessra::LogFont* font)
{
    return FontCharset(font) > 0;
}

bool IsJapaneseFont(const tessra::LogFont* font, bool strict)
{
    const int charset = FontCharset(font);
    if (charset == tessra::kShiftJisCharset) return true;
    // A null font has character set 0, so it passes here too when the test is not strict.
    return !strict && charset == tessra::kAnsiCharset;
}

bool IsSystemLanguageFont(const tessra::LogFont* font)
{
    const int systemCodePage = SystemCodePage();
    // Both Chinese character sets map to 936, so either font matches on any Chinese system.
    return systemCodePage != tessra::kCodePageWestern && FontCodePage(font) == systemCodePage;
}

int SystemLanguageId()
{
    // 0 stands for "not set"; the environment is then read on each call, so nothing has to be
    // refreshed.
    return ConfiguredLanguageId() != 0 ? ConfiguredLanguageId() : EnvironmentLanguageId();
}

void SetSystemLanguageId(int languageId)
{
    ConfiguredLanguageId() = languageId;
}

int SystemCodePage()
{
    switch (SystemLanguageId()) {
    case kLangChineseTaiwan:
    case kLangChineseChina:
    case kLangChineseHongKong:
    case kLangChineseSingapore:
    case kLangChineseMacao: return tessra::kCodePageGbk;
    case kLangJapanese: return tessra::kCodePageShiftJis;
    case kLangKorean: return tessra::kCodePageKorean;
    default: return tessra::kCodePageWestern;
    }
}
