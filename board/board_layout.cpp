/*
 * Turns row numbers into board pixels and back by arithmetic alone. The constructor copies the
 * size and the cells from one default-made lesson row, and each row repeats them one pitch further
 * down. The layout keeps no row count, so callers pass it where it matters.
 */
#include "board/board_layout.h"

#include <algorithm>

namespace {

bool Contains(const tessra::Rect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

tessra::Rect Offset(tessra::Rect rect, int dy)
{
    rect.top += dy;
    rect.bottom += dy;
    return rect;
}

}  // namespace

BoardLayout::BoardLayout()
{
    const CLessonRow row;
    m_rowHeight = row.GetHeight();
    m_rowWidth = row.GetWidth();
    for (int cell = 0; cell <= CLessonRow::kLevels; ++cell) row.GetStackRect(cell, m_cells[cell]);
}

tessra::Rect BoardLayout::GetRowRect(int row) const
{
    const int top = GetRowTop(row);
    return {0, top, m_rowWidth, top + m_rowHeight};
}

tessra::Rect BoardLayout::GetCellRect(int row, int cell) const
{
    return Offset(m_cells[std::clamp(cell, 0, CLessonRow::kLevels)], GetRowTop(row));
}

std::pair<int, int> BoardLayout::GetRowsIn(int top, int bottom, int rowCount) const
{
    if (bottom <= top || bottom <= 0 || rowCount <= 0) return {0, 0};
    const int pitch = GetRowPitch();
    // A row reaches down to its top + height; the gap below it belongs to no row.
    int first = top <= 0 ? 0 : top / pitch;
    // A band that starts in a gap skips the row above it: with rows 60 high and a pitch of 65, top
    // 62 gives first 0, then 1.
    if (top > 0 && top - first * pitch >= m_rowHeight) ++first;
    const int last = std::min((bottom - 1) / pitch + 1, rowCount);
    // Below the last row first can exceed last; the smaller one makes the range empty.
    return {std::min(first, last), last};
}

BoardHit BoardLayout::HitTest(int x, int y, int rowCount) const
{
    if (x < 0 || y < 0) return {};
    const int row = y / GetRowPitch();
    if (row >= rowCount || !Contains(GetRowRect(row), x, y)) return {};
    const int rowY = y - GetRowTop(row);
    for (int level = 1; level <= CLessonRow::kLevels; ++level) {
        if (Contains(m_cells[level], x, rowY)) return {BoardHit::Kind::Stack, row, level};
    }
    return {BoardHit::Kind::Lesson, row, 0};
}

int ScrollToShowRow(int scrollY, int viewHeight, int rowTop, int rowBottom)
{
    // A view of 100 at 0 and a row [130, 190) give 90 below and 0 above, so the view moves to 90.
    const int below = std::max(0, rowBottom - (scrollY + viewHeight));
    const int above = std::max(0, scrollY - rowTop);
    return scrollY + below - above;
}
