#pragma once
// The About box: the Tessra picture, the program's name and version, and OK. Its background is the
// colour of the picture's field.

#include "controls/wx/common_dialog_base.h"

class wxStaticBitmap;
class wxStaticText;

class CAboutDlg : public CCommonDialogBase {
public:
    static constexpr UINT kTemplateId = 100;
    static constexpr int kPictureId = 1021;
    static constexpr int kVersionTextId = 1018;

    explicit CAboutDlg(wxWindow* parent = nullptr);

    bool OnInitDialog() override;
    // The colour of the picture's pixel (2, 2); the button face without a picture.
    COLORREF GetBkColor() override;

private:
    wxStaticBitmap* m_picture;
    wxStaticText* m_version;
};
