// The rules of the target-stack dialog: what is picked at first, when OK is possible, which
// lesson a name leads to, and that Cancel leaves no target.

#include "study/target_stack_choice.h"
#include "tests/study/study_fixture.h"

#include <gtest/gtest.h>

using namespace tessra;
using namespace tessra::test;

// Runs the target choice from a table: open it on a file with a repeated lesson name, click,
// cancel, then compare selections, target and OK state. Stacks count grades from 1 and the
// selection from 0, so Stack(1, 4) shows as lesson 1, grade 3. The name decides the target, so
// clicking the second Verbs keeps selection 2 but yields Stack(0, 1).
TEST(TargetStackChoiceTest, PicksAndResults)
{
    StudyDocument doc;
    doc.AddLesson("Verbs");
    doc.AddLesson("Nouns");
    doc.AddLesson("Verbs");
    struct Case {
        const char* name;
        const CLevelStack* initial;
        int clickLesson;  // -1: none
        bool cancel;
        int lessonSelected;
        int gradeSelected;
        const CLevelStack* target;
    };
    const Case cases[] = {
        {"no initial stack", nullptr, -1, false, -1, 0, nullptr},
        {"no initial stack, a lesson clicked", nullptr, 1, false, 1, 0, doc.Stack(1, 1)},
        {"opened on 4 good of Nouns", doc.Stack(1, 4), -1, false, 1, 3, doc.Stack(1, 4)},
        {"the second lesson of a name leads to the first", nullptr, 2, false, 2, 0, doc.Stack(0, 1)},
        {"opened on the second Verbs: the first is picked", doc.Stack(2, 5), -1, false, 0, 4, doc.Stack(0, 5)},
        {"cancel", doc.Stack(1, 4), -1, true, 1, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTargetStackChoice choice(doc.file, c.initial);
        EXPECT_EQ(choice.GetLessonNames(), (std::vector<std::string>{"Verbs", "Nouns", "Verbs"}));
        if (c.clickLesson >= 0) choice.SelectLesson(c.clickLesson);
        // Cancel comes after the click and clears only the target: lesson 1 and grade 3 stay
        // selected while OK becomes impossible.
        if (c.cancel) choice.Cancel();
        EXPECT_EQ(choice.GetLessonSelection(), c.lessonSelected);
        EXPECT_EQ(choice.GetGradeSelection(), c.gradeSelected);
        EXPECT_EQ(choice.GetTargetStack(), c.target);
        EXPECT_EQ(choice.CanConfirm(), c.target != nullptr);
    }
}

// Index 3 names grade 4, the same offset by one as in the grade selection.
TEST(TargetStackChoiceTest, GradeNames)
{
    EXPECT_STREQ(CTargetStackChoice::kGradeNames[0], "1 unknown");
    EXPECT_STREQ(CTargetStackChoice::kGradeNames[3], "4 good");
}
