// The dictionary engine against Debian's EDICT and KANJIDIC files, each figure beside `grep -F`
// (as `grep -cF`, so that it reads the whole file) over the same EDICT file measured in the same
// run: the scan of the whole file for a kana, a kanji and an English word, the index search of a
// kana word, the index build, a kanji look-up with and without the kanji cache, and the analysis of
// an inflected word. The counters show grep's time (grep_ms) and the ratio to it (x_grep).

#include "base/code_page.h"
#include "base/profile.h"
#include "dictionary/analysis_candidates.h"
#include "dictionary/edict_file.h"
#include "dictionary/edict_index_builder.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/kanjidic_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// One run of `grep -cF -- term edict` in the C locale, its output read through a pipe (grep stops at
// the first match when it writes to /dev/null). Seconds, or a negative value when it could not run.
double RunGrep(const std::string& term)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string grep = "grep", count = "-cF", end = "--", file = kEdict, search = term;
    char* argv[] = {grep.data(), count.data(), end.data(), search.data(), file.data(), nullptr};
    std::vector<char*> env;
    std::string locale = "LC_ALL=C";
    env.push_back(locale.data());
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("LC_ALL=", 0) != 0) env.push_back(*e);
    }
    env.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, "grep", &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    char buffer[64];
    while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
    }
    ::close(pipeEnds[0]);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = SecondsSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? seconds : -1;
}

// grep's time for a term: the median of seven runs, measured once per run of this program.
double GrepSeconds(const std::string& term)
{
    static std::map<std::string, double> measured;
    auto found = measured.find(term);
    if (found != measured.end()) return found->second;
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i) runs.push_back(RunGrep(term));
    std::sort(runs.begin(), runs.end());
    return measured[term] = runs[runs.size() / 2];
}

void ReportBesideGrep(benchmark::State& state, double seconds, const std::string& term)
{
    const double grep = GrepSeconds(term);
    state.counters["grep_ms"] = grep * 1e3;
    state.counters["x_grep"] = grep > 0 ? seconds / static_cast<double>(state.iterations()) / grep : 0;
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

void BM_GrepFixedString(benchmark::State& state, const char* utf8)
{
    if (!FilesPresent(state)) return;
    const std::string term = Euc(utf8);
    double seconds = 0;
    for (auto _ : state) {
        const double run = RunGrep(term);
        if (run < 0) {
            state.SkipWithError("grep could not run");
            return;
        }
        state.SetIterationTime(run);
        seconds += run;
    }
    ReportBesideGrep(state, seconds, term);
}
BENCHMARK_CAPTURE(BM_GrepFixedString, kana, "たべる")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrepFixedString, kanji, "食べる")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrepFixedString, english, "water")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EdictScan(benchmark::State& state, const char* utf8)
{
    if (!FilesPresent(state)) return;
    const std::string term = Euc(utf8);
    CEdictFile reader;
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(SearchAll(reader, term, Info({})));
        seconds += SecondsSince(start);
    }
    ReportBesideGrep(state, seconds, term);
}
BENCHMARK_CAPTURE(BM_EdictScan, kana, "たべる")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EdictScan, kanji, "食べる")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EdictScan, english, "water")->Unit(benchmark::kMillisecond);

void BM_EdictIndexSearch(benchmark::State& state, const char* utf8)
{
    if (!FilesPresent(state)) return;
    const std::string term = Euc(utf8);
    const EdictFileInfo info = Info(IndexPath());
    CEdictFile reader;
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(SearchAll(reader, term, info));
        seconds += SecondsSince(start);
    }
    ReportBesideGrep(state, seconds, term);
}
BENCHMARK_CAPTURE(BM_EdictIndexSearch, kana, "たべる")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EdictIndexSearch, english, "water")->Unit(benchmark::kMicrosecond);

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
    ReportBesideGrep(state, seconds, Euc("たべる"));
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
    ReportBesideGrep(state, seconds, Euc("たべる"));
}
BENCHMARK(BM_KanjiLookup)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
    ReportBesideGrep(state, seconds, Euc("たべる"));
}
BENCHMARK(BM_AnalyzeInflectedWord)->Unit(benchmark::kMicrosecond);

}  // namespace
