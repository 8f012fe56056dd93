/*
 * Lets the user pick a lesson and a grade from two single-selection lists and say whether that
 * stack becomes the default. The constructor fills the lists from a CTargetStackChoice, shows its
 * initial picks and only then connects the events. From there a change goes from the list into the
 * choice, and Evaluate asks the choice whether OK and the check box may be used. Cancelling clears
 * the choice before the modal loop ends, because GetTargetStack reads the result from it.
 */
#include "study/wx/select_target_stack_dlg.h"

#include "japanese/wx/model_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CSelectTargetStackDlg::CSelectTargetStackDlg(wxWindow* parent, const CStackFile& file, const CLevelStack* initial)
    : wxDialog(parent, wxID_ANY, wxS("Select target stack")), m_choice(file, initial)
{
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    auto* lessonColumn = new wxBoxSizer(wxVERTICAL);
    lessonColumn->Add(new wxStaticText(this, wxID_ANY, wxS("Lesson")), 0, wxBOTTOM, 3);
    m_lessons = MakeList(kLessonList, wxSize(200, 180));
    for (const std::string& name : m_choice.GetLessonNames()) {
        // Rows are appended in the order of the choice's names, so a row number can be handed to
        // SelectLesson as it is.
        m_lessons->InsertItem(m_lessons->GetItemCount(), tessra::ModelTextToWx(name));
    }
    lessonColumn->Add(m_lessons, 1, wxEXPAND);
    lists->Add(lessonColumn, 1, wxEXPAND | wxRIGHT, 8);

    auto* gradeColumn = new wxBoxSizer(wxVERTICAL);
    gradeColumn->Add(new wxStaticText(this, wxID_ANY, wxS("Grade")), 0, wxBOTTOM, 3);
    m_grades = MakeList(kGradeList, wxSize(120, 180));
    for (const char* grade : CTargetStackChoice::kGradeNames) {
        m_grades->InsertItem(m_grades->GetItemCount(), wxString::FromAscii(grade));
    }
    gradeColumn->Add(m_grades, 1, wxEXPAND);
    lists->Add(gradeColumn, 0, wxEXPAND);

    m_default = new wxCheckBox(this, kDefaultCheck, wxS("default stack"));
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_OK));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxS("Abbrechen")));
    buttons->Realize();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(lists, 1, wxEXPAND | wxALL, 8);
    sizer->Add(m_default, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(sizer);

    // A negative index means that nothing is picked yet; the list then starts without a selection.
    if (m_choice.GetLessonSelection() >= 0) m_lessons->Select(m_choice.GetLessonSelection());
    if (m_choice.GetGradeSelection() >= 0) m_grades->Select(m_choice.GetGradeSelection());
    Evaluate();

    // Lists of the generic kind: a native list box of GTK picks its first item by itself when it is
    // shown, and a lesson the user did not pick must not be taken.
    const auto follow = [this](wxListView* list, void (CTargetStackChoice::*select)(int)) {
        // Reads the list's state instead of the event's row, so the order of the deselect and
        // select events does not matter; with no row selected it passes -1. The captures are
        // copies because the parameters of follow are gone when an event arrives.
        const auto changed = [this, list, select](wxListEvent&) {
            (m_choice.*select)(static_cast<int>(list->GetFirstSelected()));
            Evaluate();
        };
        list->Bind(wxEVT_LIST_ITEM_SELECTED, changed);
        list->Bind(wxEVT_LIST_ITEM_DESELECTED, changed);
    };
    follow(m_lessons, &CTargetStackChoice::SelectLesson);
    follow(m_grades, &CTargetStackChoice::SelectGrade);
    Bind(wxEVT_BUTTON, &CSelectTargetStackDlg::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        m_choice.Cancel();
        EndModal(wxID_CANCEL);
    });
    CentreOnParent();
}

wxListView* CSelectTargetStackDlg::MakeList(int id, const wxSize& size)
{
    auto* list = new wxListView(this, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_HEADER);
    list->InsertColumn(0, wxString(), wxLIST_FORMAT_LEFT, size.x - 24);
    return list;
}

bool CSelectTargetStackDlg::IsDefaultStack() const
{
    // The tick outlives disabling, so the value alone could still say yes after a pick was lost.
    return m_default->IsEnabled() && m_default->GetValue();
}

void CSelectTargetStackDlg::Evaluate()
{
    // Needs the OK button and the check box to exist, so the constructor calls it after making
    // both.
    const bool ready = m_choice.CanConfirm();
    FindWindow(wxID_OK)->Enable(ready);
    m_default->Enable(ready);
}

void CSelectTargetStackDlg::OnCancel(wxCommandEvent&)
{
    m_choice.Cancel();
    EndModal(wxID_CANCEL);
}
