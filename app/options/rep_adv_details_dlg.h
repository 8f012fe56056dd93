#pragma once
// CRepAdvDetailsDlg ("RepeatAdvisor Details"): how the RepeatAdvisor mode estimates an entry's
// difficulty (by promotion level or by success ratio) and the five refresh intervals, from a
// preset or typed in ("Custom"). It edits a copy of the mode, which the caller takes after OK.

#include "model/color_mode_kinds.h"
#include "model/color_mode_page.h"
#include "model/color_modes.h"

#include <wx/dialog.h>

#include <array>

class wxChoice;
class wxStaticText;
class wxTextCtrl;

class CRepAdvDetailsDlg final : public wxDialog {
public:
    static constexpr int kGroupId = 6023;
    static constexpr int kPresetId = 6007;
    static constexpr std::array<int, CColorModeRepeatAdvisor::kIntervalCount> kIntervalIds = {6003, 6004, 6005, 6006, 6002};
    static constexpr int kRowLabelId = 6008;  // 6008-6012

    CRepAdvDetailsDlg(wxWindow* parent, const CColorModeRepeatAdvisor& mode);

    const CColorModeRepeatAdvisor& GetColorMode() const { return m_mode; }

private:
    void RefreshDialog();
    void ShowIntervals();
    void OnPreset();
    void OnGroup();
    void OnIntervalEdited();
    void OnOk(wxCommandEvent& event);

    CColorModeRepeatAdvisor m_mode;
    ZefItemParameter<RepetitionGroupKinds> m_groups{true, false};
    ZefItemParameter<RefreshPresetKinds> m_presets{true, false};
    wxChoice* m_group = nullptr;
    wxChoice* m_preset = nullptr;
    std::array<wxStaticText*, CColorModeRepeatAdvisor::kIntervalCount> m_rowLabels{};
    std::array<wxTextCtrl*, CColorModeRepeatAdvisor::kIntervalCount> m_intervals{};
};
