#pragma once
// CRefreshDateDetailsDlg ("RefreshDate Details"): whether the RefreshDate mode shows ages or dates,
// and whether it marks entries that were never tested. It edits a copy of the mode, which the
// caller takes after OK.

#include "model/color_modes.h"

#include <wx/dialog.h>

class CStackFile;
class wxCheckBox;

class CRefreshDateDetailsDlg final : public wxDialog {
public:
    static constexpr int kRelativeId = 1067;
    static constexpr int kMarkUntestedId = 6025;

    CRefreshDateDetailsDlg(wxWindow* parent, const CColorModeRefreshDate& mode, CStackFile& file);

    const CColorModeRefreshDate& GetColorMode() const { return m_mode; }

private:
    void ShowFlags();

    CColorModeRefreshDate m_mode;
    CStackFile& m_file;
    wxCheckBox* m_relative = nullptr;
    wxCheckBox* m_markUntested = nullptr;
};
