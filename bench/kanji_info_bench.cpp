// The kanji information window shown a text of 12,710 kanji (every kanji of Debian's KANJIDIC
// twice, as the Textpad's F8 sends it), end to end: the look-up of every kanji, the kanji list
// filled and the first kanji's data shown. Measured with the kanji cache empty (first time), with
// the cache filled and the list empty, and with the list already holding the kanji (the same text
// sent again). Each stands beside one plain pass over the KANJIDIC file (every line read whole),
// timed by turns with it in the same loop (bench_timing.h: median_ms, kanjidic_pass_ms,
// ratio_to_kanjidic_pass). The window draws with wxWidgets: run the program under xvfb-run.

#include "bench/bench_timing.h"
#include "bench/debian_dictionaries.h"
#include "bench/gui_bench_main.h"
#include "base/code_page.h"
#include "base/profile.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/line_reader.h"
#include "dictionary/wx/japanese_support.h"
#include "dictionary/wx/kanji_info_dialog.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/owner_drawn_list_box.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using tessra::bench::Clock;
using tessra::bench::kKanjidic;
using tessra::bench::SecondsSince;

// Every kanji of the file twice, in Shift-JIS.
const std::string& EveryKanjiTwice()
{
    static const std::string text = [] {
        std::string once;
        const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(kKanjidic, "rb"));
        std::string line;
        while (file && ReadWholeLine(file.get(), line)) {
            if (line.size() >= 2 && line[0] != '#') once += line.substr(0, 2);
        }
        const std::string sjis = tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, tessra::CodePageToUtf8(tessra::kCodePageEucJp, once));
        return sjis + sjis;
    }();
    return text;
}

enum Start { kCacheEmpty, kCacheFilled, kListFilled };

void BM_KanjiInfoShowText(benchmark::State& state, Start start)
{
    if (!std::filesystem::exists(kKanjidic)) {
        state.SkipWithError("the Debian KANJIDIC file is missing (apt-get install kanjidic)");
        return;
    }
    auto profile = std::make_shared<tessra::MemoryProfile>();
    tessra::InstallProfile(profile);
    profile->WriteProfileString("DictFiles", "Kanjidic", kKanjidic);
    const std::string& text = EveryKanjiTwice();

    auto* window = new CKanjiInfoDialog();
    window->Show();
    wxTheApp->ProcessPendingEvents();
    CacheClear();
    if (start != kCacheEmpty) window->ShowKanjiOfText(text);
    const auto show = [&] {
        // The state the measurement starts from, outside the time.
        if (start == kCacheEmpty) CacheClear();
        if (start != kListFilled) window->Clear();
        const Clock::time_point begin = Clock::now();
        window->ShowKanjiOfText(text);
        return SecondsSince(begin);
    };
    tessra::bench::MeasureByTurns(state, "kanjidic_pass", show, tessra::bench::PlainKanjidicPass);
    state.counters["kanji"] = static_cast<double>(text.size() / 2);
    state.counters["listed"] = static_cast<double>(window->GetKanjiList()->GetCount());
    window->Destroy();
    wxTheApp->ProcessPendingEvents();
    CacheClear();
    tessra::InstallProfile(nullptr);
}
BENCHMARK_CAPTURE(BM_KanjiInfoShowText, cache_empty, kCacheEmpty)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KanjiInfoShowText, cache_filled, kCacheFilled)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KanjiInfoShowText, list_filled, kListFilled)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return tessra::bench::RunGuiBenchmarks(argc, argv, [] { CJapaneseSupport::Create(); }, [] { ResetLanguageSupport(); });
}
