#pragma once
// The charset support of Shift-JIS fonts (character set 128): the Japanese tools for text in such a
// font, romaji typing through the romaji table, and dictionary lines of card texts.

#include "japanese/charset_support.h"

class CShiftJisSupport : public CCharsetSupport {
public:
    // The KANJIDIC file configured in the profile ("DictFiles", "Kanjidic") exists and opens.
    bool IsKanjidicAvailable() override;
    void ShowInListCreator(const std::string& text, int flag) override;
    void ShowKanjiSelection(const std::string& text) override;
    void ShowKanjiInfo(const std::string& text) override;
    void RefreshKanjiInfo() override;
    void SetRomajiMode(bool on) override;
    bool IsRomajiMode() override;
    bool HasKanaFocus() override;
    // Valid Shift-JIS text with three kanji in a row / with a kanji.
    bool HasKanjiCompound(const std::string& text) override;
    bool ContainsKanji(const std::string& text) override;
    // kanji + " [" + reading + "] /" + meaning + "/", bytes as they are.
    std::string MakeEdictEntry(const std::string& kanji, const std::string& reading,
                               const std::string& meaning) override;
    // The line's headword ("--" without a blank), reading and cleaned meanings, split on whole
    // Shift-JIS characters.
    void SplitEdictEntry(const std::string& entry, std::string& kanji, std::string& reading,
                         std::string& meaning) override;
    void SplitEdictEntryInCodePage(const std::string& entry, int codePage, std::string& kanji, std::string& reading,
                                   std::string& meaning) override;
    bool CanMakeEdictEntry(const std::string& kanji, const std::string& reading, const std::string& meaning,
                           const tessra::LogFont* font) override;
    bool IsJapaneseCapable() override { return true; }
    // Each false for a font that is neither Shift-JIS nor ANSI; otherwise by the text.
    bool CanSearchDictionary(const std::string& text, const tessra::LogFont* font) override;
    bool CanShowKanjiInfo(const std::string& text, const tessra::LogFont* font) override;
    bool CanSelectKanji(const std::string& text, const tessra::LogFont* font) override;
    bool HasUsableKana(const std::string& text, const tessra::LogFont* font) override;
};
