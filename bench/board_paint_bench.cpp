// Painting the board of a 1,000-lesson document into a bitmap, as the board canvas paints its
// update region: the visible window (what an exposed window or a jump of the scroll bar costs), a
// scroll step of 20 pixels, and one stack after its state changed. Each is reported beside the
// repaint of the whole board (every row drawn: what the board would cost if it painted
// everything), measured once in the same run. The program draws with wxWidgets and needs a
// display: run it under xvfb-run.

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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLessons = 1000;
constexpr int kViewWidth = 540;
constexpr int kViewHeight = 640;

using Clock = std::chrono::steady_clock;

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
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The whole board's repaint, the median of three.
double WholeBoardSeconds()
{
    static const double seconds = [] {
        std::vector<double> runs;
        for (int i = 0; i < 3; ++i) {
            BoardPaintStats stats;
            runs.push_back(PaintWholeBoard(stats));
        }
        std::sort(runs.begin(), runs.end());
        return runs[1];
    }();
    return seconds;
}

void RunPaint(benchmark::State& state, const wxRect& area)
{
    const Board& board = Board::Get();
    const double whole = WholeBoardSeconds();
    wxBitmap bitmap(kViewWidth, kViewHeight);
    wxMemoryDC dc(bitmap);
    const int scrollY = board.layout.GetRowTop(kLessons / 2);
    BoardPaintStats stats;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) Paint(dc, board, scrollY, area, stats);
    const double each = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    const double iterations = static_cast<double>(state.iterations());
    state.counters["rows"] = stats.rows / iterations;
    state.counters["stacks"] = stats.stacks / iterations;
    state.counters["whole_board_ms"] = whole * 1000.0;
    state.counters["ratio_to_whole_board"] = whole > 0.0 ? each / whole : 0.0;
}

void BM_RepaintVisibleBoard(benchmark::State& state)
{
    RunPaint(state, wxRect(0, 0, kViewWidth, kViewHeight));
}
BENCHMARK(BM_RepaintVisibleBoard)->Unit(benchmark::kMicrosecond);

void BM_RepaintScrollStep(benchmark::State& state)
{
    RunPaint(state, wxRect(0, kViewHeight - 20, kViewWidth, 20));
}
BENCHMARK(BM_RepaintScrollStep)->Unit(benchmark::kMicrosecond);

void BM_RepaintOneStack(benchmark::State& state)
{
    const Board& board = Board::Get();
    const tessra::Rect cell = board.layout.GetCellRect(kLessons / 2 + 3, 3);
    const int scrollY = board.layout.GetRowTop(kLessons / 2);
    RunPaint(state, wxRect(cell.left, cell.top - scrollY, cell.right - cell.left, cell.bottom - cell.top));
}
BENCHMARK(BM_RepaintOneStack)->Unit(benchmark::kMicrosecond);

void BM_RepaintWholeBoard(benchmark::State& state)
{
    BoardPaintStats stats;
    for (auto _ : state) PaintWholeBoard(stats);
    state.counters["stacks"] = stats.stacks / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RepaintWholeBoard)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return tessra::bench::RunGuiBenchmarks(argc, argv, nullptr, [] {
        Board::Get().rows.clear();
        Board::Get().file.reset();
    });
}
