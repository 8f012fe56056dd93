// The lookup popup's list over the two readers: small fixtures for the rules, Debian's files for
// the words a learner looks up.

#include "dictionary/popup_lookup.h"

#include "base/profile.h"
#include "dictionary/edict_file.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/kanjidic_file.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/unblocked_fifo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using tessra::test::Euc;
using tessra::test::kDebianEdict;
using tessra::test::kDebianKanjidic;
using tessra::test::ReturnsAtOnce;
using tessra::test::Sjis;
using tessra::test::TempFolder;
using tessra::test::UnblockedFifo;
using tessra::test::Utf8FromSjis;

class PopupLookupTest : public testing::Test {
protected:
    PopupLookupTest()
    {
        tessra::InstallProfile(m_profile);
        CacheClear();
        m_kanjidic.SetShowProgress(false);
        m_edict.SetShowProgress(false);
    }
    ~PopupLookupTest() override
    {
        CacheClear();
        tessra::InstallProfile(nullptr);
    }

    void UseKanjidic(const std::string& path) { m_profile->WriteProfileString("DictFiles", "Kanjidic", path); }
    void UseEdicts(const std::vector<EdictFileInfo>& files)
    {
        m_profile->WriteProfileInt("DictFiles", "EdictCount", static_cast<int>(files.size()));
        for (std::size_t n = 0; n < files.size(); ++n) WriteEdictFileInfo(static_cast<int>(n), files[n]);
    }

    // The list for a text, as UTF-8 lines.
    std::vector<std::string> Lookup(const std::string& text, std::function<bool()> stillWanted = {})
    {
        std::vector<std::string> lines;
        const PopupLookupSink sink{[&](const std::string& line) { lines.push_back(Utf8FromSjis(line)); },
                                   std::move(stillWanted)};
        const int count = RunPopupLookup(Sjis(text), m_kanjidic, m_edict, sink);
        EXPECT_EQ(count, static_cast<int>(lines.size()));
        return lines;
    }

    static std::vector<std::string> Words(const std::vector<std::string>& lines)
    {
        std::vector<std::string> words;
        for (const std::string& line : lines) words.push_back(Utf8FromSjis(PopupChoiceText(Sjis(line))));
        return words;
    }

    std::shared_ptr<tessra::MemoryProfile> m_profile = std::make_shared<tessra::MemoryProfile>();
    CKanjidicFile m_kanjidic;
    CEdictFile m_edict;
    TempFolder m_folder;
};

TEST_F(PopupLookupTest, KanjiThenWordsReadAsTheTextEachOnce)
{
    // 食 matches two patterns and has a second record; 喰 only by its okurigana form; 書 by neither.
    UseKanjidic(m_folder.Write("kanjidic", Euc("# comment たべる\n"
                                               "食 3F29 ショク た.べる たべる {eat} {food}\n"
                                               "喰 3674 たべ.る {eat}\n"
                                               "食 3F29 ショク た.べる {eat again}\n"
                                               "書 3D71 ショ か.く {write}\n")));
    const std::string first = m_folder.Write("edict1", Euc("食べる [たべる] /(v1) to eat/\n"
                                                           "食べる [たべる] /(v1) to eat (second line)/\n"
                                                           "喰べる [たべる] /(v1) to eat/\n"
                                                           "食べ物 [たべもの] /food (not たべる)/\n"));
    const std::string second = m_folder.Write("edict2", Euc("食 [しょく] /food/\n"
                                                            "たべる /kana only/\n"
                                                            "食べる [たべる] /(v1) in the second file too/\n"));
    EdictFileInfo one{first, "", "one", 4, true};
    EdictFileInfo inactive{first, "", "off", 4, false};
    EdictFileInfo two{second, "", "two", 3, true};
    UseEdicts({one, inactive, two});

    const std::vector<std::string> lines = Lookup("たべる");
    EXPECT_EQ(Words(lines), (std::vector<std::string>{"食", "喰", "食べる", "喰べる", "たべる"}));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "食   【eat; food】");
    EXPECT_EQ(lines[2], "食べる   [to eat]");
    EXPECT_EQ(lines[4], "たべる   [kana only]");

    // Nothing configured lists nothing.
    m_profile = std::make_shared<tessra::MemoryProfile>();
    tessra::InstallProfile(m_profile);
    EXPECT_TRUE(Lookup("たべる").empty());
}

TEST_F(PopupLookupTest, AWordSeenUnderAnotherReadingStillListsLater)
{
    const std::string dict = m_folder.Write("edict", Euc("角 [つの] /horn (かく)/\n"
                                                         "角 [かく] /angle/\n"));
    UseEdicts({{dict, "", "one", 2, true}});
    EXPECT_EQ(Lookup("かく"), (std::vector<std::string>{"角   [angle]"}));
}

TEST_F(PopupLookupTest, TheDictionarysHeaderLineIsNoWord)
{
    // The header's headword "　？？？" stands in for its missing reading.
    const std::string dict = m_folder.Write("edict", Euc("　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic "
                                                         "Dictionary Files/Created: 2021-02-03/\n"
                                                         "？？？ [　？？？] /question marks/\n"));
    UseEdicts({{dict, "", "one", 2, true}});
    EXPECT_EQ(Words(Lookup("　？？？")), (std::vector<std::string>{"？？？"}));
}

// The lookup asks whether the popup is still wanted before each dictionary and at each hit: hidden
// after the second word, or between two dictionaries, it lists and reads no further.
TEST_F(PopupLookupTest, HidingThePopupEndsTheLookup)
{
    const std::string dict = m_folder.Write("edict", Euc("書く [かく] /to write/\n"
                                                         "描く [かく] /to draw/\n"
                                                         "掻く [かく] /to scratch/\n"));
    const std::string other = m_folder.Write("other", Euc("欠く [かく] /to lack/\n"));
    UseEdicts({{dict, "", "one", 3, true}, {other, "", "two", 1, true}});
    int asked = 0;
    // Asked before the first file and as each hit comes: no longer wanted when 掻く comes.
    EXPECT_EQ(Words(Lookup("かく", [&] { return ++asked < 4; })), (std::vector<std::string>{"書く", "描く"}));
    asked = 0;
    // Asked before the first file, as each of its three hits comes, before the second file.
    EXPECT_EQ(Words(Lookup("かく", [&] { return ++asked < 5; })), (std::vector<std::string>{"書く", "描く", "掻く"}));
    EXPECT_EQ(asked, 5);
}

// A FIFO or a device configured as a dictionary: the lookup ends at once, the other dictionaries
// are still asked, and the EDICT reader names each such file once, not at every F5. (/dev/null ends
// at once, so a reader that took it anyway would find nothing and say nothing, rather than run for
// ever.)
TEST_F(PopupLookupTest, AFifoOrADeviceAsADictionaryIsRefusedAtOnce)
{
    tessra::test::ScopedFakePrompter prompter;
    const UnblockedFifo edictFifo(m_folder.Path("edict-fifo"));
    const UnblockedFifo kanjidicFifo(m_folder.Path("kanjidic-fifo"));
    // The device under a path of this test: each path is told once in the process.
    const std::string device = m_folder.Path("device");
    std::filesystem::create_symlink("/dev/null", device);
    const std::string good = m_folder.Write("edict", Euc("書く [かく] /to write/\n"));
    UseKanjidic(kanjidicFifo.Path());
    UseEdicts({{edictFifo.Path(), "", "fifo", 2, true}, {device, "", "device", 2, true}, {good, "", "good", 1, true}});
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> lines;
        EXPECT_TRUE(ReturnsAtOnce([&] { lines = Lookup("かく"); }));
        EXPECT_EQ(lines, (std::vector<std::string>{"書く   [to write]"}));
    }
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[0].text, "The dictionary \"fifo\" is not searched:\n" + edictFifo.Path() +
                                              ": not a regular file.\nChoose its EDICT file in the dictionary setup.");
    EXPECT_EQ(prompter->messages[1].text, "The dictionary \"device\" is not searched:\n" + device +
                                              ": not a regular file.\nChoose its EDICT file in the dictionary setup.");
}

// A path told once is told again after it has held a dictionary: a FIFO there, then the
// dictionary (searched, nothing told), then a FIFO again. A dictionary that cannot be opened at
// all (not there) is named at every search, as ever.
TEST_F(PopupLookupTest, AFifoIsToldAgainOnlyAfterItsPathHeldADictionary)
{
    tessra::test::ScopedFakePrompter prompter;
    const std::string path = m_folder.Path("edict");
    const std::string missing = m_folder.Path("unmounted/edict");
    UseEdicts({{path, "", "main", 1, true}, {missing, "", "away", 1, true}});
    const auto lookUpTwice = [&] {
        std::vector<std::string> lines;
        for (int round = 0; round < 2; ++round) lines = Lookup("かく");
        return lines;
    };
    {
        const UnblockedFifo fifo(path);
        EXPECT_EQ(lookUpTwice(), std::vector<std::string>{});
    }
    std::filesystem::remove(path);
    m_folder.Write("edict", Euc("書く [かく] /to write/\n"));
    EXPECT_EQ(lookUpTwice(), (std::vector<std::string>{"書く   [to write]"}));
    std::filesystem::remove(path);
    {
        const UnblockedFifo fifo(path);
        EXPECT_EQ(lookUpTwice(), std::vector<std::string>{});
    }
    std::vector<std::string> told;
    for (const auto& message : prompter->messages) told.push_back(message.text.substr(0, message.text.find('\n')));
    const std::string fifoTold = "The dictionary \"main\" is not searched:";
    const std::string missingTold = "Edict file error";
    EXPECT_EQ(told, (std::vector<std::string>{fifoTold, missingTold, missingTold, missingTold, missingTold, fifoTold, missingTold,
                                              missingTold}));
}

// A stored dictionary path whose file is no EDICT (the same dictionary in UTF-8, as an older setup
// took it): the lookup lists the words of the other dictionaries, and the user is told once, not at
// every F5.
TEST_F(PopupLookupTest, AStoredFileThatIsNoEdictListsNoWordAndIsToldOnce)
{
    tessra::test::ScopedFakePrompter prompter;
    const std::string utf8 = m_folder.Write("utf8", "書く [かく] /to write/\n描く [かく] /to draw/\n");
    const std::string good = m_folder.Write("edict", Euc("書く [かく] /to write/\n"));
    UseEdicts({{utf8, "", "utf8", 2, true}, {good, "", "good", 1, true}});
    for (int round = 0; round < 3; ++round) EXPECT_EQ(Lookup("かく"), (std::vector<std::string>{"書く   [to write]"}));
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "The dictionary \"utf8\" is not searched:\n" + utf8 +
                                              ": is UTF-8 text, not EUC-JP.\nChoose its EDICT file in the "
                                              "dictionary setup.");
}

TEST(PopupChoice, TakesTheTextUpToTheFirstThreeBlanks)
{
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"食   【eat; food】", "食"},
        {"食べる   [(v1) to eat   more]", "食べる"},
        {"a b  c   d", "a b  c"},
        {"no gap at all", "no gap at all"},
        {"   leading", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8FromSjis(PopupChoiceText(Sjis(c.line))), c.text) << c.line;
}

class DebianPopupLookupTest : public PopupLookupTest {
protected:
    void SetUp() override
    {
        TESSRA_REQUIRE_FILE(kDebianEdict);
        TESSRA_REQUIRE_FILE(kDebianKanjidic);
        UseKanjidic(kDebianKanjidic);
    }
};

TEST_F(DebianPopupLookupTest, IndexAndScanListTheSameWords)
{
    const std::string& index = tessra::test::DebianEdictIndex();
    ASSERT_FALSE(index.empty());
    for (const char* text : {"たべる", "かく", "はし"}) {
        UseEdicts({tessra::test::EdictInfo(kDebianEdict)});
        const std::vector<std::string> scanned = Lookup(text);
        UseEdicts({tessra::test::EdictInfo(kDebianEdict, index)});
        const std::vector<std::string> indexed = Lookup(text);
        std::vector<std::string> scannedSorted = scanned, indexedSorted = indexed;
        std::sort(scannedSorted.begin(), scannedSorted.end());
        std::sort(indexedSorted.begin(), indexedSorted.end());
        EXPECT_EQ(indexedSorted, scannedSorted) << text;
        std::vector<std::string> unique = scannedSorted;
        unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
        EXPECT_EQ(unique.size(), scanned.size()) << text;
    }
}

TEST_F(DebianPopupLookupTest, ListsTheKanjiAndWordsALearnerExpects)
{
    UseEdicts({tessra::test::EdictInfo(kDebianEdict)});
    const std::vector<std::string> taberu = Words(Lookup("たべる"));
    for (const char* word : {"食", "食べる"}) EXPECT_NE(std::find(taberu.begin(), taberu.end(), word), taberu.end()) << word;

    // Over the scan every word read かく is listed, each once.
    const std::vector<std::string> kaku = Words(Lookup("かく"));
    for (const char* word : {"書", "書く", "描く", "掻く", "角", "核", "格", "画く", "各"}) {
        EXPECT_EQ(std::count(kaku.begin(), kaku.end(), word), 1) << word;
    }
}

}  // namespace
