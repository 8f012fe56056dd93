#pragma once
// CHideWindowLock: hides a window while a block of code rebuilds its contents and shows it again
// when the block ends, so that the user sees no half-built state. Locks nest, also across
// functions: the count is kept per window, and only the end of the outermost lock shows the window
// again (also a window that was hidden before). A window that is destroyed while a lock holds it
// is not touched again. Used on the user-interface thread only.

#include <type_traits>  // wx/weakref.h needs it and does not include it

#include <wx/weakref.h>
#include <wx/window.h>

class CHideWindowLock {
public:
    explicit CHideWindowLock(wxWindow* window);
    ~CHideWindowLock();
    CHideWindowLock(const CHideWindowLock&) = delete;
    CHideWindowLock& operator=(const CHideWindowLock&) = delete;

    // The number of locks on the window beyond the first (0 while one lock holds it); -1 when no
    // lock holds it.
    static int GetNestingCount(const wxWindow* window);

private:
    const wxWindow* m_key;
    wxWeakRef<wxWindow> m_window;
};
