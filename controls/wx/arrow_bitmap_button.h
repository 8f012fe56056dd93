#pragma once
// CArrowBitmapButton: a push button that shows one of four images (normal, pressed, focused,
// disabled) with one colour left transparent, and whose arrow keys press a neighbouring button:
// with the focus on one button of a group, Left, Right, Up and Down show the neighbour in that
// direction pressed while the key is down, and focus and click it when the key is released. A
// click reports wxEVT_BUTTON with the button's id to the parent, as a push button does.
//
// CMaskedBitmap: an image, loaded by resource name (named_bitmaps.h), that draws itself with the
// pixels of one colour left out.

#include "controls/menu_types.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/window.h>

#include <array>
#include <string>

class CMaskedBitmap {
public:
    // The named bitmap; false (and no image) when none has the name.
    bool Load(const std::string& name);
    void Delete();
    bool IsOk() const { return m_image.IsOk(); }
    int GetWidth() const { return m_image.IsOk() ? m_image.GetWidth() : 0; }
    int GetHeight() const { return m_image.IsOk() ? m_image.GetHeight() : 0; }
    // Draws the image with its top-left corner at (x, y). Pixels of exactly the transparent colour
    // leave the target as it was.
    void Draw(wxDC& dc, int x, int y, COLORREF transparent) const;

private:
    wxImage m_image;
    mutable wxBitmap m_masked;  // the image masked for m_maskColor
    mutable COLORREF m_maskColor = 0;
};

class CArrowBitmapButton : public wxWindow {
public:
    enum Image { kNormal, kSelected, kFocus, kDisabled, kImageCount };
    enum Direction { kLeft, kRight, kUp, kDown, kDirectionCount };
    static constexpr COLORREF kDefaultTransparentColor = 0xBDD6DE;

    CArrowBitmapButton() = default;
    CArrowBitmapButton(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                       const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                const wxSize& size = wxDefaultSize);

    // Loads the normal image (required: false at once without it), then each further image that is
    // named. True when every named image loaded; the ones that loaded stay either way.
    bool LoadBitmaps(const char* normal, const char* selected = nullptr, const char* focus = nullptr,
                     const char* disabled = nullptr);
    void SetTransparentColor(COLORREF color);
    COLORREF GetTransparentColor() const { return m_transparent; }
    // Sizes the button to its normal image, without moving it.
    void SizeToContent();
    // The buttons that the arrow keys press (null: none in that direction); not owned.
    void SetNeighbours(wxWindow* left, wxWindow* right, wxWindow* up, wxWindow* down);

    // The image for a state: pressed shows the selected image, else focused the focus image, else
    // disabled the disabled image, each only when it exists; otherwise the normal image.
    static Image ChooseImage(bool pressed, bool focused, bool disabled, const std::array<bool, kImageCount>& loaded);
    Image GetShownImage() const;
    bool IsPressed() const { return (m_mouseDown && m_mouseInside) || m_keyDown; }

    // What Space does on the focused button: shows it pressed while down, clicks it on release.
    void PressKey();
    void ReleaseKey();
    // Reports a click to the parent.
    void Click();

    bool AcceptsFocus() const override { return true; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnFocusChanged(wxFocusEvent& event);
    // The neighbour of an arrow key when it exists and is enabled, else null.
    wxWindow* NeighbourFor(int keyCode) const;

    std::array<wxWindow*, kDirectionCount> m_neighbours{};
    std::array<CMaskedBitmap, kImageCount> m_images;
    COLORREF m_transparent = kDefaultTransparentColor;
    bool m_mouseDown = false;
    bool m_mouseInside = false;
    bool m_keyDown = false;
};
