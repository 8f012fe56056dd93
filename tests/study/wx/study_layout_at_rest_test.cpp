// The study windows on cards whose texts fill their fields (a long note, a Western meaning with
// accents, a comment of twenty lines), in Learn and in Test, at the window sizes a learner meets,
// on a desktop (openbox): each card is laid out in a few passes and then the window rests (no size
// event, no idle work) until the learner acts, and GTK has nothing to complain of. A paste of many
// lines into a low field of the edit mode brings no complaint either.

#include "japanese/wx/strategy_edit.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/learn_frame.h"
#include "study/wx/localstack_form_view.h"
#include "tests/study/wx/study_gui_fixture.h"
#include "tests/support/gtk_log.h"
#include "tests/support/window_manager.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/uiaction.h>

using namespace tessra;
using namespace tessra::test;

namespace {

// A card is laid out again within this many frames of what showed it (a field's new font can
// bring a scroll bar, whose room GTK then gives in the next frame) ...
constexpr int kFramesToRest = 3;
// ... and then stays as it is: this many frames more bring no layout.
constexpr int kFramesAtRest = 4;
// The size events that a step may bring to the attributes pane and its fields on the way: a new
// card lays each of them out once or twice; a new window size comes in a few steps of GTK and the
// window manager.
constexpr int kMostPassesPerCard = 10;
constexpr int kMostPassesPerResize = 30;

// The layout passes of the attributes pane: every size event that reaches the pane or one of its
// fields lays out what is in it.
class LayoutPasses : public wxEvtHandler {
public:
    explicit LayoutPasses(CAttributesFormView* pane)
    {
        m_windows.push_back(pane);
        for (int i = 0; i < CAttributesFormView::kFieldCount; ++i) m_windows.push_back(pane->GetField(i));
        for (wxWindow* window : m_windows) window->Bind(wxEVT_SIZE, &LayoutPasses::OnSize, this);
    }
    ~LayoutPasses() override
    {
        for (wxWindow* window : m_windows) window->Unbind(wxEVT_SIZE, &LayoutPasses::OnSize, this);
    }
    LayoutPasses(const LayoutPasses&) = delete;
    LayoutPasses& operator=(const LayoutPasses&) = delete;

    int Count() const { return m_count; }

private:
    void OnSize(wxSizeEvent& event)
    {
        ++m_count;
        event.Skip();
    }

    std::vector<wxWindow*> m_windows;
    int m_count = 0;
};

// What the window did after the learner's step: it came to rest within kFramesToRest frames with
// at most mostPasses layout passes, then kFramesAtRest frames laid nothing out and its idle time
// asked for no more, and GTK complained of nothing.
::testing::AssertionResult ComesToRest(const std::function<void()>& step, wxTopLevelWindow* window, CAttributesFormView* pane,
                                       int mostPasses = kMostPassesPerCard)
{
    const GtkComplaints gtk;
    const LayoutPasses passes(pane);
    step();
    int framesToRest = 0;
    while (true) {
        const int before = passes.Count();
        if (!WaitForFrame(*window)) return ::testing::AssertionFailure() << "no frame came";
        if (passes.Count() == before) break;
        if (++framesToRest > kFramesToRest) {
            return ::testing::AssertionFailure() << "still laid out after " << kFramesToRest << " frames (" << passes.Count()
                                                 << " passes); GTK: " << ::testing::PrintToString(gtk.Messages());
        }
    }
    const int settled = passes.Count();
    if (settled > mostPasses) return ::testing::AssertionFailure() << settled << " layout passes";
    for (int frame = 0; frame < kFramesAtRest; ++frame) {
        if (!WaitForFrame(*window)) return ::testing::AssertionFailure() << "no frame came at rest";
    }
    if (passes.Count() != settled) {
        return ::testing::AssertionFailure() << "laid out again at rest: " << passes.Count() - settled << " passes";
    }
    if (wxTheApp->ProcessIdle()) return ::testing::AssertionFailure() << "the idle time asks for more at rest";
    if (!gtk.Messages().empty()) return ::testing::AssertionFailure() << "GTK: " << ::testing::PrintToString(gtk.Messages());
    return ::testing::AssertionSuccess() << settled << " passes";
}

// A real key press, where the window has the keyboard.
void Key(int keyCode)
{
    wxUIActionSimulator().Char(keyCode);
    Settle();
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

std::string Western(const char* utf8)
{
    return Utf8ToCodePage(kCodePageWestern, utf8);
}

// The sizes a learner gives a study window.
enum class WindowSize { AsOpened, Maximised, Small };

const char* Name(WindowSize size)
{
    switch (size) {
    case WindowSize::AsOpened: return "opened";
    case WindowSize::Maximised: return "maximised";
    case WindowSize::Small: return "small";
    }
    return "";
}

class StudyLayoutAtRestTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        if (desktop.Missing()) GTEST_SKIP() << desktop.Problem();
        ASSERT_EQ(desktop.Problem(), "");
        // Meaning in a Western font, the other columns in the Japanese one, as in the demo document.
        doc.file.SetAttrFonts({LogFont{}, LogFont{}, WesternFont(), LogFont{}});
        doc.AddLesson("Verbs");
        std::string comment;
        for (int line = 1; line <= 20; ++line) comment += (line > 1 ? "\r\n" : "") + std::string("comment line ") + std::to_string(line);
        AddCard(L"行く", L"いく", Western("to eat, café, naïve ½ € X Y"), Sjis(L"五段 verb; て-form 行って"));
        AddCard(L"来る", L"くる", Western("to come"), comment);
        AddCard(L"食べる", L"たべる",
                Western("to eat; to live on (e.g. a salary); to make a living; to survive; to bite; to sting (as "
                        "insects do); to tease; to torment; to consume; to use up"),
                Sjis(L"一段 verb; transitive verb; 食べ物を食べる、ご飯を食べる、朝ご飯を食べてから学校へ行く"));
        doc.file.SetLocalStackSize(3);
        doc.file.RefreshAll(false);
    }

    void TearDown() override
    {
        // Also while the windows opened: nothing for GTK to complain of.
        EXPECT_EQ(gtk.Messages(), std::vector<std::string>{});
        StudyWindowTest::TearDown();
    }

    void AddCard(const wchar_t* word, const wchar_t* reading, const std::string& meaning, const std::string& note)
    {
        CStackEntry* entry = doc.AddWord(0, 2, word, reading, "", 0);
        entry->SetAttr3(meaning);
        entry->SetAttr4(note);
    }

    // The window at the size, once it has it and the window manager has done all it does for it.
    static ::testing::AssertionResult Resize(wxTopLevelWindow* window, WindowSize size)
    {
        if (size == WindowSize::AsOpened) return ::testing::AssertionSuccess();
        if (size == WindowSize::Maximised) {
            window->Maximize();
            if (!WaitUntil([window] { return window->IsMaximized(); }, kWindowWaitMs)) {
                return ::testing::AssertionFailure() << "the window was not maximised";
            }
        } else {
            if (window->IsMaximized()) {
                window->Maximize(false);
                if (!WaitUntil([window] { return !window->IsMaximized(); }, kWindowWaitMs)) {
                    return ::testing::AssertionFailure() << "the window stayed maximised";
                }
                // GTK tells the new state as soon as openbox changes it; the borders that openbox
                // gives back to the window (its frame extents) may come in a later batch of
                // events. wx turns a size into the client size by the borders it knows, so a size
                // set before they came would leave the window larger by the borders.
                if (!ScopedWindowManager::Sync()) return ::testing::AssertionFailure() << "the window manager did not answer";
            }
            const wxSize small(320, 240);
            window->SetSize(small);
            if (!WaitUntil([window, small] { return window->GetSize() == small; }, kWindowWaitMs)) {
                return ::testing::AssertionFailure() << "the window did not take the small size";
            }
        }
        if (!ScopedWindowManager::Sync()) return ::testing::AssertionFailure() << "the window manager did not answer";
        return ::testing::AssertionSuccess();
    }

    // The window that `start` opens on the stack, at the size, with the keyboard after the
    // learner's click beside its buttons; each step on the way comes to rest. Null when one did not.
    template <class Window>
    Window* OpenAtSize(void (CLevelStack::*start)(), WindowSize size)
    {
        (doc.Stack(0, 2)->*start)();
        Window* window = ShownWindow<Window>();
        if (window == nullptr) {
            ADD_FAILURE() << "no window came";
            return nullptr;
        }
        CAttributesFormView* pane = window->GetAttributesView();
        CButtonsFormView* buttons = window->GetButtonsView();
        const ::testing::AssertionResult resized =
            ComesToRest([&] { EXPECT_TRUE(Resize(window, size)); }, window, pane, kMostPassesPerResize);
        if (!resized) {
            ADD_FAILURE() << "resized: " << resized.message();
            return nullptr;
        }
        const ::testing::AssertionResult clicked =
            ComesToRest([&] { EXPECT_TRUE(ClickInto(buttons, wxPoint(2, buttons->GetClientSize().y - 2))); }, window, pane);
        if (!clicked) {
            ADD_FAILURE() << "clicked into: " << clicked.message();
            return nullptr;
        }
        return window;
    }

    const GtkComplaints gtk;
    ScopedWindowManager desktop;
    GuiDocument doc;
};

}  // namespace

TEST_F(StudyLayoutAtRestTest, TestWindowRestsOnEveryStepOfEveryCard)
{
    for (const WindowSize size : {WindowSize::AsOpened, WindowSize::Maximised, WindowSize::Small}) {
        SCOPED_TRACE(Name(size));
        CFlashFrameWnd* window = OpenAtSize<CFlashFrameWnd>(&CLevelStack::Test, size);
        ASSERT_NE(window, nullptr);
        CAttributesFormView* pane = window->GetAttributesView();
        // Each card from its first step to its last (Down: "more"), then the next (Up: "put back");
        // after the last card the run ends.
        for (int card = 0; card < 3; ++card) {
            SCOPED_TRACE(card);
            const CStackEntry* entry = window->GetSession().GetCurrent();
            ASSERT_NE(entry, nullptr);
            for (int step = 2; step <= 3; ++step) {
                ASSERT_TRUE(ComesToRest([] { Key(WXK_DOWN); }, window, pane)) << "step " << step;
            }
            EXPECT_EQ(Field(window, 3), entry->GetAttr4());
            EXPECT_EQ(Field(window, 2), entry->GetAttr3());
            SaveScreenshot(window, wxS("at_rest_test_") + wxString::FromUTF8(Name(size)) + wxString::Format(wxS("_card_%d.png"), card));
            if (card < 2) {
                ASSERT_TRUE(ComesToRest([] { Key(WXK_UP); }, window, pane)) << "next card";
            }
        }
        window->Close();
        ASSERT_TRUE(WaitUntil([window] { return !window->IsShown(); }));
    }
}

TEST_F(StudyLayoutAtRestTest, LearnWindowRestsOnEveryCard)
{
    for (const WindowSize size : {WindowSize::AsOpened, WindowSize::Maximised, WindowSize::Small}) {
        SCOPED_TRACE(Name(size));
        CLearnFrameWnd* window = OpenAtSize<CLearnFrameWnd>(&CLevelStack::Learn, size);
        ASSERT_NE(window, nullptr);
        CAttributesFormView* pane = window->GetAttributesView();
        // The local stack fills with the third card (Down: "more"); then each card in turn.
        ASSERT_TRUE(ComesToRest([] { Key(WXK_DOWN); }, window, pane)) << "the third card drawn";
        COwnerDrawListBox* list = window->GetLocalStackView()->GetList();
        ASSERT_EQ(list->GetCount(), 3U);
        for (int card = 0; card < 3; ++card) {
            SCOPED_TRACE(card);
            ASSERT_TRUE(ComesToRest([&] { PickListItem(list, card); }, window, pane));
            const CStackEntry* entry = window->GetSession().GetSelectedEntry();
            ASSERT_NE(entry, nullptr);
            std::string note;
            pane->GetFieldText(3, note);
            EXPECT_EQ(note, entry->GetAttr4());
            SaveScreenshot(window, wxS("at_rest_learn_") + wxString::FromUTF8(Name(size)) + wxString::Format(wxS("_card_%d.png"), card));
        }
        window->Close();
        ASSERT_TRUE(WaitUntil([window] { return !window->IsShown(); }));
    }
}

// In edit mode the fields take the file's fonts as they are: a paste of twenty lines overflows the
// low note field of the window as it opens.
TEST_F(StudyLayoutAtRestTest, PasteOfManyLinesIntoALowFieldOfTheEditMode)
{
    CFlashFrameWnd* window = OpenAtSize<CFlashFrameWnd>(&CLevelStack::Test, WindowSize::AsOpened);
    ASSERT_NE(window, nullptr);
    CAttributesFormView* pane = window->GetAttributesView();
    std::string lines;
    for (int line = 1; line <= 20; ++line) lines += "pasted line " + std::to_string(line) + "\n";
    {
        wxClipboardLocker clipboard;
        ASSERT_FALSE(!clipboard);
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(lines)));
    }
    ASSERT_TRUE(ComesToRest([window] { window->EnterEditMode(); }, window, pane));
    CStrategyEdit* note = pane->GetField(3);
    ASSERT_TRUE(note->IsStrategyActive());
    ASSERT_TRUE(ComesToRest([note] { ASSERT_TRUE(ClickInto(note, wxPoint(note->GetSize().x / 2, 4))); }, window, pane));
    ASSERT_TRUE(ComesToRest([] {
        wxUIActionSimulator().Char('v', wxMOD_CONTROL);
        Settle();
    }, window, pane));
    std::string pasted;
    pane->GetFieldText(3, pasted);
    EXPECT_NE(pasted.find("pasted line 20"), std::string::npos);
    SaveScreenshot(window, wxS("at_rest_paste_in_edit_mode.png"));
    window->LeaveEditMode(false);
}
