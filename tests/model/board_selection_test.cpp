#include "model/board_selection.h"

#include "model/header_row.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_board_view.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BoardSelectionTest : public testing::Test {
protected:
    BoardSelectionTest() { Selection().Reset(); }
    ~BoardSelectionTest() override { Selection().Reset(); }

    static CBoardSelection& Selection() { return CBoardSelection::Instance(); }

    // A file of n lessons, "L0", "L1" ...
    static std::unique_ptr<CStackFile> MakeFile(int lessons)
    {
        auto file = std::make_unique<CStackFile>();
        for (int i = 0; i < lessons; ++i) {
            auto lesson = std::make_unique<CLessonRow>();
            lesson->SetName("L" + std::to_string(i), false);
            lesson->CompleteStacks();
            file->AddLesson(std::move(lesson));
        }
        return file;
    }

    static CLessonRow* Lesson(CStackFile& file, int index) { return std::next(file.GetLessons().begin(), index)->get(); }
    static CLevelStack* Stack(CStackFile& file, int lesson, int level) { return Lesson(file, lesson)->FindStack(level); }

    static std::list<CLevelStack*> SelectedStacks()
    {
        std::list<CLevelStack*> stacks;
        Selection().GetSelectedStacks(stacks);
        return stacks;
    }

    tessra::test::ScopedFakePrompter m_prompter;
};

TEST_F(BoardSelectionTest, ClicksAndCtrlClicksOnStacks)
{
    auto file = MakeFile(2);
    CLevelStack* a = Stack(*file, 0, 1);
    CLevelStack* b = Stack(*file, 1, 4);
    tessra::test::FakeSelectionListener listener;

    a->GetCell().Click(false);
    b->GetCell().Click(true);
    EXPECT_EQ(SelectedStacks(), (std::list<CLevelStack*>{a, b}));
    EXPECT_EQ(Selection().GetFocused(), b);
    EXPECT_TRUE(b->GetCell().IsFocused());
    EXPECT_EQ(listener.keyboardFocus.back(), &b->GetCell());

    // A Ctrl-click takes a selected stack out; another puts it back at the end.
    a->GetCell().Deselect();
    a->GetCell().Select();
    EXPECT_EQ(SelectedStacks(), (std::list<CLevelStack*>{b, a}));

    // A click without Ctrl leaves only that stack.
    b->GetCell().Click(false);
    EXPECT_EQ(SelectedStacks(), (std::list<CLevelStack*>{b}));
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(Selection().GetSingleSelected(), b);
    EXPECT_EQ(Selection().GetSelectedStack(0), nullptr);  // empty
    EXPECT_EQ(Selection().GetSelectedStack(1), b);
    b->AddEntry(new CStackEntry(), 1);
    EXPECT_EQ(Selection().GetSelectedStack(0), b);
    EXPECT_EQ(Selection().SelectionEntryCount(), 1);

    Selection().ClearSelection();
    EXPECT_TRUE(Selection().GetItems().empty());
    EXPECT_EQ(Selection().GetFocused(), nullptr);
    EXPECT_EQ(listener.focused.back(), nullptr);
}

TEST_F(BoardSelectionTest, LessonsSelectTheirStacks)
{
    auto file = MakeFile(2);
    CLessonRow* first = Lesson(*file, 0);
    CLessonRow* second = Lesson(*file, 1);

    first->GetCell().Click(false);
    EXPECT_EQ(Selection().CountSelected(CSelectable::kGroupStack), 5);
    EXPECT_TRUE(first->GetCell().IsSelected());
    EXPECT_EQ(file->GetSingleSelectedLesson(), first);
    EXPECT_EQ(Selection().GetSingleSelected(), nullptr);

    // Deselecting one stack turns the lesson back; selecting it again selects the lesson again.
    first->FindStack(3)->GetCell().Deselect();
    EXPECT_FALSE(first->GetCell().IsSelected());
    first->FindStack(3)->GetCell().Select();
    EXPECT_TRUE(first->GetCell().IsSelected());

    // Five stacks spread over two lessons are no single lesson.
    first->FindStack(5)->GetCell().Deselect();
    second->FindStack(1)->GetCell().Select();
    EXPECT_EQ(Selection().CountSelected(CSelectable::kGroupStack), 5);
    EXPECT_EQ(file->GetSingleSelectedLesson(), nullptr);

    // Deselecting a selected lesson leaves none of its stacks selected.
    first->GetCell().Click(false);
    first->GetCell().Deselect();
    EXPECT_EQ(Selection().CountSelected(CSelectable::kGroupStack), 0);
}

TEST_F(BoardSelectionTest, LevelHeadersSelectLevels)
{
    auto file = MakeFile(3);
    CHeaderRow& header = *file->GetHeaderRow();
    header.GetLevelHeader(3).Click(false);
    EXPECT_EQ(SelectedStacks(), (std::list<CLevelStack*>{Stack(*file, 0, 3), Stack(*file, 1, 3), Stack(*file, 2, 3)}));
    EXPECT_TRUE(header.GetLevelHeader(3).IsSelected());
    EXPECT_TRUE(file->IsLevelSelected(3));

    Stack(*file, 1, 3)->GetCell().Deselect();
    EXPECT_FALSE(header.GetLevelHeader(3).IsSelected());
    EXPECT_TRUE(Stack(*file, 0, 3)->IsSelected());

    // Selecting the level-2 stack of every lesson by hand selects the level-2 header.
    for (int i = 0; i < 3; ++i) Stack(*file, i, 2)->GetCell().Select();
    EXPECT_TRUE(header.GetLevelHeader(2).IsSelected());
    EXPECT_FALSE(header.GetLevelHeader(1).IsSelected());

    // The whole file: the five headers select every stack.
    Selection().ClearSelection();
    header.SelectLesson();
    EXPECT_EQ(Selection().CountSelected(CSelectable::kGroupStack), 15);
    EXPECT_EQ(Selection().CountSelected(CSelectable::kGroupLevelHeader), 5);

    // With one lesson the header stands first, so there is no single selected stack.
    auto single = MakeFile(1);
    single->GetHeaderRow()->GetLevelHeader(2).Click(false);
    EXPECT_EQ(Selection().CountSelected(CSelectable::kGroupStack), 1);
    EXPECT_EQ(Selection().GetItems().front(), &single->GetHeaderRow()->GetLevelHeader(2));
    EXPECT_EQ(Selection().GetSingleSelected(), nullptr);
}

TEST_F(BoardSelectionTest, RectanglesAndArrowKeys)
{
    auto file = MakeFile(4);
    Stack(*file, 0, 2)->GetCell().Click(false);
    Stack(*file, 2, 3)->GetCell().Click(true);
    file->FillSelectionRect();
    EXPECT_EQ(Selection().CountSelected(CSelectable::kGroupStack), 6);
    EXPECT_TRUE(Stack(*file, 1, 2)->IsSelected());
    EXPECT_FALSE(Stack(*file, 3, 2)->IsSelected());

    Stack(*file, 1, 5)->GetCell().Click(false);
    file->StepFocusLevel(true, false);  // at the top level it stays
    EXPECT_EQ(Selection().GetFocused(), Stack(*file, 1, 5));
    file->StepFocusLevel(false, false);
    EXPECT_EQ(SelectedStacks(), (std::list<CLevelStack*>{Stack(*file, 1, 4)}));
    EXPECT_EQ(Selection().GetFocused(), Stack(*file, 1, 4));

    // With Shift the rectangle up to the new stack fills, and the new stack holds the focus.
    file->StepFocusLesson(true, true);
    file->StepFocusLevel(false, true);
    EXPECT_EQ(Selection().GetFocused(), Stack(*file, 2, 3));
    EXPECT_EQ(Selection().CountSelected(CSelectable::kGroupStack), 4);
    EXPECT_TRUE(Stack(*file, 1, 3)->IsSelected());

    file->StepFocusLesson(false, false);
    file->StepFocusLesson(false, false);
    file->StepFocusLesson(false, false);  // the first lesson has no previous one
    EXPECT_EQ(SelectedStacks(), (std::list<CLevelStack*>{Stack(*file, 0, 3)}));
}

TEST_F(BoardSelectionTest, RemovedLessonsAndClosedFilesLeaveNothingBehind)
{
    auto file = MakeFile(2);
    CLessonRow* first = Lesson(*file, 0);
    first->GetCell().Click(false);
    Stack(*file, 1, 2)->GetCell().Click(true);
    file->RemoveLesson(first);
    EXPECT_EQ(SelectedStacks(), (std::list<CLevelStack*>{Stack(*file, 0, 2)}));
    EXPECT_EQ(Selection().GetFocused(), nullptr);
    EXPECT_EQ(file->GetLessons().size(), 1u);

    auto other = MakeFile(1);
    Stack(*other, 0, 1)->GetCell().Click(true);
    file->GetHeaderRow()->GetLevelHeader(2).AddToSelection();
    file.reset();
    // What stays is the other file's: its stack and the header of the level that is now
    // selected in all its lessons.
    EXPECT_EQ(Selection().GetItems(), (std::list<CSelectable*>{&Stack(*other, 0, 1)->GetCell(),
                                                              &other->GetHeaderRow()->GetLevelHeader(1)}));
    EXPECT_EQ(Selection().GetFocused(), Stack(*other, 0, 1));
    other.reset();
    EXPECT_TRUE(Selection().GetItems().empty());
    EXPECT_EQ(Selection().GetFocused(), nullptr);
}

}  // namespace
