// The entry editor on "Edit selected stacks" over every entry of a generated document of 10,000
// and 100,000 entries: opening it (every row written), removing a tenth of the rows (selected
// evenly over the list), editing a cell in a tenth of the rows and applying. Each step does the
// same share of the work at every size, so what matters is its growth: each step stands beside the
// same step on an editor of a tenth of the size, both prepared before and timed by turns in the
// same loop (bench_timing.h: median_ms, tenth_ms, and ratio_to_tenth, the growth; linear work grows
// 10 times while it stays in the cache). Beside them, the find dialog with an empty filter over a
// 100,000-entry document, reported beside the same search run without the dialog (the document's
// find walk collecting the same texts), measured in the same loop. The program draws with
// wxWidgets: run it under xvfb-run.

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

// Runs the step on freshly opened editors of the benchmark's size and of a tenth of it, by turns
// in every iteration; prepare readies each editor before the times.
template <class Prepare, class Step>
void RunStep(benchmark::State& state, Prepare prepare, Step step)
{
    const int size = static_cast<int>(state.range(0));
    std::unique_ptr<OpenEditor> full;
    std::unique_ptr<OpenEditor> tenth;
    const auto ready = [&] {
        full.reset();
        tenth.reset();
        full = std::make_unique<OpenEditor>(size);
        prepare(*full);
        tenth = std::make_unique<OpenEditor>(size / 10);
        prepare(*tenth);
    };
    const auto timed = [&step](OpenEditor& fixture) { return tessra::bench::Seconds([&] { step(fixture); }); };
    tessra::bench::MeasureByTurns(state, "tenth", ready, [&] { return timed(*full); }, [&] { return timed(*tenth); });
    full.reset();
    tenth.reset();
}

void Nothing(OpenEditor&) {}

void BM_OpenEditor(benchmark::State& state)
{
    RunStep(state, Nothing, [](OpenEditor& fixture) { fixture.Open(); });
}

void BM_RemoveSelectedRows(benchmark::State& state)
{
    RunStep(
        state,
        [](OpenEditor& fixture) {
            fixture.Open();
            fixture.SelectEveryTenthRow();
        },
        [](OpenEditor& fixture) { fixture.editor->RunCommand(tessra::editor::kRemoveSelected); });
}

void BM_EditCells(benchmark::State& state)
{
    RunStep(
        state, [](OpenEditor& fixture) { fixture.Open(); },
        [](OpenEditor& fixture) { fixture.EditEveryTenthRow(); });
}

void BM_Apply(benchmark::State& state)
{
    RunStep(
        state,
        [](OpenEditor& fixture) {
            fixture.Open();
            fixture.SelectEveryTenthRow();
            fixture.editor->RunCommand(tessra::editor::kRemoveSelected);
            fixture.EditEveryTenthRow();
        },
        [](OpenEditor& fixture) { fixture.editor->GetSession()->Apply(); });
}

// The sizes: 10,000 beside 1,000 and 100,000 beside 10,000.
void EditorSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10000)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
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
