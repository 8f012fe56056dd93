#pragma once
// CSelectTargetStackDlg: "Select target stack", where the user picks the lesson and grade that new
// entries of the entry editor go to. OK and "default stack" are possible only while both are
// picked; with "default stack" the editor stops asking.

#include "study/target_stack_choice.h"

#include <wx/dialog.h>

class CLevelStack;
class CStackFile;
class wxCheckBox;
class wxListView;

class CSelectTargetStackDlg : public wxDialog {
public:
    static constexpr int kLessonList = 6033;
    static constexpr int kGradeList = 6034;
    static constexpr int kDefaultCheck = 6035;

    // The lessons of the file; the initial stack (may be null) is picked at first.
    CSelectTargetStackDlg(wxWindow* parent, const CStackFile& file, const CLevelStack* initial);

    // The stack picked; null after Cancel.
    CLevelStack* GetTargetStack() const { return m_choice.GetTargetStack(); }
    bool IsDefaultStack() const;

    wxListView* GetLessonList() const { return m_lessons; }
    wxListView* GetGradeList() const { return m_grades; }

private:
    void Evaluate();
    wxListView* MakeList(int id, const wxSize& size);
    void OnCancel(wxCommandEvent& event);

    CTargetStackChoice m_choice;
    wxListView* m_lessons = nullptr;
    wxListView* m_grades = nullptr;
    wxCheckBox* m_default = nullptr;
};
