// With an index configured, the hits of a query come in the index's key order whichever road the
// search takes: through the index, or by the scan that a query of very many keys takes instead.

#include "dictionary/edict_file.h"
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

}  // namespace
