#pragma once
// The lines a multi-line field shows: its view starts at a first line and holds a page of whole
// lines. The view starts no further down than the first line of the last full page, so that no part
// of the page stays empty while lines above it are hidden; it follows the caret by as few lines as
// bring the caret's line into the page.

// The first line kept within the lines there are: from 0 to the first line of the last full page.
int ClampFirstLine(int firstLine, int lineCount, int linesPerPage);

// The first line of a view that shows `line`, moved from `firstLine` as little as it takes.
int FirstLineShowing(int line, int firstLine, int lineCount, int linesPerPage);
