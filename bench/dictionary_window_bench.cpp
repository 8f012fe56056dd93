// Go! in the dictionary window, end to end: the search of Debian's EDICT, the filter and the hits
// into the result list, for the kana word たべる (a few hits) and the English word "to" (tens of
// thousands of hits), with and without the project's index. Each figure stands beside the raw
// search of the same query measured in the same run (the median of seven runs: the reader alone,
// building the card entry of every hit; raw_ms, x_raw). The window draws with wxWidgets: run the
// program under xvfb-run.

#include "bench/gui_bench_main.h"
#include "base/code_page.h"
#include "base/profile.h"
#include "dictionary/edict_file.h"
#include "dictionary/edict_index_builder.h"
#include "dictionary/wx/japanese_support.h"
#include "dictionary/wx/list_creator.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/language_support.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kEdict = "/usr/share/edict/edict";

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const std::string& IndexPath()
{
    static const std::string path = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("tessra-window-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::string index = (folder / "edict.idx").string();
        std::string error;
        if (!BuildEdictIndex(kEdict, index, error)) std::fprintf(stderr, "%s\n", error.c_str());
        std::atexit([] { std::filesystem::remove_all(std::filesystem::path(IndexPath()).parent_path()); });
        return index;
    }();
    return path;
}

EdictFileInfo Info(bool withIndex)
{
    EdictFileInfo info;
    info.active = true;
    info.title = "EDICT";
    info.dictFile = kEdict;
    info.indexFile = withIndex ? IndexPath() : std::string();
    info.lineCount = 267381;
    return info;
}

// The raw search: the reader alone, every hit built as a card entry. Seconds.
double RawSearch(const std::string& sjis, bool withIndex)
{
    CEdictFile reader;
    const CJString euc = CJString(sjis, kEncodingSjis).ToEuc();
    const Clock::time_point start = Clock::now();
    std::size_t hits = 0;
    if (reader.Open(euc, Info(withIndex), 0)) {
        while (reader.Search()) ++hits;
        reader.Close();
    }
    benchmark::DoNotOptimize(hits);
    return SecondsSince(start);
}

double MedianRawSearch(const std::string& sjis, bool withIndex)
{
    static std::map<std::pair<std::string, bool>, double> measured;
    const auto key = std::make_pair(sjis, withIndex);
    if (const auto found = measured.find(key); found != measured.end()) return found->second;
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i) runs.push_back(RawSearch(sjis, withIndex));
    std::sort(runs.begin(), runs.end());
    return measured[key] = runs[runs.size() / 2];
}

void BM_DictionaryGo(benchmark::State& state, const char* utf8, bool withIndex)
{
    if (!std::filesystem::exists(kEdict)) {
        state.SkipWithError("the Debian EDICT file is missing (apt-get install edict)");
        return;
    }
    auto profile = std::make_shared<tessra::MemoryProfile>();
    tessra::InstallProfile(profile);
    WriteEdictFileInfo(0, Info(withIndex));
    profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    const std::string sjis = tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, utf8);

    auto* window = new CListCreator();
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        window->Query(sjis);
        seconds += SecondsSince(start);
    }
    state.counters["rows"] = static_cast<double>(window->GetResultList()->GetItemCount());
    window->Destroy();
    wxTheApp->ProcessPendingEvents();
    tessra::InstallProfile(nullptr);

    const double raw = MedianRawSearch(sjis, withIndex);
    state.counters["raw_ms"] = raw * 1e3;
    state.counters["x_raw"] = raw > 0 ? seconds / static_cast<double>(state.iterations()) / raw : 0;
}
BENCHMARK_CAPTURE(BM_DictionaryGo, kana_scan, "たべる", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DictionaryGo, kana_index, "たべる", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DictionaryGo, english_to_scan, "to", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DictionaryGo, english_to_index, "to", true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return tessra::bench::RunGuiBenchmarks(argc, argv, [] { CJapaneseSupport::Create(); }, [] { ResetLanguageSupport(); });
}
