#pragma once
// Simulated input in GUI tests, made deterministic: waiting until the X server has delivered what
// was sent, setting the time within which two clicks make a double click, and ending the dialogs
// that a failed test left open, GTK's own among them.

#include <memory>
#include <string>

class wxWindow;

namespace tessra::test {

// Returns once the X server has delivered every event of the simulated input sent so far and the
// program has handled them and the events they posted (also a last mouse move, which GDK holds
// back until the next frame of its window), and nothing that GTK animates moves any more in the
// shown windows (for half a second at the most). What the program does later (a timer, a window
// manager's answer) is waited for with WaitUntil.
void Settle();

// Returns once GTK has drawn a frame of the window's top-level window that began after the call,
// and settles: a window made, moved or resized after its frame was shown gets its place on the
// display in such a frame (until then a click at the place wx gives for it lands on its parent),
// and what was refreshed is painted. False when no frame came within the time.
bool WaitForFrame(const wxWindow& window, int milliseconds = 2000);

// For the life of the object, two clicks at one place within `milliseconds` of each other make a
// double click (GTK's default is 400 ms). A test that clicks twice sets it, so that neither the
// machine's speed nor its load decides whether the second click is a double click: a long time
// for a quick pair, 0 for two single clicks.
class ScopedDoubleClickTime {
public:
    explicit ScopedDoubleClickTime(int milliseconds);
    ~ScopedDoubleClickTime();
    ScopedDoubleClickTime(const ScopedDoubleClickTime&) = delete;
    ScopedDoubleClickTime& operator=(const ScopedDoubleClickTime&) = delete;

private:
    int m_previous;
};

// Turns the mouse wheel where the pointer is, by real X input: notches > 0 down (towards the
// user), < 0 up. Settle() waits until it arrived.
void TurnWheel(int notches);

// Moves the pointer to the point of the screen and clicks the left button there, by real X input
// alone. Unlike wx's simulator it asks no window of the program where the pointer went, so that it
// also serves while one of GTK's own dialogs runs (a file chooser, the print dialog), which wx
// does not know as a window. Settle() or the dialog's own loop takes the click in.
void ClickOnScreen(int x, int y);

// Types the text with the real keyboard (XTest) at a learner's pace, one character every
// `paceMilliseconds`, while the program runs on: the keys go out from a connection and a thread of
// their own, so that what the program does between two keys (a window that opens and takes the
// focus) meets the keys that follow, as it meets a learner's. A character that no key of the
// keyboard gives (é, 한, an emoji) is put on a spare key for the time of the typing, as xdotool
// does; an upper-case letter is typed with Shift.
class PacedTyping {
public:
    PacedTyping(const std::u32string& text, int paceMilliseconds);
    // Waits for the last key, lets the program take the keys in (Settle) and frees the spare keys.
    ~PacedTyping();
    PacedTyping(const PacedTyping&) = delete;
    PacedTyping& operator=(const PacedTyping&) = delete;

    // The X server has sent the program every key.
    bool Done() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Cancels every modal dialog that is open: wx's own and GTK's (message boxes, the file, colour and
// print choosers, the file chooser's overwrite question). Returns how many it cancelled.
int CancelOpenDialogs();

}  // namespace tessra::test
