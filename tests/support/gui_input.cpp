#include "tests/support/gui_input.h"

// Before X11, whose macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include "tests/support/wait_until.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace tessra::test {

namespace {

// Everything the X server has sent, and what its handlers posted, is handled. The second round
// takes in what the server sent back to requests made by the first round's handlers (a focus
// change, a grab).
void DeliverQueued()
{
    for (int round = 0; round < 2; ++round) {
        gdk_display_sync(gdk_display_get_default());
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
    }
}

// Counts the frames that the clocks draw from now on, and those of them in which nothing moved.
// GTK restyles and moves what it animates in a frame's update phase, one step a frame: a frame
// without one is a frame in which nothing moved. A frame in which something moved asks for the
// next, so that the end of the movement shows.
class FrameCounter {
public:
    explicit FrameCounter(const std::vector<GdkFrameClock*>& clocks)
    {
        m_counted.reserve(clocks.size());  // GLib holds the addresses of the counts
        for (GdkFrameClock* clock : clocks) {
            // A window may go while the frames are counted (a hover tip that hides): its clock
            // stays for the count, and the window's end has taken the handlers off it.
            g_object_ref(clock);
            m_counted.push_back({clock, 0, 0, 0, 0, false});
            Counted& counted = m_counted.back();
            counted.updateHandler = g_signal_connect_swapped(clock, "update", G_CALLBACK(+[](Counted* frame) { frame->moved = true; }), &counted);
            counted.paintHandler = g_signal_connect_swapped(clock, "after-paint", G_CALLBACK(&FrameCounter::FrameDrawn), &counted);
            gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_LAYOUT);
        }
    }
    ~FrameCounter()
    {
        for (const Counted& counted : m_counted) {
            for (const gulong handler : {counted.updateHandler, counted.paintHandler}) {
                if (g_signal_handler_is_connected(counted.clock, handler)) g_signal_handler_disconnect(counted.clock, handler);
            }
            g_object_unref(counted.clock);
        }
    }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    bool EachDrewOne() const
    {
        return std::all_of(m_counted.begin(), m_counted.end(), [](const Counted& counted) { return counted.frames > 0; });
    }

    bool EachCameToRest() const
    {
        return std::all_of(m_counted.begin(), m_counted.end(), [](const Counted& counted) { return counted.restingFrames > 0; });
    }

private:
    struct Counted {
        GdkFrameClock* clock;
        gulong updateHandler;
        gulong paintHandler;
        int frames;
        int restingFrames;
        bool moved;
    };

    static void FrameDrawn(Counted* frame)
    {
        ++frame->frames;
        if (!frame->moved) {
            ++frame->restingFrames;
            return;
        }
        frame->moved = false;
        gdk_frame_clock_request_phase(frame->clock, GDK_FRAME_CLOCK_PHASE_LAYOUT);
    }

    std::vector<Counted> m_counted;
};

}  // namespace

void Settle()
{
    DeliverQueued();
    // GDK holds a lone mouse move back until the next frame of its window's clock (to merge it with
    // the moves that follow): one frame of every shown window lets it through. What GTK animates
    // goes on moving after the change that started it, and each step may repaint the program's
    // windows (a new multi-line field's scroll bar takes on the theme's look over 300 ms and, while
    // the text overflows, redraws the field beneath it): every shown window waits for a frame in
    // which nothing moved.
    std::vector<GdkFrameClock*> clocks;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window != nullptr; window = window->next) {
        auto* widget = GTK_WIDGET(window->data);
        if (!gtk_widget_get_mapped(widget)) continue;
        if (GdkFrameClock* clock = gtk_widget_get_frame_clock(widget)) clocks.push_back(clock);
    }
    g_list_free(windows);
    FrameCounter frames(clocks);
    WaitUntil([&frames] { return frames.EachCameToRest(); }, 500);
    DeliverQueued();
}

bool WaitForFrame(const wxWindow& window, int milliseconds)
{
    GtkWidget* top = window.GetHandle() != nullptr ? gtk_widget_get_toplevel(window.GetHandle()) : nullptr;
    GdkFrameClock* clock = top != nullptr ? gtk_widget_get_frame_clock(top) : nullptr;
    if (clock == nullptr) return false;
    FrameCounter frames({clock});
    const bool drawn = WaitUntil([&frames] { return frames.EachDrewOne(); }, milliseconds);
    DeliverQueued();
    return drawn;
}

ScopedDoubleClickTime::ScopedDoubleClickTime(int milliseconds) : m_previous(400)
{
    GtkSettings* settings = gtk_settings_get_default();
    g_object_get(settings, "gtk-double-click-time", &m_previous, nullptr);
    g_object_set(settings, "gtk-double-click-time", milliseconds, nullptr);
}

ScopedDoubleClickTime::~ScopedDoubleClickTime()
{
    g_object_set(gtk_settings_get_default(), "gtk-double-click-time", m_previous, nullptr);
}

void TurnWheel(int notches)
{
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    // X reports the wheel as buttons 4 (up) and 5 (down), one press and release a notch.
    const unsigned button = notches > 0 ? 5 : 4;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XFlush(display);
}

void ClickOnScreen(int x, int y)
{
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    // GTK sees the pointer arrive (it enters the widget under it) before the button goes down.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    DeliverQueued();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    DeliverQueued();
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    DeliverQueued();
}

struct PacedTyping::State {
    struct Key {
        KeyCode code;
        bool shift;
    };

    // The keysym of a character: Latin-1 ones have their own numbers, every other character its
    // Unicode number in the keysym range of Unicode.
    static KeySym KeysymOf(char32_t ch)
    {
        if (ch == U'\n') return XK_Return;
        if (ch == U'\t') return XK_Tab;
        if ((ch >= 0x20 && ch < 0x7F) || (ch >= 0xA0 && ch <= 0xFF)) return ch;
        return 0x01000000 | ch;
    }

    // A key that gives the keysym, put on a spare key when no key gives it without further levels.
    Key KeyFor(KeySym keysym)
    {
        if (const KeyCode code = XKeysymToKeycode(display, keysym); code != 0) {
            if (XkbKeycodeToKeysym(display, code, 0, 0) == keysym) return {code, false};
            if (XkbKeycodeToKeysym(display, code, 0, 1) == keysym) return {code, true};
        }
        if (const auto put = spare.find(keysym); put != spare.end()) return {put->second, false};
        int first = 0;
        int last = 0;
        XDisplayKeycodes(display, &first, &last);
        int perKey = 0;
        KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
        for (int code = last; code >= first; --code) {
            const KeySym* syms = map + (code - first) * perKey;
            const bool empty = std::all_of(syms, syms + perKey, [](KeySym sym) { return sym == NoSymbol; });
            const bool taken = std::any_of(spare.begin(), spare.end(), [code](const auto& put) { return put.second == code; });
            if (!empty || taken) continue;
            KeySym both[2] = {keysym, keysym};
            XChangeKeyboardMapping(display, code, 2, both, 1);
            spare[keysym] = static_cast<KeyCode>(code);
            XFree(map);
            return {static_cast<KeyCode>(code), false};
        }
        XFree(map);
        ADD_FAILURE() << "no spare key for the keysym " << std::hex << keysym;
        return {0, false};
    }

    void Type(int paceMilliseconds)
    {
        const KeyCode shiftCode = XKeysymToKeycode(display, XK_Shift_L);
        for (const Key& key : keys) {
            if (key.code != 0) {
                if (key.shift) XTestFakeKeyEvent(display, shiftCode, True, CurrentTime);
                XTestFakeKeyEvent(display, key.code, True, CurrentTime);
                XTestFakeKeyEvent(display, key.code, False, CurrentTime);
                if (key.shift) XTestFakeKeyEvent(display, shiftCode, False, CurrentTime);
                XFlush(display);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(paceMilliseconds));
        }
        XSync(display, False);
        done = true;
    }

    Display* display = nullptr;
    std::vector<Key> keys;
    std::map<KeySym, KeyCode> spare;
    std::atomic<bool> done{false};
    std::thread typist;
};

PacedTyping::PacedTyping(const std::u32string& text, int paceMilliseconds) : m_state(std::make_unique<State>())
{
    State& state = *m_state;
    state.display = XOpenDisplay(DisplayString(GDK_DISPLAY_XDISPLAY(gdk_display_get_default())));
    if (state.display == nullptr) {
        ADD_FAILURE() << "no connection of its own to the display";
        state.done = true;
        return;
    }
    for (const char32_t ch : text) state.keys.push_back(state.KeyFor(State::KeysymOf(ch)));
    XSync(state.display, False);
    Settle();  // the program knows the spare keys before they come
    state.typist = std::thread([&state, paceMilliseconds] { state.Type(paceMilliseconds); });
}

PacedTyping::~PacedTyping()
{
    State& state = *m_state;
    if (state.typist.joinable()) state.typist.join();
    if (state.display == nullptr) return;
    Settle();
    for (const auto& [keysym, code] : state.spare) {
        KeySym none[2] = {NoSymbol, NoSymbol};
        XChangeKeyboardMapping(state.display, code, 2, none, 1);
    }
    XCloseDisplay(state.display);
    Settle();
}

bool PacedTyping::Done() const
{
    return m_state->done;
}

int CancelOpenDialogs()
{
    int cancelled = 0;
    std::vector<GtkWidget*> endedByWx;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog == nullptr || !dialog->IsModal()) continue;
        endedByWx.push_back(dialog->GetHandle());
        dialog->EndModal(wxID_CANCEL);
        ++cancelled;
    }
    // GTK's dialogs run a loop of their own (gtk_dialog_run), which only their response ends. A
    // dialog in wx's modal loop is ended above.
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window != nullptr; window = window->next) {
        auto* widget = GTK_WIDGET(window->data);
        if (!GTK_IS_DIALOG(widget) || !gtk_widget_get_visible(widget)) continue;
        if (std::find(endedByWx.begin(), endedByWx.end(), widget) != endedByWx.end()) continue;
        gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
        ++cancelled;
    }
    g_list_free(windows);
    return cancelled;
}

}  // namespace tessra::test
