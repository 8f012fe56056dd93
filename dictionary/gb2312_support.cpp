/*
 * Serves GB2312 texts by passing each request on to shared code, keeping no state of its own.
 * Entry lines are composed and split by the EDICT line functions, and list requests go to the
 * single tool window manager.
 */
#include "dictionary/gb2312_support.h"

#include "base/code_page.h"
#include "dictionary/edict_entry.h"
#include "dictionary/tool_window_manager.h"

void CGb2312Support::ShowInListCreator(const std::string& text, int flag)
{
    CToolWindowManager::GetInstance()->ShowListCreator(text, flag);
}

std::string CGb2312Support::MakeEdictEntry(const std::string& kanji, const std::string& reading,
                                           const std::string& meaning)
{
    return ComposeEdictLine(kanji, reading, meaning);
}

void CGb2312Support::SplitEdictEntry(const std::string& entry, std::string& kanji, std::string& reading,
                                     std::string& meaning)
{
    // The caller names no code page here, so GBK is fixed; SplitEdictEntryInCodePage takes the
    // caller's instead.
    SplitEdictLine(entry, tessra::kCodePageGbk, kanji, reading, meaning);
}

void CGb2312Support::SplitEdictEntryInCodePage(const std::string& entry, int codePage, std::string& kanji,
                                               std::string& reading, std::string& meaning)
{
    SplitEdictLine(entry, codePage, kanji, reading, meaning);
}

bool CGb2312Support::CanSearchDictionary(const std::string& text, const tessra::LogFont*)
{
    // The font parameter is unnamed because it has no influence on the answer.
    return !text.empty();
}
