#pragma once
// The drawing surface of one printed page. Units are tenths of a millimetre: x grows to the right,
// y grows upward and the page's top-left corner is (0, 0), so points on the page have negative y.
// The entry printing lays its pages out through this port; the GUI implements it over a device
// context, the tests record what is drawn.

#include "base/log_font.h"

#include <string>

struct PrintSize {
    int width = 0;
    int height = 0;
    bool operator==(const PrintSize&) const = default;
};

// A rectangle with top above bottom (top > bottom in these coordinates).
struct PrintRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
    bool operator==(const PrintRect&) const = default;
};

enum class PrintPenStyle { Solid, Dotted };

struct PrintPen {
    PrintPenStyle style = PrintPenStyle::Solid;
    int width = 0;  // 0: the thinnest line the device draws
    bool operator==(const PrintPen&) const = default;
};

// Text on the surface is bytes in the code page of its font (the font record's character set);
// CR LF or a bare LF starts a new paragraph. A paragraph is broken into lines no wider than the
// width given, at blanks, and a word wider than the whole width between characters. A font record's
// height is the logical cell height of its lines.
class IPrintSurface {
public:
    virtual ~IPrintSurface() = default;

    // The page in logical units at the current scale.
    virtual PrintSize GetPageSize() const = 0;
    // From now on one logical unit is scale tenths of a millimetre (1 until changed); a scale
    // below 1 shrinks everything drawn, fonts included, and so enlarges the page in logical units.
    virtual void SetScale(double scale) = 0;

    // The height of one line of text in the font.
    virtual int GetLineHeight(const tessra::LogFont& font) = 0;
    // The width of the widest line and the height of all lines of the text, broken into lines no
    // wider than width. An empty text is one empty line.
    virtual PrintSize MeasureText(const tessra::LogFont& font, const std::string& text, int width) = 0;
    // Draws the text broken into lines of the rectangle's width, from the rectangle's top. Lines
    // that would end below the rectangle are left out, and "..." ends the text shown. centerLines
    // centres each line (a line wider than the rectangle starts at its left edge and ends in an
    // ellipsis), else lines start at the left edge.
    virtual void DrawText(const tessra::LogFont& font, const PrintRect& rect, const std::string& text,
                          bool centerLines) = 0;

    virtual void DrawLine(int x1, int y1, int x2, int y2, const PrintPen& pen) = 0;
    // A frame on the rectangle's edges whose inside is painted white, so that no earlier line shows
    // through it.
    virtual void DrawFrame(const PrintRect& rect, const PrintPen& pen) = 0;
};

// Forwards the page size, the scale and the measuring to another surface and draws nothing: lays a
// page out to learn where it ends.
class CMeasuringPrintSurface final : public IPrintSurface {
public:
    explicit CMeasuringPrintSurface(IPrintSurface& target) : m_target(target) {}

    PrintSize GetPageSize() const override { return m_target.GetPageSize(); }
    void SetScale(double scale) override { m_target.SetScale(scale); }
    int GetLineHeight(const tessra::LogFont& font) override { return m_target.GetLineHeight(font); }
    PrintSize MeasureText(const tessra::LogFont& font, const std::string& text, int width) override
    {
        return m_target.MeasureText(font, text, width);
    }
    void DrawText(const tessra::LogFont&, const PrintRect&, const std::string&, bool) override {}
    void DrawLine(int, int, int, int, const PrintPen&) override {}
    void DrawFrame(const PrintRect&, const PrintPen&) override {}

private:
    IPrintSurface& m_target;
};
