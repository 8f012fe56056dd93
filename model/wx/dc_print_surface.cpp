#include "model/wx/dc_print_surface.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Marks text left out at the bottom of its rectangle; the same bytes in every code page.
constexpr char kEllipsis[] = "...";

// The point size at which a font is measured before it is scaled to its height.
constexpr double kReferencePoints = 100.0;

int CharsetCodePage(int charset)
{
    switch (charset) {
    case tessra::kShiftJisCharset:
        return tessra::kCodePageShiftJis;
    case tessra::kHangulCharset:
        return tessra::kCodePageKorean;
    case tessra::kGb2312Charset:
    case tessra::kChineseBig5Charset:
        return tessra::kCodePageGbk;
    default:
        return tessra::kCodePageWestern;
    }
}

wxRect ToDcRect(const PrintRect& rect)
{
    return wxRect(rect.left, -rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}

wxPen MakePen(const PrintPen& pen)
{
    // Width 0 is the thinnest line: a tenth of a millimetre, which every device shows.
    return wxPen(*wxBLACK, std::max(1, pen.width),
                 pen.style == PrintPenStyle::Dotted ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID);
}

}  // namespace

std::unique_ptr<CTextDrawer> MakePlainPrintTextDrawer(const tessra::Font& font)
{
    return std::make_unique<CTextDrawer>(CharsetCodePage(font.GetLogFont().charset));
}

void MapDcToTenthsOfMillimetre(wxDC& dc, double devicePerTenthX, double devicePerTenthY, wxPoint paperOrigin)
{
    dc.SetMapMode(wxMM_TEXT);
    dc.SetUserScale(devicePerTenthX, devicePerTenthY);
    dc.SetLogicalOrigin(0, 0);
    dc.SetDeviceOrigin(paperOrigin.x, paperOrigin.y);
}

CDcPrintSurface::CDcPrintSurface(wxDC& dc, PrintSize paper, PrintTextDrawerFactory drawers)
    : m_dc(dc), m_paper(paper), m_drawers(std::move(drawers)), m_originalFont(dc.GetFont())
{
    m_dc.GetUserScale(&m_baseScaleX, &m_baseScaleY);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.SetTextForeground(*wxBLACK);
}

CDcPrintSurface::~CDcPrintSurface()
{
    if (m_scale != 1.0) m_dc.SetUserScale(m_baseScaleX, m_baseScaleY);
    if (m_originalFont.IsOk()) m_dc.SetFont(m_originalFont);
}

PrintSize CDcPrintSurface::GetPageSize() const
{
    return {static_cast<int>(m_paper.width / m_scale), static_cast<int>(m_paper.height / m_scale)};
}

void CDcPrintSurface::SetScale(double scale)
{
    if (scale <= 0.0 || scale == m_scale) return;
    m_scale = scale;
    m_dc.SetUserScale(m_baseScaleX * scale, m_baseScaleY * scale);
    m_fonts.clear();  // heights are measured in logical units, which just changed
}

CDcPrintSurface::PrintFont& CDcPrintSurface::SelectFont(const tessra::LogFont& record)
{
    for (const auto& font : m_fonts) {
        if (font->record == record) {
            m_dc.SetFont(font->font);
            return *font;
        }
    }
    auto font = std::make_unique<PrintFont>();
    font->record = record;
    // Scalable faces grow in proportion: measure the face at a known size on this DC, then scale
    // it so that its lines are as high as the record says, in the DC's logical units.
    tessra::LogFont reference = record;
    reference.height = static_cast<int>(kReferencePoints * 10);
    font->font = tessra::MakeWxFont(reference, tessra::FontHeightUnit::TenthsOfPoint);
    m_dc.SetFont(font->font);
    const int measured = m_dc.GetCharHeight();
    const int wanted = std::max(1, std::abs(record.height));
    if (measured > 0) {
        font->font.SetFractionalPointSize(kReferencePoints * wanted / measured);
        m_dc.SetFont(font->font);
    }
    const tessra::Font drawerFont(record, tessra::FontHeightUnit::Logical);
    font->drawer = m_drawers ? m_drawers(drawerFont) : nullptr;
    if (!font->drawer) font->drawer = MakePlainPrintTextDrawer(drawerFont);
    m_fonts.push_back(std::move(font));
    return *m_fonts.back();
}

int CDcPrintSurface::GetLineHeight(const tessra::LogFont& font)
{
    SelectFont(font);
    return m_dc.GetCharHeight();
}

PrintSize CDcPrintSurface::MeasureText(const tessra::LogFont& font, const std::string& text, int width)
{
    PrintFont& printFont = SelectFont(font);
    wxRect rect(0, 0, std::max(1, width), 0);
    printFont.drawer->DrawText(m_dc, rect, text, kDtCalcRect | kDtWordBreak | kDtNoPrefix);
    return {rect.width, rect.height};
}

std::string CDcPrintSurface::FittingText(const tessra::LogFont& font, const std::string& text, const PrintRect& rect)
{
    if (MeasureText(font, text, rect.Width()).height <= rect.Height()) return text;
    // The longest start of the text that fits with the ellipsis behind it, cut between characters.
    const int codePage = CharsetCodePage(font.charset);
    std::vector<std::size_t> ends;
    for (std::size_t pos = 0; pos < text.size();) {
        pos += tessra::CharLength(codePage, text, pos);
        ends.push_back(pos);
    }
    auto shortened = [&](std::size_t count) {
        std::string start = text.substr(0, count == 0 ? 0 : ends[count - 1]);
        while (!start.empty() && (start.back() == '\r' || start.back() == '\n' || start.back() == ' ')) start.pop_back();
        return start + kEllipsis;
    };
    std::size_t fits = 0, tooLong = ends.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = (fits + tooLong) / 2;
        if (MeasureText(font, shortened(middle), rect.Width()).height <= rect.Height()) fits = middle;
        else tooLong = middle;
    }
    return shortened(fits);
}

void CDcPrintSurface::DrawText(const tessra::LogFont& font, const PrintRect& rect, const std::string& text,
                               bool centerLines)
{
    // Lines that do not fit are left out here rather than clipped by the DC: a graphics context on a
    // PDF surface has no size, and its clipping would hide everything drawn after it.
    const std::string shown = FittingText(font, text, rect);
    PrintFont& printFont = SelectFont(font);
    wxRect dcRect = ToDcRect(rect);
    printFont.drawer->DrawText(m_dc, dcRect, shown,
                               kDtNoClip | kDtWordBreak | kDtNoPrefix | (centerLines ? kDtCenter : kDtLeft));
}

void CDcPrintSurface::DrawLine(int x1, int y1, int x2, int y2, const PrintPen& pen)
{
    m_dc.SetPen(MakePen(pen));
    m_dc.DrawLine(x1, -y1, x2, -y2);
}

void CDcPrintSurface::DrawFrame(const PrintRect& rect, const PrintPen& pen)
{
    m_dc.SetPen(MakePen(pen));
    m_dc.SetBrush(*wxWHITE_BRUSH);
    m_dc.DrawRectangle(ToDcRect(rect));
}
