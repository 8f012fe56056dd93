#pragma once
// COptRepAdvPage ("ColorMode"): which colour mode colours the board, the colours and highlight line
// of each mode, and the extra settings of the RefreshDate and RepeatAdvisor modes. The page edits a
// working copy of the file's colour modes; the sheet takes it back after OK.

#include "app/options/option_page.h"
#include "model/color_mode_parameter.h"

class CColorModeLegendWindow;
class CStackFile;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class COptRepAdvPage final : public COptionPage {
public:
    static constexpr int kModeId = 6000;
    static constexpr int kLegendId = 1062;
    static constexpr int kOldColourId = 1060;
    static constexpr int kNewColourId = 1061;
    static constexpr int kHighlightColourId = 1063;
    static constexpr int kThresholdId = 1064;
    static constexpr int kAdvancedId = 1065;
    static constexpr int kUnitId = 1088;
    static constexpr int kDescriptionId = 1090;
    static constexpr int kBandTextId = 6021;
    static constexpr int kHighlightId = 6026;

    explicit COptRepAdvPage(wxWindow* book);

    // The working set.
    CColorModeParameter& ColorModes() { return m_colorModes; }
    // The file whose options are edited; the RefreshDate details measure its entries.
    void SetRepAdvDocument(CStackFile* file) { m_file = file; }

private:
    void FirstShow() override;
    bool ReadControls() override { return true; }
    // Shows the selected mode's texts, values and enabling.
    void RefreshPage();
    CColorMode& SelectedMode() { return m_colorModes.GetActiveColorMode(); }
    void OnModeChosen();
    void OnColour(int colourKey);
    void OnHighlight();
    void OnThreshold();
    void OnAdvanced();

    CColorModeParameter m_colorModes;
    CStackFile* m_file = nullptr;
    wxChoice* m_mode = nullptr;
    CColorModeLegendWindow* m_legend = nullptr;
    wxStaticText* m_bandText = nullptr;
    wxStaticText* m_description = nullptr;
    wxCheckBox* m_highlight = nullptr;
    wxTextCtrl* m_threshold = nullptr;
    wxStaticText* m_unit = nullptr;
    wxButton* m_highlightColour = nullptr;
    wxButton* m_advanced = nullptr;
};
