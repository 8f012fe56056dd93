/*
 * Gives dialogs a common background colour, a topmost setting and a picture's outline. The colour
 * is applied when wx announces the dialog's initialization, so the child controls must exist by
 * then. Shaping goes from the picture control to the dialog's size, then from the bitmap's opaque
 * runs to a window region.
 */
#include "controls/wx/common_dialog_base.h"

#include "controls/bitmap_region.h"
#include "controls/wx/menu_wx_convert.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/region.h>
#include <wx/settings.h>
#include <wx/statbmp.h>

namespace {

constexpr COLORREF kInvalidColor = 0xFFFFFFFFu;

tessra::PixelImage ToPixelImage(const wxImage& image)
{
    tessra::PixelImage pixels(image.GetWidth(), image.GetHeight());
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            pixels.Set(x, y, tessra::Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
        }
    }
    return pixels;
}

}  // namespace

CCommonDialogBase::CCommonDialogBase(UINT templateId, wxWindow* parent) : m_templateId(templateId), m_parentWindow(parent)
{
    Bind(wxEVT_INIT_DIALOG, &CCommonDialogBase::HandleInitDialog, this);
}

CCommonDialogBase::~CCommonDialogBase() = default;

bool CCommonDialogBase::Create(const wxString& title, long style)
{
    return wxDialog::Create(m_parentWindow, static_cast<wxWindowID>(m_templateId), title, wxDefaultPosition, wxDefaultSize,
                            style);
}

void CCommonDialogBase::HandleInitDialog(wxInitDialogEvent&)
{
    // The event is not skipped, so wx's own handler, which would fill the controls from their
    // validators, does not run; OnInitDialog makes that transfer itself.
    OnInitDialog();
}

bool CCommonDialogBase::OnInitDialog()
{
    TransferDataToWindow();
    m_background = tessra::ToWxColour(GetBkColor());
    SetBackgroundColour(m_background);
    // Only direct children are visited; a button inside a panel keeps its own colour.
    for (wxWindow* child : GetChildren()) {
        if (dynamic_cast<wxButton*>(child) != nullptr) child->SetBackgroundColour(m_background);
    }
    Refresh();
    return true;
}

COLORREF CCommonDialogBase::GetBkColor()
{
    return tessra::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

void CCommonDialogBase::SetAlwaysOnTop(bool on)
{
    m_alwaysOnTop = on;
    const long style = GetWindowStyleFlag();
    SetWindowStyleFlag(on ? style | wxSTAY_ON_TOP : style & ~wxSTAY_ON_TOP);
}

void CCommonDialogBase::BringToFront()
{
    // The desktop's own request raises the window above the others and gives it the focus. Made
    // topmost for a moment and back instead, the window falls behind the others under a window
    // manager (openbox puts it below them when it leaves the topmost layer).
    SetAlwaysOnTop(m_alwaysOnTop);
    Raise();
}

COLORREF CCommonDialogBase::GetBitmapPixel(const wxBitmap& bitmap, int x, int y)
{
    // The bounds are tested first because wxImage must not be read outside its size. A 10 pixel
    // wide bitmap accepts x from 0 to 9.
    if (!bitmap.IsOk() || x < 0 || y < 0 || x >= bitmap.GetWidth() || y >= bitmap.GetHeight()) return kInvalidColor;
    // Each call converts the whole bitmap. To read many pixels, convert once and loop over the
    // image, as ToPixelImage does.
    const wxImage image = bitmap.ConvertToImage();
    return tessra::Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

void CCommonDialogBase::SetBitmapRegion(int controlId)
{
    auto* picture = dynamic_cast<wxStaticBitmap*>(FindWindow(controlId));
    if (picture == nullptr) return;
    SetWindowStyleFlag(GetWindowStyleFlag() & ~(wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX));
    // The frame is also switched off at the GTK window itself, besides the wx style flags.
    if (GtkWidget* widget = GetHandle(); widget != nullptr && GTK_IS_WINDOW(widget)) {
        gtk_window_set_decorated(GTK_WINDOW(widget), FALSE);
    }
    const wxSize size = picture->GetClientSize();
    picture->SetSize(0, 0, size.x, size.y);
    // The client size has to be set before SetRegionFromBitmap, which reads it to limit the shape.
    // Centring comes last, when the size is final.
    SetClientSize(size);
    Move(0, 0);
    SetRegionFromBitmap(picture->GetBitmap());
    Centre();
}

void CCommonDialogBase::SetRegionFromBitmap(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk()) return;
    // Only a window that says it is shaped takes a shape.
    if (!HasFlag(wxFRAME_SHAPED)) SetWindowStyleFlag(GetWindowStyleFlag() | wxFRAME_SHAPED);
    const wxSize client = GetClientSize();
    // The region starts empty and grows by one rectangle for each opaque run, so pixels that no
    // run covers stay outside the window.
    wxRegion region;
    for (const tessra::Rect& run : tessra::OpaqueRuns(ToPixelImage(bitmap.ConvertToImage()), client.x, client.y)) {
        region.Union(tessra::ToWxRect(run));
    }
    SetShape(region);
}
