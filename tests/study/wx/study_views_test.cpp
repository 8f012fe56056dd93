// The panes of the study windows: the lockable splitter under a real mouse, the attribute fields'
// places and fonts, the arrow buttons' cross, and the local-stack list's item font.

#include "controls/wx/arrow_bitmap_button.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "japanese/wx/strategy_edit.h"
#include "study/form_layout.h"
#include "study/wx/attributes_form_view.h"
#include "study/wx/study_color_sample.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/localstack_form_view.h"
#include "study/wx/lock_splitter.h"
#include "tests/study/wx/study_gui_fixture.h"
#include "tests/support/gtk_log.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

using namespace tessra;
using namespace tessra::test;

namespace {

// Shows a frame with an empty panel before each test. The tests make their views as children of
// that panel and never delete them, because wx destroys children together with the frame.
class StudyViewsTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Panes"), wxPoint(60, 60), wxSize(400, 400));
        // The panes stand on a panel, so that the frame does not stretch them over its client area.
        host = new wxPanel(frame);
        frame->Show();
        // A fatal failure here makes GoogleTest skip the test body, so no test sends mouse input
        // to a frame that is not on the screen.
        ASSERT_TRUE(WaitUntil([this] { return IsMapped(*frame); }, kWindowWaitMs));
        Settle();
    }
    void TearDown() override
    {
        frame->Destroy();
        StudyWindowTest::TearDown();
    }

    wxFrame* frame = nullptr;
    wxPanel* host = nullptr;
};

// The centre in the parent's coordinates. wxRect's right and bottom are the last pixels inside,
// hence the + 1: left 10 and width 4 give right 13 and (10 + 13 + 1) / 2 = 12.
wxPoint Centre(const wxWindow* window)
{
    const wxRect r = window->GetRect();
    return wxPoint((r.GetLeft() + r.GetRight() + 1) / 2, (r.GetTop() + r.GetBottom() + 1) / 2);
}

}  // namespace

// Locked, the divider stays where it is; unlocked, a drag moves it, also when the press that
// starts it is the second of a quick pair, which GTK makes a double click.
TEST_F(StudyViewsTest, ALockedSplitterKeepsItsDividerUnderTheMouse)
{
    auto* splitter = new CLockSplitterWnd();
    ASSERT_TRUE(splitter->CreateStatic(host, 2, 1));
    splitter->SetPane(0, 0, new wxPanel(splitter));
    splitter->SetPane(1, 0, new wxPanel(splitter));
    splitter->SetRowInfo(0, 150, 10);
    splitter->SetSize(host->GetClientSize());
    splitter->RecalcLayout();
    // The sash is reached through screen coordinates, so the splitter has to be mapped and both it
    // and the lower pane laid out before the mouse is used.
    ASSERT_TRUE(WaitUntil([&] { return IsMapped(*splitter) && IsLaidOut(splitter) && IsLaidOut(splitter->GetPane(1, 0)); }));
    Settle();

    const auto rowHeight = [&] {
        int height = 0;
        int minimum = 0;
        splitter->GetRowInfo(0, height, minimum);
        return height;
    };
    ASSERT_EQ(rowHeight(), 150);
    // Row 0 takes y 0 to 149 and the sash begins right below it, so y 151 lies on the sash and not
    // in a pane.
    const wxPoint onSash(100, 151);
    bool horizontal = false;
    EXPECT_EQ(splitter->HitTestSash(onSash, horizontal), 0);
    EXPECT_TRUE(horizontal);

    wxUIActionSimulator mouse;
    // Drags by dy in two moves, for 40 first to +20 and then to +40. The start is turned into
    // screen coordinates once, so the targets stay put while the divider moves. Settling after
    // each step lets the press, the moves and the release be handled one after another.
    const auto drag = [&](const wxPoint& from, int dy) {
        const wxPoint start = splitter->ClientToScreen(from);
        mouse.MouseMove(start);
        Settle();
        mouse.MouseDown();
        Settle();
        mouse.MouseMove(start + wxPoint(0, dy / 2));
        Settle();
        mouse.MouseMove(start + wxPoint(0, dy));
        Settle();
        mouse.MouseUp();
        Settle();
    };

    splitter->SetLocked(true);
    EXPECT_EQ(splitter->CursorAt(onSash), wxCURSOR_ARROW);
    {
        // With 1 ms no earlier press can pair up with this one, so the locked case is tested with
        // a plain single press.
        const ScopedDoubleClickTime single(1);
        drag(onSash, 40);
    }
    EXPECT_EQ(rowHeight(), 150);

    splitter->SetLocked(false);
    EXPECT_EQ(splitter->CursorAt(onSash), wxCURSOR_SIZENS);
    struct Case {
        const char* name;
        int doubleClickMs;
        bool clickFirst;
    };
    // A minute is long enough that the settling between the first click and the drag cannot end
    // the pair.
    const Case cases[] = {
        {"a press of its own", 1, false},
        {"the second press of a quick pair", 60 * 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedDoubleClickTime timing(c.doubleClickMs);
        // Taken anew for each case, since the case before has moved the divider: the first grips
        // at y 151, the second near 191.
        const wxPoint grip(100, rowHeight() + 1);
        if (c.clickFirst) {
            mouse.MouseMove(splitter->ClientToScreen(grip));
            Settle();
            mouse.MouseClick();
            Settle();
        }
        // Read after the optional click, so that only the drag is measured. The row should go from
        // 150 to about 190 and then to about 230, with two pixels of tolerance.
        const int before = rowHeight();
        drag(grip, 40);
        EXPECT_NEAR(rowHeight(), before + 40, 2);
        // The lower pane has to follow the divider, not just the stored row height change.
        EXPECT_EQ(splitter->GetPane(1, 0)->GetPosition().y, rowHeight() + CLockSplitterWnd::kSashSize);
    }
}

TEST_F(StudyViewsTest, AttributeFieldsShareThePaneAndLongTextsShrinkTheirFont)
{
    auto* view = new CAttributesFormView(host, wxSize(300, 125));
    view->SetSize(0, 0, 300, 125);
    ASSERT_TRUE(WaitUntil([view] { return IsLaidOut(view); }));
    // The colour sample is as high as its font's line needs (at least 20 pixels); the fields
    // share the rest.
    const int sample = view->GetColorSample()->GetStripHeight();
    ASSERT_GE(sample, 20);
    EXPECT_EQ(view->GetColorSample()->GetRect(), wxRect(0, 125 - sample, 300, sample));
    // Five single pixels are left free: one above each field and one below the last. With a sample
    // of 20 the fields are (125 - 20 - 5) / 4 = 25 high and start at y 1, 27, 53 and 79. The last
    // ends at 103, and the sample starts at 105.
    const int fieldHeight = (125 - sample - 5) / 4;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view->GetField(i)->GetRect(), wxRect(1, 1 + (fieldHeight + 1) * i, 298, fieldHeight)) << "field " << i;
    }

    // A higher pane gives the fields room for a large font, so that the shrinking for the long
    // text shows.
    view->SetSize(0, 0, 300, 300);
    ASSERT_TRUE(WaitUntil([view] { return IsLaidOut(view); }));
    CStackEntry entry;
    entry.SetAttr1("short");
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += "a long meaning ";
    entry.SetAttr3(longText);
    view->RefreshFields(&entry);
    // Heights are compared without their sign. The short text gets the full single-line height, h
    // - 5, while the 450 characters in field 2 must end up strictly between 5 and that.
    const int shortHeight = std::abs(view->GetField(0)->GetEditFont()->GetLogFont().height);
    const int longHeight = std::abs(view->GetField(2)->GetEditFont()->GetLogFont().height);
    const int h = view->GetField(0)->GetClientSize().y;
    EXPECT_EQ(shortHeight, h - 5);
    EXPECT_LT(longHeight, shortHeight);
    EXPECT_GT(longHeight, 5);

    // Two lines: h / 2 - 5; size mode 4 leaves the font alone.
    view->SetFieldSizeMode(1, 2);
    view->SetFieldSizeMode(3, kSizeModeKeepFont);
    // Read after the mode is set and before the layout, so the comparison below shows that
    // LayoutFields left this font as it was. Field 0's h serves for field 1 too, as the fields are
    // equally high.
    const int keptHeight = view->GetField(3)->GetEditFont()->GetLogFont().height;
    view->LayoutFields();
    EXPECT_EQ(view->GetField(1)->GetEditFont()->GetLogFont().height, h / 2 - 5);
    EXPECT_EQ(view->GetField(3)->GetEditFont()->GetLogFont().height, keptHeight);
}

// The fields' native edits are GTK scrolled windows: none of their scroll bars is laid out lower
// than GTK allows, neither before the pane's first layout nor in a pane whose fields are lower
// than a scroll bar. Such a low field still scrolls by the wheel; a field high enough has its
// scroll bar for a text that overflows.
TEST_F(StudyViewsTest, AttributeFieldsOpenWithoutGtkComplaints)
{
    // Stands before the view is made, so that complaints during its construction count as well.
    const GtkComplaints gtk;
    auto* view = new CAttributesFormView(host, wxSize(300, 125));
    CStackEntry entry;
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += "a long meaning ";
    entry.SetAttr1(longText);
    // Keeping the font stops the long text from being shrunk to fit, so there is something left to
    // scroll.
    view->SetFieldSizeMode(0, kSizeModeKeepFont);
    view->RefreshFields(&entry);
    ASSERT_TRUE(WaitUntil([view] { return IsLaidOut(view) && IsLaidOut(view->GetField(3)); }));
    EXPECT_TRUE(PaintNow(*frame));
    SaveScreenshot(view, wxS("attribute_fields_low.png"));
    EXPECT_EQ(gtk.Messages(), std::vector<std::string>{});
    wxTextCtrl* edit = view->GetField(0)->GetNativeEdit();
    ASSERT_NE(edit, nullptr);
    auto* scrolled = GTK_SCROLLED_WINDOW(edit->GetHandle());
    // GTK sends wheel events to the widget under the pointer, so the mouse has to be over the edit
    // first.
    wxUIActionSimulator().MouseMove(edit->GetScreenRect().GetPosition() + wxPoint(20, 10));
    Settle();
    TurnWheel(1);
    // The adjustment's value is the offset of the top visible line; it rises above 0 once the text
    // has scrolled down.
    GtkAdjustment* lines = gtk_scrolled_window_get_vadjustment(scrolled);
    EXPECT_TRUE(WaitUntil([lines] { return gtk_adjustment_get_value(lines) > 0; }));

    view->SetSize(0, 0, 300, 300);
    ASSERT_TRUE(WaitUntil([view] { return IsLaidOut(view) && IsLaidOut(view->GetField(0)); }));
    EXPECT_TRUE(PaintNow(*frame));
    SaveScreenshot(view, wxS("attribute_fields_high.png"));
    EXPECT_EQ(gtk.Messages(), std::vector<std::string>{});
    // Both start as the policy that is not expected, so the check passes only if GTK reports the
    // automatic one.
    GtkPolicyType horizontal = GTK_POLICY_NEVER;
    GtkPolicyType vertical = GTK_POLICY_NEVER;
    gtk_scrolled_window_get_policy(scrolled, &horizontal, &vertical);
    EXPECT_EQ(vertical, GTK_POLICY_AUTOMATIC);
}

TEST_F(StudyViewsTest, ArrowButtonsFormACross)
{
    auto* view = new CButtonsFormView(host, wxSize(301, 100));
    view->SetSize(0, 0, 301, 100);
    ASSERT_TRUE(WaitUntil([view] { return IsLaidOut(view); }));
    const wxSize more = view->GetButton(CButtonsFormView::kMore)->GetSize();
    ASSERT_GT(more.y, 0);
    // The middle of the cross: half the pane's width, and 1.7 button heights down. For buttons 20
    // high that is y 34, which puts the upper button's centre at 14 and its top at 4. The checks
    // allow one pixel for rounding.
    const wxPoint centre(150, static_cast<int>(1.7 * more.y));
    EXPECT_NEAR(Centre(view->GetButton(CButtonsFormView::kMore)).x, centre.x, 1);
    EXPECT_NEAR(Centre(view->GetButton(CButtonsFormView::kMore)).y, centre.y, 1);
    EXPECT_NEAR(Centre(view->GetButton(CButtonsFormView::kPutBack)).y, centre.y - more.y, 1);
    EXPECT_NEAR(Centre(view->GetButton(CButtonsFormView::kPutRight)).x, centre.x + more.x, 1);
    EXPECT_NEAR(Centre(view->GetButton(CButtonsFormView::kPutLeft)).x, centre.x - more.x, 1);
    EXPECT_FALSE(view->GetHelpButton()->IsShown());

    // Enabled by the callbacks during idle, and only while the pane is.
    bool allowed = false;
    int clicks = 0;
    view->AddButton(CButtonsFormView::kPutBack, [&] { ++clicks; }, [&] { return allowed; }, 1);
    view->UpdateButtonStates();
    EXPECT_FALSE(view->GetButton(CButtonsFormView::kPutBack)->IsEnabled());
    allowed = true;
    view->UpdateButtonStates();
    EXPECT_TRUE(view->GetButton(CButtonsFormView::kPutBack)->IsEnabled());
    EXPECT_EQ(view->GetButton(CButtonsFormView::kPutBack)->GetToolTipText(), wxS("Put back"));
    view->GetButton(CButtonsFormView::kPutBack)->Click();
    EXPECT_EQ(clicks, 1);
    // The callback still returns true here, so only the disabled pane can keep the button
    // disabled.
    view->Enable(false);
    view->UpdateButtonStates();
    EXPECT_FALSE(view->GetButton(CButtonsFormView::kPutBack)->IsEnabled());
}

TEST_F(StudyViewsTest, LocalStackListFitsItsItemFont)
{
    auto* view = new CLocalstackFormView(host, wxSize(300, 220));
    view->SetSize(0, 0, 300, 220);
    COwnerDrawListBox* list = view->GetList();
    const int before = list->GetItemHeight();
    view->FitFont(300, 200);
    EXPECT_EQ(list->GetItemHeight(), before);  // no items: the font stays

    // The true flag selects the item it comes with, here the fourth.
    for (int i = 0; i < 10; ++i) view->SetLocalStackItem(i, "item " + std::to_string(i), i == 3);
    EXPECT_EQ(list->GetSelection(), 3);
    view->FitFont(300, 200);
    // Ten items in 200 pixels have 20 each, and the font takes 18 of them.
    EXPECT_EQ(list->GetDrawFont()->GetLogFont().height, 18);

    // Setting an index that exists replaces its text; the count must stay at 10.
    view->SetLocalStackItem(3, "replaced", false);
    EXPECT_EQ(list->GetString(3), "replaced");
    EXPECT_EQ(list->GetCount(), 10);

    int chosen = -1;
    view->SetChoiceButton(1, "Reading", [&] { chosen = 1; }, true);
    EXPECT_EQ(view->GetChoiceButton(1)->GetLabel(), wxS("Reading"));
    // Without the buttons the list takes the pane's whole height.
    view->ShowChoiceButtons(false);
    EXPECT_EQ(list->GetSize().y, 220);
    view->Enable(false);
    EXPECT_FALSE(list->IsEnabled());
}
