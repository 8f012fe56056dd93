#pragma once
// Paints the lesson rows of a board into a device context: each row's lesson button (its caption)
// and its five stack buttons, only those that meet the area to paint. The canvas paints its
// update region with it; the benchmark paints into a bitmap.

#include "board/board_layout.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <vector>

class CLessonRow;
class wxWindow;

// What one or more paints drew, for the tests and the benchmark.
struct BoardPaintStats {
    int rows = 0;      // rows that met the area
    int captions = 0;  // lesson captions drawn
    int stacks = 0;    // stack cells drawn
};

// Paints the rows that meet the area. The area and the drawing are in the client coordinates of
// a view whose top line shows the board line scrollY; host is the window that the buttons belong
// to (null when painting into a bitmap).
void PaintBoardRows(wxDC& dc, const std::vector<CLessonRow*>& rows, const BoardLayout& layout, int scrollY,
                    const wxRect& area, wxWindow* host, BoardPaintStats* stats);
