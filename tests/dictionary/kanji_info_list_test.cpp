// The kanji information window's list: which kanji a text adds and which one it shows.

#include "dictionary/kanji_info_list.h"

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
using tessra::test::EveryKanjidicKanjiTwice;
using tessra::test::RecordingProgress;
using tessra::test::kDebianKanjidic;
using tessra::test::Sjis;
using tessra::test::TempFolder;
using tessra::test::Utf8FromEuc;
using tessra::test::Utf8FromSjis;

class KanjiInfoListTest : public testing::Test {
protected:
    KanjiInfoListTest()
    {
        tessra::InstallProfile(m_profile);
        CacheClear();
    }
    ~KanjiInfoListTest() override
    {
        CacheClear();
        tessra::InstallProfile(nullptr);
    }

    void UseFile(const std::string& path) { m_profile->WriteProfileString("DictFiles", "Kanjidic", path); }

    std::vector<std::string> Listed() const
    {
        std::vector<std::string> kanji;
        for (const std::string& item : m_list.GetKanji()) kanji.push_back(Utf8FromSjis(item));
        return kanji;
    }

    // Adds the text; answers the index chosen and the kanji of the record shown ("" for none).
    std::pair<int, std::string> Add(const std::string& text)
    {
        const CKanjiInfoList::Choice choice = m_list.AddKanjiOfText(Sjis(text), m_reader);
        return {choice.index, Utf8FromEuc(choice.record.FirstCharacter().GetText())};
    }

    std::shared_ptr<tessra::MemoryProfile> m_profile = std::make_shared<tessra::MemoryProfile>();
    CKanjidicFile m_reader;
    CKanjiInfoList m_list;
};

TEST_F(KanjiInfoListTest, KanjiAccumulateAndTheFirstKnownOneIsShown)
{
    TempFolder folder;
    UseFile(folder.Write("kanjidic", Euc("亜 3021 B1 G8 S7 ア {Asia}\n食 3F29 B184 G2 S9 {eat}\n")));
    using Step = std::pair<std::string, std::pair<int, std::string>>;
    const std::vector<Step> steps = {
        {"食べる", {0, "食"}},
        {"亜食亜", {1, "亜"}},     // a kanji already listed is not added again
        {"ab猫x食", {0, "食"}},    // 猫 is unknown: listed, but the known kanji wins
        {"かな only", {0, ""}},    // no kanji: the list stays, index 0, nothing shown
        {"猫犬", {3, ""}},         // none known: the last kanji met
    };
    for (const auto& [text, expected] : steps) EXPECT_EQ(Add(text), expected) << text;
    EXPECT_EQ(Listed(), (std::vector<std::string>{"食", "亜", "猫", "犬"}));
    m_list.Clear();
    EXPECT_EQ(Add("亜"), (std::pair<int, std::string>{0, "亜"}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"亜"}));
}

TEST_F(KanjiInfoListTest, WithoutTheFileTheKanjiAreListedAsTheyStand)
{
    UseFile("/nonexistent/kanjidic");
    EXPECT_EQ(Add("食べる亜"), (std::pair<int, std::string>{1, ""}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"食", "亜"}));
}

TEST_F(KanjiInfoListTest, DebianFileKnowsTheKanjiOfAWord)
{
    TESSRA_REQUIRE_FILE(kDebianKanjidic);
    UseFile(kDebianKanjidic);
    const CKanjiInfoList::Choice choice = m_list.AddKanjiOfText(Sjis("食べる"), m_reader);
    EXPECT_EQ(choice.index, 0);
    EXPECT_EQ(choice.record.GetGrade().GetText(), "2");
    EXPECT_EQ(choice.record.GetStrokes().GetText(), "9");
    EXPECT_EQ(choice.record.GetRadical().GetText(), "184");
    EXPECT_EQ(choice.record.GetIN().GetText(), "322");
    EXPECT_EQ(choice.record.GetNewNelson().GetText(), "6674");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"食"}));
}

// Thousands of kanji are looked up in one pass over the file, under the progress window, and the
// same text again needs no pass at all.
TEST_F(KanjiInfoListTest, ManyKanjiTakeOnePassOverTheFile)
{
    TESSRA_REQUIRE_FILE(kDebianKanjidic);
    UseFile(kDebianKanjidic);
    RecordingProgress::Record progress;
    m_reader.SetProgress(std::make_unique<RecordingProgress>(progress));
    const std::string text = EveryKanjidicKanjiTwice();
    ASSERT_EQ(text.size(), 2u * 12710u);

    const CKanjiInfoList::Choice choice = m_list.AddKanjiOfText(text, m_reader);
    EXPECT_EQ(m_list.GetCount(), 6355);
    EXPECT_EQ(choice.index, 0);
    EXPECT_EQ(Utf8FromEuc(choice.record.FirstCharacter().GetText()), "亜");
    EXPECT_EQ(progress.opened, 1);
    EXPECT_GT(progress.pumps, 0) << "a long pass offers Stop";
    EXPECT_EQ(CacheCount(), 6355);

    const CKanjiInfoList::Choice again = m_list.AddKanjiOfText(text, m_reader);
    EXPECT_EQ(again.index, 0);
    EXPECT_EQ(m_list.GetCount(), 6355);
    EXPECT_EQ(progress.opened, 1) << "every record came from the cache";
}

// Stop ends the pass: every kanji of the text is still listed, the one shown is among those found,
// and only the records found were cached.
TEST_F(KanjiInfoListTest, StopEndsThePassAndKeepsTheKanji)
{
    TESSRA_REQUIRE_FILE(kDebianKanjidic);
    UseFile(kDebianKanjidic);
    RecordingProgress::Record progress;
    progress.stopAtPump = 1;
    m_reader.SetProgress(std::make_unique<RecordingProgress>(progress));
    // The last kanji of the file first: it is not found before Stop.
    const std::string text = Sjis("熙") + EveryKanjidicKanjiTwice();

    const CKanjiInfoList::Choice choice = m_list.AddKanjiOfText(text, m_reader);
    EXPECT_EQ(progress.pumps, 1);
    EXPECT_EQ(m_list.GetCount(), 6355);
    EXPECT_EQ(Listed().front(), "熙");
    EXPECT_LT(CacheCount(), 6355);
    CKanjidicRecord last;
    EXPECT_FALSE(CacheFind(CJString(Euc("熙"), kEncodingEuc), last));
    // The pass reads the file in order, and 亜 is its first kanji: anything found includes it.
    if (CacheCount() > 0) {
        EXPECT_EQ(choice.index, 1);
        EXPECT_EQ(Utf8FromEuc(choice.record.FirstCharacter().GetText()), "亜");
    } else {
        EXPECT_TRUE(choice.record.IsEmpty());
    }
}

}  // namespace
