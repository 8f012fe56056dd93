/*
 * Holds a list and three radio buttons and turns their events into calls of callbacks that the
 * owning window plugs in. A size change, a new label and a change of radio visibility all end in
 * LayoutPane, which measures the radios, gives the list the height left over and has FitFont
 * choose the item font for it. An empty callback is skipped, so the owner can set them in any
 * order.
 */
#include "study/wx/localstack_form_view.h"

#include "controls/wx/hide_window_lock.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "study/form_layout.h"
#include "study/wx/study_text.h"

#include <wx/radiobut.h>

#include <algorithm>

CLocalstackFormView::CLocalstackFormView(wxWindow* parent, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL)
{
    m_list = new COwnerDrawListBox(this, kListId, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
    for (int i = 0; i < 3; ++i) {
        // Only the first radio carries wxRB_GROUP; the next two join its group, so checking one
        // clears the others.
        m_choices[static_cast<std::size_t>(i)] =
            new wxRadioButton(this, kChoiceIds[i], wxString(), wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        m_choices[static_cast<std::size_t>(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            // The click runs on a copy: it may call SetChoiceButton, which would replace the
            // stored function while it is still running.
            const Callback click = m_choiceClicks[static_cast<std::size_t>(i)];
            if (click) click();
        });
    }
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        if (m_onSelect) m_onSelect();
    });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        if (m_onDoubleClick) m_onDoubleClick();
    });
    m_list->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        wxPoint point = event.GetPosition();
        // A menu opened from the keyboard has no mouse position; the corner of the list's client
        // area stands in for it.
        if (point == wxDefaultPosition) point = m_list->ClientToScreen(wxPoint(0, 0));
        // Only a point inside the list opens the menu.
        if (m_onContextMenu && m_list->GetScreenRect().Contains(point)) m_onContextMenu(point.x, point.y);
    });
    Bind(wxEVT_SIZE, &CLocalstackFormView::OnSize, this);
}

void CLocalstackFormView::SetLocalStackItem(int i, const std::string& text, bool select)
{
    // With 3 items and i = 2 the deletion leaves 2, and the insertion at 2 appends, so the last
    // item can be replaced too.
    m_list->DeleteString(i);
    const int index = m_list->InsertString(i, text);
    if (select) m_list->SetSelection(index);
}

void CLocalstackFormView::SetChoiceButton(int i, const std::string& text, Callback click, bool checked)
{
    if (i < 0 || i >= 3) return;
    m_choices[static_cast<std::size_t>(i)]->SetLabel(tessra::ModelTextToWx(text));
    m_choiceClicks[static_cast<std::size_t>(i)] = std::move(click);
    // SetValue raises no wxEVT_RADIOBUTTON, so setting the state here does not run the click.
    m_choices[static_cast<std::size_t>(i)]->SetValue(checked);
    // A new label may need another width, or another row.
    LayoutPane();
}

void CLocalstackFormView::ShowChoiceButtons(bool show)
{
    m_choicesShown = show;
    for (wxRadioButton* choice : m_choices) choice->Show(show);
    LayoutPane();
}

void CLocalstackFormView::FitFont(int width, int height)
{
    if (!m_fontAutoSize) return;
    if (width == 0 && height == 0) {
        const wxSize size = m_list->GetSize();
        width = size.x;
        height = size.y;
    }
    const auto fontHeight = tessra::ListItemFontHeight(width, height, m_list->GetCount(), m_list->GetExtraItemHeight());
    if (!fontHeight) return;
    m_list->SetFontHeight(*fontHeight);
    m_list->Refresh();
    m_list->Update();
}

bool CLocalstackFormView::Enable(bool enable)
{
    const bool changed = wxPanel::Enable(enable);
    m_list->Enable(enable);
    for (wxRadioButton* choice : m_choices) choice->Enable(enable);
    return changed;
}

void CLocalstackFormView::OnSize(wxSizeEvent& event)
{
    LayoutPane();
    event.Skip();
}

void CLocalstackFormView::LayoutPane()
{
    const wxSize size = GetClientSize();
    std::array<int, 3> widths{};
    int rowHeight = 0;
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        const wxSize best = m_choices[i]->GetBestSize();
        widths[i] = best.x;
        rowHeight = std::max(rowHeight, best.y);
    }
    const tessra::ChoiceStrip strip = tessra::LayoutChoiceStrip(size.x, size.y, widths, rowHeight);
    // Hidden radios take no height: in a pane 200 high with a strip of 30, the list gets 170 with
    // the radios shown and 200 without.
    const int stripHeight = m_choicesShown ? strip.height : 0;
    // A pane lower than the strip leaves the list no room, never a negative height.
    const int listHeight = std::max(size.y - stripHeight, 0);
    {
        CHideWindowLock lock(m_list);
        // FitFont gets the coming size, because the list keeps its old one until SetSize. The
        // block ends the lock before the Refresh.
        FitFont(size.x, listHeight);
        m_list->SetSize(0, 0, size.x, listHeight);
    }
    m_list->Refresh();
    if (m_choicesShown) {
        for (std::size_t i = 0; i < m_choices.size(); ++i) {
            const tessra::PaneRect& r = strip.buttons[i];
            m_choices[i]->SetSize(r.x, r.y, r.width, r.height);
        }
    }
}
