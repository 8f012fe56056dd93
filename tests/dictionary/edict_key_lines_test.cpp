// The index search's reading of the lines of a term's keys, against the scan: generated
// dictionaries that put keys at every kind of place the reads must cope with, and the choice of the
// scan for a term with too many keys.

#include "dictionary/edict_key_lines.h"

#include "dictionary/edict_file.h"
#include "dictionary/edict_index_builder.h"
#include "tests/dictionary/dictionary_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using tessra::test::EdictInfo;
using tessra::test::Euc;
using tessra::test::SearchEdict;
using tessra::test::TempFolder;

// Every hit of a query as "entry|reading|meaning", sorted; viaIndex: the search went through the index.
std::vector<std::string> Hits(const std::string& query, const EdictFileInfo& info, int mode, bool* viaIndex = nullptr)
{
    CEdictFile reader;
    std::vector<std::string> hits;
    for (const auto& hit : SearchEdict(reader, query, info, mode)) hits.push_back(hit->GetAttr1() + "|" + hit->GetAttr2() + "|" + hit->GetAttr3());
    if (viaIndex != nullptr) *viaIndex = reader.UsesIndex();
    std::sort(hits.begin(), hits.end());
    return hits;
}

// About 2 MB of lines that hold 水 and みず (and ミズ, which the index files under みず): in the
// first half runs of lines without a key, longer than two keys may lie apart and share a read
// (the last key before each in a line that runs on past the end of its read), in the second half
// none, so that keys close together fill reads of the largest size; among them lines far longer
// than the first read around a key, with the key at their start, middle or end, CR LF line ends,
// and a last line without a line end.
std::string MixedDictionary()
{
    std::mt19937 random(27);
    const auto filler = [&random](unsigned most, char c) { return std::string(random() % most, c); };
    std::string text;
    for (int n = 0; text.size() < (2U << 20); ++n) {
        const std::string number = std::to_string(n);
        const unsigned kind = random() % 40;
        if (kind < 10) {
            text += Euc("水" + number + " [みず] /water " + number + "/\n");
        } else if (kind < 14) {
            text += "long" + number + " [l] /" + filler(6000, 'x') + Euc(" 水 ") + filler(6000, 'y') + "/\n";
        } else if (kind < 15 && text.size() < (1U << 20)) {
            // The last key before the run: its line runs on past the end of the read.
            text += Euc("水" + number + " [みず] /") + std::string(3000, 'x') + "/\n";
            text += std::string(20000, 'z') + filler(20000, 'z') + "\n";
        } else if (kind < 19) {
            text += Euc("ミズ" + number + " [ミズ] /katakana/\r\n");
        } else {
            text += "word" + number + " [w] /" + filler(100, 'a') + "/\n";
        }
    }
    return text + Euc("水 [みず] /the last line/");
}

TEST(EdictKeyLines, TheIndexSearchFindsWhatTheScanFindsWhereverTheKeysLie)
{
    TempFolder folder;
    const std::string dict = folder.Write("edict", MixedDictionary());
    const std::string index = folder.Path("edict.idx");
    std::string error;
    ASSERT_TRUE(BuildEdictIndex(dict, index, error)) << error;
    for (const char* query : {"水", "みず", "ミズ", "ず", "水\r\nみず"}) {
        for (int mode = 0; mode < 2; ++mode) {
            bool viaIndex = false;
            const std::vector<std::string> indexed = Hits(query, EdictInfo(dict, index), mode, &viaIndex);
            EXPECT_TRUE(viaIndex) << query;
            const std::vector<std::string> scanned = Hits(query, EdictInfo(dict), mode);
            if (mode == 0) {
                EXPECT_FALSE(scanned.empty()) << query;
            }
            EXPECT_EQ(indexed.size(), scanned.size()) << query << " mode " << mode;
            EXPECT_TRUE(indexed == scanned) << query << " mode " << mode;
        }
    }
}

TEST(EdictKeyLines, ATermWithMoreKeysThanTheScanWouldReadInTheSameTimeIsScannedFor)
{
    // Lines of あい, one of 水; the same lines in a file smaller than one read.
    const auto dictionary = [](std::size_t size) {
        std::string text = Euc("水 [みず] /water/\n");
        for (int n = 0; text.size() < size; ++n) text += Euc("あい" + std::to_string(n) + " [あい] /love/\n");
        return text;
    };
    struct Case {
        const char* query;
        bool viaIndex;
    };
    struct File {
        std::size_t size;
        std::vector<Case> cases;
    };
    const File files[] = {
        {1200000,
         {{"水", true},
          {"あい", false},
          {"い", false},
          {"水\r\nあい", false},  // the keys of all terms count
          {"あい0", true}}},      // the keys of one line
        {500000, {{"あい", true}}},  // one read takes the whole file
    };
    for (const File& file : files) {
        TempFolder folder;
        const std::string dict = folder.Write("edict", dictionary(file.size));
        const std::string index = folder.Path("edict.idx");
        std::string error;
        ASSERT_TRUE(BuildEdictIndex(dict, index, error)) << error;
        for (const Case& c : file.cases) {
            for (int mode = 0; mode < 2; ++mode) {
                bool viaIndex = false;
                const std::vector<std::string> indexed = Hits(c.query, EdictInfo(dict, index), mode, &viaIndex);
                EXPECT_EQ(viaIndex, c.viaIndex) << c.query << " in " << file.size << " bytes";
                EXPECT_TRUE(indexed == Hits(c.query, EdictInfo(dict), mode)) << c.query << " mode " << mode;
                if (mode == 0) {
                    EXPECT_FALSE(indexed.empty()) << c.query;
                }
            }
        }
    }
}

TEST(EdictKeyLines, TheScanIsCheaperBeyondAKeyPer768BytesOfAFileLargerThanOneRead)
{
    constexpr std::uint64_t kMb = 1 << 20;
    const struct {
        std::uint64_t keys;
        std::uint64_t size;
        bool scan;
    } cases[] = {
        {0, 19 * kMb, false},
        {19 * kMb / 768, 19 * kMb, false},
        {19 * kMb / 768 + 1, 19 * kMb, true},
        {116172, 18964712, true},  // ん in Debian's EDICT file
        {33734, 18964712, true},   // こ
        {22541, 18964712, false},  // て
        {1000000, kMb, false},
        {1000000, kMb + 1, true},
    };
    for (const auto& c : cases) EXPECT_EQ(CEdictKeyLines::ScanIsCheaper(c.keys, c.size), c.scan) << c.keys << " keys, " << c.size << " bytes";
}

}  // namespace
