#pragma once
// The wait cursor of long model operations (sorting, shuffling a large stack). The GUI installs
// the functions that show and hide it; without them nothing is shown.

#include <functional>

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // begin runs when the first wait cursor of a nest starts, end when the last one ends.
    static void Install(std::function<void()> begin, std::function<void()> end);
};
