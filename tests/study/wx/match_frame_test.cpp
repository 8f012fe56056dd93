// The match window as a new user meets it: Stack/Match on one stack, a wrong and a right pick, a
// resolve, the verdicts and the score they leave in the model, and the window closing with the
// last row. Screenshots go to the "screenshots" folder beside the program.

#include "controls/wx/arrow_bitmap_button.h"
#include "controls/wx/owned_window.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/localstack_form_view.h"
#include "study/wx/match_frame.h"
#include "tests/study/wx/study_gui_fixture.h"

#include <algorithm>

using namespace tessra;
using namespace tessra::test;

namespace {

bool IsEnabled(CMatchFrameWnd* window, int slot)
{
    window->GetButtonsView()->UpdateButtonStates();
    return window->GetButtonsView()->GetButton(slot)->IsEnabled();
}

void Press(CMatchFrameWnd* window, int slot)
{
    ASSERT_TRUE(IsEnabled(window, slot)) << "slot " << slot;
    window->GetButtonsView()->GetButton(slot)->Click();
}

// The user clicks the item with the text in column c.
void Click(CMatchFrameWnd* window, int c, const std::string& text)
{
    PickListItem(window->GetColumnView(c)->GetList(), text);
}

class MatchFrameTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        doc.AddFourVerbs();
        doc.file.SetMatchListSize(3);
        doc.file.RefreshAll(false);
    }

    GuiDocument doc;
};

}  // namespace

TEST_F(MatchFrameTest, WrongAndRightMatchResolveAndScore)
{
    doc.Stack(0, 2)->Match();
    CMatchFrameWnd* window = ShownWindow<CMatchFrameWnd>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetTitle(), wxS("Match: Verbs, Level 2 (1 left)"));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(window->GetColumnView(c)->GetList()->GetCount(), 3);
        EXPECT_GT(window->GetColumnView(c)->GetSize().x, 100) << c;  // three columns side by side
    }
    SaveScreenshot(window, wxS("match_1_start.png"));

    // A wrong pick: the reading of another word.
    Click(window, 0, Sjis(L"食べる"));
    Click(window, 1, Sjis(L"のむ"));
    Click(window, 2, "to eat");
    EXPECT_EQ(window->GetHighlightColor(), CMatchFrameWnd::kNoMatchColor);
    EXPECT_FALSE(IsEnabled(window, CButtonsFormView::kPutLeft));
    SaveScreenshot(window, wxS("match_2_wrong.png"));
    // The right one: a first-attempt match for 食べる.
    Click(window, 1, Sjis(L"たべる"));
    EXPECT_EQ(window->GetHighlightColor(), CMatchFrameWnd::kFirstAttemptColor);
    SaveScreenshot(window, wxS("match_3_right.png"));
    Press(window, CButtonsFormView::kPutRight);
    EXPECT_EQ(window->GetTitle(), wxS("Match: Verbs, Level 2 (0 left)"));
    EXPECT_EQ(doc.Stack(0, 3)->GetEntries().size(), 1u);

    // 飲む had a wrong hit: matched now, it can only be declared unknown.
    Click(window, 0, Sjis(L"飲む"));
    Click(window, 1, Sjis(L"のむ"));
    Click(window, 2, "to drink");
    EXPECT_EQ(window->GetHighlightColor(), CMatchFrameWnd::kMatchColor);
    EXPECT_FALSE(IsEnabled(window, CButtonsFormView::kPutRight));
    Press(window, CButtonsFormView::kPutLeft);
    EXPECT_EQ(doc.Stack(0, 1)->GetEntries().size(), 1u);
    EXPECT_EQ(window->GetColumnView(0)->GetList()->GetCount(), 2);

    // Resolve from the meaning column: the whole entry is shown, not at the first attempt.
    Click(window, 2, "to see");
    window->Resolve(2);
    EXPECT_EQ(window->GetHighlightColor(), CMatchFrameWnd::kMatchColor);
    SaveScreenshot(window, wxS("match_4_resolved.png"));
    Press(window, CButtonsFormView::kPutBack);

    Click(window, 0, Sjis(L"行く"));
    Click(window, 1, Sjis(L"いく"));
    Click(window, 2, "to go");
    Press(window, CButtonsFormView::kPutRight);
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(main->IsEnabled());
    // The score: two known, one unknown, one put back.
    EXPECT_EQ(doc.Stack(0, 3)->GetEntries().size(), 2u);
    EXPECT_EQ(doc.Stack(0, 1)->GetEntries().size(), 1u);
    EXPECT_EQ(doc.Stack(0, 2)->GetEntries().size(), 1u);
}

TEST_F(MatchFrameTest, LoweringTheListSizeDuringARunReturnsEntries)
{
    onOptions = [](CStackFile& file) {
        file.SetMatchListSize(1);
        return true;
    };
    doc.Stack(0, 2)->Match();
    CMatchFrameWnd* window = ShownWindow<CMatchFrameWnd>();
    ASSERT_NE(window, nullptr);
    Click(window, 1, Sjis(L"たべる"));
    window->OnFileOptions();
    EXPECT_EQ(window->GetTitle(), wxS("Match: Verbs, Level 2 (3 left)"));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(window->GetColumnView(c)->GetList()->GetCount(), 1);
}

namespace {

// The X server's top-level windows by title, as xwininfo lists them: from the top of the stack down.
std::vector<std::string> StackingOrder()
{
    wxArrayString output;
    wxExecute(wxS("xwininfo -root -children"), output, wxEXEC_SYNC | wxEXEC_NODISABLE);
    std::vector<std::string> titles;
    for (const wxString& line : output) {
        const std::string text = line.utf8_string();
        const std::size_t open = text.find('"');
        const std::size_t close = text.find("\": (");
        if (open != std::string::npos && close != std::string::npos && close > open) titles.push_back(text.substr(open + 1, close - open - 1));
    }
    return titles;
}

bool IsAbove(const std::string& upper, const std::string& lower)
{
    const std::vector<std::string> order = StackingOrder();
    const auto up = std::find(order.begin(), order.end(), upper);
    const auto low = std::find(order.begin(), order.end(), lower);
    return up != order.end() && low != order.end() && up < low;
}

}  // namespace

TEST_F(MatchFrameTest, TheWindowStaysAboveTheMainWindowItDisablesAndItsCommandRaisesIt)
{
    doc.Stack(0, 2)->Match();
    CMatchFrameWnd* window = ShownWindow<CMatchFrameWnd>();
    ASSERT_NE(window, nullptr);
    const std::string title = window->GetTitle().utf8_string();
    // The window manager keeps it above the main window while that is disabled.
    EXPECT_EQ(GetWindowOwner(*window), main);
    EXPECT_TRUE(IsAbove(title, "Tessra"));

    window->ShowQuickInfo();
    main->Raise();  // what a window manager may do when the box closes
    ASSERT_TRUE(WaitUntil([&] { return !IsAbove(title, "Tessra"); }, kWindowWaitMs));
    doc.Stack(0, 2)->Match();  // Stack > Match again
    EXPECT_TRUE(WaitUntil([&] { return IsAbove(window->GetTitle().utf8_string(), "Tessra"); }, kWindowWaitMs));
    EXPECT_EQ(GetWindowOwner(*window), main);

    // Closed, it stands on its own again.
    window->Close();
    EXPECT_EQ(GetWindowOwner(*window), nullptr);
    EXPECT_TRUE(main->IsEnabled());
}
