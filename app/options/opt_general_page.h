/*
 * The page edits its own GeneralOptionValues: the owner fills it through Values() before the first
 * show, FirstShow copies it to the controls, and ReadControls copies names and the radio choice
 * back.
 */
#pragma once
// COptGeneralPage ("Entries"): the four attribute names, their fonts, and where an entry answered
// "unknown" goes.

#include "app/options/option_page.h"
#include "model/option_values.h"

#include <array>

class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class COptGeneralPage final : public COptionPage {
public:
    // The four ranges are a base plus index 0 to 3. A fifth attribute would give its choose button
    // 1014 + 4 = 1018, the id of the first reset button.
    static constexpr int kNameId = 1000;        // 1000-1003
    static constexpr int kChooseFontId = 1014;  // 1014-1017
    static constexpr int kResetFontId = 1018;   // 1018-1021
    static constexpr int kFontLabelId = 1058;   // 1058-1061
    static constexpr int kDefaultFontId = 1062;
    static constexpr int kClassicId = 1080;
    static constexpr int kLeitnerId = 1081;

    explicit COptGeneralPage(wxWindow* book);

    tessra::GeneralOptionValues& Values() { return m_values; }
    const tessra::GeneralOptionValues& Values() const { return m_values; }

private:
    void FirstShow() override;
    bool ReadControls() override;
    void ShowValues();
    void OnChooseFont(int attribute);
    void OnResetFont(int attribute);

    tessra::GeneralOptionValues m_values;
    // The page is the ancestor of these controls and wxWidgets destroys them with it, so the
    // pointers are not deleted here.
    std::array<wxTextCtrl*, tessra::kOptionAttributeCount> m_names{};
    std::array<wxStaticText*, tessra::kOptionAttributeCount> m_fontLabels{};
    wxRadioButton* m_classic = nullptr;
    wxRadioButton* m_leitner = nullptr;
};
