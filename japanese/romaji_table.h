#pragma once
// The romaji table: romaji keys (upper-case Latin letters and a few marks) to their kana, each as a
// hiragana and a katakana Shift-JIS text, with the two input flags that the kana-typing edits, the
// charset supports and the tool windows share: romaji typing on, and a kana-typing edit focused.

#include "japanese/jstring.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The process-wide kana case of typed romaji: hiragana (the default) or katakana. The kana-typing
// edit sets it from Caps Lock before every typed character.
bool IsHiraganaCase();
void SetHiraganaCase(bool hiragana);

struct CRomajiKana {
    CJString hiragana{kEncodingSjis};
    CJString katakana{kEncodingSjis};

    // The kana of the current kana case.
    const CJString& Select() const { return IsHiraganaCase() ? hiragana : katakana; }
};

class CRomajiTable {
public:
    using Map = std::map<std::string, CRomajiKana, std::less<>>;
    using const_iterator = Map::const_iterator;

    // The process-wide table, made and filled on first use.
    static CRomajiTable& GetInstance();
    // Deletes the process-wide table (program exit; tests start afresh with it).
    static void Release();

    CRomajiTable();

    const_iterator Find(std::string_view key) const { return m_entries.find(key); }
    const_iterator End() const { return m_entries.end(); }
    const_iterator Begin() const { return m_entries.begin(); }
    std::size_t Size() const { return m_entries.size(); }
    // True when some key begins with text (a key equal to text counts; every key begins with "").
    bool HasKeyWithPrefix(std::string_view text) const;

    int IsRomajiMode() const { return m_romajiMode; }
    void SetRomajiMode(int on) { m_romajiMode = on; }
    int HasKanaFocus() const { return m_kanaFocus; }
    void SetKanaFocus(int focus) { m_kanaFocus = focus; }

private:
    Map m_entries;
    int m_romajiMode = 0;
    int m_kanaFocus = 0;
};
