/*
 * Runs a push button drawn from images. The mouse and key handlers only change the pressed flags
 * and ask for a repaint; the paint handler then works out the image from those flags, the focus
 * and the enabled state, so no image choice is stored. A click goes out as a command event when
 * the mouse or key is released. Arrow keys act on a neighbour, whose flags are changed from here
 * while this button keeps the focus until the release.
 */
#include "controls/wx/arrow_bitmap_button.h"

#include "controls/wx/named_bitmaps.h"

#include <wx/dcclient.h>

// ---- CMaskedBitmap ----

bool CMaskedBitmap::Load(const std::string& name)
{
    Delete();
    m_image = tessra::FindNamedBitmap(name);
    // Without an alpha channel, the colour given to Draw alone decides which pixels are left out.
    if (m_image.IsOk() && m_image.HasAlpha()) m_image.ClearAlpha();
    return m_image.IsOk();
}

void CMaskedBitmap::Delete()
{
    // Both go together: Draw rebuilds m_masked only when it is empty or the colour differs, so a
    // bitmap left behind would still show the old picture after a reload.
    m_image = wxImage();
    m_masked = wxBitmap();
}

void CMaskedBitmap::Draw(wxDC& dc, int x, int y, COLORREF transparent) const
{
    if (!m_image.IsOk()) return;
    // The masked bitmap is a cache for one colour. Later paints reuse it until another colour is
    // asked for, which is why this const method writes mutable members.
    if (!m_masked.IsOk() || m_maskColor != transparent) {
        wxImage masked = m_image.Copy();
        masked.SetMaskColour(static_cast<unsigned char>(tessra::RedOf(transparent)),
                             static_cast<unsigned char>(tessra::GreenOf(transparent)),
                             static_cast<unsigned char>(tessra::BlueOf(transparent)));
        m_masked = wxBitmap(masked);
        m_maskColor = transparent;
    }
    dc.DrawBitmap(m_masked, x, y, true);
}

// ---- CArrowBitmapButton ----

CArrowBitmapButton::CArrowBitmapButton(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                       const wxSize& size)
{
    Create(parent, id, caption, position, size);
}

bool CArrowBitmapButton::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                const wxSize& size)
{
    // OnPaint fills the whole client area itself, so wx need not erase the background first, which
    // would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, position, size, wxBORDER_NONE | wxWANTS_CHARS, wxS("arrowbitmapbutton"))) return false;
    SetLabel(caption);
    Bind(wxEVT_PAINT, &CArrowBitmapButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CArrowBitmapButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click; handled as a press, it makes two
    // fast clicks count as two.
    Bind(wxEVT_LEFT_DCLICK, &CArrowBitmapButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CArrowBitmapButton::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CArrowBitmapButton::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CArrowBitmapButton::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CArrowBitmapButton::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &CArrowBitmapButton::OnKeyUp, this);
    Bind(wxEVT_SET_FOCUS, &CArrowBitmapButton::OnFocusChanged, this);
    Bind(wxEVT_KILL_FOCUS, &CArrowBitmapButton::OnFocusChanged, this);
    return true;
}

bool CArrowBitmapButton::LoadBitmaps(const char* normal, const char* selected, const char* focus, const char* disabled)
{
    for (CMaskedBitmap& image : m_images) image.Delete();
    if (normal == nullptr || !m_images[kNormal].Load(normal)) return false;
    bool all = true;
    // Indexed by Image. The normal slot stays null because that image is loaded above and the loop
    // starts at kSelected.
    const char* const names[] = {nullptr, selected, focus, disabled};
    for (int i = kSelected; i < kImageCount; ++i) {
        if (names[i] != nullptr && !m_images[static_cast<std::size_t>(i)].Load(names[i])) all = false;
    }
    Refresh();
    return all;
}

void CArrowBitmapButton::SetTransparentColor(COLORREF color)
{
    m_transparent = color;
    Refresh();
}

void CArrowBitmapButton::SizeToContent()
{
    const CMaskedBitmap& normal = m_images[kNormal];
    if (normal.IsOk()) SetSize(wxSize(normal.GetWidth(), normal.GetHeight()));
}

void CArrowBitmapButton::SetNeighbours(wxWindow* left, wxWindow* right, wxWindow* up, wxWindow* down)
{
    m_neighbours = {left, right, up, down};
}

CArrowBitmapButton::Image CArrowBitmapButton::ChooseImage(bool pressed, bool focused, bool disabled,
                                                          const std::array<bool, kImageCount>& loaded)
{
    // A state without its image falls through to the next test: pressed and focused with only the
    // normal and focus images loaded gives kFocus, not kNormal.
    if (pressed && loaded[kSelected]) return kSelected;
    if (focused && loaded[kFocus]) return kFocus;
    if (disabled && loaded[kDisabled]) return kDisabled;
    return kNormal;
}

CArrowBitmapButton::Image CArrowBitmapButton::GetShownImage() const
{
    std::array<bool, kImageCount> loaded{};
    for (std::size_t i = 0; i < loaded.size(); ++i) loaded[i] = m_images[i].IsOk();
    return ChooseImage(IsPressed(), HasFocus(), !IsEnabled(), loaded);
}

void CArrowBitmapButton::PressKey()
{
    m_keyDown = true;
    Refresh();
}

void CArrowBitmapButton::ReleaseKey()
{
    // A release without a press must not click. The flag is cleared before Click because the
    // handlers run inside that call and should find the button up again.
    if (!m_keyDown) return;
    m_keyDown = false;
    Refresh();
    Click();
}

void CArrowBitmapButton::Click()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void CArrowBitmapButton::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create a wxPaintDC even when there is no image to draw.
    wxPaintDC dc(this);
    // What lies beneath the transparent pixels is the parent's face.
    const wxColour background = GetParent() != nullptr ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    m_images[GetShownImage()].Draw(dc, 0, 0, m_transparent);
}

void CArrowBitmapButton::OnLeftDown(wxMouseEvent&)
{
    SetFocus();
    // The capture keeps motion and release events coming while the pointer is outside the button.
    // The test avoids capturing twice.
    if (!HasCapture()) CaptureMouse();
    m_mouseDown = true;
    m_mouseInside = true;
    Refresh();
}

void CArrowBitmapButton::OnLeftUp(wxMouseEvent&)
{
    // The capture is given up before Click, so that a handler that opens a dialog does not run
    // with the mouse still held here.
    if (HasCapture()) ReleaseMouse();
    const bool clicked = m_mouseDown && m_mouseInside;
    m_mouseDown = false;
    Refresh();
    if (clicked) Click();
}

void CArrowBitmapButton::OnMotion(wxMouseEvent& event)
{
    if (!m_mouseDown) return;
    // Dragging off the button shows it up and dragging back shows it pressed again; a release
    // outside does not click.
    const bool inside = GetClientRect().Contains(event.GetPosition());
    if (inside != m_mouseInside) {
        m_mouseInside = inside;
        Refresh();
    }
}

void CArrowBitmapButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The press is dropped without a click; a release that still arrives finds m_mouseDown false.
    m_mouseDown = false;
    Refresh();
}

wxWindow* CArrowBitmapButton::NeighbourFor(int keyCode) const
{
    wxWindow* neighbour = nullptr;
    switch (keyCode) {
    case WXK_LEFT: neighbour = m_neighbours[kLeft]; break;
    case WXK_RIGHT: neighbour = m_neighbours[kRight]; break;
    case WXK_UP: neighbour = m_neighbours[kUp]; break;
    case WXK_DOWN: neighbour = m_neighbours[kDown]; break;
    default: return nullptr;
    }
    // A disabled neighbour counts as none, so its arrow key goes on to the default handling.
    return neighbour != nullptr && neighbour->IsEnabled() ? neighbour : nullptr;
}

void CArrowBitmapButton::OnKeyDown(wxKeyEvent& event)
{
    // The focus stays here while the arrow key is down, so that the key's release also comes to
    // this button, which then moves the focus and clicks.
    if (wxWindow* neighbour = NeighbourFor(event.GetKeyCode())) {
        if (auto* button = dynamic_cast<CArrowBitmapButton*>(neighbour)) button->PressKey();
        return;
    }
    if (event.GetKeyCode() == WXK_SPACE) {
        // A repeat while the button is already down is swallowed without another repaint.
        if (!event.IsAutoRepeat() || !m_keyDown) PressKey();
        return;
    }
    event.Skip();
}

void CArrowBitmapButton::OnKeyUp(wxKeyEvent& event)
{
    if (wxWindow* neighbour = NeighbourFor(event.GetKeyCode())) {
        neighbour->SetFocus();
        if (auto* button = dynamic_cast<CArrowBitmapButton*>(neighbour)) {
            // ReleaseKey clicks only after a press, so one is made up here if the neighbour is not
            // down yet.
            if (!button->m_keyDown) button->PressKey();
            button->ReleaseKey();
        } else {
            // A neighbour of another class gets the same event that Click would send, with its own
            // id and object.
            wxCommandEvent click(wxEVT_BUTTON, neighbour->GetId());
            click.SetEventObject(neighbour);
            neighbour->ProcessWindowEvent(click);
        }
        return;
    }
    if (event.GetKeyCode() == WXK_SPACE) {
        ReleaseKey();
        return;
    }
    event.Skip();
}

void CArrowBitmapButton::OnFocusChanged(wxFocusEvent& event)
{
    // The focus is one of the inputs of ChooseImage, so gaining or losing it can change the
    // picture.
    Refresh();
    event.Skip();
}
