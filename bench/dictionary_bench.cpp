// The dictionary engine against Debian's EDICT and KANJIDIC files, all in this process: the scan of
// the whole file for a kana, a kanji and an English word, the index search for a kana word, a kanji
// inside headwords, a kana word of many hits, the one-kana terms of the most keys and two English
// words, the index build, a kanji look-up with and without the
// kanji cache, the analysis of an inflected word, and the lookup popup's list. Each figure stands beside a baseline measured
// in the same run (the median of seven runs): a plain read of the EDICT file in 1 MB blocks
// (read_ms, x_read), and for the index search the scan for the same query
// (scan_ms, x_scan). Every search builds the card entry of each hit.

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

// The search with the index configured beside the scan for the same query. Each iteration runs
// both, one right after the other, so that a change of the machine's load meets both alike; the
// time is the index search's, and the counters give the medians of both (index_ms, scan_ms) and
// their ratio (x_scan), the hits, the index keys of the term (keys) and whether the search went
// through the index (via_index): terms that begin with ASCII are not in the index, and a term with
// so many keys that the scan costs less is scanned; then both columns measure the scan.
void BM_EdictIndexSearch(benchmark::State& state, const char* utf8)
{
    if (!FilesPresent(state)) return;
    const std::string term = Euc(utf8);
    const EdictFileInfo info = Info(IndexPath());
    std::vector<double> index;
    std::vector<double> scan;
    for (auto _ : state) {
        index.push_back(TimedSearch(term, info));
        state.SetIterationTime(index.back());
        scan.push_back(TimedSearch(term, Info({})));
    }
    const auto median = [](std::vector<double>& runs) {
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    };
    CEdictFile reader;
    state.counters["hits"] = static_cast<double>(SearchAll(reader, term, info));
    state.counters["via_index"] = reader.UsesIndex() ? 1 : 0;
    state.counters["keys"] = IndexKeys(term);
    state.counters["index_ms"] = median(index) * 1e3;
    state.counters["scan_ms"] = median(scan) * 1e3;
    state.counters["x_scan"] = median(index) / median(scan);
}
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kana, "たべる")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kanji_inside, "食")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kana_many_hits, "かく")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
// The one-kana term with the most keys (116,172; scanned), and the one with the most keys that the
// index still answers (こ, 33,734).
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_most_keys, "ん")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, one_kana_most_keys_indexed, "こ")->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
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
// list made) over the EDICT file with or without its index, beside the raw index search for the
// same text (index_ms, x_index).
void BM_PopupLookup(benchmark::State& state, const char* utf8)
{
    if (!FilesPresent(state)) return;
    const bool indexed = state.range(0) != 0;
    auto profile = std::make_shared<tessra::MemoryProfile>();
    profile->WriteProfileString("DictFiles", "Kanjidic", kKanjidic);
    profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    tessra::InstallProfile(profile);
    WriteEdictFileInfo(0, Info(indexed ? IndexPath() : std::string()));
    const std::string text = tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, utf8);
    CKanjidicFile kanjidic;
    CEdictFile edict;
    std::size_t lines = 0;
    const PopupLookupSink sink{[&lines](const std::string&) { ++lines; }, [] { return true; }};
    double seconds = 0;
    for (auto _ : state) {
        lines = 0;
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(RunPopupLookup(text, kanjidic, edict, sink));
        seconds += SecondsSince(start);
    }
    tessra::InstallProfile(nullptr);
    state.counters["lines"] = static_cast<double>(lines);
    const std::string term = Euc(utf8);
    ReportBeside(state, seconds, "index", Median("index " + term, [&term] { return TimedSearch(term, Info(IndexPath())); }));
}
BENCHMARK_CAPTURE(BM_PopupLookup, taberu, "たべる")->ArgName("index")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PopupLookup, kaku, "かく")->ArgName("index")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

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
