#pragma once
// COptTestdlgPage ("TestDialog"): the order in which the test window asks the attributes and the
// text size of each. The names shown are those the "Entries" page holds at the moment.

#include "app/options/option_page.h"
#include "model/option_values.h"

#include <array>
#include <functional>

class wxComboBox;
class wxTextCtrl;

// The attribute names as the "Entries" page holds them.
using AttributeNamesSource = std::function<const std::array<std::string, tessra::kOptionAttributeCount>&()>;

class COptTestdlgPage final : public COptionPage {
public:
    static constexpr int kNameId = 1000;   // 1000-1003
    static constexpr int kOrderId = 1015;  // 1015-1018
    static constexpr int kSizeId = 1019;   // 1019-1022

    explicit COptTestdlgPage(wxWindow* book);

    void SetNamesSource(AttributeNamesSource names) { m_namesSource = std::move(names); }
    tessra::TestOptionValues& Values() { return m_values; }

private:
    void FirstShow() override;
    // The names again on every activation: a rename on "Entries" shows here at once.
    void EachShow() override;
    bool ReadControls() override;

    tessra::TestOptionValues m_values;
    AttributeNamesSource m_namesSource;
    std::array<wxTextCtrl*, tessra::kOptionAttributeCount> m_names{};
    std::array<wxComboBox*, tessra::kOptionAttributeCount> m_orders{};
    std::array<wxComboBox*, tessra::kOptionAttributeCount> m_sizes{};
};
