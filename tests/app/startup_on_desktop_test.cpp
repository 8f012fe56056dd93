// Start-up on a desktop (openbox, as on the learner's desktop): every message box that comes up
// while the start splash shows (a document that cannot be opened, the first-run questions) stands
// in front of every other window, whole, and its button takes the user's click.

#include "tests/app/app_fixture.h"
#include "tests/support/gtk_dialogs.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/scoped_permission_bits.h"
#include "tests/support/wait_until.h"
#include "tests/support/window_manager.h"

#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace tessra::test {
namespace {

namespace fs = std::filesystem;

class StartupOnDesktopTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_windowManager.emplace();
        if (m_windowManager->Missing()) GTEST_SKIP() << m_windowManager->Problem();
        ASSERT_EQ(m_windowManager->Problem(), "");
    }

    void TearDown() override
    {
        AppTest::TearDown();
        m_windowManager.reset();
    }

    std::optional<ScopedWindowManager> m_windowManager;
};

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
        if (button != nullptr) ClickGtkWidget(button);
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

}  // namespace
}  // namespace tessra::test
