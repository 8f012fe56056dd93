// Model texts (Shift-JIS bytes) wherever the running program shows them: the heading of a lesson's
// menu, the study windows' titles and attribute choices, and the captions of message boxes. Each
// must read as the Japanese the user typed, not as bytes decoded in a Western code page.

#include "app/wx_prompter.h"
#include "base/code_page.h"
#include "controls/context_menu.h"
#include "controls/wx/wx_menu_platform.h"
#include "japanese/wx/model_text.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "study/wx/learn_frame.h"
#include "study/wx/localstack_form_view.h"
#include "tests/app/app_fixture.h"
#include "tests/board/wx/board_test_support.h"

#include <wx/radiobut.h>

namespace tessra::test {
namespace {

std::string Sjis(const wchar_t* text)
{
    return Utf8ToCodePage(kCodePageShiftJis, wxString(text).utf8_string());
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

class ModelTextTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(Run(cmd::kFileNew));
        file = ActiveDoc()->GetModel();
        lesson = file->GetLessons().front().get();
        lesson->SetName(Sjis(L"第1課 Food 食べ物"), false);
        file->SetAttrNames(Sjis(L"漢字"), Sjis(L"読み方"), "meaning", Sjis(L"メモ"));
        for (const wchar_t* word : {L"食べる", L"飲む"}) {
            auto* entry = new CStackEntry(lesson->FindStack(2), 0);
            entry->SetAttr1(Sjis(word));
            entry->SetAttr3("a verb");
            lesson->FindStack(2)->AddEntry(entry, 0);
        }
    }

    void TearDown() override
    {
        InstallWxMenuPlatform();
        AppTest::TearDown();
    }

    CStackFile* file = nullptr;
    CLessonRow* lesson = nullptr;
};

TEST_F(ModelTextTest, MenusCaptionsAndMessagesShowTheJapaneseNames)
{
    // The lesson's menu, heading first.
    auto menu = std::make_shared<AnsweringMenuPlatform>();
    InstallMenuPlatform(menu);
    CContextMenu<CLessonRow> lessonMenu(lesson);
    lesson->FillContextMenu(lessonMenu);
    lessonMenu.TrackAndDispatch(0, 0);
    ASSERT_EQ(menu->tracked, 1);
    EXPECT_EQ(Trimmed(menu->shown.front()), wxString(L"[第1課 Food 食べ物]").utf8_string());
    // The bytes the menu hands back are the model's own.
    EXPECT_EQ(Trimmed(menu->Title()), "[" + lesson->GetName() + "]");
    InstallWxMenuPlatform();

    // The learn window: its title names the lesson, its choices the attributes.
    lesson->FindStack(2)->LearnOrTest();
    Idle();
    CLearnFrameWnd* learn = CLearnFrameWnd::PeekInstance();
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(learn->GetTitle(), wxString(L"Learn (finalizing): 第1課 Food 食べ物, Level 2 (0 left)"));
    const wchar_t* const choices[] = {L"漢字", L"読み方", L"meaning"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(learn->GetLocalStackView()->GetChoiceButton(i)->GetLabel(), wxString(choices[i])) << i;
    learn->Close();
    Idle();

    // A message box that names the lesson.
    lesson->SelectLesson();
    m_prompter->QueueAnswer(PromptAnswer::No);
    ASSERT_TRUE(Run(cmd::kRemoveLesson));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(tessra::ModelTextToWx(m_prompter->messages[0].caption), wxString(L"Deleting lesson '第1課 Food 食べ物'..."));
}

}  // namespace
}  // namespace tessra::test
