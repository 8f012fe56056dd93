#pragma once
// A window manager for the GUI tests that look at what a desktop does with the program's windows
// (which one is in front, which one has the focus): openbox, started on the test program's display
// for the life of the object and stopped after it. Like every GUI test, the program must have its
// display to itself (xvfb-run -a); the object refuses to start a second window manager there.
//
// Links X11 (GDK's display of the program).

#include "tests/support/gtk_dialogs.h"
#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/gdicmn.h>
#include <wx/toplevel.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tessra::test {

inline Display* TestXDisplay()
{
    GdkDisplay* display = gdk_display_get_default();
    return display != nullptr && GDK_IS_X11_DISPLAY(display) ? GDK_DISPLAY_XDISPLAY(display) : nullptr;
}

// The X window of a top-level window of the program; 0 while it has none.
inline Window XWindowOf(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* gdkWindow = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    return gdkWindow != nullptr ? GDK_WINDOW_XID(gdkWindow) : 0;
}

// The windows that a property of the root window names (a window manager's lists).
inline std::vector<Window> RootWindowList(const char* property)
{
    std::vector<Window> windows;
    Display* display = TestXDisplay();
    if (display == nullptr) return windows;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False), 0, 4096,
                                          False, XA_WINDOW, &type, &format, &count, &after, &data);
    if (status == Success && type == XA_WINDOW && format == 32 && data != nullptr) {
        const auto* ids = reinterpret_cast<const unsigned long*>(data);  // format 32 arrives as longs
        windows.assign(ids, ids + count);
    }
    if (data != nullptr) XFree(data);
    return windows;
}

// The managed windows from the bottom up, as the window manager stacks them.
inline std::vector<Window> WindowStack()
{
    return RootWindowList("_NET_CLIENT_LIST_STACKING");
}

// Whether the window manager stacks the window `upper` above `lower`; false while either is not in
// its care.
inline bool StacksAbove(Window upper, Window lower)
{
    const std::vector<Window> stack = WindowStack();
    const auto upperAt = std::find(stack.begin(), stack.end(), upper);
    const auto lowerAt = std::find(stack.begin(), stack.end(), lower);
    return upperAt != stack.end() && lowerAt != stack.end() && lowerAt < upperAt;
}

// The window that the window manager gave the focus; 0 for none.
inline Window ActiveWindow()
{
    const std::vector<Window> active = RootWindowList("_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active.front();
}

// Whether the window manager has minimised the window (its ICCCM state is "iconic").
inline bool IsMinimised(const wxTopLevelWindow& window)
{
    Display* display = TestXDisplay();
    const Window id = XWindowOf(window);
    if (display == nullptr || id == 0) return false;
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, id, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data);
    const bool iconic = status == Success && format == 32 && count > 0 && data != nullptr &&
                        reinterpret_cast<const unsigned long*>(data)[0] == IconicState;
    if (data != nullptr) XFree(data);
    return iconic;
}

// The child windows of an X window; `parent` receives the window's own parent.
inline std::vector<Window> ChildWindows(Window window, Window* parent = nullptr)
{
    std::vector<Window> list;
    Window root = 0;
    Window up = 0;
    Window* ids = nullptr;
    unsigned int count = 0;
    if (XQueryTree(TestXDisplay(), window, &root, &up, &ids, &count) != 0) {
        list.assign(ids, ids + count);
        if (parent != nullptr) *parent = up;
    }
    if (ids != nullptr) XFree(ids);
    return list;
}

// The X windows from the client window up to the frame that the window manager put around it (the
// last one, a child of the root); empty while the window has no such frame.
inline std::vector<Window> WindowsUpToFrame(Window client)
{
    Display* display = TestXDisplay();
    if (display == nullptr || client == 0) return {};
    const Window root = DefaultRootWindow(display);
    std::vector<Window> line{client};
    for (;;) {
        Window up = 0;
        ChildWindows(line.back(), &up);
        if (up == 0) return {};
        if (up == root) break;
        line.push_back(up);
    }
    if (line.size() < 2) return {};  // not reparented: no frame
    return line;
}

inline std::vector<Window> WindowsUpToFrame(const wxTopLevelWindow& window)
{
    return WindowsUpToFrame(XWindowOf(window));
}

// The top left corner of the window's frame on the screen; nothing while it has no frame.
inline std::optional<wxPoint> FramePosition(const wxTopLevelWindow& window)
{
    const std::vector<Window> line = WindowsUpToFrame(window);
    XWindowAttributes area;
    if (line.empty() || XGetWindowAttributes(TestXDisplay(), line.back(), &area) == 0) return std::nullopt;
    return wxPoint(area.x, area.y);
}

// A button of the frame that the window manager drew: its X window and the screen point in its
// middle.
struct FrameButton {
    Window window = 0;
    wxPoint middle;
};

// The buttons on the right of the window's title bar, from left to right; empty while the window
// has no such frame. The buttons are small square windows of the frame; with the package's title
// layout ("NLIMC": the window's icon and title on the left, then minimise, maximise and close on
// the right) they are those right of the frame's middle.
inline std::vector<FrameButton> RightTitleButtonsOf(Window client)
{
    Display* display = TestXDisplay();
    const std::vector<Window> clientLine = WindowsUpToFrame(client);
    XWindowAttributes frameArea;
    if (clientLine.empty() || XGetWindowAttributes(display, clientLine.back(), &frameArea) == 0) return {};
    const int middle = frameArea.x + frameArea.width / 2;

    std::vector<FrameButton> buttons;
    std::vector<Window> pending = ChildWindows(clientLine.back());
    while (!pending.empty()) {
        const Window id = pending.back();
        pending.pop_back();
        if (std::find(clientLine.begin(), clientLine.end(), id) != clientLine.end()) continue;  // the client's own
        XWindowAttributes area;
        if (XGetWindowAttributes(display, id, &area) == 0 || area.map_state != IsViewable) continue;
        const std::vector<Window> inner = ChildWindows(id);
        pending.insert(pending.end(), inner.begin(), inner.end());
        if (area.width != area.height || area.width < 8) continue;
        int x = 0;
        int y = 0;
        Window ignored = 0;
        XTranslateCoordinates(display, id, DefaultRootWindow(display), area.width / 2, area.height / 2, &x, &y, &ignored);
        if (x > middle) buttons.push_back(FrameButton{id, wxPoint(x, y)});
    }
    std::sort(buttons.begin(), buttons.end(), [](const FrameButton& a, const FrameButton& b) { return a.middle.x < b.middle.x; });
    return buttons;
}

// The minimise button of the window's title bar (the first on the right); nothing while the
// window has no such frame.
inline std::optional<FrameButton> MinimiseButtonOf(const wxTopLevelWindow& window)
{
    const std::vector<FrameButton> buttons = RightTitleButtonsOf(XWindowOf(window));
    if (buttons.empty()) return std::nullopt;
    return buttons.front();
}

// The close button of the window's title bar (the last on the right); nothing while the window has
// no such frame.
inline std::optional<FrameButton> CloseButtonOf(Window client)
{
    const std::vector<FrameButton> buttons = RightTitleButtonsOf(client);
    if (buttons.empty()) return std::nullopt;
    return buttons.back();
}

// The message box (GTK's message dialog) on the screen; null while there is none.
inline GtkWidget* ShownMessageBox()
{
    return ShownGtkDialog(GTK_TYPE_MESSAGE_DIALOG);
}

// Its X window; 0 while there is none.
inline Window ShownMessageBoxWindow()
{
    GtkWidget* box = ShownMessageBox();
    GdkWindow* window = box != nullptr ? gtk_widget_get_window(box) : nullptr;
    return window != nullptr ? GDK_WINDOW_XID(window) : 0;
}

// The X windows under the mouse pointer, from the root's child down to the deepest.
inline std::vector<Window> WindowsUnderPointer()
{
    Display* display = TestXDisplay();
    std::vector<Window> line;
    Window window = DefaultRootWindow(display);
    for (;;) {
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned int mask = 0;
        if (XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &mask) == 0 || child == None) return line;
        line.push_back(child);
        window = child;
    }
}

// The deepest X window under the mouse pointer.
inline Window WindowUnderPointer()
{
    const std::vector<Window> line = WindowsUnderPointer();
    return line.empty() ? DefaultRootWindow(TestXDisplay()) : line.back();
}

// Whether the mouse pointer is over the top-level window (not over a window above it).
inline bool PointerIsOver(const wxTopLevelWindow& window)
{
    const std::vector<Window> line = WindowsUnderPointer();
    return std::find(line.begin(), line.end(), XWindowOf(window)) != line.end();
}

class ScopedWindowManager {
public:
    ScopedWindowManager()
    {
        Display* display = TestXDisplay();
        gchar* program = g_find_program_in_path("openbox");
        if (program == nullptr) {
            m_missing = true;
            m_problem = "openbox is missing (scripts/install-deps installs it)";
            return;
        }
        g_free(program);
        if (display == nullptr) {
            m_problem = "the program's display is not an X display";
            return;
        }
        if (Running()) {
            m_problem = "a window manager already runs on this display: run the test on a display of its own (xvfb-run -a)";
            return;
        }
        // The package's own settings, not the user's: focus on click, windows where they ask to be.
        std::vector<std::string> arguments{"openbox", "--sm-disable"};
        const char* const kPackageSettings = "/etc/xdg/openbox/rc.xml";
        if (std::filesystem::exists(kPackageSettings)) arguments.insert(arguments.end(), {"--config-file", kPackageSettings});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Its notes about menus and themes are not the test's output.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawnp(&m_pid, "openbox", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            m_pid = 0;
            m_problem = "openbox could not be started";
            return;
        }
        if (!WaitUntil([this] { return Running() || Exited(); }, 10000) || !Running()) {
            m_problem = "openbox did not take the display";
            Stop();
            return;
        }
        // openbox takes the display before it has started: a window that the program shows in
        // between is never managed. Its answer to a request shows that it has started.
        if (!AnswersRequests()) {
            m_problem = "openbox did not start";
            Stop();
        }
    }

    ~ScopedWindowManager() { Stop(); }
    ScopedWindowManager(const ScopedWindowManager&) = delete;
    ScopedWindowManager& operator=(const ScopedWindowManager&) = delete;

    // Why the window manager does not run; empty while it does.
    const std::string& Problem() const { return m_problem; }
    // openbox is not installed.
    bool Missing() const { return m_missing; }

    // Returns once the window manager has done all it does for what reached it before (it handles
    // requests and input in order): it has answered a request sent now. False when it did not.
    static bool Sync()
    {
        const bool answered = AnswersRequests();
        Settle();
        return answered;
    }

    // Whether the window manager has taken the window into its care (it is in its lists).
    static bool Manages(const wxTopLevelWindow& window)
    {
        const Window id = XWindowOf(window);
        const std::vector<Window> managed = WindowStack();
        return id != 0 && std::find(managed.begin(), managed.end(), id) != managed.end();
    }

private:
    // A window manager holds the display's WM_Sn selection while it runs.
    static bool Running()
    {
        Display* display = TestXDisplay();
        if (display == nullptr) return false;
        const std::string selection = "WM_S" + std::to_string(DefaultScreen(display));
        return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
    }

    // Asks the window manager for the frame extents of a window of no one's, a request that it
    // answers once it has started; what reaches it while it starts is lost, so the question is
    // asked again every 100 ms until the answer comes.
    static bool AnswersRequests()
    {
        Display* display = TestXDisplay();
        const Window root = DefaultRootWindow(display);
        const Window probe = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
        const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
        const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        auto asked = std::chrono::steady_clock::time_point();
        const bool answered = WaitUntil(
            [&] {
                Atom type = None;
                int format = 0;
                unsigned long count = 0;
                unsigned long after = 0;
                unsigned char* data = nullptr;
                XGetWindowProperty(display, probe, extents, 0, 4, False, AnyPropertyType, &type, &format, &count, &after, &data);
                if (data != nullptr) XFree(data);
                if (type != None) return true;
                if (std::chrono::steady_clock::now() - asked >= std::chrono::milliseconds(100)) {
                    XEvent message{};
                    message.xclient.type = ClientMessage;
                    message.xclient.window = probe;
                    message.xclient.message_type = request;
                    message.xclient.format = 32;
                    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
                    XFlush(display);
                    asked = std::chrono::steady_clock::now();
                }
                return false;
            },
            10000);
        XDestroyWindow(display, probe);
        XFlush(display);
        return answered;
    }

    bool Exited()
    {
        int status = 0;
        if (m_pid == 0 || waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_pid = 0;
        return true;
    }

    void Stop()
    {
        if (m_pid == 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
        // The windows go back to the bare display; the program sees it before it goes on.
        WaitUntil([] { return !Running(); });
        ForgetTheManager();
        Settle();
    }

    // openbox leaves its names on the root as it quits. A window made later may get the number of
    // its check window: GTK, seeing the old name point to a window again, would take a manager
    // for running and wait for its answers.
    static void ForgetTheManager()
    {
        Display* display = TestXDisplay();
        for (const char* property : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_ACTIVE_WINDOW"}) {
            XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False));
        }
        XFlush(display);
    }

    pid_t m_pid = 0;
    bool m_missing = false;
    std::string m_problem;
};

// A condition for a step that acts in the loop of a modal window (tests/support/dialog_steps.h):
// it holds once what was sent before it was first asked has been handled, and `condition` holds.
// The window manager has answered a request sent after it (so the program has what it sent back,
// such as a close request), and the loop has handled that and the idle work it queued (GTK closes
// a dialog on Escape from an idle callback): a loop that it ended has returned, and its window is
// gone.
inline std::function<bool()> OnceHandled(std::function<bool()> condition)
{
    struct State {
        bool synced = false;
        bool idle = false;
    };
    auto state = std::make_shared<State>();
    return [state, condition] {
        if (!state->synced) {
            state->synced = ScopedWindowManager::Sync();
            g_idle_add_full(
                G_PRIORITY_LOW,
                [](gpointer data) {
                    (*static_cast<std::shared_ptr<State>*>(data))->idle = true;
                    return gboolean(G_SOURCE_REMOVE);
                },
                new std::shared_ptr<State>(state), [](gpointer data) { delete static_cast<std::shared_ptr<State>*>(data); });
            return false;
        }
        return state->idle && condition();
    };
}

}  // namespace tessra::test
