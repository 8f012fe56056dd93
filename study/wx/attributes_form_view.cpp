#include "study/wx/attributes_form_view.h"

#include "japanese/wx/strategy_edit.h"
#include "japanese/edit_styles.h"
#include "model/stack_entry.h"
#include "study/form_layout.h"
#include "study/wx/study_color_sample.h"
#include "study/wx/study_text.h"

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
    // The pane is made at its size: no size event places the fields before it is shown.
    PlaceFields();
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
    event.Skip();
    PlaceFields();
}

void CAttributesFormView::PlaceFields()
{
    const wxSize size = GetClientSize();
    // The sample is as high as a line of its text needs; the fields share the rest.
    const int sampleHeight = m_sample->GetStripHeight();
    // GTK sends a size event also when only something inside changed its wishes (a field's scroll
    // bar came or went): the panes stay where they are, and the fields' fonts as they were fitted.
    const std::pair<wxSize, int> room{size, sampleHeight};
    if (m_laidOutFor == room) return;
    m_laidOutFor = room;
    const auto rects = tessra::AttributeFieldRects(size.x, size.y, sampleHeight);
    for (int i = 0; i < kFieldCount; ++i) m_fields[static_cast<std::size_t>(i)]->SetSize(ToRect(rects[static_cast<std::size_t>(i)]));
    m_sample->SetSize(ToRect(tessra::ColorSampleRect(size.x, size.y, sampleHeight)));
    LayoutFields();
}

void CAttributesFormView::LayoutFields()
{
    const int h = m_fields[0]->GetClientSize().y;
    for (int i = 0; i < kFieldCount; ++i) FitField(i, h);
}

void CAttributesFormView::FitField(int i, int h)
{
    CStrategyEdit* field = m_fields[static_cast<std::size_t>(i)];
    const int mode = m_sizeModes[static_cast<std::size_t>(i)];
    if (mode == tessra::kSizeModeFitText) {
        // The sizes are tried on the text alone; the field takes the one that fits, once.
        const auto size = tessra::FitFontToText(h, [field](int height) { return field->LineCountAtFontHeight(height); });
        if (size) field->SetFontHeight(*size);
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
