// The dictionary engine against Debian's EDICT and KANJIDIC files, all in this process: the scan of
// the whole file for a kana, a kanji and an English word, the index search for a kana word, a kanji
// inside headwords, a kana word of many hits, one-kana terms of very many keys (one of them also
// repeated on many lines of a query) and two English words, the index build (also of a dictionary
// that is one long line of a repeated word, and of EDICT copied four times), a kanji look-up with
// and without the kanji cache, the analysis of an inflected word, and the lookup popup's list.
// Every figure stands beside its baseline timed in the same loop (bench_timing.h: median_ms,
// <baseline>_ms, ratio_to_<baseline>): a plain read of the dictionary file in 1 MB blocks (read),
// the same search or lookup without the index, by turns (scan), the index build of one copy of
// EDICT (one_copy), a plain pass over the KANJIDIC file (kanjidic_pass), or the look-up without the
// cache (uncached). Every search builds the card entry
// of each hit, and each way of searching has a reader of its own that lives through the benchmark,
// as the dictionary window and the lookup popup keep theirs.

#include "bench/bench_timing.h"
#include "bench/debian_dictionaries.h"
#include "base/code_page.h"
#include "base/profile.h"
#include "dictionary/analysis_candidates.h"
#include "dictionary/edict_file.h"
#include "dictionary/edict_index_builder.h"
#include "dictionary/edict_key_lines.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/kanjidic_file.h"
#include "dictionary/line_reader.h"
#include "dictionary/popup_lookup.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using tessra::bench::Clock;
using tessra::bench::EdictIndexPath;
using tessra::bench::kEdict;
using tessra::bench::kKanjidic;
using tessra::bench::PlainKanjidicPass;
using tessra::bench::MeasureByTurns;
using tessra::bench::SecondsSince;

std::string Euc(const char* utf8)
{
    return tessra::Utf8ToCodePage(tessra::kCodePageEucJp, utf8);
}

// One plain read of a dictionary file in 1 MB blocks (the scan reads it so), into a block that
// lives through the run. Seconds.
double PlainRead(const std::string& path)
{
    static std::vector<char> block(1 << 20);
    const Clock::time_point start = Clock::now();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return -1;
    std::size_t bytes = 0;
    while (const std::size_t got = std::fread(block.data(), 1, block.size(), file)) bytes += got;
    std::fclose(file);
    benchmark::DoNotOptimize(bytes);
    return SecondsSince(start);
}

bool FilesPresent(benchmark::State& state)
{
    if (std::filesystem::exists(kEdict) && std::filesystem::exists(kKanjidic)) return true;
    state.SkipWithError("the Debian files are missing (apt-get install edict kanjidic)");
    return false;
}

EdictFileInfo Info(const std::string& index)
{
    return tessra::bench::EdictInfo(index);
}

std::size_t SearchAll(CEdictFile& reader, const CJString& query, const EdictFileInfo& info, int mode)
{
    std::size_t hits = 0;
    if (!reader.Open(query, info, mode)) return 0;
    while (reader.Search()) ++hits;
    reader.Close();
    return hits;
}

// One whole search (seconds), every hit built as a card entry.
double TimedSearch(CEdictFile& reader, const CJString& query, const EdictFileInfo& info, int mode = 0)
{
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(SearchAll(reader, query, info, mode));
    return SecondsSince(start);
}

// The scan of the whole file beside a plain read of it.
void BM_EdictScan(benchmark::State& state, const char* utf8)
{
    if (!FilesPresent(state)) return;
    const CJString query(Euc(utf8), kEncodingEuc);
    CEdictFile reader;
    MeasureByTurns(state, "read", [&] { return TimedSearch(reader, query, Info({})); }, [] { return PlainRead(kEdict); });
}
BENCHMARK_CAPTURE(BM_EdictScan, kana, "たべる")->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EdictScan, kanji, "食べる")->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EdictScan, english, "water")->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// The number of index keys whose text begins with the term (0 for a term that begins with ASCII).
std::uint32_t IndexKeys(const std::string& term)
{
    if (static_cast<unsigned char>(term[0]) < 0x80) return 0;
    const int fd = ::open(kEdict, O_RDONLY | O_CLOEXEC);
    EdictFileStamp stamp;
    CEdictIndexFile index;
    std::uint32_t keys = 0;
    if (fd >= 0 && GetFileStamp(fd, stamp) && index.Open(EdictIndexPath(), stamp) == EdictIndexState::Matches) {
        keys = CEdictKeyLines::FindKeys(fd, index, term).Count();
    }
    if (fd >= 0) ::close(fd);
    return keys;
}

// The heap in use by the process, in bytes.
double HeapInUse()
{
    return static_cast<double>(mallinfo2().uordblks);
}

// The search with the index configured beside the scan for the same query, by turns; the query
// holds the term on as many lines as given (one term a line, the same each time). Counters
// besides: the hits, the index keys of the term (keys), whether the search found its lines
// through the index (via_index): terms that begin with ASCII are not in the index and are scanned
// for as without it; a term with so many keys that the scan costs less is scanned for, and its
// hits are put in the index's order; and the heap that a fresh reader with the index holds after
// one such search (held_mb: a reader keeps the memory of a search for the next).
void BM_EdictIndexSearch(benchmark::State& state, const char* utf8, int lines = 1)
{
    if (!FilesPresent(state)) return;
    const std::string term = Euc(utf8);
    std::string text = term;
    for (int line = 1; line < lines; ++line) text += "\r\n" + term;
    const CJString query(text, kEncodingEuc);
    const EdictFileInfo indexed = Info(EdictIndexPath());
    CEdictFile withIndex;
    CEdictFile scan;
    MeasureByTurns(
        state, "scan", [&] { return TimedSearch(withIndex, query, indexed); }, [&] { return TimedSearch(scan, query, Info({})); });
    state.counters["hits"] = static_cast<double>(SearchAll(withIndex, query, indexed, 0));
    state.counters["via_index"] = withIndex.UsesIndex() ? 1 : 0;
    state.counters["keys"] = IndexKeys(term);
    const double heapBefore = HeapInUse();
    {
        CEdictFile fresh;
        SearchAll(fresh, query, indexed, 0);
        state.counters["held_mb"] = (HeapInUse() - heapBefore) / (1 << 20);
    }
}
void ByTurns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kana, "たべる")->Apply(ByTurns);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kanji_inside, "食")->Apply(ByTurns);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kana_many_hits, "かく")->Apply(ByTurns);
// The one-kana term with the most keys that the index still answers (て, 22,541), and three that
// are scanned for: か, ア and ん, the one of the most keys (116,172).
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_most_keys_indexed, "て")->Apply(ByTurns);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_ka, "か")->Apply(ByTurns);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_katakana_a, "ア")->Apply(ByTurns);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_most_keys, "ん")->Apply(ByTurns);
// A query that repeats ん on many lines costs what ん alone does.
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_most_keys_on_50_lines, "ん", 50)->Apply(ByTurns);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_most_keys_on_200_lines, "ん", 200)->Apply(ByTurns);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, english_water, "water")->Apply(ByTurns);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, english_to, "to")->Apply(ByTurns);

// The seconds of one index build of a dictionary file (the index removed after it).
double TimedBuild(benchmark::State& state, const std::string& dict, const std::string& index)
{
    const Clock::time_point start = Clock::now();
    std::string error;
    if (!BuildEdictIndex(dict, index, error)) state.SkipWithError(error.c_str());
    const double seconds = SecondsSince(start);
    std::remove(index.c_str());
    return seconds;
}

// The index build beside a plain read of the dictionary.
void BM_EdictIndexBuild(benchmark::State& state)
{
    if (!FilesPresent(state)) return;
    const std::string index = EdictIndexPath() + ".bench";
    MeasureByTurns(state, "read", [&] { return TimedBuild(state, kEdict, index); }, [] { return PlainRead(kEdict); });
}
BENCHMARK(BM_EdictIndexBuild)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The index build of a dictionary that is one long line, 食べる [たべる] /to eat/ repeated (EUC-JP,
// no line end), of the size given in KB, beside a plain read of the file: its keys share thousands
// of bytes.
void BM_EdictIndexBuildOneLine(benchmark::State& state, int kilobytes)
{
    const std::string dict = (tessra::bench::BenchFolder() / ("one-line-" + std::to_string(kilobytes) + "k")).string();
    const std::string word = Euc("食べる [たべる] /to eat/ ");
    std::string text;
    while (text.size() + word.size() <= static_cast<std::size_t>(kilobytes) << 10) text += word;
    if (std::FILE* file = std::fopen(dict.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    MeasureByTurns(state, "read", [&] { return TimedBuild(state, dict, dict + ".idx"); }, [&] { return PlainRead(dict); });
    std::remove(dict.c_str());
}
BENCHMARK_CAPTURE(BM_EdictIndexBuildOneLine, one_line_256k, 256)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EdictIndexBuildOneLine, one_line_1m, 1024)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// The index build of EDICT copied four times (every line four times) beside the build of one copy,
// by turns.
void BM_EdictIndexBuildFourCopies(benchmark::State& state)
{
    if (!FilesPresent(state)) return;
    const std::string dict = (tessra::bench::BenchFolder() / "edict-4").string();
    {
        const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(kEdict, "rb"));
        std::string text;
        std::vector<char> block(1 << 20);
        while (in) {
            const std::size_t got = std::fread(block.data(), 1, block.size(), in.get());
            if (got == 0) break;
            text.append(block.data(), got);
        }
        const std::unique_ptr<std::FILE, FileCloser> out(std::fopen(dict.c_str(), "wb"));
        for (int copy = 0; copy < 4 && out; ++copy) std::fwrite(text.data(), 1, text.size(), out.get());
    }
    const std::string index = (tessra::bench::BenchFolder() / "build.idx").string();
    MeasureByTurns(state, "one_copy", [&] { return TimedBuild(state, dict, index); }, [&] { return TimedBuild(state, kEdict, index); });
    std::remove(dict.c_str());
}
BENCHMARK(BM_EdictIndexBuildFourCopies)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The kanji of the last record of KANJIDIC: a look-up without the cache reads the whole file.
struct KanjiLookup {
    KanjiLookup() : profile(std::make_shared<tessra::MemoryProfile>()), kanji(Euc("熙"), kEncodingEuc)
    {
        profile->WriteProfileString("DictFiles", "Kanjidic", kKanjidic);
        tessra::InstallProfile(profile);
        CacheClear();
    }
    ~KanjiLookup()
    {
        CacheClear();
        tessra::InstallProfile(nullptr);
    }
    // One look-up with the cache emptied first (outside the time). Seconds.
    double Uncached()
    {
        CacheClear();
        const Clock::time_point start = Clock::now();
        reader.GetKanjiRecord(kanji, record);
        benchmark::DoNotOptimize(record);
        return SecondsSince(start);
    }
    // One look-up answered by the cache: the time of kRepeats, each. Seconds.
    double Cached()
    {
        static constexpr int kRepeats = 1000;
        reader.GetKanjiRecord(kanji, record);
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kRepeats; ++i) {
            reader.GetKanjiRecord(kanji, record);
            benchmark::DoNotOptimize(record);
        }
        return SecondsSince(start) / kRepeats;
    }

    std::shared_ptr<tessra::MemoryProfile> profile;
    const CJString kanji;
    CKanjidicFile reader;
    CKanjidicRecord record;
};

// Without the cache beside a plain pass over the KANJIDIC file.
void BM_KanjiLookupUncached(benchmark::State& state)
{
    if (!FilesPresent(state)) return;
    KanjiLookup lookup;
    MeasureByTurns(state, "kanjidic_pass", [&] { return lookup.Uncached(); }, PlainKanjidicPass);
    if (lookup.record.IsEmpty()) state.SkipWithError("the kanji is not in KANJIDIC");
}
BENCHMARK(BM_KanjiLookupUncached)->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the cache beside the look-up without it.
void BM_KanjiLookupCached(benchmark::State& state)
{
    if (!FilesPresent(state)) return;
    KanjiLookup lookup;
    MeasureByTurns(state, "uncached", [&] { return lookup.Cached(); }, [&] { return lookup.Uncached(); });
    if (lookup.record.IsEmpty()) state.SkipWithError("the kanji is not in KANJIDIC");
}
BENCHMARK(BM_KanjiLookupCached)->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One lookup of the popup (the KANJIDIC query and the EDICT files of the profile, each line of the
// list made) over the EDICT file with its index, beside the same lookup without it (the scan), by
// turns.
void BM_PopupLookup(benchmark::State& state, const char* utf8)
{
    if (!FilesPresent(state)) return;
    auto profile = std::make_shared<tessra::MemoryProfile>();
    profile->WriteProfileString("DictFiles", "Kanjidic", kKanjidic);
    profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    tessra::InstallProfile(profile);
    const std::string text = tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, utf8);
    CKanjidicFile kanjidic;
    CEdictFile withIndex;
    CEdictFile scan;
    std::size_t lines = 0;
    const PopupLookupSink sink{[&lines](const std::string&) { ++lines; }, [] { return true; }};
    const auto lookup = [&](bool indexed) {
        WriteEdictFileInfo(0, Info(indexed ? EdictIndexPath() : std::string()));
        lines = 0;
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(RunPopupLookup(text, kanjidic, indexed ? withIndex : scan, sink));
        return SecondsSince(start);
    };
    MeasureByTurns(state, "scan", [&] { return lookup(true); }, [&] { return lookup(false); });
    tessra::InstallProfile(nullptr);
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK_CAPTURE(BM_PopupLookup, taberu, "たべる")->Apply(ByTurns);
BENCHMARK_CAPTURE(BM_PopupLookup, kaku, "かく")->Apply(ByTurns);

// The candidates of an inflected word (the ending analyser at work) and their exact search, with
// the index beside the same without it, by turns.
void BM_AnalyzeInflectedWord(benchmark::State& state)
{
    if (!FilesPresent(state)) return;
    const CJString word(tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, "食べなかった"), kEncodingSjis);
    const EdictFileInfo indexed = Info(EdictIndexPath());
    CEdictFile withIndex;
    CEdictFile scan;
    const auto analyse = [&](CEdictFile& reader, const EdictFileInfo& info) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(SearchAll(reader, BuildAnalysisCandidates(word).ToEuc(), info, 1));
        return SecondsSince(start);
    };
    MeasureByTurns(state, "scan", [&] { return analyse(withIndex, indexed); }, [&] { return analyse(scan, Info({})); });
}
BENCHMARK(BM_AnalyzeInflectedWord)->Apply(ByTurns);

}  // namespace
