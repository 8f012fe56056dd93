#include "study/wx/attributes_form_view.h"

#include "japanese/wx/strategy_edit.h"
#include "japanese/edit_styles.h"
#include "model/stack_entry.h"
#include "study/form_layout.h"
#include "study/wx/study_color_sample.h"
#include "study/wx/study_text.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

wxRect ToRect(const tessra::PaneRect& r)
{
    return wxRect(r.x, r.y, r.width, r.height);
}

}  // namespace

CAttributesFormView::CAttributesFormView(wxWindow* parent, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL)
{
    using namespace edit;
    const unsigned style = kEsMultiline | kEsReadOnly | kEsAutoVScroll | kWsVScroll | kWsBorder;
    for (int i = 0; i < kFieldCount; ++i) {
        auto* field = new CStrategyEdit();
        field->Create(this, kFieldIds[i], style);
        m_fields[static_cast<std::size_t>(i)] = field;
    }
    m_sample = new CStudyColorSample(this, kColorSampleId);
    m_sample->SetSample(kWhite, wxString());
    Bind(wxEVT_SIZE, &CAttributesFormView::OnSize, this);
}

void CAttributesFormView::SetFieldSizeMode(int i, int mode)
{
    if (i >= 0 && i < kFieldCount) m_sizeModes[static_cast<std::size_t>(i)] = mode;
}

void CAttributesFormView::SetFieldFonts(const std::array<std::shared_ptr<const tessra::Font>, kFieldCount>& fonts)
{
    for (int i = 0; i < kFieldCount; ++i) {
        if (fonts[static_cast<std::size_t>(i)]) m_fields[static_cast<std::size_t>(i)]->SetFont(fonts[static_cast<std::size_t>(i)]);
    }
}

void CAttributesFormView::OnSize(wxSizeEvent& event)
{
    const wxSize size = GetClientSize();
    // The sample is as high as a line of its text needs; the fields share the rest.
    const int sampleHeight = m_sample->GetStripHeight();
    const auto rects = tessra::AttributeFieldRects(size.x, size.y, sampleHeight);
    for (int i = 0; i < kFieldCount; ++i) m_fields[static_cast<std::size_t>(i)]->SetSize(ToRect(rects[static_cast<std::size_t>(i)]));
    m_sample->SetSize(ToRect(tessra::ColorSampleRect(size.x, size.y, sampleHeight)));
    LayoutFields();
    event.Skip();
}

void CAttributesFormView::LayoutFields()
{
    const int h = m_fields[0]->GetClientSize().y;
    for (int i = 0; i < kFieldCount; ++i) FitField(i, h);
}

int CAttributesFormView::FieldLineCount(int i) const
{
    CStrategyEdit* field = m_fields[static_cast<std::size_t>(i)];
    if (field->IsStrategyActive()) return field->GetScrollLineCount();
    // A native edit: measure the text wrapped into the field's width.
    const std::string text = field->GetText();
    if (text.empty()) return 1;
    wxClientDC dc(field);
    dc.SetFont(field->GetFont());
    wxRect rect(0, 0, std::max(field->GetClientSize().x - 8, 1), 0);
    const int height = field->CalcTextRect(dc, rect, text);
    const int lineHeight = std::max(dc.GetCharHeight(), 1);
    return std::max((height + lineHeight - 1) / lineHeight, 1);
}

void CAttributesFormView::FitField(int i, int h)
{
    CStrategyEdit* field = m_fields[static_cast<std::size_t>(i)];
    const int mode = m_sizeModes[static_cast<std::size_t>(i)];
    if (mode == tessra::kSizeModeFitText) {
        tessra::FitFontToText(h, [&](int size) {
            field->SetFontHeight(size);
            return FieldLineCount(i);
        });
    } else if (mode < tessra::kSizeModeKeepFont) {
        const int height = tessra::FontHeightForLines(mode, h);
        // A field too low for the lines keeps its font rather than taking none.
        if (height > 0) field->SetFontHeight(height);
    }
}

void CAttributesFormView::RefreshField(const CStackEntry* entry, int i)
{
    if (i < 0 || i >= kFieldCount) return;
    m_fields[static_cast<std::size_t>(i)]->SetText(entry != nullptr ? entry->GetAttribute(i) : std::string());
    FitField(i, m_fields[0]->GetClientSize().y);
    Refresh();
}

void CAttributesFormView::RefreshFields(const CStackEntry* entry)
{
    for (int i = 0; i < kFieldCount; ++i) RefreshField(entry, i);
    Refresh();
}

void CAttributesFormView::ClearFieldTexts()
{
    for (CStrategyEdit* field : m_fields) field->SetText(std::string());
}

void CAttributesFormView::GetFieldText(int i, std::string& text) const
{
    text.clear();
    if (i >= 0 && i < kFieldCount) m_fields[static_cast<std::size_t>(i)]->GetText(text);
}

void CAttributesFormView::SetInfoText(const CStackEntry* entry, COLORREF color)
{
    m_sample->SetSample(color, entry != nullptr ? tessra::WesternTextToWx(entry->TestStateTooltip()) : wxString());
}

void CAttributesFormView::SetFieldsReadOnly(bool readOnly)
{
    // The fields' scroll bars come and go with the text: GTK shows them only when it overflows.
    for (CStrategyEdit* field : m_fields) field->SetReadOnly(readOnly);
}

void CAttributesFormView::InvalidateFields()
{
    Refresh();
}
