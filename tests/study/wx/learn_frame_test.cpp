// The learn window as a new user meets it: Stack/Learn on one stack, the local stack filled with
// "more", entries declared known until the run ends and the window closes, the first-selection
// rule for "known" with its highlight colours, and the list showing another attribute.
// Screenshots go to the "screenshots" folder beside the program.

#include "controls/wx/arrow_bitmap_button.h"
#include "study/study_strings.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/learn_frame.h"
#include "study/wx/localstack_form_view.h"
#include "tests/japanese/wx/field_view.h"
#include "tests/study/wx/study_gui_fixture.h"
#include "tests/support/western_columns.h"

#include <wx/radiobut.h>
#include <wx/uiaction.h>

using namespace tessra;
using namespace tessra::test;

namespace {

void Press(CLearnFrameWnd* window, int slot)
{
    window->GetButtonsView()->UpdateButtonStates();
    CArrowBitmapButton* button = window->GetButtonsView()->GetButton(slot);
    ASSERT_TRUE(button->IsEnabled()) << "slot " << slot;
    button->Click();
}

bool IsEnabled(CLearnFrameWnd* window, int slot)
{
    window->GetButtonsView()->UpdateButtonStates();
    return window->GetButtonsView()->GetButton(slot)->IsEnabled();
}

// The user clicks list item k.
void SelectItem(CLearnFrameWnd* window, int k)
{
    PickListItem(window->GetLocalStackView()->GetList(), k);
}

class LearnFrameTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        doc.AddFourVerbs();
        doc.file.SetLocalStackSize(3);
        doc.file.RefreshAll(false);
    }

    GuiDocument doc;
};

}  // namespace

TEST_F(LearnFrameTest, LearningAStackUntilEveryEntryIsKnown)
{
    doc.Stack(0, 2)->LearnOrTest();  // the board's double click on a stack below grade 3
    CLearnFrameWnd* window = ShownWindow<CLearnFrameWnd>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown());
    EXPECT_FALSE(main->IsEnabled());
    COwnerDrawListBox* list = window->GetLocalStackView()->GetList();
    EXPECT_EQ(window->GetTitle(), wxS("Learn (initializing): Verbs, Level 2 (2 left)"));
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetString(0), Sjis(L"食べる"));
    EXPECT_FALSE(IsEnabled(window, CButtonsFormView::kPutLeft));  // still filling
    SaveScreenshot(window, wxS("learn_1_initializing.png"));

    Press(window, CButtonsFormView::kMore);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(window->GetTitle(), wxS("Learn (learning): Verbs, Level 2 (1 left)"));

    // The new entry is selected once: known allowed (green); selected again after another one:
    // only unknown and put back (grey).
    EXPECT_EQ(list->GetSelection(), 2);
    EXPECT_TRUE(IsEnabled(window, CButtonsFormView::kPutRight));
    EXPECT_EQ(list->GetHighlightColor(), CLearnFrameWnd::kKnowableHighlight);
    SaveScreenshot(window, wxS("learn_2_learning.png"));
    SelectItem(window, 0);
    SelectItem(window, 2);
    EXPECT_FALSE(IsEnabled(window, CButtonsFormView::kPutRight));
    EXPECT_EQ(list->GetHighlightColor(), CLearnFrameWnd::kSeenHighlight);
    SaveScreenshot(window, wxS("learn_3_seen_again.png"));

    // The list shows the readings after radio 2.
    window->GetLocalStackView()->GetChoiceButton(1)->SetValue(true);
    window->SetListAttribute(1);
    EXPECT_EQ(list->GetString(0), Sjis(L"たべる"));
    SaveScreenshot(window, wxS("learn_4_readings.png"));
    window->SetListAttribute(0);

    int rounds = 0;
    while (window->IsShown() && rounds < 20) {
        ++rounds;
        if (IsEnabled(window, CButtonsFormView::kPutRight)) Press(window, CButtonsFormView::kPutRight);
        else Press(window, CButtonsFormView::kPutBack);
    }
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(main->IsEnabled());
    // What the first run left behind is learned in a second one.
    while (!doc.Stack(0, 2)->GetEntries().empty() && rounds < 40) {
        doc.Stack(0, 2)->Learn();
        ASSERT_EQ(ShownWindow<CLearnFrameWnd>(), window);
        while (window->IsShown() && rounds < 40) {
            ++rounds;
            if (IsEnabled(window, CButtonsFormView::kMore) && window->GetSession().IsFilling())
                Press(window, CButtonsFormView::kMore);
            else if (IsEnabled(window, CButtonsFormView::kPutRight)) Press(window, CButtonsFormView::kPutRight);
            else Press(window, CButtonsFormView::kPutBack);
        }
    }
    EXPECT_TRUE(doc.Stack(0, 2)->GetEntries().empty());
    EXPECT_EQ(doc.Stack(0, 3)->GetEntries().size(), 4u);
}

// Edit mode on a card whose comment has twenty lines, in the file's Japanese font and in a Western
// one: the comment field shows its first line; a click into it and Down to the twentieth line take
// the view along, that line wholly inside the field and nothing drawn on its frame; the wheel
// scrolls the field back.
TEST_F(LearnFrameTest, EditModeShowsALongCommentFromItsFirstLineAndFollowsTheCaret)
{
    const std::string comment = NumberedLines(20);
    for (CStackEntry* entry : doc.Stack(0, 2)->GetEntries()) entry->SetAttr4(comment);
    const LogFont western = WesternFont("DejaVu Sans");
    struct Case {
        const char* name;
        bool western;
    };
    for (const Case& c : {Case{"Japanese", false}, Case{"Western", true}}) {
        SCOPED_TRACE(c.name);
        if (c.western) {
            std::array<LogFont, CStackFile::kAttributeCount> fonts;
            for (int i = 0; i < CStackFile::kAttributeCount; ++i) doc.file.GetAttrLogFont(fonts[static_cast<std::size_t>(i)], i);
            fonts[3] = western;
            doc.file.SetAttrFonts(fonts);
        }
        doc.Stack(0, 2)->Learn();
        CLearnFrameWnd* window = ShownWindow<CLearnFrameWnd>();
        ASSERT_NE(window, nullptr);
        // A few lines high (the window keeps its size from the case before).
        CStrategyEdit* field = window->GetAttributesView()->GetField(3);
        const wxSize size(560, 480);
        if (window->GetSize() != size) {
            const int before = field->GetSize().y;
            window->SetSize(size);
            ASSERT_TRUE(WaitUntil([&] { return IsLaidOut(field) && field->GetSize().y > before; }, kWindowWaitMs));
        }
        ASSERT_TRUE(window->RunCommand(kLearnEditEntry));
        ASSERT_TRUE(window->IsInEditMode());
        ASSERT_EQ(field->IsStrategyActive(), !c.western);
        const auto view = [field] { return ViewOf(*field); };
        ASSERT_TRUE(WaitForFrame(*window));
        EXPECT_EQ(view().firstLine, 0) << Describe(view());
        ASSERT_LT(view().lastLine, 19) << "the field is lower than the comment";
        EXPECT_GE(view().lastLine, 2) << Describe(view());
        SaveScreenshot(window, wxS("learn_edit_long_comment_") + wxString::FromUTF8(c.name) + wxS(".png"));

        ASSERT_TRUE(ClickInto(field, wxPoint(30, 8)));
        ASSERT_TRUE(WaitUntil([&] { return view().caretLine == 0 && view().caretInside; }, kWindowWaitMs)) << Describe(view());
        wxUIActionSimulator keys;
        for (int down = 1; down <= 19; ++down) keys.Char(WXK_DOWN);
        Settle();
        EXPECT_TRUE(WaitUntil([&] { return view().caretLine == 19; }, kWindowWaitMs)) << Describe(view());
        EXPECT_TRUE(view().ShowsCaretLine()) << Describe(view());
        EXPECT_EQ(view().lastLine, 19) << Describe(view());
        SaveScreenshot(window, wxS("learn_edit_long_comment_end_") + wxString::FromUTF8(c.name) + wxS(".png"));
        if (field->IsStrategyActive()) {
            EXPECT_EQ(DarkPixelsOutsideTheText(*field), 0);
        }

        const int first = view().firstLine;
        keys.MouseMove(field->ClientToScreen(wxPoint(30, field->GetClientSize().y / 2)));
        Settle();
        TurnWheel(-1);
        Settle();
        EXPECT_TRUE(WaitUntil([&] { return view().firstLine < first; }, kWindowWaitMs)) << "the wheel: " << Describe(view());
        EXPECT_EQ(view().caretLine, 19);

        window->LeaveEditMode(false);
        window->Close();
        ASSERT_TRUE(WaitUntil([window] { return !window->IsShown(); }, kWindowWaitMs));
    }
}
