// The study windows at their default sizes show every label whole: the learn window's radio
// buttons under the local stack (with the default attribute names, the demo's and longer ones) and
// the test-state line of the learn and test windows, also for an entry tested long ago. Screenshots
// of the learn window at its default size go to the "screenshots" folder beside the program.

#include "japanese/wx/strategy_edit.h"
#include "study/study_strings.h"
#include "study/wx/attributes_form_view.h"
#include "study/wx/flash_frame.h"
#include "study/wx/learn_frame.h"
#include "study/wx/localstack_form_view.h"
#include "study/wx/study_color_sample.h"
#include "tests/study/wx/study_gui_fixture.h"

#include <wx/radiobut.h>

using namespace tessra;
using namespace tessra::test;

namespace {

// The window's rectangle in its parent's client area lies inside that area.
bool InsideParent(const wxWindow* window)
{
    return wxRect(window->GetParent()->GetClientSize()).Contains(window->GetRect());
}

// The colour sample's caption fits the sample, in the font it is written in.
void ExpectWholeCaption(const CStudyColorSample* sample, const std::string& caption)
{
    ASSERT_EQ(sample->GetLabel().utf8_string(), caption);
    const wxFont font = sample->GetCaptionFont();
    int width = 0;
    int height = 0;
    sample->GetTextExtent(sample->GetLabel(), &width, &height, nullptr, nullptr, &font);
    EXPECT_LE(width, sample->GetClientSize().x) << caption;
    EXPECT_LE(height, sample->GetClientSize().y) << caption;
    EXPECT_TRUE(InsideParent(sample));
}

class StudyWindowLabelsTest : public StudyWindowTest {
protected:
    // A lesson of three words at grade 1 and one at grade 3; 冷水 was last known 352 days ago,
    // after 12 successes and 3 failures.
    void SetUp() override
    {
        StudyWindowTest::SetUp();
        doc.AddLesson("Drinks");
        for (const int level : {1, 3}) {
            CStackEntry* old = doc.AddWord(0, level, L"冷水", L"れいすい", "cold water", 3);
            old->SetSuccesses(12);
            old->SetRefreshDate(kGuiNow - 352 * kSecondsPerDay);
        }
        doc.AddWord(0, 1, L"お茶", L"おちゃ", "green tea", 0);
        doc.AddWord(0, 1, L"水", L"みず", "water", 0);
    }

    GuiDocument doc;
};

TEST_F(StudyWindowLabelsTest, TheLearnWindowShowsItsRadioButtonsAndTestStateWhole)
{
    struct Case {
        const wchar_t* names[3];
        const char* screenshot;
    };
    const Case cases[] = {
        {{L"Entry", L"Reading", L"Translation"}, "learn_default_size.png"},
        {{L"漢字", L"読み方", L"Meaning"}, "learn_default_size_demo_names.png"},
        {{L"Kanji", L"Kana", L"English meaning"}, "learn_default_size_long_names.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.names[2]).utf8_string());
        doc.file.SetAttrNames(Sjis(c.names[0]), Sjis(c.names[1]), Sjis(c.names[2]), "Comment");
        doc.Stack(0, 1)->Learn();
        CLearnFrameWnd* window = ShownWindow<CLearnFrameWnd>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->RunCommand(tessra::kLearnInitDirectly));  // every entry in the local stack at once
        Settle();
        EXPECT_EQ(window->GetSize(), wxSize(CLearnFrameWnd::kInitialWidth, CLearnFrameWnd::kInitialHeight));

        CLocalstackFormView* pane = window->GetLocalStackView();
        for (int i = 0; i < 3; ++i) {
            const wxRadioButton* radio = pane->GetChoiceButton(i);
            EXPECT_EQ(radio->GetLabel(), wxString(c.names[i]));
            const wxSize best = radio->GetBestSize();
            EXPECT_LE(best.x, radio->GetSize().x) << "radio " << i;
            EXPECT_LE(best.y, radio->GetSize().y) << "radio " << i;
            EXPECT_TRUE(InsideParent(radio)) << "radio " << i;
            EXPECT_FALSE(radio->GetRect().Intersects(pane->GetList()->GetRect())) << "radio " << i;
        }

        // The entry tested long ago, with the longest test state.
        PickListItem(pane->GetList(), Sjis(L"冷水"));
        ExpectWholeCaption(window->GetAttributesView()->GetColorSample(), "Test state: 352 days   »12»   «3«");
        EXPECT_FALSE(window->GetAttributesView()->GetField(3)->GetRect().Intersects(
            window->GetAttributesView()->GetColorSample()->GetRect()));
        SaveScreenshot(window, wxString::FromUTF8(c.screenshot));
        window->Close();
        ASSERT_TRUE(WaitUntil([window] { return !window->IsShown(); }));
    }
}

TEST_F(StudyWindowLabelsTest, TheTestWindowShowsItsTestStateWhole)
{
    doc.Stack(0, 3)->Test();
    CFlashFrameWnd* window = ShownWindow<CFlashFrameWnd>();
    ASSERT_NE(window, nullptr);
    ExpectWholeCaption(window->GetAttributesView()->GetColorSample(), "Test state: 352 days   »12»   «3«");
    SaveScreenshot(window, wxS("test_default_size.png"));
}

}  // namespace
