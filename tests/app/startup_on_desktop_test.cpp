// Start-up on a desktop (openbox, as on the learner's desktop): every message box that comes up
// while the start splash shows (a document that cannot be opened, the first-run questions) stands
// in front of every other window, whole, and its button takes the user's click; and a start
// prints no warning of GTK's.

#include "tests/app/desktop_app_fixture.h"
#include "tests/support/gtk_dialogs.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/scoped_permission_bits.h"
#include "tests/support/wait_until.h"
#include "tests/support/window_manager.h"

#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

namespace tessra::test {
namespace {

namespace fs = std::filesystem;

class StartupOnDesktopTest : public DesktopAppTest {};

// The window that the window manager framed the client window in (the client itself while it has
// no frame): the window right below the root.
Window FrameOf(Window client)
{
    const Window root = DefaultRootWindow(TestXDisplay());
    Window window = client;
    for (;;) {
        Window parent = 0;
        ChildWindows(window, &parent);
        if (parent == 0 || parent == root) return window;
        window = parent;
    }
}

// The windows on the screen that stand above the client's frame and cover a part of it, as the X
// server stacks them.
std::vector<Window> WindowsCovering(Window client)
{
    Display* display = TestXDisplay();
    const Window frame = FrameOf(client);
    XWindowAttributes area;
    if (XGetWindowAttributes(display, frame, &area) == 0) return {};
    const wxRect covered(area.x, area.y, area.width + 2 * area.border_width, area.height + 2 * area.border_width);
    const std::vector<Window> stack = ChildWindows(DefaultRootWindow(display));  // bottom to top
    std::vector<Window> over;
    bool above = false;
    for (const Window window : stack) {
        if (window == frame) {
            above = true;
            continue;
        }
        XWindowAttributes other;
        if (!above || XGetWindowAttributes(display, window, &other) == 0 || other.map_state != IsViewable) continue;
        if (covered.Intersects(wxRect(other.x, other.y, other.width + 2 * other.border_width, other.height + 2 * other.border_width))) {
            over.push_back(window);
        }
    }
    return over;
}

// What a message box looked like to the user when it had come up.
struct SeenBox {
    std::string title;
    std::string text;
    bool managed = false;       // the window manager took it into its care
    bool onTop = false;         // it is the top window of the window manager's stack
    std::vector<Window> covering;
    bool clickMissed = false;   // its button did not take the click: it was cancelled
};

// Plays the user's part in each message box of GTK's that comes up: once the window manager has
// done all it does with it and the splash's opening outline has ended (where the splash would
// show), the box is looked at, and then its button is clicked (No in a question). A box that the
// click does not end is cancelled after a while, so that the test goes on.
class MessageBoxUser final : public wxTimer {
public:
    explicit MessageBoxUser(wxString screenshot) : m_screenshot(std::move(screenshot)) { Start(20); }
    ~MessageBoxUser() override
    {
        Stop();
        Forget();
    }

    const std::vector<SeenBox>& Seen() const { return m_seen; }

    void Notify() override
    {
        GtkWidget* box = ShownGtkDialog(GTK_TYPE_MESSAGE_DIALOG);
        if (box == nullptr) return;
        if (box == m_answered) {
            if (std::chrono::steady_clock::now() < m_deadline) return;
            m_seen.back().clickMissed = true;
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
            Forget();
            return;
        }
        Stop();
        m_seen.push_back(Look(box));
        if (!m_screenshot.empty()) SaveScreen(std::exchange(m_screenshot, wxString()));
        GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_NO);
        if (button == nullptr) button = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        if (button != nullptr) ClickWidgetOfGtkDialog(button);
        Forget();
        m_answered = box;
        g_object_add_weak_pointer(G_OBJECT(m_answered), reinterpret_cast<gpointer*>(&m_answered));
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        Start(20);
    }

private:
    static SeenBox Look(GtkWidget* box)
    {
        SeenBox seen;
        seen.title = gtk_window_get_title(GTK_WINDOW(box)) != nullptr ? gtk_window_get_title(GTK_WINDOW(box)) : "";
        gchar* text = nullptr;
        g_object_get(box, "text", &text, nullptr);
        seen.text = text != nullptr ? text : "";
        g_free(text);
        const Window client = GDK_WINDOW_XID(gtk_widget_get_window(box));
        const auto managed = [client] {
            const std::vector<Window> stack = WindowStack();
            return std::find(stack.begin(), stack.end(), client) != stack.end();
        };
        seen.managed = WaitUntil([&] { return managed() && FindZoomOutline() == nullptr; }, 10000);
        ScopedWindowManager::Sync();
        const std::vector<Window> stack = WindowStack();
        seen.onTop = !stack.empty() && stack.back() == client;
        seen.covering = WindowsCovering(client);
        return seen;
    }

    void Forget()
    {
        if (m_answered != nullptr) g_object_remove_weak_pointer(G_OBJECT(m_answered), reinterpret_cast<gpointer*>(&m_answered));
        m_answered = nullptr;
    }

    wxString m_screenshot;  // of the first box
    std::vector<SeenBox> m_seen;
    GtkWidget* m_answered = nullptr;  // the box clicked last, while it lives
    std::chrono::steady_clock::time_point m_deadline;
};

TEST_F(StartupOnDesktopTest, EveryStartUpMessageComesInFrontOfTheSplashWhole)
{
    m_splash = true;
    m_windowsPrompter = true;
    const fs::path named = m_folder.Path() / "named";
    fs::create_directory(named);
    m_searchFolder = File("empty");  // the first start finds no document: no other message
    fs::create_directory(m_searchFolder);
    const std::string damaged = (named / "picture.tsq").string();
    WriteWholeFile(damaged, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06", 24));
    const std::string unreadable = (named / "locked.tsq").string();
    WriteWholeFile(unreadable, SampleDocument());
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);

    struct Case {
        const char* name;
        std::string file;
        bool firstStart;
        bool starts;
        std::vector<std::string> captions;
        std::string said;
        const wchar_t* screenshot;  // of the first box
    };
    const Case cases[] = {
        {"a damaged document on the command line", damaged, false, false, {"File format error"}, "(line 1)",
         L"start_up_damaged_document.png"},
        {"an unreadable document on the command line", unreadable, false, false, {"Error"}, "Permission denied",
         L"start_up_unreadable_document.png"},
        {"the first-run questions", "", true, true, {"Configuration hint", "Getting started hint"}, "Tessra",
         L"start_up_first_run_question.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.firstStart) m_profile = std::make_shared<MemoryProfile>();
        bool started = false;
        std::vector<SeenBox> seen;
        {
            const MessageBoxUser user(c.screenshot);
            const ScopedPermissionBitsForRoot permissionBits;
            started = Start(c.file);
            seen = user.Seen();
        }
        EXPECT_EQ(started, c.starts);
        ASSERT_EQ(seen.size(), c.captions.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(c.captions[i]);
            EXPECT_EQ(seen[i].title, c.captions[i]);
            EXPECT_NE(seen[i].text.find(c.said), std::string::npos) << seen[i].text;
            EXPECT_TRUE(seen[i].managed);
            EXPECT_TRUE(seen[i].onTop) << "another window stands over the box";
            EXPECT_TRUE(seen[i].covering.empty()) << seen[i].covering.size() << " window(s) cover the box";
            EXPECT_FALSE(seen[i].clickMissed) << "the box's button did not take the click";
        }
        Stop();
    }
}

// ---- a start in a process of its own ----

// The X window of the program's whose title begins with `title`; 0 while there is none.
Window ManagedWindowTitled(const std::string& title)
{
    Display* display = TestXDisplay();
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const Window window : WindowStack()) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        gdk_x11_display_error_trap_push(gdk_display_get_default());  // it may go meanwhile
        const int status = XGetWindowProperty(display, window, name, 0, 256, False, utf8, &type, &format, &count, &after, &data);
        gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
        const std::string text = status == Success && data != nullptr ? std::string(reinterpret_cast<char*>(data), count) : "";
        if (data != nullptr) XFree(data);
        if (text.rfind(title, 0) == 0) return window;
    }
    return 0;
}

// Asks the window to close, as its title bar's close button does.
void AskToClose(Window window)
{
    Display* display = TestXDisplay();
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

// The program started with the environment changed by `settings` (NAME=value), its standard error
// written to a file; ended when the object goes, if it still runs.
class ProgramProcess {
public:
    ProgramProcess(const std::vector<std::string>& settings, const std::string& errors)
    {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            const bool replaced = std::any_of(settings.begin(), settings.end(),
                                              [&name](const std::string& setting) { return setting.rfind(name + "=", 0) == 0; });
            if (!replaced) environment.push_back(text);
        }
        environment.insert(environment.end(), settings.begin(), settings.end());
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = TESSRA_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramProcess()
    {
        if (m_pid == 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool Started() const { return m_pid != 0; }
    // Whether the program has ended (it is then gone for good).
    bool Ended()
    {
        if (m_pid == 0) return true;
        if (waitpid(m_pid, nullptr, WNOHANG) != m_pid) return false;
        m_pid = 0;
        return true;
    }

private:
    pid_t m_pid = 0;
};

// GTK lays out the first window of a process that a window manager frames in another way than
// the later ones, so the program starts in a process of its own, as the user starts it: with a
// profile that has seen a start before (no first-run questions), it opens the demo document.
TEST_F(StartupOnDesktopTest, AStartPrintsNoGtkWarning)
{
    const fs::path config = m_folder.Path() / "config";
    fs::create_directory(config);
    WriteWholeFile((config / "ZefTools.conf").string(), "[App]\nRuns=1\n");
    const std::string errors = File("errors.txt");
    ProgramProcess program({"HOME=" + m_folder.Path().string(), "XDG_CONFIG_HOME=" + config.string(),
                            "XDG_DATA_HOME=" + File("data"), "XDG_CACHE_HOME=" + File("cache"), "NO_AT_BRIDGE=1"},
                           errors);
    ASSERT_TRUE(program.Started());
    Window main = 0;
    ASSERT_TRUE(WaitUntil([&main] { return (main = ManagedWindowTitled("Tessra! - ")) != 0; }, 20000))
        << "the program's main window never came up\n" << ReadWholeFile(errors);
    ASSERT_TRUE(ScopedWindowManager::Sync());
    AskToClose(main);
    EXPECT_TRUE(WaitUntil([&program] { return program.Ended(); }, 10000)) << "the program did not end";

    std::istringstream lines(ReadWholeFile(errors));
    std::vector<std::string> warnings;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("WARNING **") != std::string::npos || line.find("CRITICAL **") != std::string::npos) warnings.push_back(line);
    }
    EXPECT_TRUE(warnings.empty()) << warnings.size() << " warning(s), the first: " << (warnings.empty() ? "" : warnings.front());
}

}  // namespace
}  // namespace tessra::test
