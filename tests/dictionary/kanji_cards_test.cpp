// Kanji as cards for the selected stack.

#include "dictionary/kanji_cards.h"

#include "base/profile.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/kanjidic_file.h"
#include "tests/dictionary/dictionary_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tessra::test::Euc;
using tessra::test::Sjis;
using tessra::test::TempFolder;

// Checks the text that KanjiCardLines builds from Shift-JIS kanji: one tab-separated line per
// kanji, ended by CR LF, with its fields looked up in a small KANJIDIC file that the installed
// profile names.
TEST(KanjiCards, OneExchangeLinePerKanjiAtMostAHundred)
{
    auto profile = std::make_shared<tessra::MemoryProfile>();
    tessra::InstallProfile(profile);
    CacheClear();
    TempFolder folder;
    profile->WriteProfileString(
        "DictFiles", "Kanjidic",
        folder.Write("kanjidic", Euc("食 3F29 B184 G2 S9 ショク ジキ ソ く.う く.らう た.べる {eat} {food} {meal} {x} "
                                     "{y} {z}\n亜 3021 B1 ア {Asia}\n")));
    CKanjidicFile reader;
    // At most two readings of each kind and five meanings are shown, so ソ, た.べる and z are dropped
    // and "..." marks the cut. 猫 has no record but keeps its line.
    EXPECT_EQ(tessra::KanjiCardLines({Sjis("食"), Sjis("亜"), Sjis("猫")}, reader),
              Sjis("食\tショク, ジキ; く.う, く.らう\teat; food; meal; x; y...\t\t0\t0\t0\r\n"
                   "亜\tア; \tAsia\t\t0\t0\t0\r\n"
                   "猫\t\t\t\t0\t0\t0\r\n"));

    const std::vector<std::string> many(150, Sjis("亜"));
    const std::string lines = tessra::KanjiCardLines(many, reader);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 100);
    EXPECT_EQ(tessra::KanjiCardLines({}, reader), "");
    // Cache and profile outlive the test, so both are reset.
    CacheClear();
    tessra::InstallProfile(nullptr);
}

}  // namespace
