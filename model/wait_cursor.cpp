/*
 * Counts nested wait cursors in one shared depth, so that only the outermost one runs the
 * installed functions.
 */
#include "model/wait_cursor.h"

#include <utility>

namespace {

struct WaitCursorHooks {
    std::function<void()> begin;
    std::function<void()> end;
    int depth = 0;
};

WaitCursorHooks& Hooks()
{
    static WaitCursorHooks hooks;
    return hooks;
}

}  // namespace

CWaitCursor::CWaitCursor()
{
    WaitCursorHooks& hooks = Hooks();
    // With two nested cursors the depth goes 0, 1, 2, 1, 0: begin runs on the first step and end
    // on the last.
    if (hooks.depth++ == 0 && hooks.begin) hooks.begin();
}

CWaitCursor::~CWaitCursor()
{
    WaitCursorHooks& hooks = Hooks();
    if (--hooks.depth == 0 && hooks.end) hooks.end();
}

void CWaitCursor::Install(std::function<void()> begin, std::function<void()> end)
{
    WaitCursorHooks& hooks = Hooks();
    hooks.begin = std::move(begin);
    hooks.end = std::move(end);
}
