/*
 * Painting, hit testing and the window's size all use the one cell size set in the constructor, so
 * a click finds the radical drawn under it. Popup places and shows the window, and ClickAt passes
 * the chosen number to the owner as decimal text. A choice, Escape or a lost activation just hides
 * the picker, so the same object can be opened again.
 */
#include "dictionary/wx/radical_picker.h"

#include "dictionary/kanjidic_file.h"
#include "dictionary/wx/kanji_selection_dialog.h"
#include "dictionary/wx/kanji_window_support.h"
#include "dictionary/wx/radical_pictures.h"

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/settings.h>

#include <algorithm>
#include <string>

CRadicalPicker::CRadicalPicker(CKanjiSelectionDialog* owner)
    : wxDialog(owner, static_cast<wxWindowID>(kTemplateId), wxString(), wxDefaultPosition, wxDefaultSize,
               wxBORDER_SIMPLE),
      m_owner(owner)
{
    // wxAutoBufferedPaintDC needs this style; OnPaint then has to fill the whole background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // 409 x 194 dialog units, made exactly 16 x 14 cells.
    const wxSize client = ConvertDialogToPixels(wxSize(409, 194));
    m_cell = tessra::PickerCellSize(client.x, client.y);
    SetClientSize(m_cell.width * tessra::kPickerColumns, m_cell.height * tessra::kPickerRows);
    Bind(wxEVT_PAINT, &CRadicalPicker::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &CRadicalPicker::OnLeftUp, this);
    Bind(wxEVT_ACTIVATE, &CRadicalPicker::OnActivate, this);
    // The picker takes the keyboard itself (it has no control that could): Escape closes it.
    SetCanFocus(true);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) Hide();
        else event.Skip();
    });
}

void CRadicalPicker::Popup(const wxPoint& screenCentre)
{
    // GetFromWindow gives -1 for a window on no display; max turns that into display 0 before the
    // cast to unsigned.
    const wxRect area = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(m_owner)))).GetClientArea();
    const wxSize size = GetSize();
    const tessra::Point position =
        tessra::PickerPosition({screenCentre.x, screenCentre.y}, size.x, size.y,
                               {area.x, area.y, area.x + area.width, area.y + area.height},
                               {GetPosition().x, GetPosition().y});
    Move(position.x, position.y);
    // Cleared before Show, so a value left from the last opening cannot let an early deactivation
    // close the picker.
    m_active = false;
    Show();
    Raise();
    SetFocus();
}

void CRadicalPicker::ClickAt(const wxPoint& point)
{
    const int radical = tessra::RadicalAtPoint(point.x, point.y, m_cell);
    // Zero means the point hit no radical, and the picker stays open.
    if (radical == 0) return;
    m_owner->SetUseRadical(true);
    m_owner->SetRadical(std::to_string(radical));
    Hide();
}

void CRadicalPicker::OnLeftUp(wxMouseEvent& event)
{
    ClickAt(event.GetPosition());
}

void CRadicalPicker::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // Some desktops take the activation away once while the picker comes up.
    if (event.GetActive()) m_active = true;
    else if (m_active) Hide();
}

void CRadicalPicker::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    // Leaves 4 pixels of the smaller side free: a cell of 24 x 22 gives a side of 18.
    const int side = std::min(m_cell.width, m_cell.height) - 4;
    wxFont font(wxFontInfo().FaceName(wxS("IPAGothic")));
    font.SetPixelSize(wxSize(0, std::max(4, side)));
    dc.SetFont(font);
    dc.SetTextForeground(ink);
    const CKanjidicFile radicals;
    for (int n = 1; n <= tessra::kRadicalCount; ++n) {
        const tessra::Rect cell = tessra::RadicalCell(n, m_cell);
        const std::string number = std::to_string(n);
        const int picture = radicals.GetRadicalId(number);
        // A radical with a picture id is drawn as a bitmap; an id of 0 means its Shift-JIS name is
        // drawn as text.
        if (picture != 0) {
            const wxBitmap bitmap = tessra::RadicalPicture(picture, side, ink);
            dc.DrawBitmap(bitmap, cell.left + (m_cell.width - side) / 2, cell.top + (m_cell.height - side) / 2, true);
        } else {
            const wxString character = tessra::SjisToWx(CKanjidicFile::GetRadicalName(number).GetText());
            const wxSize extent = dc.GetTextExtent(character);
            dc.DrawText(character, cell.left + (m_cell.width - extent.x) / 2, cell.top + (m_cell.height - extent.y) / 2);
        }
    }
}
