// Painting the board of a 1,000-lesson document into a bitmap, as the board canvas paints its
// update region: the visible window (what an exposed window or a jump of the scroll bar costs), a
// scroll step of 20 pixels, and one stack after its state changed. Each stands beside the repaint
// of the whole board (every row drawn: what the board would cost if it painted everything), timed
// by turns with it in the same loop (bench_timing.h: median_ms, whole_board_ms,
// ratio_to_whole_board); a small repaint is timed as often as fits into 50 ms, each. The program
// draws with wxWidgets and needs a display: run it under xvfb-run.

#include "bench/bench_timing.h"
#include "bench/gui_bench_main.h"
#include "board/wx/board_drawing.h"
#include "board/wx/board_painter.h"
#include "board/board_layout.h"
#include "model/stack_file.h"
#include "tests/support/board_document.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#include <wx/log.h>

#include <vector>

namespace {

constexpr int kLessons = 1000;
constexpr int kViewWidth = 540;
constexpr int kViewHeight = 640;

using tessra::bench::Clock;
using tessra::bench::SecondsSince;

struct Board {
    Board() : file(tessra::test::MakeBoardDocument(kLessons, tessra::Clock().Now()))
    {
        for (const auto& lesson : file->GetLessons()) rows.push_back(lesson.get());
    }
    static Board& Get()
    {
        static Board board;
        return board;
    }

    std::unique_ptr<CStackFile> file;
    std::vector<CLessonRow*> rows;
    BoardLayout layout;
};

// What the canvas does for one rectangle of its update region.
void Paint(wxDC& dc, const Board& board, int scrollY, const wxRect& area, BoardPaintStats& stats)
{
    wxDCClipper clip(dc, area);
    FillWithoutOutline(dc, {area.x, area.y, area.GetRight() + 2, area.GetBottom() + 2}, BoardColors::Get().window);
    PaintBoardRows(dc, board.rows, board.layout, scrollY, area, nullptr, &stats);
}

double PaintWholeBoard(BoardPaintStats& stats)
{
    const Board& board = Board::Get();
    wxBitmap bitmap(board.layout.GetRowWidth(), board.layout.GetRowPitch());
    wxMemoryDC dc(bitmap);
    const wxRect area(0, 0, board.layout.GetRowWidth(), board.layout.GetRowPitch());
    const Clock::time_point start = Clock::now();
    for (int row = 0; row < kLessons; ++row) Paint(dc, board, board.layout.GetRowTop(row), area, stats);
    return SecondsSince(start);
}

void RunPaint(benchmark::State& state, const wxRect& area)
{
    const Board& board = Board::Get();
    wxBitmap bitmap(kViewWidth, kViewHeight);
    wxMemoryDC dc(bitmap);
    const int scrollY = board.layout.GetRowTop(kLessons / 2);
    BoardPaintStats stats;
    long paints = 0;
    const auto paint = [&] {
        return tessra::bench::SecondsEach(
            [&] {
                Paint(dc, board, scrollY, area, stats);
                ++paints;
            },
            0.05);
    };
    BoardPaintStats wholeStats;
    tessra::bench::MeasureByTurns(state, "whole_board", paint, [&] { return PaintWholeBoard(wholeStats); });
    state.counters["rows"] = static_cast<double>(stats.rows) / static_cast<double>(paints);
    state.counters["stacks"] = static_cast<double>(stats.stacks) / static_cast<double>(paints);
    state.counters["whole_board_stacks"] = static_cast<double>(wholeStats.stacks) / static_cast<double>(state.iterations());
}

void Painted(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(7)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void BM_RepaintVisibleBoard(benchmark::State& state)
{
    RunPaint(state, wxRect(0, 0, kViewWidth, kViewHeight));
}
BENCHMARK(BM_RepaintVisibleBoard)->Apply(Painted);

void BM_RepaintScrollStep(benchmark::State& state)
{
    RunPaint(state, wxRect(0, kViewHeight - 20, kViewWidth, 20));
}
BENCHMARK(BM_RepaintScrollStep)->Apply(Painted);

void BM_RepaintOneStack(benchmark::State& state)
{
    const Board& board = Board::Get();
    const tessra::Rect cell = board.layout.GetCellRect(kLessons / 2 + 3, 3);
    const int scrollY = board.layout.GetRowTop(kLessons / 2);
    RunPaint(state, wxRect(cell.left, cell.top - scrollY, cell.right - cell.left, cell.bottom - cell.top));
}
BENCHMARK(BM_RepaintOneStack)->Apply(Painted);

}  // namespace

int main(int argc, char** argv)
{
    return tessra::bench::RunGuiBenchmarks(argc, argv, nullptr, [] {
        Board::Get().rows.clear();
        Board::Get().file.reset();
    });
}
