// The grid list control with every entry of a 100,000-entry document in it, as the find dialog
// lists them with an empty filter: filling it (rows whose texts the document answers for, and rows
// whose texts are handed over), repainting the visible window, a sort by column and a sort by
// frequency. Each fill and sort stands beside its baseline measured in the same loop, right
// before it: a std::stable_sort of the same texts (the sorted column's texts, copied beforehand);
// stable_sort_ms is the baseline's median, ratio_to_stable_sort the median of the iterations'
// ratios. The repaint stands beside the visible cells' texts drawn plainly (see
// BM_RepaintVisibleWindow). The memory the grid holds per row is reported as counters. The program
// draws with wxWidgets: run it under xvfb-run.

#include "bench/bench_timing.h"
#include "bench/gui_bench_main.h"
#include "base/clock.h"
#include "base/code_page.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "dictionary/wx/japanese_support.h"
#include "model/level_stack.h"
#include "tests/support/large_document.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kEntries = 100000;
constexpr int kSortColumn = 2;  // the translations: many equal texts, as real lists have

// The document answers for the texts of its entries.
class EntrySource : public tessra::CGridCellSource {
public:
    std::string_view GetCellText(std::uintptr_t itemData, int column) const override
    {
        return reinterpret_cast<const CStackEntry*>(itemData)->ViewAttribute(column);
    }
};

struct Fixture {
    Fixture() : file(tessra::test::LargeDocumentGenerator().Make(kEntries, tessra::Clock().Now()))
    {
        CJapaneseSupport::Create();
        for (const auto& lesson : file->GetLessons()) {
            for (const auto& stack : lesson->GetStacks()) {
                for (CStackEntry* entry : stack->GetEntries()) entries.push_back(entry);
            }
        }
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Grid"), wxDefaultPosition, wxSize(820, 640));
        grid = new CGridListCtrl;
        grid->Create(frame, wxID_ANY, wxPoint(0, 0), wxSize(800, 600));
        grid->CreateHoverTip(true, true, false);
        grid->InitHeaderImages(nullptr);
        grid->InsertColumn(0, wxS("Entry"), 120);
        grid->InsertColumn(1, wxS("Reading"), 150);
        grid->InsertColumn(2, wxS("Translation"), 250);
        grid->InsertColumn(3, wxS("Comment"), 250);
        frame->Show();
    }
    static Fixture& Get()
    {
        static Fixture fixture;
        return fixture;
    }

    void FillFromDocument()
    {
        grid->DeleteAllItems();
        grid->SetCellSource(&source);
        grid->ReserveItems(entries.size());
        for (std::size_t row = 0; row < entries.size(); ++row) {
            grid->InsertItem(static_cast<int>(row), reinterpret_cast<std::uintptr_t>(entries[row]));
        }
    }

    void FillWithTexts()
    {
        grid->DeleteAllItems();
        grid->SetCellSource(nullptr);
        grid->ReserveItems(entries.size());
        std::vector<std::string> texts(CStackEntry::kAttributeCount);
        for (std::size_t row = 0; row < entries.size(); ++row) {
            for (int column = 0; column < CStackEntry::kAttributeCount; ++column) {
                texts[static_cast<std::size_t>(column)] = entries[row]->ViewAttribute(column);
            }
            grid->InsertItem(static_cast<int>(row), texts, reinterpret_cast<std::uintptr_t>(entries[row]));
        }
    }

    std::unique_ptr<CStackFile> file;
    std::vector<CStackEntry*> entries;
    EntrySource source;
    wxFrame* frame = nullptr;
    CGridListCtrl* grid = nullptr;
};

// The baseline: a std::stable_sort of the sorted column's texts, copied beforehand.
double BaselineSeconds()
{
    const Fixture& fixture = Fixture::Get();
    std::vector<std::string> texts;
    texts.reserve(fixture.entries.size());
    for (const CStackEntry* entry : fixture.entries) texts.emplace_back(entry->ViewAttribute(kSortColumn));
    return tessra::bench::Seconds([&texts] { std::stable_sort(texts.begin(), texts.end()); });
}

// Each iteration: prepare (untimed), the baseline, then the step.
template <class Prepare, class Step>
void RunBesideBaseline(benchmark::State& state, Prepare prepare, Step step)
{
    std::vector<double> steps;
    std::vector<double> baselines;
    for (auto _ : state) {
        prepare();
        baselines.push_back(BaselineSeconds());
        steps.push_back(tessra::bench::Seconds(step));
        state.SetIterationTime(steps.back());
    }
    tessra::bench::ReportBeside(state, "stable_sort", steps, baselines);
}

void Nothing() {}

void BM_FillFromDocument(benchmark::State& state)
{
    Fixture& fixture = Fixture::Get();
    RunBesideBaseline(state, Nothing, [&fixture] { fixture.FillFromDocument(); });
    state.counters["grid_bytes_per_row"] = static_cast<double>(sizeof(tessra::GridRow));
}
BENCHMARK(BM_FillFromDocument)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FillWithTexts(benchmark::State& state)
{
    Fixture& fixture = Fixture::Get();
    RunBesideBaseline(state, Nothing, [&fixture] { fixture.FillWithTexts(); });
    double textBytes = 0;
    for (const CStackEntry* entry : fixture.entries) {
        for (int column = 0; column < CStackEntry::kAttributeCount; ++column) textBytes += entry->ViewAttribute(column).size();
    }
    const double rows = static_cast<double>(fixture.entries.size());
    // The packed block: the texts, a zero byte per cell and the cell count.
    state.counters["text_bytes_per_row"] = textBytes / rows;
    state.counters["grid_bytes_per_row"] = static_cast<double>(sizeof(tessra::GridRow)) + textBytes / rows + 5;
}
BENCHMARK(BM_FillWithTexts)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// The repaint of the visible rows beside its baseline: the same area filled and each visible
// cell's text (converted beforehand) drawn with a plain wxDC::DrawText at its cell, by turns in the
// same loop, each as often as fits into 50 ms.
void BM_RepaintVisibleWindow(benchmark::State& state)
{
    Fixture& fixture = Fixture::Get();
    CGridListCtrl& grid = *fixture.grid;
    fixture.FillFromDocument();
    grid.Focus(kEntries / 2);
    const wxSize size = grid.GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    struct Cell {
        wxRect rect;
        wxString text;
    };
    std::vector<Cell> cells;
    const int rows = grid.GetCountPerPage() + 1;
    for (int row = grid.GetTopItem(); row < grid.GetTopItem() + rows && row < grid.GetItemCount(); ++row) {
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            const std::string utf8 = tessra::CodePageToUtf8(tessra::kCodePageShiftJis, grid.GetItemText(row, column));
            cells.push_back({grid.GetCellRect(row, column), wxString::FromUTF8(utf8.data(), utf8.size())});
        }
    }
    const auto plainText = [&] {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(wxRect(size));
        dc.SetFont(grid.GetFont());
        for (const Cell& cell : cells) dc.DrawText(cell.text, cell.rect.x + 2, cell.rect.y + 1);
    };
    tessra::bench::MeasureByTurns(
        state, "plain_text", [&] { return tessra::bench::SecondsEach([&] { grid.PaintRows(dc, wxRect(size)); }, 0.05); },
        [&] { return tessra::bench::SecondsEach(plainText, 0.05); });
    state.counters["rows_drawn"] = rows;
}
BENCHMARK(BM_RepaintVisibleWindow)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SortByColumn(benchmark::State& state)
{
    Fixture& fixture = Fixture::Get();
    RunBesideBaseline(
        state, [&fixture] { fixture.FillFromDocument(); }, [&fixture] { fixture.grid->SortByColumn(kSortColumn, 0, true); });
}
BENCHMARK(BM_SortByColumn)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SortByFrequency(benchmark::State& state)
{
    Fixture& fixture = Fixture::Get();
    RunBesideBaseline(state, [&fixture] { fixture.FillFromDocument(); }, [&fixture] { fixture.grid->SortByFrequency(kSortColumn); });
}
BENCHMARK(BM_SortByFrequency)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return tessra::bench::RunGuiBenchmarks(argc, argv, nullptr, [] { Fixture::Get().grid->DeleteAllItems(); });
}
