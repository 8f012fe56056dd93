#pragma once
// COptLearndlgPage ("LearnDialog"): the learn window's text size of each attribute, the text size
// of its local stack and how many entries the local stack holds. The names shown are those the
// "Entries" page held when this page was first shown.

#include "app/options/opt_testdlg_page.h"

class COptLearndlgPage final : public COptionPage {
public:
    static constexpr int kNameId = 1000;  // 1000-1003
    static constexpr int kSizeId = 1076;  // 1076-1079
    static constexpr int kLocalStackTextId = 1023;
    static constexpr int kLocalStackSizeId = 1053;

    explicit COptLearndlgPage(wxWindow* book);

    void SetNamesSource(AttributeNamesSource names) { m_namesSource = std::move(names); }
    tessra::LearnOptionValues& Values() { return m_values; }

private:
    void FirstShow() override;
    bool ReadControls() override;

    tessra::LearnOptionValues m_values;
    AttributeNamesSource m_namesSource;
    std::array<wxTextCtrl*, tessra::kOptionAttributeCount> m_names{};
    std::array<wxComboBox*, tessra::kOptionAttributeCount> m_sizes{};
    wxComboBox* m_localStackText = nullptr;
    wxTextCtrl* m_localStackSize = nullptr;
};
