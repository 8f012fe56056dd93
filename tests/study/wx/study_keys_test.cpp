// The keyboard of the three study windows, driven with real key presses: the arrow keys press the
// answer buttons whatever control holds the focus, a disabled button never keeps the focus, and
// Space never gives a verdict, so no key acts on a card the user has not seen. On a desktop, an
// arrow key held down gives one verdict, and the first arrow key of a run counts also when the
// run before ended on that key (its release went to another window).

#include "controls/wx/arrow_bitmap_button.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/learn_frame.h"
#include "study/wx/localstack_form_view.h"
#include "study/wx/match_frame.h"
#include "tests/study/wx/study_gui_fixture.h"
#include "tests/support/window_manager.h"

#include <X11/extensions/XTest.h>
#include <wx/uiaction.h>

using namespace tessra;
using namespace tessra::test;

namespace {

// A real key press and what the window's idle time then makes of it (the buttons' states, the
// focus).
void Key(int keyCode)
{
    wxUIActionSimulator keys;
    keys.Char(keyCode);
    Settle();
    wxTheApp->ProcessIdle();
    Settle();
}

// The focus is on an enabled control, or nowhere in the window.
::testing::AssertionResult FocusUsable()
{
    const wxWindow* focus = wxWindow::FindFocus();
    if (focus == nullptr || focus->IsEnabled()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the focus is on disabled " << focus->GetLabel();
}

void ClickWithMouse(wxWindow* button)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
    Settle();
    mouse.MouseClick();
    Settle();
}

class StudyKeysTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        doc.AddFourVerbs();
        doc.file.SetLocalStackSize(3);
        doc.file.SetMatchListSize(3);
        doc.file.RefreshAll(false);
    }

    // The user clicks into the window, beside the buttons, so that the keys go to it; the window
    // gives the focus to its first control.
    static ::testing::AssertionResult BringUp(wxFrame* window, CButtonsFormView* buttons)
    {
        ::testing::AssertionResult clicked = ClickInto(buttons, wxPoint(2, buttons->GetClientSize().y - 2));
        window->SetFocus();
        Settle();
        return clicked;
    }

    GuiDocument doc;
};

}  // namespace

TEST_F(StudyKeysTest, TestWindowVerdictsOnlyEverApplyToTheCardOnShow)
{
    doc.Stack(0, 2)->GetCell().Click(false);
    CFlashFrameWnd* window = TestSelection(doc.file);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(BringUp(window, window->GetButtonsView()));
    CStackEntry* first = window->GetSession().GetCurrent();
    ASSERT_NE(first, nullptr);

    // Down reveals until the card is whole; the spent "more" button does not keep the focus and
    // Down then changes nothing.
    Key(WXK_DOWN);
    Key(WXK_DOWN);
    EXPECT_EQ(Field(window, 2), first->GetAttr3());
    EXPECT_FALSE(window->GetButtonsView()->GetButton(CButtonsFormView::kMore)->IsEnabled());
    EXPECT_TRUE(FocusUsable());
    Key(WXK_DOWN);
    EXPECT_EQ(window->GetSession().GetCurrent(), first);
    SaveScreenshot(window, wxS("keys_test_whole_card.png"));

    // Right still works: the card on show is known.
    Key(WXK_RIGHT);
    EXPECT_EQ(first->GetOwner(), doc.Stack(0, 3));
    EXPECT_EQ(window->GetTitle(), wxS("Test: Multiple selection [3 cards left]"));
    CStackEntry* second = window->GetSession().GetCurrent();
    ASSERT_NE(second, nullptr);

    // Space, whatever holds the focus, gives no verdict: after the key, and after a mouse click
    // that left the focus on a verdict button.
    Key(WXK_SPACE);
    EXPECT_EQ(window->GetSession().GetCurrent(), second);
    EXPECT_EQ(second->GetOwner(), doc.Stack(0, 2));
    ClickWithMouse(window->GetButtonsView()->GetButton(CButtonsFormView::kPutLeft));
    EXPECT_EQ(second->GetOwner(), doc.Stack(0, 1));
    CStackEntry* third = window->GetSession().GetCurrent();
    Key(WXK_SPACE);
    EXPECT_EQ(window->GetSession().GetCurrent(), third);
    EXPECT_EQ(window->GetTitle(), wxS("Test: Multiple selection [2 cards left]"));

    // Up passes over the card; Left gives the card on show its verdict.
    Key(WXK_UP);
    EXPECT_EQ(third->GetOwner(), doc.Stack(0, 2));
    CStackEntry* fourth = window->GetSession().GetCurrent();
    Key(WXK_LEFT);
    EXPECT_EQ(fourth->GetOwner(), doc.Stack(0, 1));
    EXPECT_FALSE(window->IsShown());
}

TEST_F(StudyKeysTest, TestWindowEditModeKeepsTheKeysForTheFields)
{
    doc.Stack(0, 2)->GetCell().Click(false);
    CFlashFrameWnd* window = TestSelection(doc.file);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(BringUp(window, window->GetButtonsView()));
    CStackEntry* first = window->GetSession().GetCurrent();
    window->EnterEditMode();
    Settle();
    Key(WXK_RIGHT);
    Key(WXK_SPACE);
    EXPECT_EQ(first->GetOwner(), doc.Stack(0, 2));
    EXPECT_EQ(window->GetSession().GetCurrent(), first);
    EXPECT_TRUE(window->IsInEditMode());
    window->LeaveEditMode(false);
}

TEST_F(StudyKeysTest, LearnWindowArrowKeysWorkFromTheListAndSpaceDoesNothing)
{
    doc.Stack(0, 2)->LearnOrTest();
    CLearnFrameWnd* window = ShownWindow<CLearnFrameWnd>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(BringUp(window, window->GetButtonsView()));
    COwnerDrawListBox* list = window->GetLocalStackView()->GetList();
    list->SetFocus();
    Settle();

    Key(WXK_DOWN);  // "more" adds the third entry and selects it
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(window->GetTitle(), wxS("Learn (learning): Verbs, Level 2 (1 left)"));
    CStackEntry* shown = window->GetSession().GetSelectedEntry();
    ASSERT_NE(shown, nullptr);

    Key(WXK_SPACE);
    EXPECT_EQ(window->GetSession().GetSelectedEntry(), shown);
    EXPECT_EQ(shown->GetOwner(), doc.Stack(0, 2));

    Key(WXK_RIGHT);
    EXPECT_EQ(shown->GetOwner(), doc.Stack(0, 3));
    EXPECT_EQ(window->GetTitle(), wxS("Learn (learning): Verbs, Level 2 (0 left)"));
    EXPECT_TRUE(FocusUsable());
    SaveScreenshot(window, wxS("keys_learn_after_known.png"));
}

TEST_F(StudyKeysTest, MatchWindowArrowKeysWorkFromAListAndSpaceDoesNothing)
{
    doc.Stack(0, 2)->Match();
    CMatchFrameWnd* window = ShownWindow<CMatchFrameWnd>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(BringUp(window, window->GetButtonsView()));
    CStackEntry* entry = window->GetSession().GetRows().at(0).entry;
    ASSERT_NE(entry, nullptr);
    PickListItem(window->GetColumnView(0)->GetList(), entry->GetAttr1());
    PickListItem(window->GetColumnView(1)->GetList(), entry->GetAttr2());
    PickListItem(window->GetColumnView(2)->GetList(), entry->GetAttr3());
    ASSERT_TRUE(window->GetSession().IsFirstAttemptMatch());
    window->GetColumnView(2)->GetList()->SetFocus();
    Settle();

    Key(WXK_SPACE);
    EXPECT_EQ(entry->GetOwner(), doc.Stack(0, 2));
    EXPECT_TRUE(window->GetSession().IsMatch());

    Key(WXK_RIGHT);
    EXPECT_EQ(entry->GetOwner(), doc.Stack(0, 3));
    EXPECT_FALSE(window->GetSession().IsMatch());
    EXPECT_TRUE(FocusUsable());

    // With no match the verdict keys do nothing.
    Key(WXK_LEFT);
    Key(WXK_UP);
    EXPECT_EQ(window->GetTitle(), wxS("Match: Verbs, Level 2 (0 left)"));
    SaveScreenshot(window, wxS("keys_match_after_known.png"));
}

namespace {

// Counts the key presses that reach the program's windows (auto-repeated ones among them).
class KeyPressCount : public wxEventFilter {
public:
    KeyPressCount() { wxEvtHandler::AddFilter(this); }
    ~KeyPressCount() override { wxEvtHandler::RemoveFilter(this); }
    KeyPressCount(const KeyPressCount&) = delete;
    KeyPressCount& operator=(const KeyPressCount&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_CHAR_HOOK) ++count;
        return Event_Skip;
    }

    int count = 0;
};

// A key of the real keyboard (XTest), pressed or released; the program has taken it in.
void PressKey(KeySym key, bool down)
{
    Display* display = TestXDisplay();
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), down ? True : False, CurrentTime);
    XFlush(display);
    Settle();
    wxTheApp->ProcessIdle();
    Settle();
}

class StudyKeysOnDesktopTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        if (desktop.Missing()) GTEST_SKIP() << desktop.Problem();
        ASSERT_EQ(desktop.Problem(), "");
        doc.AddLesson("Verbs");
        doc.AddWord(0, 1, L"来る", L"くる", "to come", 0);
        doc.AddWord(0, 2, L"食べる", L"たべる", "to eat", 0);
        doc.AddWord(0, 2, L"飲む", L"のむ", "to drink", 0);
        doc.AddWord(0, 2, L"見る", L"みる", "to see", 0);
        doc.file.RefreshAll(false);
    }

    // The test window on the stack, on the screen with the keyboard.
    CFlashFrameWnd* OpenTest(int level)
    {
        doc.Stack(0, level)->Test();
        CFlashFrameWnd* window = ShownWindow<CFlashFrameWnd>();
        if (window == nullptr || !WaitUntil([window] { return window->IsActive(); }, kWindowWaitMs)) return nullptr;
        return window;
    }

    ScopedWindowManager desktop;
    GuiDocument doc;
};

}  // namespace

TEST_F(StudyKeysOnDesktopTest, TheFirstRightOfARunCountsAfterARunThatEndedOnRight)
{
    // The last card of a run is known by Right: the window goes on the press, and the key comes
    // up while the keyboard is elsewhere.
    CFlashFrameWnd* window = OpenTest(1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ClickInto(window->GetButtonsView(), wxPoint(2, window->GetButtonsView()->GetClientSize().y - 2)));
    PressKey(XK_Right, true);
    ASSERT_TRUE(WaitUntil([window] { return !window->IsShown(); }));
    PressKey(XK_Right, false);

    // The next run, in the window maximised, the pointer resting over its fields: the first Right
    // gives the card on show its verdict.
    window = OpenTest(2);
    ASSERT_NE(window, nullptr);
    window->Maximize();
    ASSERT_TRUE(WaitUntil([window] { return window->IsMaximized(); }, kWindowWaitMs));
    ASSERT_TRUE(ScopedWindowManager::Sync());
    ASSERT_TRUE(WaitForFrame(*window));
    wxUIActionSimulator().MouseMove(window->GetAttributesView()->GetScreenRect().GetPosition() + wxPoint(40, 40));
    Settle();
    ASSERT_TRUE(window->IsActive());
    CStackEntry* card = window->GetSession().GetCurrent();
    ASSERT_NE(card, nullptr);
    const int cards = window->GetSession().GetRemainingCount();
    PressKey(XK_Right, true);
    PressKey(XK_Right, false);
    EXPECT_EQ(card->GetOwner(), doc.Stack(0, 3));
    EXPECT_EQ(window->GetSession().GetRemainingCount(), cards - 1);
    window->Close();
}

TEST_F(StudyKeysOnDesktopTest, AnArrowKeyHeldDownGivesOneVerdict)
{
    CFlashFrameWnd* window = OpenTest(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ClickInto(window->GetButtonsView(), wxPoint(2, window->GetButtonsView()->GetClientSize().y - 2)));
    CStackEntry* card = window->GetSession().GetCurrent();
    ASSERT_NE(card, nullptr);
    const int cards = window->GetSession().GetRemainingCount();
    {
        // Held until the keyboard has repeated it a few times.
        const KeyPressCount presses;
        PressKey(XK_Left, true);
        EXPECT_TRUE(WaitUntil([&presses] { return presses.count >= 4; }, kWindowWaitMs)) << presses.count << " presses";
        PressKey(XK_Left, false);
    }
    EXPECT_EQ(card->GetOwner(), doc.Stack(0, 1));
    EXPECT_EQ(window->GetSession().GetRemainingCount(), cards - 1);
    window->Close();
}
