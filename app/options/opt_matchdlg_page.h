#pragma once
// COptMatchdlgPage ("MatchDialog"): how many entries the match window shows at a time.

#include "app/options/option_page.h"

class wxTextCtrl;

class COptMatchdlgPage final : public COptionPage {
public:
    static constexpr int kListSizeId = 1099;

    explicit COptMatchdlgPage(wxWindow* book);

    int* MatchListSizeValue() { return &m_listSize; }

private:
    void FirstShow() override;
    bool ReadControls() override;

    int m_listSize = 0;
    wxTextCtrl* m_field = nullptr;
};
