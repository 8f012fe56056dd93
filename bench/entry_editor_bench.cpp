// The entry editor on "Edit selected stacks" over every entry of a generated document of 1,000,
// 10,000 and 100,000 entries: opening it (every row written), removing a tenth of the rows
// (selected evenly over the list), editing a cell in a tenth of the rows and applying. Each step
// does the same share of the work at every size, so what matters is its growth: "growth" is the
// step's median time over its median at a tenth of the size, measured earlier in the same run
// (linear work grows 10 times while it stays in the cache). Beside it, "walk_growth": the same
// growth of a plain walk over the document's entries (each entry's date read once), timed in the
// same loop after the step, which shows what the machine's caches add to linear work over the
// whole document. Beside them, the find dialog with an empty filter over a 100,000-entry
// document, reported beside the same search run without the dialog (the document's find walk
// collecting the same texts), measured in the same loop. The program draws with wxWidgets: run it
// under xvfb-run.

#include "bench/bench_timing.h"
#include "bench/gui_bench_main.h"
#include "base/clock.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "dictionary/wx/japanese_support.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"
#include "study/entry_edit_ids.h"
#include "study/entry_edit_session.h"
#include "study/entry_finder.h"
#include "study/wx/color_mode_grid_ctrl.h"
#include "study/wx/entry_edit_dlg.h"
#include "study/wx/find_entries_dlg.h"
#include "tests/support/large_document.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using tessra::bench::Clock;
using tessra::bench::SecondsSince;

constexpr int kShare = 10;  // every tenth row is removed, every tenth row's cell edited
constexpr int kFindEntries = 100000;

// A document of n entries and the editor open on all of them, as "Edit all stacks" opens it.
struct OpenEditor {
    explicit OpenEditor(int entries)
        : file(tessra::test::LargeDocumentGenerator().Make(entries, tessra::Clock().Now())),
          collection(CLevelStack::Kind::WorkingCollection)
    {
        collection.SetLesson(file->GetLessons().front().get());
        for (const auto& lesson : file->GetLessons()) {
            for (const auto& stack : lesson->GetStacks()) {
                for (CStackEntry* entry : stack->GetEntries()) collection.AddEntry(entry, 1);
            }
        }
    }
    ~OpenEditor()
    {
        if (editor != nullptr) editor->Destroy();
        wxTheApp->ProcessIdle();
        collection.TakeEntries();
    }
    void Open()
    {
        editor = new CEntryEditDlg(nullptr, {});
        editor->SetEditDocument(&collection);
        editor->SetEditTitle("Edit selected stacks");
        editor->InitDialog();
    }
    void SelectEveryTenthRow()
    {
        CColorModeGridCtrl* grid = editor->GetGrid();
        for (int row = 0; row < grid->GetItemCount(); row += kShare) grid->SelectItem(row, true);
    }
    void EditEveryTenthRow()
    {
        CEntryEditSession* session = editor->GetSession();
        const int rows = editor->GetGrid()->GetItemCount();
        for (int row = 0; row < rows; row += kShare) session->SetCellText(row, 2, "edited");
    }

    std::unique_ptr<CStackFile> file;
    CLevelStack collection;
    CEntryEditDlg* editor = nullptr;
};

// The median times by size of each step and of its walk, for the growth of the next size.
std::map<std::string, std::map<int, double>>& Medians()
{
    static std::map<std::string, std::map<int, double>> medians;
    return medians;
}

// The median, and its growth over the median at a tenth of the size as the counter.
double ReportGrowth(benchmark::State& state, const std::string& key, const std::string& counter,
                    const std::vector<double>& seconds)
{
    const int size = static_cast<int>(state.range(0));
    const double median = tessra::bench::Median(seconds);
    std::map<int, double>& bySize = Medians()[key];
    bySize[size] = median;
    const auto tenth = bySize.find(size / 10);
    if (tenth != bySize.end() && tenth->second > 0.0) state.counters[counter] = median / tenth->second;
    return median;
}

// Every entry of the document read once, in the order of its stacks.
double WalkSeconds(const CStackFile& file)
{
    return tessra::bench::Seconds([&file] {
        tessra::Seconds sum = 0;
        for (const auto& lesson : file.GetLessons()) {
            for (const auto& stack : lesson->GetStacks()) {
                for (const CStackEntry* entry : stack->GetEntries()) sum += entry->GetRefreshDate();
            }
        }
        benchmark::DoNotOptimize(sum);
    });
}

// Runs the step on a freshly opened editor in every iteration; prepare runs before the clock, the
// walk after the step.
template <class Prepare, class Step>
void RunStep(benchmark::State& state, const std::string& name, Prepare prepare, Step step)
{
    std::vector<double> seconds;
    std::vector<double> walks;
    for (auto _ : state) {
        OpenEditor fixture(static_cast<int>(state.range(0)));
        prepare(fixture);
        const Clock::time_point start = Clock::now();
        step(fixture);
        seconds.push_back(SecondsSince(start));
        state.SetIterationTime(seconds.back());
        walks.push_back(WalkSeconds(*fixture.file));
    }
    const double median = ReportGrowth(state, name, "growth", seconds);
    ReportGrowth(state, name + " walk", "walk_growth", walks);
    state.counters["median_ms"] = median * 1000.0;
    state.counters["per_entry_us"] = median * 1e6 / static_cast<double>(state.range(0));
}

void Nothing(OpenEditor&) {}

void BM_OpenEditor(benchmark::State& state)
{
    RunStep(state, "open", Nothing, [](OpenEditor& fixture) { fixture.Open(); });
}

void BM_RemoveSelectedRows(benchmark::State& state)
{
    RunStep(
        state, "remove",
        [](OpenEditor& fixture) {
            fixture.Open();
            fixture.SelectEveryTenthRow();
        },
        [](OpenEditor& fixture) { fixture.editor->RunCommand(tessra::editor::kRemoveSelected); });
}

void BM_EditCells(benchmark::State& state)
{
    RunStep(
        state, "edit", [](OpenEditor& fixture) { fixture.Open(); },
        [](OpenEditor& fixture) { fixture.EditEveryTenthRow(); });
}

void BM_Apply(benchmark::State& state)
{
    RunStep(
        state, "apply",
        [](OpenEditor& fixture) {
            fixture.Open();
            fixture.SelectEveryTenthRow();
            fixture.editor->RunCommand(tessra::editor::kRemoveSelected);
            fixture.EditEveryTenthRow();
        },
        [](OpenEditor& fixture) { fixture.editor->GetSession()->Apply(); });
}

// The sizes in rising order: each growth compares with the size run before it.
void EditorSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_OpenEditor)->Apply(EditorSizes);
BENCHMARK(BM_RemoveSelectedRows)->Apply(EditorSizes);
BENCHMARK(BM_EditCells)->Apply(EditorSizes);
BENCHMARK(BM_Apply)->Apply(EditorSizes);

CStackFile& FindDocument()
{
    static const std::unique_ptr<CStackFile> file = tessra::test::LargeDocumentGenerator().Make(kFindEntries, tessra::Clock().Now());
    return *file;
}

// The document's find walk alone, collecting the texts the dialog shows: the baseline.
double FindWalkSeconds()
{
    CEntryFinder finder(FindDocument());
    std::vector<FoundEntry> found;
    const Clock::time_point start = Clock::now();
    finder.Start("");
    while (finder.Collect(found, std::chrono::hours(1))) {
    }
    return SecondsSince(start);
}

void BM_FindDialogEmptyFilter(benchmark::State& state)
{
    auto* dialog = new CFindEntriesDlg(nullptr);
    dialog->SetFindSource(&FindDocument());
    std::vector<double> seconds;
    std::vector<double> firstRows;
    std::vector<double> walks;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        dialog->ApplyFilter();
        firstRows.push_back(SecondsSince(start));
        while (dialog->IsSearching()) wxTheApp->ProcessPendingEvents();
        seconds.push_back(SecondsSince(start));
        state.SetIterationTime(seconds.back());
        walks.push_back(FindWalkSeconds());
    }
    state.counters["rows"] = dialog->GetResultList()->GetItemCount();
    state.counters["first_batch_ms"] = tessra::bench::Median(firstRows) * 1000.0;
    tessra::bench::ReportBeside(state, "find_walk", seconds, walks);
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_FindDialogEmptyFilter)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return tessra::bench::RunGuiBenchmarks(
        argc, argv,
        [] {
            CJapaneseSupport::Create();
            // What the first editor of the process sets up once is no part of any size's figure.
            OpenEditor(1000).Open();
        },
        nullptr);
}
