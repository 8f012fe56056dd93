// With an index configured, the hits of a query come in the index's key order whichever road the
// search takes: through the index, or by the scan that a query of very many keys takes instead.

#include "dictionary/edict_file.h"
#include "dictionary/edict_index.h"
#include "dictionary/edict_index_builder.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/recording_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using tessra::test::EdictInfo;
using tessra::test::Euc;
using tessra::test::RecordingProgress;
using tessra::test::SearchEdict;
using tessra::test::TempFolder;

// The same entries in two dictionaries: alone (a small file, whose index the search always reads)
// and among filler lines without a key (a file larger than one read, in which か and き have more
// keys than the scan would read in the same time). Their words mix か, カ (which the index files
// under か), き and other kana, so that the key order differs from the file order.
struct TwoDictionaries {
    TwoDictionaries()
    {
        std::mt19937 random(35);
        const char* const kana[] = {"か", "カ", "き", "く", "あ", "ん", "が"};
        const auto word = [&] {
            std::string text;
            for (unsigned n = 1 + random() % 4; n > 0; --n) text += kana[random() % 7];
            return text;
        };
        constexpr int kEntries = 3000;
        constexpr std::size_t kLargeSize = 1200000;
        for (int n = 0; n < kEntries; ++n) {
            const std::string entry = Euc(word() + " [" + word() + "] /(n) entry " + std::to_string(n) + "/\n");
            entries += entry;
            large += entry;
            for (int f = 0; large.size() < (n + 1) * kLargeSize / kEntries; ++f) {
                large += "filler" + std::to_string(n) + "." + std::to_string(f) + " [f] /" + std::string(random() % 150, 'x') + "/\n";
            }
        }
        std::string error;
        smallDict = folder.Write("small", entries);
        largeDict = folder.Write("large", large);
        EXPECT_TRUE(BuildEdictIndex(smallDict, folder.Path("small.idx"), error)) << error;
        EXPECT_TRUE(BuildEdictIndex(largeDict, folder.Path("large.idx"), error)) << error;
    }

    TempFolder folder;
    std::string entries;
    std::string large;
    std::string smallDict;
    std::string largeDict;
};

// The hits of a query as "entry|reading|meaning", in the order the search gave them; viaIndex:
// the search found its lines through the index.
std::vector<std::string> Hits(const std::string& query, const EdictFileInfo& info, int mode, bool& viaIndex,
                              RecordingProgress::Record* progress = nullptr)
{
    CEdictFile reader;
    if (progress != nullptr) reader.SetProgress(std::make_unique<RecordingProgress>(*progress));
    std::vector<std::string> hits;
    for (const auto& hit : SearchEdict(reader, query, info, mode)) hits.push_back(hit->GetAttr1() + "|" + hit->GetAttr2() + "|" + hit->GetAttr3());
    viaIndex = reader.UsesIndex();
    return hits;
}

TEST(EdictScanOrder, AQueryOfManyKeysComesInTheIndexsOrderAsThroughTheIndex)
{
    const TwoDictionaries files;
    for (const char* query : {"か", "カ", "き", "か\r\nき", "き\r\nか"}) {
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE(std::string(query) + " mode " + std::to_string(mode));
            bool viaIndex = false;
            const std::vector<std::string> throughIndex = Hits(query, EdictInfo(files.smallDict, files.folder.Path("small.idx")), mode, viaIndex);
            EXPECT_TRUE(viaIndex);
            const std::vector<std::string> scanned = Hits(query, EdictInfo(files.largeDict, files.folder.Path("large.idx")), mode, viaIndex);
            EXPECT_FALSE(viaIndex);
            EXPECT_FALSE(scanned.empty());
            EXPECT_TRUE(scanned == throughIndex);
            if (mode == 0) {
                // Without the index the scan gives the same lines in file order: another order.
                std::vector<std::string> inFileOrder = Hits(query, EdictInfo(files.largeDict), mode, viaIndex);
                EXPECT_NE(inFileOrder, scanned);
                std::sort(inFileOrder.begin(), inFileOrder.end());
                std::vector<std::string> sorted = scanned;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_TRUE(inFileOrder == sorted);
            }
        }
    }
}

TEST(EdictScanOrder, StopEndsTheScanAndWhatItFoundComesInKeyOrder)
{
    const TwoDictionaries files;
    bool viaIndex = false;
    // All of them in key order, as the search through the index gives them.
    const std::vector<std::string> all = Hits("か", EdictInfo(files.smallDict, files.folder.Path("small.idx")), 0, viaIndex);
    ASSERT_TRUE(viaIndex);
    RecordingProgress::Record progress;
    progress.stopAtPump = 2;
    const std::vector<std::string> found =
        Hits("か", EdictInfo(files.largeDict, files.folder.Path("large.idx")), 0, viaIndex, &progress);
    EXPECT_FALSE(viaIndex);
    EXPECT_EQ(progress.pumps, 2);
    EXPECT_GT(found.size(), 100u);
    EXPECT_LT(found.size(), all.size());
    // Each found line stands after the one before it in that order (in file order most would not).
    auto at = all.begin();
    for (const std::string& hit : found) {
        at = std::find(at, all.end(), hit);
        ASSERT_NE(at, all.end()) << hit;
        ++at;
    }
}

// A query that repeats its terms finds what the terms alone find, in the same order, on every road:
// through the index, by the scan in the index's order, and by the scan in file order.
TEST(EdictScanOrder, RepeatedTermsFindWhatTheTermsAloneFind)
{
    const TwoDictionaries files;
    const struct {
        const char* repeated;
        const char* alone;
    } cases[] = {
        {"か\r\nか\r\nか", "か"},
        {"か\r\nき\r\n か\r\nき\r\nか", "か\r\nき"},
        {"き\r\nカ\r\nき\r\nカ", "き\r\nカ"},
        {"かく\r\nかく", "かく"},
    };
    const EdictFileInfo infos[] = {EdictInfo(files.smallDict, files.folder.Path("small.idx")),
                                   EdictInfo(files.largeDict, files.folder.Path("large.idx")), EdictInfo(files.largeDict)};
    for (const auto& c : cases) {
        for (const EdictFileInfo& info : infos) {
            for (int mode = 0; mode < 2; ++mode) {
                SCOPED_TRACE(std::string(c.repeated) + " in " + info.dictFile + " index " + info.indexFile + " mode " +
                             std::to_string(mode));
                bool aloneViaIndex = false;
                bool repeatedViaIndex = false;
                const std::vector<std::string> alone = Hits(c.alone, info, mode, aloneViaIndex);
                EXPECT_FALSE(alone.empty());
                EXPECT_TRUE(Hits(c.repeated, info, mode, repeatedViaIndex) == alone);
                EXPECT_EQ(repeatedViaIndex, aloneViaIndex);
            }
        }
    }
}

// A term whose keys the index reads faster than the scan, on several lines of a query: still
// searched through the index (each line's keys are not read again, and do not count again).
TEST(EdictScanOrder, ATermOnSeveralLinesIsSearchedAsTheTermAlone)
{
    // さし has 2 keys in each of 500 entries in a file of 1.2 MB: 1,000 keys, fewer than one per
    // 768 bytes of the file; twice or three times as many would be more.
    TempFolder folder;
    std::string text;
    constexpr int kEntries = 500;
    for (int n = 0; n < kEntries; ++n) {
        text += Euc("あさし [あさし] /(n) entry " + std::to_string(n) + "/\n");
        for (int f = 0; text.size() < (n + 1) * std::size_t{2400}; ++f) {
            text += "filler" + std::to_string(n) + "." + std::to_string(f) + " [f] /" + std::string(100, 'x') + "/\n";
        }
    }
    const std::string dict = folder.Write("dict", text);
    std::string error;
    ASSERT_TRUE(BuildEdictIndex(dict, folder.Path("dict.idx"), error)) << error;
    const EdictFileInfo info = EdictInfo(dict, folder.Path("dict.idx"));
    bool viaIndex = false;
    const std::vector<std::string> alone = Hits("さし", info, 0, viaIndex);
    EXPECT_TRUE(viaIndex);
    EXPECT_EQ(alone.size(), std::size_t{kEntries});
    for (const char* query : {"さし\r\nさし", "さし\r\nさし\r\nさし"}) {
        EXPECT_TRUE(Hits(query, info, 0, viaIndex) == alone) << query;
        EXPECT_TRUE(viaIndex) << query;
    }
}

// Keys whose texts share more than the index's order looks at (kEdictKeyOrderBytes bytes) lie in
// offset order there: a term longer than that finds its lines by its first bytes, the lines are
// tested whole, and its hits come in one order on every road (through the index, by the scan in
// the index's order, and, in file order, by the scan without it).
TEST(EdictScanOrder, TermsLongerThanTheKeyOrderFindTheirLinesInOneOrderOnEveryRoad)
{
    // Thirty entries whose glosses share a run of kana longer than the order looks at, each followed
    // by the entry's number; in the large file among filler lines.
    std::string shared;
    while (shared.size() < kEdictKeyOrderBytes + 600) shared += Euc("かキくケこ");
    TempFolder folder;
    std::string small;
    std::string large;
    for (int n = 0; n < 30; ++n) {
        const std::string entry = Euc("語" + std::to_string(n) + " [ご] /") + shared + std::to_string(n) + "/\n";
        small += entry;
        large += entry;
        while (large.size() < (n + 1) * std::size_t{42000}) large += "filler [f] /" + std::string(120, 'x') + "/\n";
    }
    std::string error;
    ASSERT_TRUE(BuildEdictIndex(folder.Write("small", small), folder.Path("small.idx"), error)) << error;
    ASSERT_TRUE(BuildEdictIndex(folder.Write("large", large), folder.Path("large.idx"), error)) << error;
    const std::string head = tessra::test::Utf8FromEuc(shared.substr(0, kEdictKeyOrderBytes + 300));
    const std::string tail = tessra::test::Utf8FromEuc(shared.substr(shared.size() - kEdictKeyOrderBytes - 100));
    const struct {
        std::string query;
        std::size_t hits;
    } cases[] = {{head, 30}, {tail + "7/", 1}, {tail + "1", 11}, {"かキ", 30}};
    for (const auto& c : cases) {
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE(c.query.substr(0, 12) + "... (" + std::to_string(c.query.size()) + " bytes) mode " + std::to_string(mode));
            bool viaIndex = false;
            const std::vector<std::string> throughIndex = Hits(c.query, EdictInfo(folder.Path("small"), folder.Path("small.idx")), mode, viaIndex);
            EXPECT_TRUE(viaIndex);
            EXPECT_EQ(throughIndex.size(), mode == 0 ? c.hits : 0u);
            EXPECT_TRUE(Hits(c.query, EdictInfo(folder.Path("large"), folder.Path("large.idx")), mode, viaIndex) == throughIndex);
            EXPECT_FALSE(viaIndex) << "the terms have so many keys in the large file that it is scanned";
            std::vector<std::string> inFileOrder = Hits(c.query, EdictInfo(folder.Path("large")), mode, viaIndex);
            std::vector<std::string> sorted = throughIndex;
            std::sort(inFileOrder.begin(), inFileOrder.end());
            std::sort(sorted.begin(), sorted.end());
            EXPECT_TRUE(inFileOrder == sorted);
        }
    }
}

}  // namespace
