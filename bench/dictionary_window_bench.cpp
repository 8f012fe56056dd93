// Go! in the dictionary window, end to end: the search of Debian's EDICT, the filter and the hits
// into the result list, for the kana word たべる (a few hits) and the English word "to" (tens of
// thousands of hits), with and without the project's index. Each Go! stands beside the raw search
// of the same query (a reader alone, building the card entry of every hit), timed by turns with it
// in the same loop, the raw search's reader in the state of the window's own: raw_ms is the raw
// search's median, ratio_to_raw the median of the iterations' ratios. The window's first query of
// that many hits runs in a fresh window that has answered one other query (so have the raw
// search's readers); the same query again runs in one window that answers it in every iteration
// (and one raw reader that does the same). Beside them, Go! and the first paint of the rows for a
// dictionary whose one entry has a gloss of a megabyte, timed by turns with the same dictionary whose
// gloss has 4 KB (gloss_4kb_ms). The window draws with wxWidgets: run the program under xvfb-run.

#include "bench/bench_timing.h"
#include "bench/debian_dictionaries.h"
#include "bench/gui_bench_main.h"
#include "base/code_page.h"
#include "base/profile.h"
#include "dictionary/edict_file.h"
#include "dictionary/wx/japanese_support.h"
#include "dictionary/wx/list_creator.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/language_support.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using tessra::bench::Clock;
using tessra::bench::kEdict;
using tessra::bench::SecondsSince;

EdictFileInfo Info(bool withIndex)
{
    return tessra::bench::EdictInfo(withIndex ? tessra::bench::EdictIndexPath() : std::string());
}

// The raw search: the reader alone, every hit built as a card entry. Seconds.
double RawSearch(CEdictFile& reader, const std::string& sjis, bool withIndex)
{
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

double Go(CListCreator& window, const std::string& sjis)
{
    const Clock::time_point start = Clock::now();
    window.Query(sjis);
    return SecondsSince(start);
}

void BM_DictionaryGo(benchmark::State& state, const char* utf8, bool withIndex, bool again)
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
    const std::string other = tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, "みず");

    double rows = 0;
    if (again) {
        // One window and one raw reader, each of which has answered the query before.
        auto* window = new CListCreator();
        CEdictFile raw;
        window->Query(sjis);
        RawSearch(raw, sjis, withIndex);
        tessra::bench::MeasureByTurns(state, "raw", [&] { return Go(*window, sjis); }, [&] { return RawSearch(raw, sjis, withIndex); });
        rows = static_cast<double>(window->GetResultList()->GetItemCount());
        window->Destroy();
    } else {
        // Each Go! in a fresh window that has answered one other query, so that its list and hits
        // have not yet held as many (what a window does once is no part of a Go!); the raw search
        // in a fresh reader that has done the same.
        CListCreator* window = nullptr;
        std::unique_ptr<CEdictFile> raw;
        const auto prepare = [&] {
            if (window != nullptr) window->Destroy();
            wxTheApp->ProcessPendingEvents();
            window = new CListCreator();
            window->Query(other);
            raw = std::make_unique<CEdictFile>();
            RawSearch(*raw, other, withIndex);
        };
        tessra::bench::MeasureByTurns(
            state, "raw", prepare, [&] { return Go(*window, sjis); }, [&] { return RawSearch(*raw, sjis, withIndex); });
        if (window != nullptr) {
            rows = static_cast<double>(window->GetResultList()->GetItemCount());
            window->Destroy();
        }
    }
    wxTheApp->ProcessPendingEvents();
    tessra::InstallProfile(nullptr);
    state.counters["rows"] = rows;
}

// A dictionary of a few ordinary lines and one entry whose gloss has that many bytes, written once
// into the benchmark's folder (EUC-JP, as EDICT is).
std::string LongGlossDictionary(std::size_t glossBytes)
{
    std::string gloss;
    while (gloss.size() < glossBytes) gloss += "a very long meaning;";
    gloss.resize(glossBytes);
    const std::string path = (tessra::bench::BenchFolder() / ("gloss" + std::to_string(glossBytes))).string();
    std::ofstream(path, std::ios::binary) << tessra::Utf8ToCodePage(tessra::kCodePageEucJp,
                                                                     "猫 [ねこ] /cat/\n子猫 [こねこ] /kitten/\n長文 [ちょうぶん] /" +
                                                                         gloss + "/\n");
    return path;
}

// Go! in a window whose one dictionary is the file, and the first paint of the rows it shows.
double GoAndPaint(CListCreator& window, const std::string& dictionary, const std::string& sjis)
{
    EdictFileInfo info;
    info.active = true;
    info.title = "Long gloss";
    info.dictFile = dictionary;
    WriteEdictFileInfo(0, info);
    const Clock::time_point start = Clock::now();
    window.Query(sjis);
    CGridListCtrl* list = window.GetResultList();
    wxBitmap bitmap(list->GetClientSize());
    wxMemoryDC dc(bitmap);
    list->PaintRows(dc, wxRect(list->GetClientSize()));
    return SecondsSince(start);
}

// The megabyte gloss beside the same dictionary with a gloss of 4 KB, timed by turns in one window.
void BM_LongGlossGoAndPaint(benchmark::State& state)
{
    auto profile = std::make_shared<tessra::MemoryProfile>();
    tessra::InstallProfile(profile);
    profile->WriteProfileInt("DictFiles", "EdictCount", 1);
    const std::string megabyte = LongGlossDictionary(1u << 20);
    const std::string kilobytes = LongGlossDictionary(4096);
    const std::string sjis = tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, "長文");
    auto* window = new CListCreator();
    window->SetSize(760, 480);
    GoAndPaint(*window, kilobytes, sjis);
    tessra::bench::MeasureByTurns(state, "gloss_4kb", [&] { return GoAndPaint(*window, megabyte, sjis); },
                                  [&] { return GoAndPaint(*window, kilobytes, sjis); });
    state.counters["rows"] = static_cast<double>(window->GetResultList()->GetItemCount());
    window->Destroy();
    wxTheApp->ProcessPendingEvents();
    tessra::InstallProfile(nullptr);
}

void Timed(benchmark::internal::Benchmark* benchmark, int iterations)
{
    benchmark->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_DictionaryGo, kana_scan, "たべる", false, false)->Apply([](auto* b) { Timed(b, 21); });
BENCHMARK_CAPTURE(BM_DictionaryGo, kana_index, "たべる", true, false)->Apply([](auto* b) { Timed(b, 21); });
BENCHMARK_CAPTURE(BM_DictionaryGo, english_to_scan, "to", false, false)->Apply([](auto* b) { Timed(b, 9); });
BENCHMARK_CAPTURE(BM_DictionaryGo, english_to_index, "to", true, false)->Apply([](auto* b) { Timed(b, 9); });
BENCHMARK_CAPTURE(BM_DictionaryGo, english_to_scan_again, "to", false, true)->Apply([](auto* b) { Timed(b, 9); });
BENCHMARK_CAPTURE(BM_DictionaryGo, english_to_index_again, "to", true, true)->Apply([](auto* b) { Timed(b, 9); });
BENCHMARK(BM_LongGlossGoAndPaint)->Apply([](auto* b) { Timed(b, 9); });

}  // namespace

int main(int argc, char** argv)
{
    return tessra::bench::RunGuiBenchmarks(argc, argv, [] { CJapaneseSupport::Create(); }, [] { ResetLanguageSupport(); });
}
