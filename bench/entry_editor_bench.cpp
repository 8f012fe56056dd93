// The entry editor on "Edit selected stacks" over every entry of a generated document of 1,000 and
// of 10,000 entries: opening it (every row written), removing 1,000 selected rows, editing 100
// cells and applying. What matters is the growth: each step at 10,000 entries stays within 15
// times its figure at 1,000 (the counter "per_entry_us" makes the comparison easy). Beside them,
// the find dialog with an empty filter over a 100,000-entry document, reported beside the same
// search run without the dialog (the document's find walk collecting the same texts). The program
// draws with wxWidgets: run it under xvfb-run.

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
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRemovedRows = 1000;
constexpr int kEditedCells = 100;
constexpr int kFindEntries = 100000;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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
    // Selects kRemovedRows rows spread over the list.
    void SelectRows()
    {
        CColorModeGridCtrl* grid = editor->GetGrid();
        const int step = grid->GetItemCount() / kRemovedRows;
        for (int i = 0; i < kRemovedRows; ++i) grid->SelectItem(i * step, true);
    }
    void EditCells()
    {
        CEntryEditSession* session = editor->GetSession();
        const int rows = editor->GetGrid()->GetItemCount();
        for (int i = 0; i < kEditedCells; ++i) session->SetCellText(i * (rows / kEditedCells), 2, "edited");
    }

    std::unique_ptr<CStackFile> file;
    CLevelStack collection;
    CEntryEditDlg* editor = nullptr;
};

void Report(benchmark::State& state, double seconds)
{
    const double each = seconds / static_cast<double>(state.iterations());
    state.counters["per_entry_us"] = each * 1e6 / static_cast<double>(state.range(0));
}

// The time of one step, as the benchmark's iteration time.
double Step(benchmark::State& state, Clock::time_point start)
{
    const double seconds = Seconds(start);
    state.SetIterationTime(seconds);
    return seconds;
}

void BM_OpenEditor(benchmark::State& state)
{
    double total = 0.0;
    for (auto _ : state) {
        OpenEditor fixture(static_cast<int>(state.range(0)));
        const Clock::time_point start = Clock::now();
        fixture.Open();
        total += Step(state, start);
    }
    Report(state, total);
}
BENCHMARK(BM_OpenEditor)->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RemoveSelectedRows(benchmark::State& state)
{
    double total = 0.0;
    for (auto _ : state) {
        OpenEditor fixture(static_cast<int>(state.range(0)));
        fixture.Open();
        fixture.SelectRows();
        const Clock::time_point start = Clock::now();
        fixture.editor->RunCommand(tessra::editor::kRemoveSelected);
        total += Step(state, start);
    }
    Report(state, total);
}
BENCHMARK(BM_RemoveSelectedRows)->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditCells(benchmark::State& state)
{
    double total = 0.0;
    for (auto _ : state) {
        OpenEditor fixture(static_cast<int>(state.range(0)));
        fixture.Open();
        const Clock::time_point start = Clock::now();
        fixture.EditCells();
        total += Step(state, start);
    }
    Report(state, total);
}
BENCHMARK(BM_EditCells)->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Apply(benchmark::State& state)
{
    double total = 0.0;
    for (auto _ : state) {
        OpenEditor fixture(static_cast<int>(state.range(0)));
        fixture.Open();
        fixture.SelectRows();
        fixture.editor->RunCommand(tessra::editor::kRemoveSelected);
        fixture.EditCells();
        const Clock::time_point start = Clock::now();
        fixture.editor->GetSession()->Apply();
        total += Step(state, start);
    }
    Report(state, total);
}
BENCHMARK(BM_Apply)->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

CStackFile& FindDocument()
{
    static const std::unique_ptr<CStackFile> file = tessra::test::LargeDocumentGenerator().Make(kFindEntries, tessra::Clock().Now());
    return *file;
}

// The document's find walk alone, collecting the texts the dialog shows: the baseline.
double FindWalkSeconds()
{
    static const double seconds = [] {
        CEntryFinder finder(FindDocument());
        std::vector<FoundEntry> found;
        const Clock::time_point start = Clock::now();
        finder.Start("");
        while (finder.Collect(found, std::chrono::hours(1))) {
        }
        return Seconds(start);
    }();
    return seconds;
}

void BM_FindDialogEmptyFilter(benchmark::State& state)
{
    const double baseline = FindWalkSeconds();
    auto* dialog = new CFindEntriesDlg(nullptr);
    dialog->SetFindSource(&FindDocument());
    double total = 0.0;
    double firstRows = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        dialog->ApplyFilter();
        firstRows += Seconds(start);
        while (dialog->IsSearching()) wxTheApp->ProcessPendingEvents();
        total += Step(state, start);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["rows"] = dialog->GetResultList()->GetItemCount();
    state.counters["first_batch_ms"] = firstRows / iterations * 1000.0;
    state.counters["find_walk_ms"] = baseline * 1000.0;
    state.counters["ratio_to_find_walk"] = baseline > 0.0 ? total / iterations / baseline : 0.0;
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_FindDialogEmptyFilter)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return tessra::bench::RunGuiBenchmarks(argc, argv, [] { CJapaneseSupport::Create(); }, nullptr);
}
