/*
 * Edits the difficulty estimation and the refresh intervals in a copied mode, which is updated at
 * each change and not first at OK. Choosing a preset writes its intervals to the mode and from
 * there to the fields; typing goes the other way, from the fields to the mode. The item parameters
 * m_groups and m_presets mirror the two choice lists, and RefreshDialog derives the row labels and
 * the editability of the fields from them. OK only checks that each field holds an integer.
 */
#include "app/options/rep_adv_details_dlg.h"

#include "app/options/wx_item_combo.h"
#include "base/prompter.h"
#include "model/option_values.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <limits>

namespace {

// The mode exchanges its intervals through a plain array, while the presets use a container that
// can be copied and returned; this and SetIntervalsOf convert between the two.
RefreshPresetKinds::Intervals IntervalsOf(const CColorModeRepeatAdvisor& mode)
{
    int intervals[CColorModeRepeatAdvisor::kIntervalCount] = {};
    mode.GetIntervals(intervals);
    RefreshPresetKinds::Intervals values{};
    std::copy(std::begin(intervals), std::end(intervals), values.begin());
    return values;
}

void SetIntervalsOf(CColorModeRepeatAdvisor& mode, const RefreshPresetKinds::Intervals& values)
{
    int intervals[CColorModeRepeatAdvisor::kIntervalCount] = {};
    std::copy(values.begin(), values.end(), std::begin(intervals));
    mode.SetIntervals(intervals);
}

std::optional<int> ReadInterval(const wxTextCtrl* field)
{
    // The bounds are those of int itself, so zero and negative numbers count as valid; only text
    // that is no integer, or one too large for int, gives nothing.
    return tessra::ReadBoundedInt(field->GetValue().utf8_string(), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max());
}

}  // namespace

CRepAdvDetailsDlg::CRepAdvDetailsDlg(wxWindow* parent, const CColorModeRepeatAdvisor& mode)
    : wxDialog(parent, wxID_ANY, wxS("RepeatAdvisor Details")), m_mode(mode)
{
    for (const ZefItemRow& row : RepetitionGroupKinds::Rows()) m_groups.AddItem(row.id);
    for (const ZefItemRow& row : RefreshPresetKinds::Rows()) m_presets.AddItem(row.id);

    m_group = new wxChoice(this, kGroupId);
    m_group->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnGroup(); });
    m_preset = new wxChoice(this, kPresetId);
    m_preset->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPreset(); });
    auto* choices = new wxFlexGridSizer(2, 6, 10);
    choices->Add(new wxStaticText(this, wxID_ANY, wxS("Difficulty estimation")), 0, wxALIGN_CENTER_VERTICAL);
    choices->Add(m_group, 1, wxEXPAND);
    choices->Add(new wxStaticText(this, wxID_ANY, wxS("Refresh Intervals")), 0, wxALIGN_CENTER_VERTICAL);
    choices->Add(m_preset, 1, wxEXPAND);

    auto* rows = new wxFlexGridSizer(3, 4, 10);
    for (std::size_t i = 0; i < m_intervals.size(); ++i) {
        // The labels get their texts only in RefreshDialog, after the dialog has been sized, so a
        // fixed width keeps room for them.
        m_rowLabels[i] = new wxStaticText(this, kRowLabelId + static_cast<int>(i), wxString(), wxDefaultPosition,
                                          wxSize(110, -1));
        // The ids come from a table because they do not follow the rows: the first four fields
        // have 6003 to 6006, the fifth has 6002.
        m_intervals[i] = new wxTextCtrl(this, kIntervalIds[i], wxString(), wxDefaultPosition, wxSize(70, -1));
        m_intervals[i]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnIntervalEdited(); });
        rows->Add(m_rowLabels[i], 0, wxALIGN_CENTER_VERTICAL);
        rows->Add(m_intervals[i]);
        rows->Add(new wxStaticText(this, wxID_ANY, wxS("days")), 0, wxALIGN_CENTER_VERTICAL);
    }

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(choices, 0, wxEXPAND | wxALL, 10);
    all->Add(rows, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    all->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(all);
    Bind(wxEVT_BUTTON, &CRepAdvDetailsDlg::OnOk, this, wxID_OK);

    ShowIntervals();
    // A group mode other than success ratio is shown as promotion level. The mode itself keeps its
    // value until the user makes a choice.
    m_groups.SetValue(m_mode.GetGroupMode() == CColorModeRepeatAdvisor::kGroupSuccessRatio
                          ? CColorModeRepeatAdvisor::kGroupSuccessRatio
                          : CColorModeRepeatAdvisor::kGroupPromotionLevel);
    CWxItemCombo groupCombo(m_group);
    FillCombo(groupCombo, m_groups);
    // The preset to show is worked out from the mode's current intervals.
    m_presets.SetValue(RefreshPresetKinds::Detect(IntervalsOf(m_mode)));
    CWxItemCombo presetCombo(m_preset);
    FillCombo(presetCombo, m_presets);
    RefreshDialog();
}

void CRepAdvDetailsDlg::ShowIntervals()
{
    const RefreshPresetKinds::Intervals values = IntervalsOf(m_mode);
    // ChangeValue sends no text event. SetValue would call OnIntervalEdited after each field and
    // write a mixture of new and old rows into the mode.
    for (std::size_t i = 0; i < m_intervals.size(); ++i) m_intervals[i]->ChangeValue(wxString::Format(wxS("%d"), values[i]));
}

void CRepAdvDetailsDlg::RefreshDialog()
{
    // The fields accept typing only under Custom. Otherwise they take the dialog's background
    // colour to look locked, and wxNullColour brings back their normal one.
    const bool custom = m_presets.GetValue() == RefreshPresetKinds::kCustom;
    const auto labels = tessra::RepetitionRowLabels(m_groups.GetValue());
    for (std::size_t i = 0; i < m_intervals.size(); ++i) {
        m_intervals[i]->SetEditable(custom);
        m_intervals[i]->SetBackgroundColour(custom ? wxNullColour : GetBackgroundColour());
        m_intervals[i]->Refresh();
        m_rowLabels[i]->SetLabel(wxString::FromUTF8(labels[i]));
    }
}

void CRepAdvDetailsDlg::OnPreset()
{
    CWxItemCombo combo(m_preset);
    ReadCombo(combo, m_presets);
    // If the chosen kind brings no intervals, the mode and the fields keep their numbers and only
    // the editability is brought up to date.
    if (const auto values = RefreshPresetKinds::IntervalsOf(m_presets.GetValue())) {
        SetIntervalsOf(m_mode, *values);
        ShowIntervals();
    }
    RefreshDialog();
}

void CRepAdvDetailsDlg::OnGroup()
{
    CWxItemCombo combo(m_group);
    ReadCombo(combo, m_groups);
    // The intervals are left alone here; a new estimation only changes what the rows are called.
    m_mode.SetGroupMode(m_groups.GetValue());
    RefreshDialog();
}

void CRepAdvDetailsDlg::OnIntervalEdited()
{
    // A field that holds no integer for the moment keeps its row's interval.
    RefreshPresetKinds::Intervals values = IntervalsOf(m_mode);
    for (std::size_t i = 0; i < m_intervals.size(); ++i) {
        // If the third row holds 7 and the user clears its field to type 12, the mode keeps 7
        // while the field is empty, then takes 1 and then 12.
        if (const std::optional<int> value = ReadInterval(m_intervals[i])) values[i] = *value;
    }
    SetIntervalsOf(m_mode, values);
}

void CRepAdvDetailsDlg::OnOk(wxCommandEvent&)
{
    // Needed because OnIntervalEdited skips text that is no integer: without this check the dialog
    // could close with an interval that differs from what its field shows. The first such field
    // gets the focus and the dialog stays open; valid numbers are already in the mode.
    for (wxTextCtrl* field : m_intervals) {
        if (ReadInterval(field)) continue;
        tessra::ShowMessage("Please enter an integer.", "Tessra!", tessra::PromptIcon::Warning);
        field->SetFocus();
        field->SelectAll();
        return;
    }
    EndModal(wxID_OK);
}
