// The dictionary engine against Debian's EDICT and KANJIDIC files, all in this process: the scan of
// the whole file for a kana, a kanji and an English word, the index search for a kana word, a kanji
// inside headwords, a kana word of many hits, the one-kana terms of the most keys and two English
// words, the index build, a kanji look-up with and without the kanji cache, the analysis of an
// inflected word, and the lookup popup's list. Each figure stands beside a baseline measured in the
// same run: a plain read of the EDICT file in 1 MB blocks (the median of seven runs; read_ms,
// x_read), and for the index search and the popup the same with the scan, measured by turns with
// it (medians: index_ms, scan_ms, x_scan). Every search builds the card entry of each hit.

#include "base/code_page.h"
#include "base/profile.h"
#include "dictionary/analysis_candidates.h"
#include "dictionary/edict_file.h"
#include "dictionary/edict_index_builder.h"
#include "dictionary/edict_key_lines.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/kanjidic_file.h"
#include "dictionary/popup_lookup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kEdict = "/usr/share/edict/edict";
constexpr const char* kKanjidic = "/usr/share/edict/kanjidic";

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string Euc(const char* utf8)
{
    return tessra::Utf8ToCodePage(tessra::kCodePageEucJp, utf8);
}

// One plain read of the EDICT file in the process, in 1 MB blocks (the scan reads it so). Seconds.
double PlainRead()
{
    const Clock::time_point start = Clock::now();
    std::FILE* file = std::fopen(kEdict, "rb");
    if (file == nullptr) return -1;
    std::vector<char> block(1 << 20);
    std::size_t bytes = 0;
    while (const std::size_t got = std::fread(block.data(), 1, block.size(), file)) bytes += got;
    std::fclose(file);
    benchmark::DoNotOptimize(bytes);
    return SecondsSince(start);
}

// The median of seven runs of a measurement, taken once per run of this program and name.
double Median(const std::string& name, const std::function<double()>& measure)
{
    static std::map<std::string, double> measured;
    auto found = measured.find(name);
    if (found != measured.end()) return found->second;
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i) runs.push_back(measure());
    std::sort(runs.begin(), runs.end());
    return measured[name] = runs[runs.size() / 2];
}

// Reports the mean time of an iteration beside a baseline: counters NAME_ms and x_NAME.
void ReportBeside(benchmark::State& state, double seconds, const std::string& name, double baseline)
{
    state.counters[name + "_ms"] = baseline * 1e3;
    state.counters["x_" + name] = baseline > 0 ? seconds / static_cast<double>(state.iterations()) / baseline : 0;
}

void ReportBesideRead(benchmark::State& state, double seconds)
{
    ReportBeside(state, seconds, "read", Median("read", PlainRead));
}

// Takes a measurement with the index (true) and without it (false: the scan) by turns, so that a
// change of the machine's load meets both alike, each first in every other iteration (the second
// of two searches runs on the memory the first left); an iteration's time is the one with the
// index. Counters: the medians of both (index_ms, scan_ms) and their ratio (x_scan).
void MeasureByTurns(benchmark::State& state, const std::function<double(bool indexed)>& measure)
{
    std::vector<double> index;
    std::vector<double> scan;
    for (auto _ : state) {
        const bool indexFirst = index.size() % 2 == 0;
        if (!indexFirst) scan.push_back(measure(false));
        index.push_back(measure(true));
        state.SetIterationTime(index.back());
        if (indexFirst) scan.push_back(measure(false));
    }
    const auto median = [](std::vector<double>& runs) {
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    };
    const double indexMedian = median(index);
    const double scanMedian = median(scan);
    state.counters["index_ms"] = indexMedian * 1e3;
    state.counters["scan_ms"] = scanMedian * 1e3;
    state.counters["x_scan"] = indexMedian / scanMedian;
}

bool FilesPresent(benchmark::State& state)
{
    if (std::filesystem::exists(kEdict) && std::filesystem::exists(kKanjidic)) return true;
    state.SkipWithError("the Debian files are missing (apt-get install edict kanjidic)");
    return false;
}

// The index of the EDICT file, built once into a temporary folder.
const std::string& IndexPath()
{
    static const std::string path = [] {
        const std::string folder = std::filesystem::temp_directory_path() / ("tessra-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::string index = folder + "/edict.idx";
        std::string error;
        if (!BuildEdictIndex(kEdict, index, error)) std::fprintf(stderr, "%s\n", error.c_str());
        std::atexit([] { std::filesystem::remove_all(std::filesystem::path(IndexPath()).parent_path()); });
        return index;
    }();
    return path;
}

EdictFileInfo Info(const std::string& index)
{
    EdictFileInfo info;
    info.active = true;
    info.title = "EDICT";
    info.dictFile = kEdict;
    info.indexFile = index;
    info.lineCount = 267381;
    return info;
}

std::size_t SearchAll(CEdictFile& reader, const std::string& term, const EdictFileInfo& info)
{
    std::size_t hits = 0;
    if (!reader.Open(CJString(term, kEncodingEuc), info, 0)) return 0;
    while (reader.Search()) ++hits;
    reader.Close();
    return hits;
}

// One whole search (seconds), every hit built as a card entry.
double TimedSearch(const std::string& term, const EdictFileInfo& info)
{
    CEdictFile reader;
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(SearchAll(reader, term, info));
    return SecondsSince(start);
}

void BM_EdictScan(benchmark::State& state, const char* utf8)
{
    if (!FilesPresent(state)) return;
    const std::string term = Euc(utf8);
    double seconds = 0;
    for (auto _ : state) seconds += TimedSearch(term, Info({}));
    ReportBesideRead(state, seconds);
}
BENCHMARK_CAPTURE(BM_EdictScan, kana, "たべる")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EdictScan, kanji, "食べる")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EdictScan, english, "water")->Unit(benchmark::kMillisecond);

// The number of index keys whose text begins with the term (0 for a term that begins with ASCII).
std::uint32_t IndexKeys(const std::string& term)
{
    if (static_cast<unsigned char>(term[0]) < 0x80) return 0;
    const int fd = ::open(kEdict, O_RDONLY | O_CLOEXEC);
    EdictFileStamp stamp;
    CEdictIndexFile index;
    std::uint32_t keys = 0;
    if (fd >= 0 && GetFileStamp(fd, stamp) && index.Open(IndexPath(), stamp) == EdictIndexState::Matches) {
        keys = CEdictKeyLines::FindKeys(fd, index, term).Count();
    }
    if (fd >= 0) ::close(fd);
    return keys;
}

// The search with the index configured beside the scan for the same query, by turns. Counters
// besides: the hits, the index keys of the term (keys) and whether the search went through the
// index (via_index): terms that begin with ASCII are not in the index, and a term with so many keys
// that the scan costs less is scanned; then both measure the scan.
void BM_EdictIndexSearch(benchmark::State& state, const char* utf8)
{
    if (!FilesPresent(state)) return;
    const std::string term = Euc(utf8);
    const EdictFileInfo info = Info(IndexPath());
    MeasureByTurns(state, [&](bool indexed) { return TimedSearch(term, indexed ? info : Info({})); });
    CEdictFile reader;
    state.counters["hits"] = static_cast<double>(SearchAll(reader, term, info));
    state.counters["via_index"] = reader.UsesIndex() ? 1 : 0;
    state.counters["keys"] = IndexKeys(term);
}
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kana, "たべる")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kanji_inside, "食")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kana_many_hits, "かく")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
// The one-kana term with the most keys (116,172; scanned, its lines put in key order), two more
// that are scanned (か, ア), and the one with the most keys that the index still answers (て, 22,541).
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_most_keys, "ん")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_ka, "か")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_katakana_a, "ア")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_most_keys_indexed, "て")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, english_water, "water")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, english_to, "to")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);

void BM_EdictIndexBuild(benchmark::State& state)
{
    if (!FilesPresent(state)) return;
    const std::string index = IndexPath() + ".bench";
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::string error;
        if (!BuildEdictIndex(kEdict, index, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        seconds += SecondsSince(start);
    }
    std::remove(index.c_str());
    ReportBesideRead(state, seconds);
}
BENCHMARK(BM_EdictIndexBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// The kanji of the last record of KANJIDIC: a look-up without the cache reads the whole file.
void BM_KanjiLookup(benchmark::State& state)
{
    if (!FilesPresent(state)) return;
    const bool cached = state.range(0) != 0;
    auto profile = std::make_shared<tessra::MemoryProfile>();
    profile->WriteProfileString("DictFiles", "Kanjidic", kKanjidic);
    tessra::InstallProfile(profile);
    const CJString kanji(Euc("熙"), kEncodingEuc);
    CKanjidicFile reader;
    CKanjidicRecord record;
    CacheClear();
    reader.GetKanjiRecord(kanji, record);
    if (record.IsEmpty()) state.SkipWithError("the kanji is not in KANJIDIC");
    double seconds = 0;
    for (auto _ : state) {
        if (!cached) CacheClear();
        const Clock::time_point start = Clock::now();
        reader.GetKanjiRecord(kanji, record);
        benchmark::DoNotOptimize(record);
        seconds += SecondsSince(start);
    }
    CacheClear();
    tessra::InstallProfile(nullptr);
    ReportBesideRead(state, seconds);
}
BENCHMARK(BM_KanjiLookup)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
    CEdictFile edict;
    std::size_t lines = 0;
    const PopupLookupSink sink{[&lines](const std::string&) { ++lines; }, [] { return true; }};
    MeasureByTurns(state, [&](bool indexed) {
        WriteEdictFileInfo(0, Info(indexed ? IndexPath() : std::string()));
        lines = 0;
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(RunPopupLookup(text, kanjidic, edict, sink));
        return SecondsSince(start);
    });
    tessra::InstallProfile(nullptr);
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK_CAPTURE(BM_PopupLookup, taberu, "たべる")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PopupLookup, kaku, "かく")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);

// The candidates of an inflected word (the ending analyser at work), and their exact search through
// the index.
void BM_AnalyzeInflectedWord(benchmark::State& state)
{
    if (!FilesPresent(state)) return;
    const CJString word(tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, "食べなかった"), kEncodingSjis);
    const EdictFileInfo info = Info(IndexPath());
    CEdictFile reader;
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const CJString query = BuildAnalysisCandidates(word).ToEuc();
        std::size_t hits = 0;
        if (reader.Open(query, info, 1)) {
            while (reader.Search()) ++hits;
            reader.Close();
        }
        benchmark::DoNotOptimize(hits);
        seconds += SecondsSince(start);
    }
    ReportBesideRead(state, seconds);
}
BENCHMARK(BM_AnalyzeInflectedWord)->Unit(benchmark::kMicrosecond);

}  // namespace
