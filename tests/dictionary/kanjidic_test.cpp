// The KANJIDIC reader, its record fields and the kanji cache, against Debian's KANJIDIC file and a
// small damaged one.

#include "dictionary/kanjidic_file.h"

#include "base/profile.h"
#include "dictionary/kanji_cache.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/unblocked_fifo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace {

using tessra::test::Euc;
using tessra::test::kDebianKanjidic;
using tessra::test::RecordingProgress;
using tessra::test::ReturnsAtOnce;
using tessra::test::Sjis;
using tessra::test::TempFolder;
using tessra::test::UnblockedFifo;
using tessra::test::Utf8FromEuc;

class KanjidicTest : public testing::Test {
protected:
    KanjidicTest()
    {
        tessra::InstallProfile(m_profile);
        CacheClear();
    }
    ~KanjidicTest() override
    {
        CacheClear();
        tessra::InstallProfile(nullptr);
    }

    void UseFile(const std::string& path) { m_profile->WriteProfileString("DictFiles", "Kanjidic", path); }

    // The kanji of every record of a query.
    std::vector<std::string> Query(CKanjidicFile& reader, const std::string& text, bool wholeWord, bool exactEnding)
    {
        std::vector<std::string> kanji;
        for (CKanjidicRecord record = reader.BeginQuery(CJString(Euc(text), kEncodingEuc), wholeWord, exactEnding);
             !record.IsEmpty(); record = reader.QueryNext()) {
            kanji.push_back(Utf8FromEuc(record.FirstCharacter().GetText()));
        }
        return kanji;
    }

    std::shared_ptr<tessra::MemoryProfile> m_profile = std::make_shared<tessra::MemoryProfile>();
};

TEST_F(KanjidicTest, RecordsOfTheDebianFileShowTheirFields)
{
    TESSRA_REQUIRE_FILE(kDebianKanjidic);
    UseFile(kDebianKanjidic);
    CKanjidicFile reader;
    CKanjidicRecord record;
    reader.GetKanjiRecord(CJString(Euc("亜"), kEncodingEuc), record);
    EXPECT_EQ(record.GetGrade().GetText(), "8");
    EXPECT_EQ(record.GetStrokes().GetText(), "7");
    EXPECT_EQ(record.GetRadical().GetText(), "1");
    EXPECT_EQ(record.GetIN().GetText(), "1616");
    EXPECT_EQ(record.GetNewNelson().GetText(), "81");
    EXPECT_EQ(record.GetHaig().GetText(), "81");
    EXPECT_EQ(record.GetHalpern().GetText(), "3540");
    EXPECT_EQ(record.GetDeRoo().GetText(), "3273");
    EXPECT_EQ(record.GetFrequency().GetText(), "1509");
    EXPECT_EQ(record.GetEncoding(), kEncodingEuc);
    EXPECT_EQ(Utf8FromEuc(record.GetOnReadingsText(2).GetText()), "ア");
    EXPECT_EQ(Utf8FromEuc(record.GetKunReadingsText(2).GetText()), "つ.ぐ, や");
    EXPECT_EQ(Utf8FromEuc(record.GetReadingsText(1).GetText()), "ア; つ.ぐ");
    EXPECT_EQ(record.GetMeaningsText().GetText(), "\x81\x79" "Asia; rank next; come after; -ous\x81\x7A");
    EXPECT_EQ(record.GetMeaningsShort(2).GetText(), "Asia; rank next...");

    reader.GetKanjiRecord(CJString(Euc("唖"), kEncodingEuc), record);
    EXPECT_EQ(record.GetGrade().GetText(), "10");  // no grade field
    EXPECT_EQ(record.GetStrokes().GetText(), "10");
    EXPECT_EQ(record.GetRadical().GetText(), "30");
    EXPECT_EQ(Utf8FromEuc(reader.FindByIN(1616).FirstCharacter().GetText()), "亜");
    EXPECT_EQ(Utf8FromEuc(reader.FindByHalpern(346).FirstCharacter().GetText()), "阿");
    EXPECT_TRUE(reader.FindByIN(999999).IsEmpty());

    // A record converted to Shift-JIS answers in Shift-JIS.
    const CKanjidicRecord sjis(record.ToSjis());
    EXPECT_EQ(sjis.FirstCharacter().GetText(), Sjis("唖"));
    EXPECT_EQ(tessra::test::Utf8FromSjis(sjis.GetOnReadingsText(5).GetText()), "ア, アク");
}

TEST_F(KanjidicTest, QueriesOfTheDebianFile)
{
    TESSRA_REQUIRE_FILE(kDebianKanjidic);
    UseFile(kDebianKanjidic);
    CKanjidicFile reader;
    RecordingProgress::Record progress;
    reader.SetProgress(std::make_unique<RecordingProgress>(progress));
    EXPECT_EQ(Query(reader, "Asia", true, false), (std::vector<std::string>{"亜"}));  // only the whole meaning
    EXPECT_EQ(Query(reader, "water", true, false), (std::vector<std::string>{"水", "霑"}));
    EXPECT_EQ(Query(reader, "つぐ", true, false).size(), 23U);  // as " つぐ " or " つ.ぐ "
    EXPECT_EQ(reader.GetRange(), 6356);  // the line count of the pass just read
    EXPECT_EQ(progress.steps, 10 + 10 + 10);
    EXPECT_FALSE(reader.IsProgressOpen());

    progress.stopAtPump = progress.pumps + 1;
    EXPECT_LT(Query(reader, "", false, false).size(), 6355U);
    EXPECT_FALSE(reader.IsQueryRunning());
}

TEST_F(KanjidicTest, CacheSparesTheSecondReading)
{
    TESSRA_REQUIRE_FILE(kDebianKanjidic);
    UseFile(kDebianKanjidic);
    CKanjidicFile reader;
    CKanjidicRecord record;
    reader.GetKanjiRecord(CJString(Euc("亜"), kEncodingEuc), record);
    EXPECT_EQ(CacheCount(), 1);
    UseFile("/nonexistent/kanjidic");
    CKanjidicRecord again;
    reader.GetKanjiRecord(CJString(Euc("亜"), kEncodingEuc), again);
    EXPECT_EQ(again.GetText(), record.GetText());
    EXPECT_EQ(CacheCount(), 1);
    EXPECT_EQ(CacheBytes(), record.GetText().size());
    // No file: the record stays as it was; a kanji that is not two bytes changes nothing.
    reader.GetKanjiRecord(CJString(Euc("唖"), kEncodingEuc), again);
    EXPECT_EQ(again.GetText(), record.GetText());
    reader.GetKanjiRecord(CJString(Euc("亜唖"), kEncodingEuc), again);
    EXPECT_EQ(again.GetText(), record.GetText());
    EXPECT_FALSE(FillCache(false));

    UseFile(kDebianKanjidic);
    EXPECT_TRUE(FillCache(false));
    EXPECT_EQ(CacheCount(), 6355);
    EXPECT_EQ(CacheBytes(), 1162340U);
    CacheClear();
    EXPECT_EQ(CacheCount(), 0);
}

TEST_F(KanjidicTest, SmallFileWithDamagedAndUnknownRecords)
{
    TempFolder folder;
    UseFile(folder.Write("kanjidic", Euc("# comment {water} IN7 つぐ\n"
                                          "亜 3021 B1 G8 S7 Yya4 Wa ア つ.ぐ {Asia} {rank next}\n"
                                          "\n"
                                          "唖 3022 QQ9 ZZZ B30 S10 ア アク おし {mute}\n"
                                          "娃 3023 Ywater {beautiful}\n"
                                          "阿 3024 Wwater IN7 {water} {West Germany}\n"
                                          "漢 3441\n"
                                          "字 3B7A G1 S6 IN")));
    CKanjidicFile reader;
    // Patterns of a kana text: the text, then the okurigana dot before its last characters.
    Query(reader, "うつく", false, false);
    EXPECT_EQ(reader.GetPatternCount(), 3);
    EXPECT_EQ(Utf8FromEuc(reader.GetPattern(1)), "うつ.く");
    EXPECT_EQ(Utf8FromEuc(reader.GetPattern(2)), "う.つく");
    Query(reader, "うつく", true, true);
    EXPECT_EQ(reader.GetPatternCount(), 1);
    EXPECT_EQ(Utf8FromEuc(reader.GetPattern(0)), " うつく ");

    EXPECT_EQ(Query(reader, "つぐ", true, false), (std::vector<std::string>{"亜"}));  // comments never match
    EXPECT_EQ(Query(reader, "つぐ", true, true), (std::vector<std::string>{}));
    // A match inside a romanisation field does not count; a later one in the same line does.
    EXPECT_EQ(Query(reader, "water", false, true), (std::vector<std::string>{"阿"}));
    EXPECT_EQ(Query(reader, "", false, false), (std::vector<std::string>{"亜", "唖", "娃", "阿", "漢", "字"}));

    CKanjidicRecord record;
    reader.GetKanjiRecord(CJString(Euc("唖"), kEncodingEuc), record);
    EXPECT_EQ(record.GetStrokes().GetText(), "10");  // unknown fields are passed over
    reader.GetKanjiRecord(CJString(Euc("阿"), kEncodingEuc), record);
    EXPECT_EQ(record.GetGrade().GetText(), "10");    // "Germany}" is a meaning, not a grade
    reader.GetKanjiRecord(CJString(Euc("漢"), kEncodingEuc), record);
    EXPECT_EQ(record.GetGrade().GetText(), "10");
    EXPECT_TRUE(record.GetStrokes().IsEmpty());
    EXPECT_TRUE(record.GetMeaningsText().IsEmpty());
    EXPECT_EQ(record.GetReadingsText(3).GetText(), "; ");
    reader.GetKanjiRecord(CJString(Euc("字"), kEncodingEuc), record);
    EXPECT_EQ(record.GetStrokes().GetText(), "6");  // the last field ends the record
    EXPECT_TRUE(record.GetIN().IsEmpty());
    reader.GetKanjiRecord(CJString(Euc("娃"), kEncodingEuc), record);
    EXPECT_EQ(Utf8FromEuc(record.GetKunReadingsText(2).GetText()), "");
    reader.GetKanjiRecord(CJString(Euc("水"), kEncodingEuc), record);
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_EQ(Utf8FromEuc(reader.FindByIN(7).FirstCharacter().GetText()), "阿");
}

// A record, for the readers, is a line that begins with its kanji and a blank; the JIS code that
// KANJIDIC files write after the kanji is not needed. A line in the shape that the files write
// (IsKanjidicRecord: the kanji's JIS code in four hex digits after the blank) tells a KANJIDIC file
// from other files; an EDICT line of one kanji begins with a kanji and a blank as well.
TEST_F(KanjidicTest, ALineThatBeginsWithAKanjiAndABlankIsARecord)
{
    const struct {
        const char* name;
        std::string line;
        bool record;     // the readers take it
        bool writtenSo;  // in the shape of KANJIDIC's own records
    } cases[] = {
        {"Debian", Euc("亜 3021 U4e9c B1 C7 G8 S7 XJ05033 F1509 IN1616 Yya4 Wa ア つ.ぐ T1 や {Asia} {rank next} "), true, true},
        {"old, without U field", Euc("亜 3021 N43 B1 S7 G8 H3540 F1509 ア つ.ぐ {Asia}"), true, true},
        {"code alone", Euc("漢 3441"), true, true},
        {"code in small letters", Euc("字 3b7a G1 S6"), true, true},
        {"fields without the code", Euc("漢 N2596 G3 S13 カン {China}"), true, false},
        {"a field of hex digits in place of the code", Euc("食 B184 G2 S9 {eat}"), true, false},
        {"the code of another kanji", Euc("亜 3022 B1 S7"), true, false},
        {"three digits", Euc("亜 302 B1 S7"), true, false},
        {"five digits", Euc("亜 30210 B1 S7"), true, false},
        {"no hex digit", Euc("亜 30G1 B1 S7"), true, false},
        {"code run on", Euc("亜 3021B1 S7"), true, false},
        {"kanji and blank alone", Euc("漢 "), true, false},
        {"EDICT line of one kanji", Euc("食 [しょく] /(n) food/"), true, false},
        {"control bytes after the blank", std::string("\xB0\xA1 \x00\x01\xFF\x7F B1", 10), true, false},
        {"header", "# KANJIDIC JIS X 0208 Kanji Information File/See the kanjidic_doc.html file/", false, false},
        {"EDICT line", Euc("食饌 [しょくせん] /(n) food and drink/"), false, false},
        {"kanji alone", Euc("漢"), false, false},
        {"tab", Euc("亜\t3021 B1 S7"), false, false},
        {"two kanji", Euc("亜唖 3021 B1"), false, false},
        {"single bytes", "ab 3021 B1 S7", false, false},
        {"half-width katakana", "\x8E\xB1 3021 B1", false, false},
        {"three-byte kanji", "\x8F\xB0\xA1 3021 B1", false, false},
        {"blank first", Euc(" 亜 3021 B1"), false, false},
        {"empty", "", false, false},
    };
    TempFolder folder;
    CKanjidicFile reader;
    reader.SetShowProgress(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsKanjidicRecord(c.line), c.writtenSo);
        UseFile(folder.Write("kanjidic", c.line + "\n"));
        CacheClear();
        EXPECT_TRUE(FillCache(false));
        EXPECT_EQ(CacheCount(), c.record ? 1 : 0);
        CacheClear();
        CKanjidicRecord found(Euc("水 3F65 {water}"));
        reader.GetKanjiRecord(CJString(c.line.substr(0, std::min<std::size_t>(c.line.size(), 2)), kEncodingEuc), found);
        if (c.line.size() >= 2) {
            EXPECT_EQ(found.GetText(), c.record ? c.line : std::string());
        }
    }
}

// Lines that are no records (a header, an EDICT line, a kanji followed by a TAB and stray bytes)
// hold what each search looks for, and lie before the records, one of which lost its JIS code:
// every reader finds the records alone, that one too.
TEST_F(KanjidicTest, EveryReaderPassesOverLinesThatAreNoRecords)
{
    const std::string eat = Euc("食 B184 G2 S9 IN322 ショク た.べる {eat} {food}");
    const std::string water = Euc("水 3F65 B85 G1 S4 IN7 スイ みず {water}");
    TempFolder folder;
    UseFile(folder.Write("kanjidic", "# KANJIDIC JIS X 0208 Kanji Information File/ IN322 IN7 {water}\n" +
                                         Euc("食饌 [しょくせん] /(n) food and drink/ IN322 {eat} \n"
                                             "食\tB184 G2 S9 IN322 ショク {eat} {water}\n"
                                             "水\tIN7 スイ みず {water}\n") +
                                         "\x01\xFF\xA4 IN7 " + Euc("みず {water}") + "\n" + eat + "\n" + water + "\n"));
    CKanjidicFile reader;
    reader.SetShowProgress(false);
    const auto text = [](const CKanjidicRecord& record) { return record.GetText(); };

    CKanjidicRecord record;
    reader.GetKanjiRecord(CJString(Euc("食"), kEncodingEuc), record);
    EXPECT_EQ(record.GetText(), eat);
    CacheClear();
    std::vector<CKanjidicRecord> records;
    EXPECT_TRUE(reader.GetKanjiRecords({CJString(Euc("水"), kEncodingEuc), CJString(Euc("食"), kEncodingEuc)}, records));
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].GetText(), water);
    EXPECT_EQ(records[1].GetText(), eat);
    EXPECT_EQ(text(reader.FindByIN(322)), eat);
    EXPECT_EQ(text(reader.FindByIN(7)), water);
    const std::vector<CKanjidicRecord> range = reader.FindIndexRange("IN", 7, 7);
    ASSERT_EQ(range.size(), 1U);
    EXPECT_EQ(range[0].GetText(), water);
    EXPECT_EQ(Query(reader, "water", true, false), (std::vector<std::string>{"水"}));
    EXPECT_EQ(Query(reader, "みず", false, false), (std::vector<std::string>{"水"}));
    EXPECT_EQ(Query(reader, "eat", true, false), (std::vector<std::string>{"食"}));
    EXPECT_EQ(Query(reader, "", false, false), (std::vector<std::string>{"食", "水"}));
    for (const auto& [word, found] : {std::pair{"water", water}, std::pair{"eat", eat}}) {
        const std::vector<CKanjidicRecord> words = reader.FindWholeWord(CJString(Euc(word), kEncodingEuc), false);
        ASSERT_EQ(words.size(), 1U) << word;
        EXPECT_EQ(words[0].GetText(), found);
    }
    CacheClear();
    EXPECT_TRUE(FillCache(false));
    EXPECT_EQ(CacheCount(), 2);
}

// The whole-word query from the words held in memory finds what the pass over the file finds.
TEST_F(KanjidicTest, WholeWordQueriesFromMemoryAgreeWithThePass)
{
    const auto fromMemory = [](CKanjidicFile& reader, const std::string& text, bool exactEnding) {
        std::vector<std::string> kanji;
        for (const CKanjidicRecord& record : reader.FindWholeWord(CJString(Euc(text), kEncodingEuc), exactEnding)) {
            kanji.push_back(Utf8FromEuc(record.FirstCharacter().GetText()));
        }
        return kanji;
    };
    TempFolder folder;
    const std::string small = folder.Write("kanjidic", Euc("# たべる {eat}\n"
                                                           "食 3F29 ショク た.べる {eat} {to eat}\n"
                                                           "喰 3674 たべ.る Wtaberu {eat}\n"
                                                           "x\n"
                                                           "書 3D71 か.く {write} {eat}}\n"
                                                           "描 4941 か.く えが.く {draw; paint}"));
    CKanjidicFile reader;
    reader.SetShowProgress(false);
    std::vector<std::string> files{small};
    if (std::filesystem::exists(kDebianKanjidic)) files.push_back(kDebianKanjidic);
    for (const std::string& file : files) {
        UseFile(file);
        for (const char* text : {"たべる", "かく", "eat", "to eat", "draw; paint", "water", "ショク", "た", "{eat}", ""}) {
            for (const bool exact : {false, true}) {
                EXPECT_EQ(fromMemory(reader, text, exact), Query(reader, text, true, exact)) << file << " " << text << exact;
            }
        }
    }
    UseFile(small);
    EXPECT_EQ(fromMemory(reader, "たべる", false), (std::vector<std::string>{"食", "喰"}));
    // A changed file is read again.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    folder.Write("kanjidic", Euc("描 4941 たべる {draw}\n"));
    EXPECT_EQ(fromMemory(reader, "たべる", false), (std::vector<std::string>{"描"}));
    UseFile(folder.Path("missing"));
    EXPECT_TRUE(fromMemory(reader, "たべる", false).empty());
}

// A FIFO or a device configured as the file is refused at once: no look-up waits for a writer or
// reads without end (a device such as /dev/null, which ends at once, shows a reader that took it
// anyway by the record it empties), and the cache is not filled from it.
TEST_F(KanjidicTest, AFifoOrADeviceInTheFilesPlaceIsRefusedAtOnce)
{
    TempFolder folder;
    const UnblockedFifo fifo(folder.Path("fifo"));
    for (const std::string& path : {fifo.Path(), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        UseFile(path);
        CKanjidicFile reader;
        reader.SetShowProgress(false);
        const std::string before = Euc("亜 3021 S7 {Asia}");
        CKanjidicRecord record(before);
        bool filled = true;
        EXPECT_TRUE(ReturnsAtOnce([&] {
            EXPECT_FALSE(reader.FileExists());
            reader.GetKanjiRecord(CJString(Euc("亜"), kEncodingEuc), record);
            EXPECT_TRUE(reader.BeginQuery(CJString(Euc("つぐ"), kEncodingEuc), false, false).IsEmpty());
            EXPECT_TRUE(reader.FindWholeWord(CJString(Euc("つぐ"), kEncodingEuc), false).empty());
            EXPECT_TRUE(reader.FindByIN(1616).IsEmpty());
            EXPECT_TRUE(reader.FindIndexRange("IN", 1, 10).empty());
            filled = FillCache(false);
        }));
        EXPECT_EQ(record.GetText(), before);
        EXPECT_FALSE(reader.IsQueryRunning());
        EXPECT_FALSE(filled);
        EXPECT_EQ(CacheCount(), 0);
    }
}

TEST(KanjidicRadicals, NamesAndPictures)
{
    CKanjidicFile reader;
    EXPECT_EQ(CKanjidicFile::GetRadicalName("1").GetText(), Sjis("一"));
    EXPECT_EQ(CKanjidicFile::GetRadicalName("214").GetText(), Sjis("龠"));
    EXPECT_EQ(CKanjidicFile::GetRadicalName("3").GetText(), Sjis("丶"));
    EXPECT_EQ(CKanjidicFile::GetRadicalName("2").GetText(), "");
    EXPECT_EQ(CKanjidicFile::GetRadicalName("215").GetText(), "");
    EXPECT_EQ(CKanjidicFile::GetRadicalName("x").GetText(), "");
    EXPECT_EQ(CKanjidicFile::GetRadicalName("2").GetEncoding(), kEncodingSjis);
    EXPECT_EQ(reader.GetRadicalId("2"), 170);
    EXPECT_EQ(reader.GetRadicalId("162"), 175);
    EXPECT_EQ(reader.GetRadicalId("1"), 0);
}

}  // namespace
