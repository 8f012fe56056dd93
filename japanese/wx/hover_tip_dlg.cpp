#include "japanese/wx/hover_tip_dlg.h"

#include "base/code_page.h"
#include "controls/text_head.h"
#include "controls/wx/menu_wx_convert.h"
#include "japanese/wx/language_support.h"


#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdio>

namespace {

// The field controls, in field order: entry, reading, translation, comment.
constexpr int kFieldIds[tessra::kHoverTipFields] = {10068, 10069, 10070, 10071};

// The classic pale yellow of an information window. The desktop's own tooltip colour is dark in
// GTK's themes, while the fields draw dark text.
constexpr COLORREF kTipBackground = tessra::Rgb(255, 255, 225);

}  // namespace

CHoverTipDlg::CHoverTipDlg(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_SIMPLE)
{
    SetBackgroundColour(tessra::ToWxColour(kTipBackground));
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxRect(GetClientSize()));
    });
    for (int i = 0; i < tessra::kHoverTipFields; ++i) {
        auto* field = new CStrategyEdit(0);
        field->Create(this, kFieldIds[i], edit::kWsChild | edit::kEsMultiline | edit::kEsAutoVScroll | edit::kEsReadOnly,
                      wxPoint(kMargin, kMargin), wxSize(kFieldLimitWidth, 20));
        field->Hide();
        m_fields[static_cast<std::size_t>(i)] = field;
    }
}

void CHoverTipDlg::SetFieldFont(int index, std::shared_ptr<const tessra::Font> font)
{
    if (index < 0 || index >= tessra::kHoverTipFields || !font) return;
    if (index == 0 || index == 3) {
        char key[64];
        std::snprintf(key, sizeof key, "HoverTip%p%d", static_cast<const void*>(this), index);
        std::shared_ptr<tessra::Font> own = GetLanguageSupport()->GetRegisteredFont(key);
        own->Create(tessra::HoverTipFieldFont(index, font->GetLogFont()), tessra::FontHeightUnit::Logical);
        font = own;
    }
    m_fields[static_cast<std::size_t>(index)]->SetFont(std::move(font));
}

void CHoverTipDlg::SetFieldText(int index, const std::string& text, int codePage)
{
    if (index < 0 || index >= tessra::kHoverTipFields) return;
    CStrategyEdit* field = m_fields[static_cast<std::size_t>(index)];
    field->SetColors(kTipBackground, kTipBackground, 0);
    field->SetBackgroundColour(tessra::ToWxColour(kTipBackground));
    if (wxWindow* native = field->GetNativeEdit()) {
        native->SetBackgroundColour(tessra::ToWxColour(kTipBackground));
        native->SetForegroundColour(*wxBLACK);
    }
    const int fieldCodePage = field->TextCodePage();
    const std::string shown = codePage == fieldCodePage ? text : tessra::ConvertCodePage(codePage, fieldCodePage, text);
    std::string fieldText = tessra::HoverTipFieldText(index, shown, field->IsShiftJisFont());
    // The field grows to its limit at most: it gets the head of the text that it can show there, so
    // that a text of a megabyte is not laid out whole each time the mouse rests on its row.
    const int lines = kFieldLimitHeight / std::max(1, field->GetCharHeight()) + 1;
    const std::size_t head = tessra::AreaTextHeadLength(fieldCodePage, fieldText, kFieldLimitWidth, lines);
    if (head < fieldText.size()) fieldText = fieldText.substr(0, head) + tessra::Utf8ToCodePage(fieldCodePage, "\xE2\x80\xA6" /* … */);
    field->SetText(fieldText);
}

void CHoverTipDlg::FitToContents()
{
    const int x = kMargin;
    int y = kMargin;
    int widest = 0;
    for (CStrategyEdit* field : m_fields) {
        const wxSize size = field->FitToText(wxPoint(x, y), wxSize(kFieldLimitWidth, kFieldLimitHeight));
        if (size.y == 0) {
            field->Hide();
            continue;
        }
        field->Show();
        y += size.y + kMargin;
        widest = std::max(widest, size.x);
    }
    SetSize(widest + 2 * kMargin, y);
}
