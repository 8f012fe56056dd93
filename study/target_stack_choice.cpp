/*
 * Turns a chosen lesson and grade into the level stack they name. The constructor, SelectLesson
 * and SelectGrade set the indexes, with -1 for no choice, and finish with Evaluate, which keeps
 * m_target in step with both.
 */
#include "study/target_stack_choice.h"

#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"

#include <algorithm>
#include <list>

const std::array<const char*, CTargetStackChoice::kGrades> CTargetStackChoice::kGradeNames = {
    "1 unknown", "2 bad", "3 neutral", "4 good", "5 known"};

CTargetStackChoice::CTargetStackChoice(const CStackFile& file, const CLevelStack* initial) : m_file(file)
{
    std::list<std::string> names;
    file.GetLessonNames(names);
    m_lessonNames.assign(names.begin(), names.end());
    m_grade = 0;
    if (initial != nullptr) {
        if (const CLessonRow* lesson = initial->GetLesson()) {
            const auto it = std::find(m_lessonNames.begin(), m_lessonNames.end(), lesson->GetName());
            if (it != m_lessonNames.end()) m_lesson = static_cast<int>(it - m_lessonNames.begin());
        }
        // Levels count from 1 and grade indexes from 0: level 3 gives index 2, "3 neutral". A
        // level outside the grades gives -1, hence no target.
        const int grade = initial->GetLevel() - 1;
        m_grade = grade >= 0 && grade < kGrades ? grade : -1;
    }
    Evaluate();
}

void CTargetStackChoice::SelectLesson(int index)
{
    m_lesson = index >= 0 && index < static_cast<int>(m_lessonNames.size()) ? index : -1;
    Evaluate();
}

void CTargetStackChoice::SelectGrade(int index)
{
    m_grade = index >= 0 && index < kGrades ? index : -1;
    Evaluate();
}

void CTargetStackChoice::Evaluate()
{
    // Cleared first, so that a missing choice or a lesson that is not found leaves null rather
    // than the former stack.
    m_target = nullptr;
    if (m_lesson < 0 || m_grade < 0) return;
    if (const CLessonRow* lesson = m_file.FindLesson(m_lessonNames[static_cast<std::size_t>(m_lesson)])) {
        m_target = lesson->FindStack(m_grade + 1);
    }
}
