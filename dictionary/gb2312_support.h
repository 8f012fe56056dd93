#pragma once
// The charset support of GB2312 fonts (character set 134): dictionary look-up and dictionary lines
// of card texts; the kanji tools stay unavailable.

#include "japanese/charset_support.h"

class CGb2312Support : public CCharsetSupport {
public:
    void ShowInListCreator(const std::string& text, int flag) override;
    std::string MakeEdictEntry(const std::string& kanji, const std::string& reading,
                               const std::string& meaning) override;
    // Split on whole characters of the Chinese code page.
    void SplitEdictEntry(const std::string& entry, std::string& kanji, std::string& reading,
                         std::string& meaning) override;
    void SplitEdictEntryInCodePage(const std::string& entry, int codePage, std::string& kanji, std::string& reading,
                                   std::string& meaning) override;
    bool IsJapaneseCapable() override { return true; }
    // Any non-empty text, whatever the font.
    bool CanSearchDictionary(const std::string& text, const tessra::LogFont* font) override;
};
