/*
 * Checks the Shift-JIS and GB2312 support classes: which text and font allow a dictionary search
 * or a kanji window, and how dictionary lines are put together and split again. Texts are given as
 * raw bytes, because several cases turn on trail bytes that look like ASCII. The romaji table, the
 * profile and the tool window manager are shared by the whole program, so tests that use them
 * reset them around their own checks. Requests for tool windows are observed through a fake
 * prompter that collects the messages.
 */
#include "dictionary/gb2312_support.h"
#include "dictionary/shift_jis_support.h"
#include "dictionary/tool_window_manager.h"

#include "base/profile.h"
#include "japanese/romaji_table.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>

namespace {

using tessra::LogFont;

const std::string kKanjiSjis = "\x93\xFA\x96\x7B";  // 日本
const std::string kThreeKanjiSjis = "\x93\xFA\x96\x7B\x8C\xEA";  // 日本語
const std::string kKanaSjis = "\x82\xA0\x83\x41";   // あア

// Only the charset is set; the other fields keep their defaults, so a differing answer can come
// only from the charset.
LogFont FontOfCharset(int charset)
{
    LogFont lf;
    lf.charset = static_cast<unsigned char>(charset);
    return lf;
}

TEST(ShiftJisSupport, TextTestsAndFontChecks)
{
    CShiftJisSupport support;
    const LogFont japanese = FontOfCharset(128);
    const LogFont ansi = FontOfCharset(0);
    const LogFont chinese = FontOfCharset(134);

    EXPECT_TRUE(support.ContainsKanji(kKanjiSjis));
    EXPECT_FALSE(support.HasKanjiCompound(kKanjiSjis));
    // Two kanji alone do not count as a compound, while three do, even after a Latin letter.
    EXPECT_TRUE(support.HasKanjiCompound("a" + kThreeKanjiSjis));
    EXPECT_FALSE(support.ContainsKanji("\xC6\xFC\xCB\xDC"));  // EUC bytes are not valid Shift-JIS

    // No font at all is treated like a Japanese or an ANSI one. The cast gives the list a single
    // element type, which the loop needs.
    for (const LogFont* font : {static_cast<const LogFont*>(nullptr), &japanese, &ansi}) {
        EXPECT_TRUE(support.CanSearchDictionary("x", font));
        EXPECT_FALSE(support.CanSearchDictionary("", font));
        EXPECT_TRUE(support.CanSelectKanji("x", font));
        EXPECT_TRUE(support.CanShowKanjiInfo(kKanjiSjis, font));
        // Kana alone is not enough for kanji information, just as kanji alone is not enough for
        // the kana test below.
        EXPECT_FALSE(support.CanShowKanjiInfo(kKanaSjis, font));
        EXPECT_TRUE(support.HasUsableKana(kKanaSjis, font));
        EXPECT_FALSE(support.HasUsableKana(kKanjiSjis, font));
    }
    // The same texts that passed above are refused now, so the Chinese charset alone decides.
    EXPECT_FALSE(support.CanSearchDictionary("x", &chinese));
    EXPECT_FALSE(support.CanSelectKanji("x", &chinese));
    EXPECT_FALSE(support.CanShowKanjiInfo(kKanjiSjis, &chinese));
    EXPECT_FALSE(support.HasUsableKana(kKanaSjis, &chinese));
    EXPECT_TRUE(support.IsJapaneseCapable());
    EXPECT_TRUE(support.CanMakeEdictEntry("", "", "", nullptr));
}

TEST(ShiftJisSupport, DictionaryLines)
{
    CShiftJisSupport support;
    // ソ is 0x83 0x5C and ー 0x81 0x5B: their trail bytes are "\" and "[".
    const std::string kanji = "\x83\x5C\x81\x5B\x83\x58";  // ソース
    const std::string reading = "\x82\xB9\x81\x5B";         // そー
    // A search for "[" byte by byte would stop at the fourth byte, inside ー, and cut the headword
    // in two. The split has to step over whole characters to find the real bracket.
    const std::string line = support.MakeEdictEntry(kanji, reading, "sauce");
    EXPECT_EQ(line, kanji + " [" + reading + "] /sauce/");
    std::string k, r, m;
    support.SplitEdictEntry(line, k, r, m);
    EXPECT_EQ(k, kanji);
    EXPECT_EQ(r, reading);
    EXPECT_EQ(m, "sauce");
    support.SplitEdictEntry("noblank", k, r, m);
    // A line without a blank has no headword to split off, and "--" takes its place.
    EXPECT_EQ(k, "--");
}

TEST(ShiftJisSupport, RomajiFlagsLiveInTheTable)
{
    // The flags outlive any support object, so the table is released before the test for a known
    // start and after it to leave nothing behind.
    CRomajiTable::Release();
    CShiftJisSupport support;
    support.SetRomajiMode(true);
    EXPECT_TRUE(support.IsRomajiMode());
    // Mode is set through the support and read from the table, focus the other way round, which
    // shows that both look at the same flags.
    EXPECT_EQ(CRomajiTable::GetInstance().IsRomajiMode(), 1);
    CRomajiTable::GetInstance().SetKanaFocus(1);
    EXPECT_TRUE(support.HasKanaFocus());
    CRomajiTable::Release();
}

TEST(ShiftJisSupport, KanjidicAvailabilityFollowsTheProfile)
{
    auto profile = std::make_shared<tessra::MemoryProfile>();
    tessra::InstallProfile(profile);
    CShiftJisSupport support;
    // The path is changed under the same support object, so the answer has to follow the profile
    // and not a value kept from the first call.
    profile->WriteProfileString("DictFiles", "Kanjidic", "/nonexistent/kanjidic");
    EXPECT_FALSE(support.IsKanjidicAvailable());
    profile->WriteProfileString("DictFiles", "Kanjidic", "/usr/share/edict/kanjidic");
    // The expected value depends on whether the file can be opened, so the test holds with or
    // without the dictionary installed.
    EXPECT_EQ(support.IsKanjidicAvailable(), std::ifstream("/usr/share/edict/kanjidic").is_open());
    tessra::InstallProfile(nullptr);
}

// Until the tool windows exist, the requests that would show one say so once.
TEST(ShiftJisSupport, ToolRequestsReachTheManager)
{
    tessra::test::ScopedFakePrompter prompter;
    CToolWindowManager::Release();
    CShiftJisSupport support;
    support.ShowInListCreator("x", 0);
    support.ShowKanjiSelection("x");
    support.ShowKanjiInfo("x");
    support.RefreshKanjiInfo();
    // Four requests lead to three messages, so not every request prompts. The assertion also
    // guards the indexing below.
    ASSERT_EQ(prompter->messages.size(), 3u);
    EXPECT_EQ(prompter->messages[0].text, "This feature is not supported here.");
    EXPECT_EQ(prompter->messages[0].caption, "Not available");
}

TEST(ToolWindowManager, BaseAnswersNotSupported)
{
    tessra::test::ScopedFakePrompter prompter;
    CToolWindowManager::Release();
    auto manager = CToolWindowManager::GetInstance();
    // Repeated calls return the same manager until Release, so callers share its state.
    EXPECT_EQ(CToolWindowManager::GetInstance(), manager);
    manager->ToggleToolWindow(CToolWindowManager::kTextpad);
    manager->ShowToolWindow(7, true);
    manager->ShowToolWindow(CToolWindowManager::kTextpad, false);
    manager->AppendTextpadText("x");
    manager->OnIdleUpdateCmdUI();
    EXPECT_FALSE(manager->IsToolWindowVisible(CToolWindowManager::kTextpad));
    // The five requests above leave a single message between them, and the text pad still does not
    // count as visible.
    EXPECT_EQ(prompter->messages.size(), 1u);
    CToolWindowManager::Release();
}

TEST(Gb2312Support, DictionaryLookUpOnly)
{
    CGb2312Support support;
    const LogFont japanese = FontOfCharset(128);
    // A Japanese font does not stop the search here, whereas the Shift-JIS support refuses a
    // Chinese one.
    EXPECT_TRUE(support.CanSearchDictionary("x", &japanese));
    EXPECT_FALSE(support.CanSearchDictionary("", nullptr));
    EXPECT_FALSE(support.CanShowKanjiInfo("\xC8\xD5", nullptr));
    EXPECT_FALSE(support.CanSelectKanji("x", nullptr));
    EXPECT_TRUE(support.IsJapaneseCapable());
    // 琅 is 0xAC 0x5B in GBK: its trail byte is "[".
    const std::string headword = "\xAC\x5B";
    std::string k, r, m;
    // The line is built and split again in one step; the headword survives only if its second byte
    // is not taken for the bracket that opens the reading.
    support.SplitEdictEntry(support.MakeEdictEntry(headword, "lang", "jade"), k, r, m);
    EXPECT_EQ(k, headword);
    EXPECT_EQ(r, "lang");
    EXPECT_EQ(m, "jade");
}

}  // namespace
