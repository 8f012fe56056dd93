#pragma once
// CAttributesFormView: the pane that shows the four attributes of one entry in four edit fields
// (read-only while the user studies, editable in edit mode), each field's font sized to its text
// or to a number of lines, and a colour sample with the entry's colour and test state along the
// bottom.

#include "base/wx/font.h"
#include "model/color_ref.h"

#include <wx/panel.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class CStackEntry;
class CStrategyEdit;
class CStudyColorSample;

class CAttributesFormView : public wxPanel {
public:
    static constexpr int kFieldCount = 4;
    // Control ids of the fields (attribute 0 to 3) and of the colour sample.
    static constexpr int kFieldIds[kFieldCount] = {1008, 1001, 1002, 1003};
    static constexpr int kColorSampleId = 1014;

    CAttributesFormView(wxWindow* parent, const wxSize& size);

    // Size mode of field i: 0 fits the font to the text, 1 to 3 size it for that many lines, 4 and
    // above leave the font as set.
    void SetFieldSizeMode(int i, int mode);
    int GetFieldSizeMode(int i) const { return m_sizeModes[static_cast<std::size_t>(i)]; }
    // Field i takes font i.
    void SetFieldFonts(const std::array<std::shared_ptr<const tessra::Font>, kFieldCount>& fonts);
    // Fits every field's font to the client height of field 0, by its size mode.
    void LayoutFields();

    // Field i shows attribute i of the entry, its font fitted.
    void RefreshField(const CStackEntry* entry, int i);
    void RefreshFields(const CStackEntry* entry);
    void ClearFieldTexts();
    // The text now in field i (the user may have edited it).
    void GetFieldText(int i, std::string& text) const;
    // The colour sample shows the colour and the entry's test state (empty for no entry).
    void SetInfoText(const CStackEntry* entry, COLORREF color);
    void SetFieldsReadOnly(bool readOnly);
    void InvalidateFields();

    CStrategyEdit* GetField(int i) const { return m_fields[static_cast<std::size_t>(i)]; }
    CStudyColorSample* GetColorSample() const { return m_sample; }

private:
    void OnSize(wxSizeEvent& event);
    // Places the fields and the colour sample in the pane's client area and fits the fields'
    // fonts to it; nothing while the client area is the one they were placed in.
    void PlaceFields();
    void FitField(int i, int h);

    std::array<CStrategyEdit*, kFieldCount> m_fields{};
    std::array<int, kFieldCount> m_sizeModes{};
    CStudyColorSample* m_sample = nullptr;
    // The client size and colour-sample height the panes were last laid out for.
    std::optional<std::pair<wxSize, int>> m_laidOutFor;
};
