/*
 * Works out where a scrolled view begins: FirstLineShowing shifts the start towards the wanted
 * line, then has ClampFirstLine bound it.
 */
#include "japanese/edit_view.h"

#include <algorithm>

int ClampFirstLine(int firstLine, int lineCount, int linesPerPage)
{
    return std::clamp(firstLine, 0, std::max(0, lineCount - std::max(1, linesPerPage)));
}

int FirstLineShowing(int line, int firstLine, int lineCount, int linesPerPage)
{
    const int page = std::max(1, linesPerPage);
    int first = firstLine;
    if (line < first) first = line;
    else if (line > first + page - 1) first = line - page + 1;
    return ClampFirstLine(first, lineCount, page);
}
