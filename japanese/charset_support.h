#pragma once
// The per-character-set text features: which Japanese-language services apply to text in a font of
// the character set (dictionary look-up, kanji information and selection, romaji typing, dictionary
// lines). This base answers for a character set without such features: false, nothing, or empty.
// Texts are bytes in the code page of the font; a font, when given, is the record of the window's
// font.

#include "base/log_font.h"

#include <string>
#include <vector>

class CCharsetSupport {
public:
    virtual ~CCharsetSupport() = default;

    virtual bool IsKanjidicAvailable() { return false; }
    // Appends one line per kanji of the text: the kanji, three blanks and its meanings.
    virtual void CollectKanjiReadings(const std::string& /*text*/, std::vector<std::string>& /*output*/) {}
    // Shows the dictionary window for the text: flag non-zero analyses it as an inflected word.
    virtual void ShowInListCreator(const std::string& /*text*/, int /*flag*/) {}
    virtual void ShowKanjiSelection(const std::string& /*text*/) {}
    virtual void ShowKanjiInfo(const std::string& /*text*/) {}
    // Empties the kanji information window.
    virtual void RefreshKanjiInfo() {}
    virtual void SetRomajiMode(bool /*on*/) {}
    virtual bool IsRomajiMode() { return false; }
    virtual bool HasKanaFocus() { return false; }
    // Three kanji in a row.
    virtual bool HasKanjiCompound(const std::string& /*text*/) { return false; }
    virtual bool ContainsKanji(const std::string& /*text*/) { return false; }
    // The dictionary line of kanji, reading and meaning.
    virtual std::string MakeEdictEntry(const std::string& /*kanji*/, const std::string& /*reading*/,
                                       const std::string& /*meaning*/)
    {
        return {};
    }
    // Splits a dictionary line into kanji, reading and meaning.
    virtual void SplitEdictEntry(const std::string& /*entry*/, std::string& /*kanji*/, std::string& /*reading*/,
                                 std::string& /*meaning*/)
    {
    }
    // The same for a dictionary line held in the code page (a line of an import file in UTF-8 or
    // EUC-JP); the three texts stay in it.
    virtual void SplitEdictEntryInCodePage(const std::string& /*entry*/, int /*codePage*/, std::string& /*kanji*/,
                                           std::string& /*reading*/, std::string& /*meaning*/)
    {
    }
    virtual bool CanMakeEdictEntry(const std::string& /*kanji*/, const std::string& /*reading*/,
                                   const std::string& /*meaning*/, const tessra::LogFont* /*font*/)
    {
        return false;
    }
    virtual bool IsJapaneseCapable() { return false; }
    virtual bool CanSearchDictionary(const std::string& /*text*/, const tessra::LogFont* /*font*/) { return false; }
    virtual bool CanShowKanjiInfo(const std::string& /*text*/, const tessra::LogFont* /*font*/) { return false; }
    virtual bool CanSelectKanji(const std::string& /*text*/, const tessra::LogFont* /*font*/) { return false; }
    virtual bool HasUsableKana(const std::string& /*text*/, const tessra::LogFont* /*font*/) { return false; }
};
