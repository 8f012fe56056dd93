#pragma once
// The windows of a board: one window per lesson row on the canvas and the header row's window above
// it. The board's own buttons (lesson, level-stack, header and legend buttons) take this place
// once they exist; until then plain windows paint what the rows hold: the lesson's caption and
// its five stacks with their fill, the header's level labels and active colour mode.

#include <wx/gdicmn.h>

class CHeaderRow;
class CLessonRow;
class CStackFile;
class wxWindow;

// The row's window, created and shown at the position of the parent (the canvas), sized to the row.
wxWindow* CreateLessonRowWindow(CLessonRow& lesson, wxWindow* parent, const wxPoint& position);
// The header row's window, created and shown at the position of the parent (the view's window).
wxWindow* CreateHeaderRowWindow(CHeaderRow& header, CStackFile& file, wxWindow* parent, const wxPoint& position);
