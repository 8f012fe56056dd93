// The test window as a new user meets it: two stacks selected on the board, Stack/Test, card after
// card answered with the buttons and the arrow keys, the entries moved between grades in the model,
// and the document saved and read back the same. Also: one stack under the Leitner rule, the
// options and edit commands, Ctrl at the start, and the document closing under a hidden window.
// Screenshots of every step go to the "screenshots" folder beside the program.

#include "controls/command_ids.h"
#include "controls/wx/arrow_bitmap_button.h"
#include "japanese/wx/strategy_edit.h"
#include "model/document_file.h"
#include "study/entry_source.h"
#include "study/study_strings.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/study_color_sample.h"
#include "tests/study/wx/study_gui_fixture.h"
#include "tests/support/temp_folder.h"

#include <wx/toolbar.h>
#include <algorithm>
#include <wx/uiaction.h>

using namespace tessra;
using namespace tessra::test;

namespace {

// Every grade of every lesson as "lesson/level: word(successes,failures,date)".
std::vector<std::string> Grades(const CStackFile& file)
{
    std::vector<std::string> lines;
    for (const auto& lesson : file.GetLessons()) {
        for (int level = 1; level <= 5; ++level) {
            for (const CStackEntry* entry : lesson->FindStack(level)->GetEntries()) {
                lines.push_back(lesson->GetName() + "/" + std::to_string(level) + ": " + entry->GetAttr1() + "(" +
                                std::to_string(entry->GetSuccesses()) + "," + std::to_string(entry->GetFailures()) +
                                "," + std::to_string(entry->GetRefreshDate()) + ")");
            }
        }
    }
    return lines;
}

void Press(CFlashFrameWnd* window, int slot)
{
    window->GetButtonsView()->UpdateButtonStates();
    CArrowBitmapButton* button = window->GetButtonsView()->GetButton(slot);
    ASSERT_TRUE(button->IsEnabled()) << "slot " << slot;
    button->Click();
}

class FlashFrameTest : public StudyWindowTest {
protected:
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        doc.AddLesson("Verbs");
        doc.AddLesson("Nouns");
        taberu = doc.AddWord(0, 2, L"食べる", L"たべる", "to eat", 2);
        nomu = doc.AddWord(0, 2, L"飲む", L"のむ", "to drink", 0);
        mizu = doc.AddWord(1, 3, L"水", L"みず", "water", 1);
        hon = doc.AddWord(1, 3, L"本", L"ほん", "book", 0);
        doc.AddWord(0, 1, L"見る", L"みる", "to see", 5);  // not selected
        doc.file.RefreshAll(false);
    }

    GuiDocument doc;
    CStackEntry* taberu = nullptr;
    CStackEntry* nomu = nullptr;
    CStackEntry* mizu = nullptr;
    CStackEntry* hon = nullptr;
};

}  // namespace

TEST_F(FlashFrameTest, TestOfTwoSelectedStacksMovesTheEntriesAndSurvivesSaveAndReload)
{
    doc.Stack(0, 2)->GetCell().Click(false);
    doc.Stack(1, 3)->GetCell().Click(true);
    CFlashFrameWnd* window = TestSelection(doc.file);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(main->IsEnabled());
    EXPECT_EQ(window->GetTitle(), wxS("Test: Multiple selection [4 cards left]"));
    // The user's click into the window gives it the keys for later (and starts no card over).
    ASSERT_TRUE(ClickInto(window->GetButtonsView(), wxPoint(2, window->GetButtonsView()->GetClientSize().y - 2)));

    // The card of the highest value comes first; step 1 shows attributes 0 and 3.
    EXPECT_EQ(Field(window, 0), Sjis(L"食べる"));
    EXPECT_EQ(Field(window, 1), "");
    EXPECT_EQ(window->GetAttributesView()->GetColorSample()->GetColor(), doc.file.GetEntryColor(taberu));
    SaveScreenshot(window, wxS("test_1_first_card.png"));

    Press(window, CButtonsFormView::kMore);
    EXPECT_EQ(Field(window, 1), Sjis(L"たべる"));
    EXPECT_EQ(Field(window, 2), "");
    SaveScreenshot(window, wxS("test_2_reading.png"));
    Press(window, CButtonsFormView::kMore);
    EXPECT_EQ(Field(window, 2), "to eat");
    window->GetButtonsView()->UpdateButtonStates();
    EXPECT_FALSE(window->GetButtonsView()->GetButton(CButtonsFormView::kMore)->IsEnabled());
    SaveScreenshot(window, wxS("test_3_all_attributes.png"));

    // Known, with the Right arrow key from the focused button.
    window->GetButtonsView()->GetButton(CButtonsFormView::kPutBack)->SetFocus();
    Settle();
    wxUIActionSimulator keys;
    keys.Char(WXK_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return taberu->GetOwner() == doc.Stack(0, 3); }));
    EXPECT_EQ(taberu->GetRefreshDate(), kGuiNow);
    EXPECT_EQ(taberu->GetSuccesses(), 2);
    EXPECT_TRUE(doc.host.modified);
    EXPECT_EQ(window->GetTitle(), wxS("Test: Multiple selection [3 cards left]"));
    EXPECT_EQ(Field(window, 0), Sjis(L"水"));
    SaveScreenshot(window, wxS("test_4_after_known.png"));

    // Unknown under the classic rule: one grade down, one failure more, the date kept.
    const Seconds mizuDate = mizu->GetRefreshDate();
    Press(window, CButtonsFormView::kPutLeft);
    EXPECT_EQ(mizu->GetOwner(), doc.Stack(1, 2));
    EXPECT_EQ(mizu->GetFailures(), 2);
    EXPECT_EQ(mizu->GetRefreshDate(), mizuDate);
    SaveScreenshot(window, wxS("test_5_after_unknown.png"));

    // Put back: the card stays where it is.
    CStackEntry* passed = window->GetSession().GetCurrent();
    ASSERT_TRUE(passed == nomu || passed == hon);
    CLevelStack* passedStack = passed->GetOwner();
    Press(window, CButtonsFormView::kPutBack);
    EXPECT_EQ(passed->GetOwner(), passedStack);
    EXPECT_EQ(window->GetTitle(), wxS("Test: Multiple selection [1 cards left]"));
    SaveScreenshot(window, wxS("test_6_last_card.png"));

    // The last verdict ends the run: the window hides and the main window comes back.
    CStackEntry* last = window->GetSession().GetCurrent();
    Press(window, CButtonsFormView::kPutRight);
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(main->IsEnabled());
    EXPECT_TRUE(main->IsShown());
    EXPECT_EQ(last->GetSuccesses(), 2);

    const std::vector<std::string> grades = Grades(doc.file);
    TempFolder folder;
    const std::string path = folder.File("words.tsq");
    ASSERT_TRUE(SaveDocumentFile(doc.file, path));
    CStackFile reloaded;
    ASSERT_TRUE(LoadDocumentFile(reloaded, path));
    EXPECT_EQ(Grades(reloaded), grades);
    const std::vector<std::string> verbs3 = Words(reloaded.GetLessons().front()->FindStack(3));
    EXPECT_NE(std::find(verbs3.begin(), verbs3.end(), Sjis(L"食べる")), verbs3.end());
    EXPECT_EQ(Words(reloaded.GetLessons().back()->FindStack(2)), std::vector<std::string>{Sjis(L"水")});
}

// Every click on an answer button counts: two quick clicks on "more", which GTK makes a click and
// a double click, show two more attributes, as two single clicks do.
TEST_F(FlashFrameTest, EachClickOfAQuickPairOnMoreShowsOneMoreAttribute)
{
    doc.Stack(0, 2)->Test();
    CFlashFrameWnd* window = ShownWindow<CFlashFrameWnd>();
    ASSERT_NE(window, nullptr);
    CButtonsFormView* buttons = window->GetButtonsView();
    ASSERT_TRUE(ClickInto(buttons, wxPoint(2, buttons->GetClientSize().y - 2)));
    struct Pair {
        const char* name;
        int doubleClickMs;
    };
    const Pair pairs[] = {{"a quick pair", 60 * 1000}, {"two single clicks", 1}};
    wxUIActionSimulator mouse;
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        const CStackEntry* card = window->GetSession().GetCurrent();
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(window->GetSession().GetRevealCounter(), 1);
        const ScopedDoubleClickTime timing(pair.doubleClickMs);
        const CArrowBitmapButton* more = buttons->GetButton(CButtonsFormView::kMore);
        mouse.MouseMove(more->ClientToScreen(wxPoint(more->GetSize().x / 2, more->GetSize().y / 2)));
        Settle();
        for (const int shown : {2, 3}) {
            mouse.MouseClick();
            Settle();
            EXPECT_EQ(window->GetSession().GetRevealCounter(), shown);
        }
        EXPECT_EQ(Field(window, 2), card->GetAttr3());
        Press(window, CButtonsFormView::kPutBack);  // the next card, from its first step
    }
}

TEST_F(FlashFrameTest, OneStackUnderTheLeitnerRuleAndTheWindowIsReused)
{
    doc.file.SetUnknownAction(1);
    doc.file.SetTestOrder(0, 2);
    doc.file.SetTestOrder(1, 2);
    doc.file.SetTestOrder(2, 0);
    doc.file.SetTestOrder(3, 0);
    doc.Stack(1, 3)->Test();
    CFlashFrameWnd* window = ShownWindow<CFlashFrameWnd>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTitle(), wxS("Test: Nouns, Level 3 [2 cards left]"));
    // Test order 2, 2, 0, 0: the first step shows only the colour sample.
    EXPECT_EQ(Field(window, 0), "");
    EXPECT_NE(window->GetAttributesView()->GetColorSample()->GetLabel(), wxString());
    Press(window, CButtonsFormView::kMore);
    EXPECT_EQ(Field(window, 0), Sjis(L"水"));
    EXPECT_EQ(Field(window, 1), Sjis(L"みず"));
    EXPECT_EQ(Field(window, 2), "");

    Press(window, CButtonsFormView::kPutLeft);
    EXPECT_EQ(mizu->GetOwner(), doc.Stack(1, 1));
    EXPECT_EQ(mizu->GetFailures(), 2);

    // Closing in the middle hides the window; the next run reuses it and replaces the source.
    CEntrySource* first = window->GetEntrySource();
    window->Close();
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(main->IsEnabled());
    doc.Stack(0, 2)->Test();
    EXPECT_EQ(CFlashFrameWnd::PeekInstance(), window);
    EXPECT_NE(window->GetEntrySource(), first);
    EXPECT_EQ(window->GetTitle(), wxS("Test: Verbs, Level 2 [2 cards left]"));
    window->Close();
}

TEST_F(FlashFrameTest, ComingBackByKeyboardStartsTheCardOverAClickDoesNot)
{
    doc.Stack(0, 2)->Test();
    CFlashFrameWnd* window = ShownWindow<CFlashFrameWnd>();
    ASSERT_NE(window, nullptr);
    Press(window, CButtonsFormView::kMore);
    ASSERT_EQ(window->GetSession().GetRevealCounter(), 2);

    wxActivateEvent byClick(wxEVT_ACTIVATE, true, window->GetId(), wxActivateEvent::Reason_Mouse);
    window->HandleWindowEvent(byClick);
    EXPECT_EQ(window->GetSession().GetRevealCounter(), 2);
    EXPECT_EQ(Field(window, 1), Sjis(L"たべる"));

    wxActivateEvent byKeyboard(wxEVT_ACTIVATE, true, window->GetId(), wxActivateEvent::Reason_Unknown);
    window->HandleWindowEvent(byKeyboard);
    EXPECT_EQ(window->GetSession().GetRevealCounter(), 1);
    EXPECT_EQ(Field(window, 0), Sjis(L"食べる"));
    EXPECT_EQ(Field(window, 1), "");
    window->Close();
}

TEST_F(FlashFrameTest, CtrlHidesTheMainWindowUntilTheTestWindowCloses)
{
    CFlashFrameWnd* window = CFlashFrameWnd::GetInstance();
    window->SetStack(doc.Stack(0, 2));
    window->ShowTool(true);
    EXPECT_FALSE(main->IsShown());
    EXPECT_FALSE(main->IsEnabled());
    window->Close();
    EXPECT_TRUE(main->IsShown());
    EXPECT_TRUE(main->IsEnabled());
    EXPECT_FALSE(window->ShouldPreventAppExit());
}

TEST_F(FlashFrameTest, ToolbarCommandsOptionsAndEditMode)
{
    doc.Stack(0, 2)->Test();
    CFlashFrameWnd* window = ShownWindow<CFlashFrameWnd>();
    ASSERT_NE(window, nullptr);
    wxToolBar* toolbar = window->GetToolBar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->GetToolShortHelp(static_cast<int>(ToPlatformCommandId(kTestQuickInfo))),
              wxS("TestDialog Quick Info"));

    window->RunCommand(kTestQuickInfo);
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].caption, "Test Dialog quick info");

    // The options change the test order; the current card starts again under it.
    onOptions = [](CStackFile& file) {
        file.SetTestOrder(2, 1);
        return true;
    };
    EXPECT_TRUE(window->RunCommand(kTestOptions));
    EXPECT_EQ(optionsPages, std::vector<int>{2});
    EXPECT_EQ(Field(window, 2), "to eat");

    // Edit mode: all attributes editable, the buttons off; leaving by the command keeps the texts.
    doc.host.modified = false;
    window->RunCommand(kTestEditEntry);
    EXPECT_TRUE(window->IsInEditMode());
    EXPECT_TRUE(window->IsCommandChecked(kTestEditEntry));
    EXPECT_FALSE(window->IsCommandEnabled(kTestOptions));
    EXPECT_FALSE(window->GetButtonsView()->IsEnabled());
    EXPECT_EQ(Field(window, 1), Sjis(L"たべる"));
    window->GetAttributesView()->GetField(3)->SetText("irregular? no");
    SaveScreenshot(window, wxS("test_7_edit_mode.png"));
    window->RunCommand(kTestEditEntry);
    EXPECT_FALSE(window->IsInEditMode());
    EXPECT_EQ(taberu->GetAttr4(), "irregular? no");
    EXPECT_TRUE(doc.host.modified);

    // Closing with changes asks; Cancel keeps the window open and in edit mode, No drops them.
    window->RunCommand(kTestEditEntry);
    window->GetAttributesView()->GetField(3)->SetText("changed again");
    prompter->QueueAnswer(PromptAnswer::Cancel);
    window->Close();
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(window->IsInEditMode());
    EXPECT_EQ(prompter->messages.back().text, "Do you want to keep your modifications?");
    prompter->QueueAnswer(PromptAnswer::No);
    window->Close();
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(taberu->GetAttr4(), "irregular? no");

    // While the program shuts down nothing is asked and the close is not refused.
    window->SetStack(doc.Stack(0, 2));
    window->ShowTool(false);
    window->RunCommand(kTestEditEntry);
    window->GetAttributesView()->GetField(3)->SetText("at exit");
    const std::size_t asked = prompter->messages.size();
    EXPECT_TRUE(window->Close(true));
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(prompter->messages.size(), asked);

    window->OnToggleToolBar();
    EXPECT_FALSE(window->IsToolBarShown());
    window->OnToggleToolBar();
    EXPECT_TRUE(window->IsToolBarShown());
}

TEST_F(FlashFrameTest, TheDocumentClosingUnderAHiddenWindowLeavesNothingBehind)
{
    auto closing = std::make_unique<GuiDocument>();
    closing->AddLesson("Gone");
    closing->AddWord(0, 4, L"猫", L"ねこ", "cat", 0);
    closing->AddWord(0, 4, L"犬", L"いぬ", "dog", 0);
    closing->Stack(0, 4)->GetCell().Click(false);
    closing->Stack(0, 1)->GetCell().Click(true);
    CFlashFrameWnd* window = TestSelection(closing->file);
    ASSERT_NE(window, nullptr);
    Press(window, CButtonsFormView::kPutRight);
    window->Close();
    ASSERT_NE(window->GetEntrySource(), nullptr);

    closing.reset();
    EXPECT_EQ(window->GetEntrySource(), nullptr);
    EXPECT_EQ(window->GetFileOptions(), nullptr);
    EXPECT_EQ(window->GetTitle(), wxS("Test:  [0 cards left]"));

    // The window keeps working for the next document.
    doc.Stack(0, 2)->Test();
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(Field(window, 0), Sjis(L"食べる"));
    Press(window, CButtonsFormView::kPutRight);
    EXPECT_EQ(taberu->GetOwner(), doc.Stack(0, 3));

    // A shown window whose document closes gives the main window back.
    auto shown = std::make_unique<GuiDocument>();
    shown->AddLesson("Shown");
    shown->AddWord(0, 2, L"鳥", L"とり", "bird", 0);
    shown->Stack(0, 2)->Test();
    EXPECT_FALSE(main->IsEnabled());
    shown.reset();
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(main->IsEnabled());
}
