#pragma once
// The rules of the "Select target stack" dialog: a lesson of the document and a grade pick the
// stack where the entry editor puts new entries. OK (and "default stack") are possible only while
// both are picked.

#include <array>
#include <string>
#include <vector>

class CLevelStack;
class CStackFile;

class CTargetStackChoice {
public:
    static constexpr int kGrades = 5;
    static const std::array<const char*, kGrades> kGradeNames;

    // The lessons of the file in its order; the initial stack (may be null) is picked at first,
    // else only the grade "1 unknown" is.
    CTargetStackChoice(const CStackFile& file, const CLevelStack* initial);

    const std::vector<std::string>& GetLessonNames() const { return m_lessonNames; }
    // -1 while nothing is picked.
    int GetLessonSelection() const { return m_lesson; }
    int GetGradeSelection() const { return m_grade; }
    void SelectLesson(int index);
    void SelectGrade(int index);

    // The stack of the picked lesson (the first lesson of that name) and grade; null while one of
    // them is not picked.
    CLevelStack* GetTargetStack() const { return m_target; }
    bool CanConfirm() const { return m_target != nullptr; }
    // The dialog was cancelled: there is no target.
    void Cancel() { m_target = nullptr; }

private:
    void Evaluate();

    const CStackFile& m_file;
    std::vector<std::string> m_lessonNames;
    int m_lesson = -1;
    int m_grade = -1;
    CLevelStack* m_target = nullptr;
};
