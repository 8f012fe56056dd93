#pragma once
// Where the parts of a file's board lie: the lesson rows one under the other on the scrolling
// canvas, the cells of a row, and the scroll that brings a row into view. Coordinates are pixels
// of the board (the canvas before scrolling); rectangles are half-open, right and bottom excluded.

#include "model/lesson_row.h"

#include <utility>

// What a point of the canvas meets: a stack cell (level 1 to 5), the rest of a lesson row (the
// lesson button, its caption cell included), or nothing (a gap between rows, or beyond them).
struct BoardHit {
    enum class Kind { Nothing, Lesson, Stack };
    Kind kind = Kind::Nothing;
    int row = -1;
    int level = 0;

    bool operator==(const BoardHit&) const = default;
};

class BoardLayout {
public:
    // Pixels between two lesson rows, and the margin above and below the header row.
    static constexpr int kRowGap = 5;

    // The rows take the geometry of a lesson row (all lesson rows share it).
    BoardLayout();

    int GetRowHeight() const { return m_rowHeight; }
    int GetRowWidth() const { return m_rowWidth; }
    // Row height plus the gap: the distance from one row's top to the next.
    int GetRowPitch() const { return m_rowHeight + kRowGap; }
    int GetRowTop(int row) const { return row * GetRowPitch(); }
    tessra::Rect GetRowRect(int row) const;
    // A cell of a row on the board: 0 the caption cell, 1 to 5 the stacks of those levels.
    tessra::Rect GetCellRect(int row, int cell) const;
    // The board's height for that many rows: each row followed by its gap.
    int GetBoardHeight(int rowCount) const { return rowCount * GetRowPitch(); }

    // The rows [first, last) that meet the band of board lines [top, bottom).
    std::pair<int, int> GetRowsIn(int top, int bottom, int rowCount) const;
    BoardHit HitTest(int x, int y, int rowCount) const;

private:
    int m_rowHeight;
    int m_rowWidth;
    tessra::Rect m_cells[CLessonRow::kLevels + 1];
};

// The vertical scroll position that shows the whole row [rowTop, rowBottom) in a view of the given
// height that now starts at scrollY: unchanged when the row is fully visible, else the smallest
// move that brings its lower edge, or its upper edge, into view.
int ScrollToShowRow(int scrollY, int viewHeight, int rowTop, int rowBottom);
