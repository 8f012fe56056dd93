// The study windows as a learner sizes them on a desktop (openbox): dragged low and narrow, down
// to the smallest the window manager allows, maximised and restored, on cards whose note has
// twenty lines. GTK has nothing to complain of: no pane, field, list or radio button is given a
// size below zero or below what GTK needs to lay it out (a field's frame, a list's scroll bar, a
// radio's mark), and no font a field is fitted to has a size that GTK's style cannot read.

#include "japanese/wx/strategy_edit.h"
#include "study/wx/learn_frame.h"
#include "study/wx/match_frame.h"
#include "tests/study/wx/study_gui_fixture.h"
#include "tests/support/gtk_log.h"
#include "tests/support/window_manager.h"

#include <functional>
#include <string>

using namespace tessra;
using namespace tessra::test;

namespace {

// The size of the window's own X window, as the window manager left it.
wxSize XSize(const wxTopLevelWindow& window)
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(TestXDisplay(), XWindowOf(window), &root, &x, &y, &width, &height, &border, &depth);
    return wxSize(static_cast<int>(width), static_cast<int>(height));
}

// The window manager has done what it does with the window, GTK has given the window the size it
// left, and what the window laid out in it is on the screen.
::testing::AssertionResult Settled(wxTopLevelWindow* window)
{
    if (!ScopedWindowManager::Sync()) return ::testing::AssertionFailure() << "the window manager did not answer";
    const wxSize size = XSize(*window);
    const bool taken = WaitUntil(
        [window, size] {
            GtkAllocation allocation{};
            gtk_widget_get_allocation(window->GetHandle(), &allocation);
            return wxSize(allocation.width, allocation.height) == size;
        },
        kWindowWaitMs);
    if (!taken) return ::testing::AssertionFailure() << "GTK did not take the size " << size.x << " x " << size.y;
    if (!WaitForFrame(*window)) return ::testing::AssertionFailure() << "no frame came";
    return ::testing::AssertionSuccess();
}

// The learner drags the window's border until it has the size (its own X window's): the window
// manager keeps it within what the window allows.
::testing::AssertionResult DragToSize(wxTopLevelWindow* window, const wxSize& size)
{
    XResizeWindow(TestXDisplay(), XWindowOf(*window), static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
    XFlush(TestXDisplay());
    return Settled(window);
}

::testing::AssertionResult Maximise(wxTopLevelWindow* window, bool maximise)
{
    window->Maximize(maximise);
    if (!WaitUntil([window, maximise] { return window->IsMaximized() == maximise; }, kWindowWaitMs)) {
        return ::testing::AssertionFailure() << (maximise ? "not maximised" : "not restored");
    }
    return Settled(window);
}

// The window dragged to the height at which field 0 of the attributes pane is h pixels high (the
// fields share the pane's height by four), at the width.
::testing::AssertionResult DragToFieldHeight(wxTopLevelWindow* window, CAttributesFormView* pane, int width, int h)
{
    // From a height at which the fields have room, so that their height follows the window's.
    const ::testing::AssertionResult roomy = DragToSize(window, wxSize(width, 400));
    if (!roomy) return roomy;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int now = pane->GetField(0)->GetClientSize().y;
        if (now == h) return ::testing::AssertionSuccess();
        const ::testing::AssertionResult dragged = DragToSize(window, wxSize(width, XSize(*window).y + 4 * (h - now)));
        if (!dragged) return dragged;
    }
    if (pane->GetField(0)->GetClientSize().y == h) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "field 0 is " << pane->GetField(0)->GetClientSize().y << " pixels high, not " << h;
}

// A step of the learner's, and what GTK said meanwhile: nothing.
::testing::AssertionResult Quietly(const std::function<::testing::AssertionResult()>& step)
{
    const GtkComplaints gtk;
    const ::testing::AssertionResult done = step();
    if (!done) return done;
    if (!gtk.Messages().empty()) return ::testing::AssertionFailure() << "GTK: " << ::testing::PrintToString(gtk.Messages());
    return ::testing::AssertionSuccess();
}

LogFont WesternFont()
{
    LogFont font;
    font.height = -19;
    font.weight = kFontWeightNormal;
    font.charset = kAnsiCharset;
    font.faceName = "DejaVu Sans";
    return font;
}

struct Step {
    std::string name;
    std::function<::testing::AssertionResult(wxTopLevelWindow*)> act;
};

// The sizes every study window goes through.
std::vector<Step> WindowSizes()
{
    return {
        {"320 x 120", [](wxTopLevelWindow* w) { return DragToSize(w, wxSize(320, 120)); }},
        {"200 x 80", [](wxTopLevelWindow* w) { return DragToSize(w, wxSize(200, 80)); }},
        {"as small as it goes", [](wxTopLevelWindow* w) { return DragToSize(w, wxSize(1, 1)); }},
        {"maximised from there", [](wxTopLevelWindow* w) { return Maximise(w, true); }},
        {"restored", [](wxTopLevelWindow* w) { return Maximise(w, false); }},
        {"340 x 150", [](wxTopLevelWindow* w) { return DragToSize(w, wxSize(340, 150)); }},
        {"maximised", [](wxTopLevelWindow* w) { return Maximise(w, true); }},
        {"restored again", [](wxTopLevelWindow* w) { return Maximise(w, false); }},
    };
}

// The sizes at which the fields of the attributes pane are as low as they get without vanishing,
// and at which the first field's word is fitted to 135 pixels: 100 points, a size that GTK's
// style read as a font weight.
std::vector<Step> FieldSizes(CAttributesFormView* pane)
{
    return {
        {"fields 1 pixel high", [pane](wxTopLevelWindow* w) { return DragToFieldHeight(w, pane, 320, 1); }},
        {"fields 2 pixels high", [pane](wxTopLevelWindow* w) { return DragToFieldHeight(w, pane, 320, 2); }},
        {"the word at 100 points",
         [pane](wxTopLevelWindow* w) {
             const ::testing::AssertionResult dragged = DragToFieldHeight(w, pane, 800, 140);
             if (!dragged) return dragged;
             const int height = pane->GetField(0)->GetEditFont()->GetLogFont().height;
             if (height != 135) return ::testing::AssertionFailure() << "the word is fitted to " << height << " pixels";
             return ::testing::AssertionSuccess();
         }},
    };
}

class StudySmallWindowsTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        if (desktop.Missing()) GTEST_SKIP() << desktop.Problem();
        ASSERT_EQ(desktop.Problem(), "");
        // The meaning in a Western font (a native field), the others in the Japanese one, as in
        // the demo document.
        doc.file.SetAttrFonts({LogFont{}, LogFont{}, WesternFont(), LogFont{}});
        doc.AddLesson("Verbs");
        std::string note;
        for (int line = 1; line <= 20; ++line) note += (line > 1 ? "\r\n" : "") + std::string("note line ") + std::to_string(line);
        for (const wchar_t* word : {L"来る", L"行く", L"見る", L"食べる"}) doc.AddWord(0, 2, word, L"くる", "to come", 0)->SetAttr4(note);
        doc.file.SetLocalStackSize(3);
        doc.file.SetMatchListSize(3);
        doc.file.RefreshAll(false);
    }

    // Opens the window of the type on the stack and takes it through the steps; each step of the
    // learner's leaves GTK quiet.
    template <class Window>
    void Walk(const std::string& name, void (CLevelStack::*start)(), const std::function<void(Window*)>& prepare,
              const std::function<std::vector<Step>(Window*)>& moreSteps)
    {
        Window* window = nullptr;
        ASSERT_TRUE(Quietly([&] {
            (doc.Stack(0, 2)->*start)();
            window = ShownWindow<Window>();
            if (window == nullptr) return ::testing::AssertionFailure() << "no window came";
            prepare(window);
            return Settled(window);
        })) << "opened";
        std::vector<Step> steps = WindowSizes();
        for (Step& step : moreSteps(window)) steps.push_back(std::move(step));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_TRUE(Quietly([&] { return steps[i].act(window); })) << steps[i].name;
            SaveScreenshot(window, wxString::FromUTF8("small_" + name + "_" + std::to_string(i) + ".png"));
        }
        window->Close();
        ASSERT_TRUE(WaitUntil([window] { return !window->IsShown(); }));
    }

    ScopedWindowManager desktop;
    GuiDocument doc;
};

}  // namespace

TEST_F(StudySmallWindowsTest, TestWindowWithEveryAttributeOnShow)
{
    Walk<CFlashFrameWnd>(
        "test", &CLevelStack::Test,
        [](CFlashFrameWnd* window) {
            // The whole card: the note comes with the word, the reading and meaning after it.
            window->RevealNextAttribute();
            window->RevealNextAttribute();
        },
        [](CFlashFrameWnd* window) { return FieldSizes(window->GetAttributesView()); });
}

TEST_F(StudySmallWindowsTest, LearnWindowWithItsLocalStack)
{
    Walk<CLearnFrameWnd>(
        "learn", &CLevelStack::Learn, [](CLearnFrameWnd* window) { window->OnMore(); },
        [](CLearnFrameWnd* window) { return FieldSizes(window->GetAttributesView()); });
}

TEST_F(StudySmallWindowsTest, MatchWindowWithItsColumns)
{
    Walk<CMatchFrameWnd>(
        "match", &CLevelStack::Match, [](CMatchFrameWnd*) {}, [](CMatchFrameWnd*) { return std::vector<Step>{}; });
}
