/*
 * Connects the charset interface for Shift-JIS fonts to the Japanese tools. Window requests go to
 * the installed CToolWindowManager, typing modes to the shared romaji table, and dictionary lines
 * to the compose and split functions. The class holds no data of its own, so what it reports about
 * modes is the state of that table. The Can methods and HasUsableKana judge text and font without
 * opening anything.
 */
#include "dictionary/shift_jis_support.h"

#include "base/code_page.h"
#include "dictionary/edict_entry.h"
#include "dictionary/kanjidic_file.h"
#include "dictionary/tool_window_manager.h"
#include "japanese/code_page_helpers.h"
#include "japanese/jstring.h"
#include "japanese/romaji_table.h"

namespace {

// A font, when given, must be Shift-JIS or ANSI.
bool FontAllowsJapanese(const tessra::LogFont* font)
{
    // A null font passes, so callers without a font are judged by the text alone.
    return !font || IsJapaneseFont(font, false);
}

CJString ShiftJis(const std::string& text)
{
    return CJString(text, kEncodingSjis);
}

}  // namespace

bool CShiftJisSupport::IsKanjidicAvailable()
{
    // A temporary reader serves this one question and is destroyed at the end of the statement.
    return CKanjidicFile().FileExists();
}

void CShiftJisSupport::ShowInListCreator(const std::string& text, int flag)
{
    // The flag arrives there as analyze: non-zero asks for analysis as an inflected word.
    CToolWindowManager::GetInstance()->ShowListCreator(text, flag);
}

void CShiftJisSupport::ShowKanjiSelection(const std::string& text)
{
    CToolWindowManager::GetInstance()->ShowKanjiSelection(text);
}

void CShiftJisSupport::ShowKanjiInfo(const std::string& text)
{
    CToolWindowManager::GetInstance()->ShowKanjiInfo(text);
}

void CShiftJisSupport::RefreshKanjiInfo()
{
    // Refreshing means emptying the window; the base manager does nothing here.
    CToolWindowManager::GetInstance()->ClearKanjiInfo();
}

void CShiftJisSupport::SetRomajiMode(bool on)
{
    CRomajiTable::GetInstance().SetRomajiMode(on ? 1 : 0);
}

bool CShiftJisSupport::IsRomajiMode()
{
    return CRomajiTable::GetInstance().IsRomajiMode() != 0;
}

bool CShiftJisSupport::HasKanaFocus()
{
    return CRomajiTable::GetInstance().HasKanaFocus() != 0;
}

bool CShiftJisSupport::HasKanjiCompound(const std::string& text)
{
    const CJString s = ShiftJis(text);
    // Validity comes first, so bytes that are not whole Shift-JIS characters are never searched
    // for kanji.
    return s.IsValid() && s.HasThreeKanjiInRow();
}

bool CShiftJisSupport::ContainsKanji(const std::string& text)
{
    const CJString s = ShiftJis(text);
    return s.IsValid() && s.ContainsKanji();
}

std::string CShiftJisSupport::MakeEdictEntry(const std::string& kanji, const std::string& reading,
                                             const std::string& meaning)
{
    return ComposeEdictLine(kanji, reading, meaning);
}

void CShiftJisSupport::SplitEdictEntry(const std::string& entry, std::string& kanji, std::string& reading,
                                       std::string& meaning)
{
    // The same split as SplitEdictEntryInCodePage with the code page fixed to Shift-JIS; the
    // results come back through the three reference parameters.
    SplitEdictLine(entry, tessra::kCodePageShiftJis, kanji, reading, meaning);
}

void CShiftJisSupport::SplitEdictEntryInCodePage(const std::string& entry, int codePage, std::string& kanji,
                                                 std::string& reading, std::string& meaning)
{
    SplitEdictLine(entry, codePage, kanji, reading, meaning);
}

bool CShiftJisSupport::CanMakeEdictEntry(const std::string&, const std::string&, const std::string&,
                                         const tessra::LogFont*)
{
    // Neither the texts nor the font matter: even three empty strings are accepted.
    return true;
}

bool CShiftJisSupport::CanSearchDictionary(const std::string& text, const tessra::LogFont* font)
{
    // The text only has to be non-empty; unlike CanShowKanjiInfo, no kanji is required and the
    // encoding is not checked.
    return FontAllowsJapanese(font) && !text.empty();
}

bool CShiftJisSupport::CanShowKanjiInfo(const std::string& text, const tessra::LogFont* font)
{
    // ContainsKanji also rejects empty or invalid text.
    return FontAllowsJapanese(font) && ContainsKanji(text);
}

bool CShiftJisSupport::CanSelectKanji(const std::string& text, const tessra::LogFont* font)
{
    return FontAllowsJapanese(font) && !text.empty();
}

bool CShiftJisSupport::HasUsableKana(const std::string& text, const tessra::LogFont* font)
{
    if (!FontAllowsJapanese(font)) return false;
    // The font was settled above, so the text is converted only when it can count.
    const CJString s = ShiftJis(text);
    return s.IsValid() && s.ContainsKana();
}

