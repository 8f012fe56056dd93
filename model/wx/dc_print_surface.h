#pragma once
// The print surface over a wxDC: logical units of a tenth of a millimetre (scaled by SetScale), the
// paper's top-left corner at (0, 0). The surface turns the upward y of the print layouts into the
// DC's downward y, makes the fonts of the font records for the DC and draws text through a text
// drawer per font.

#include "base/log_font.h"
#include "base/wx/font.h"
#include "controls/wx/text_drawer.h"
#include "model/print_surface.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <functional>
#include <memory>
#include <vector>

// Makes the text drawer for a print font: the language support's drawer where the program has one.
using PrintTextDrawerFactory = std::function<std::unique_ptr<CTextDrawer>(const tessra::Font& font)>;

// The plain drawer for the code page of the font's character set.
std::unique_ptr<CTextDrawer> MakePlainPrintTextDrawer(const tessra::Font& font);

// Sets the DC's user scale and device origin so that one logical unit is a tenth of a millimetre and
// (0, 0) is the paper's top-left corner, given the device pixels per tenth of a millimetre and the
// device position of that corner.
void MapDcToTenthsOfMillimetre(wxDC& dc, double devicePerTenthX, double devicePerTenthY, wxPoint paperOrigin);

class CDcPrintSurface final : public IPrintSurface {
public:
    // The DC is already mapped (MapDcToTenthsOfMillimetre); paper is its size in tenths of a millimetre.
    CDcPrintSurface(wxDC& dc, PrintSize paper, PrintTextDrawerFactory drawers = {});
    CDcPrintSurface(const CDcPrintSurface&) = delete;
    CDcPrintSurface& operator=(const CDcPrintSurface&) = delete;
    ~CDcPrintSurface() override;

    PrintSize GetPageSize() const override;
    void SetScale(double scale) override;
    int GetLineHeight(const tessra::LogFont& font) override;
    PrintSize MeasureText(const tessra::LogFont& font, const std::string& text, int width) override;
    void DrawText(const tessra::LogFont& font, const PrintRect& rect, const std::string& text, bool centerLines) override;
    void DrawLine(int x1, int y1, int x2, int y2, const PrintPen& pen) override;
    void DrawFrame(const PrintRect& rect, const PrintPen& pen) override;

private:
    // A print font: the record, the wxFont whose lines are as high as the record says on this DC,
    // and its drawer.
    struct PrintFont {
        tessra::LogFont record;
        wxFont font;
        std::unique_ptr<CTextDrawer> drawer;
    };

    PrintFont& SelectFont(const tessra::LogFont& record);
    // The text, or as much of it as fits in the rectangle followed by an ellipsis.
    std::string FittingText(const tessra::LogFont& font, const std::string& text, const PrintRect& rect);

    wxDC& m_dc;
    PrintSize m_paper;
    PrintTextDrawerFactory m_drawers;
    double m_baseScaleX = 1.0;
    double m_baseScaleY = 1.0;
    double m_scale = 1.0;
    std::vector<std::unique_ptr<PrintFont>> m_fonts;
    wxFont m_originalFont;
};
