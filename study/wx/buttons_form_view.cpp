#include "study/wx/buttons_form_view.h"

#include "controls/wx/arrow_bitmap_button.h"
#include "study/form_layout.h"
#include "study/study_strings.h"
#include "study/wx/study_bitmaps.h"

#include <wx/toplevel.h>
#include <wx/utils.h>

namespace {

constexpr int kSlotIds[CButtonsFormView::kSlotCount] = {CButtonsFormView::kPutBackId, CButtonsFormView::kMoreId,
                                                        CButtonsFormView::kPutLeftId, CButtonsFormView::kPutRightId};

// The slot that an arrow key presses; -1 for any other key.
int SlotForKey(int keyCode)
{
    switch (keyCode) {
    case WXK_LEFT: case WXK_NUMPAD_LEFT: return CButtonsFormView::kPutLeft;
    case WXK_RIGHT: case WXK_NUMPAD_RIGHT: return CButtonsFormView::kPutRight;
    case WXK_UP: case WXK_NUMPAD_UP: return CButtonsFormView::kPutBack;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: return CButtonsFormView::kMore;
    default: return -1;
    }
}

}  // namespace

CButtonsFormView::CButtonsFormView(wxWindow* parent, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL)
{
    tessra::RegisterStudyBitmaps();
    m_help = new CArrowBitmapButton(this, kHelpId, wxS("?"), wxPoint(4, 4));
    m_buttons[kPutBack] = new CArrowBitmapButton(this, kPutBackId, wxS("put back"), wxDefaultPosition);
    m_buttons[kMore] = new CArrowBitmapButton(this, kMoreId, wxS("more"), wxDefaultPosition);
    m_buttons[kPutRight] = new CArrowBitmapButton(this, kPutRightId, wxS("put right --->"), wxDefaultPosition);
    m_buttons[kPutLeft] = new CArrowBitmapButton(this, kPutLeftId, wxS("<--- put left"), wxDefaultPosition);

    m_buttons[kPutRight]->LoadBitmaps("IDB_ARR_RU", "IDB_ARR_RD", "IDB_ARR_RF", "IDB_ARR_RX");
    m_buttons[kPutLeft]->LoadBitmaps("IDB_ARR_LU", "IDB_ARR_LD", "IDB_ARR_LF", "IDB_ARR_LX");
    m_buttons[kPutBack]->LoadBitmaps("IDB_ARR_UU", "IDB_ARR_UD", "IDB_ARR_UF", "IDB_ARR_UX");
    m_buttons[kMore]->LoadBitmaps("IDB_ARR_CU", "IDB_ARR_CD", "IDB_ARR_CF", "IDB_ARR_CX");
    m_help->LoadBitmaps("IDB_BTN_HLPUP", "IDB_BTN_HLPDN", "IDB_BTN_HLPUP", "IDB_BTN_HLPUP");
    m_help->SetTransparentColor(0xFFFFFF);

    m_help->SizeToContent();
    // No arrow-key neighbours: the arrow keys reach the buttons through HandleKey, whichever
    // control holds the focus.
    for (CArrowBitmapButton* button : m_buttons) button->SizeToContent();
    m_help->Hide();

    Bind(wxEVT_SIZE, &CButtonsFormView::OnSize, this);
    Bind(wxEVT_BUTTON, &CButtonsFormView::OnButton, this);
    Bind(wxEVT_IDLE, &CButtonsFormView::OnIdle, this);
    wxEvtHandler::AddFilter(&m_keyRelease);
}

CButtonsFormView::~CButtonsFormView()
{
    wxEvtHandler::RemoveFilter(&m_keyRelease);
}

int CButtonsFormView::CKeyReleaseWatch::FilterEvent(wxEvent& event)
{
    if (heldKey == 0) return Event_Skip;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_UP && static_cast<wxKeyEvent&>(event).GetKeyCode() == heldKey) {
        heldKey = 0;
    } else if (type == wxEVT_ACTIVATE && !wxGetKeyState(static_cast<wxKeyCode>(heldKey))) {
        // The key went up while the keyboard was elsewhere (the window closed on the press, or the
        // learner went to another program), so its release never came here: else the first press
        // of that key in the next run would be taken for the key still held.
        heldKey = 0;
    }
    return Event_Skip;
}

void CButtonsFormView::AddButton(int slot, ClickCallback click, EnableCallback enable, UINT tipId)
{
    if (slot < 0 || slot >= kSlotCount) return;
    m_click[static_cast<std::size_t>(slot)] = std::move(click);
    m_enable[static_cast<std::size_t>(slot)] = std::move(enable);
    UpdateButtonTip(slot, tipId);
}

void CButtonsFormView::UpdateButtonTip(int slot, UINT tipId)
{
    if (slot < 0 || slot >= kSlotCount || tipId == 0) return;
    const char* tip = tessra::LoadStudyString(tipId);
    m_buttons[static_cast<std::size_t>(slot)]->SetToolTip(tip != nullptr ? wxString::FromUTF8(tip) : wxString());
}

void CButtonsFormView::UpdateButtonStates()
{
    const bool paneEnabled = IsThisEnabled();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const EnableCallback& enable = m_enable[static_cast<std::size_t>(slot)];
        if (enable) m_buttons[static_cast<std::size_t>(slot)]->Enable(paneEnabled && enable());
    }
    KeepFocusUsable();
}

void CButtonsFormView::KeepFocusUsable()
{
    // A disabled pane leaves the focus to the control the window chose (edit mode's field).
    if (!IsThisEnabled()) return;
    const wxWindow* focus = FindFocus();
    const bool onDisabledButton = focus != nullptr && !focus->IsEnabled() && focus->GetParent() == this;
    // A control that was hidden while the window changed took the focus with it.
    auto* frame = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    const bool lost = focus == nullptr && frame != nullptr && frame->IsActive();
    if (onDisabledButton || lost) FocusButtons();
}

bool CButtonsFormView::HandleKey(const wxKeyEvent& event)
{
    if (!IsThisEnabled() || event.HasAnyModifiers()) return false;
    const int keyCode = event.GetKeyCode();
    if (keyCode == WXK_SPACE) return true;
    const int slot = SlotForKey(keyCode);
    if (slot < 0) return false;
    // Holding the key down gives one click, not one for every card that comes up meanwhile.
    if (m_keyRelease.heldKey == keyCode && wxGetKeyState(static_cast<wxKeyCode>(keyCode))) return true;
    m_keyRelease.heldKey = keyCode;
    UpdateButtonStates();
    CArrowBitmapButton* button = m_buttons[static_cast<std::size_t>(slot)];
    if (button->IsEnabled()) button->Click();
    return true;
}

void CButtonsFormView::ClickSlot(int slot)
{
    if (slot < 0 || slot >= kSlotCount) return;
    // A copy: the callback may replace the callbacks of this pane.
    const ClickCallback click = m_click[static_cast<std::size_t>(slot)];
    if (click) click();
}

void CButtonsFormView::FocusButtons()
{
    if (m_buttons[kMore]->IsEnabled()) m_buttons[kMore]->SetFocus();
    else SetFocusIgnoringChildren();
}

void CButtonsFormView::OnButton(wxCommandEvent& event)
{
    if (event.GetId() == kHelpId) {
        if (m_menuCallback) {
            const wxRect rect = m_help->GetScreenRect();
            m_menuCallback(rect.GetLeft(), rect.GetBottom() + 1);
        }
        return;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (event.GetId() == kSlotIds[slot]) {
            ClickSlot(slot);
            return;
        }
    }
    event.Skip();
}

void CButtonsFormView::OnIdle(wxIdleEvent& event)
{
    UpdateButtonStates();
    event.Skip();
}

void CButtonsFormView::PlaceCentred(CArrowBitmapButton* button, int x, int y)
{
    const wxSize size = button->GetSize();
    button->Move(tessra::CentredStart(x, size.x), tessra::CentredStart(y, size.y));
}

void CButtonsFormView::OnSize(wxSizeEvent& event)
{
    const wxSize client = GetClientSize();
    CArrowBitmapButton* more = m_buttons[kMore];
    const tessra::CrossCentre centre = tessra::ButtonCrossCentre(client.x, more->GetSize().y);
    PlaceCentred(more, centre.x, centre.y);
    PlaceCentred(m_buttons[kPutBack], centre.x, centre.y - m_buttons[kPutBack]->GetSize().y);
    PlaceCentred(m_buttons[kPutRight], centre.x + m_buttons[kPutRight]->GetSize().x, centre.y);
    PlaceCentred(m_buttons[kPutLeft], centre.x - m_buttons[kPutLeft]->GetSize().x, centre.y);
    Refresh();
    event.Skip();
}
