#pragma once
// A Western column for the time of a test: an attribute font of the ANSI character set, whose code
// page is the system's (Western, CP1252, while the system's language is set to English here).

#include "base/log_font.h"
#include "japanese/code_page_helpers.h"

namespace tessra::test {

class ScopedEnglishSystem {
public:
    ScopedEnglishSystem() { SetSystemLanguageId(kLangEnglishUs); }
    ~ScopedEnglishSystem() { SetSystemLanguageId(0); }
    ScopedEnglishSystem(const ScopedEnglishSystem&) = delete;
    ScopedEnglishSystem& operator=(const ScopedEnglishSystem&) = delete;
};

// An attribute font of the Western (ANSI) character set, 16 pixels high.
inline LogFont WesternFont(const char* faceName = "MS Sans Serif")
{
    LogFont font;
    font.height = -16;
    font.charset = kAnsiCharset;
    font.faceName = faceName;
    return font;
}

}  // namespace tessra::test
