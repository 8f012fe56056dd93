/*
 * Draws the visible part of a board by building short-lived button objects over the model's rows.
 * The layout picks the rows that the area touches, and each cell is shifted by the scroll position
 * and tested against the area before it is drawn. The buttons live only for one loop pass, so
 * nothing about them persists between paints.
 */
#include "board/wx/board_painter.h"

#include "board/wx/board_drawing.h"
#include "board/wx/lesson_button.h"
#include "board/wx/level_stack_button.h"
#include "board/board_shading.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"

void PaintBoardRows(wxDC& dc, const std::vector<CLessonRow*>& rows, const BoardLayout& layout, int scrollY,
                    const wxRect& area, wxWindow* host, BoardPaintStats* stats)
{
    const auto [first, last] =
        layout.GetRowsIn(area.y + scrollY, area.y + area.height + scrollY, static_cast<int>(rows.size()));
    for (int index = first; index < last; ++index) {
        CLessonRow* row = rows[static_cast<std::size_t>(index)];
        if (stats != nullptr) ++stats->rows;

        CLessonButton lesson(row);
        lesson.Create(host, layout.GetRowRect(index).Offset(0, -scrollY));
        // Cell 0 is the lesson's own cell. Its caption box is tested instead of the whole row, so
        // a paint that touches only stack cells skips the caption.
        if (Intersects((LessonCaptionBox(layout.GetCellRect(index, 0))).Offset(0, -scrollY), area)) {
            lesson.DrawItem(dc);
            if (stats != nullptr) ++stats->captions;
        }
        for (int level = 1; level <= CLessonRow::kLevels; ++level) {
            const tessra::Rect cell = layout.GetCellRect(index, level).Offset(0, -scrollY);
            if (!Intersects(cell, area)) continue;
            CLevelStack* stack = row->FindStack(level);
            // A level without a stack draws nothing and is not counted in the stats.
            if (stack == nullptr) continue;
            CLevelStackButton button(stack, stack->GetCaption());
            button.Create(host, cell);
            button.DrawItem(dc);
            if (stats != nullptr) ++stats->stacks;
        }
    }
}
