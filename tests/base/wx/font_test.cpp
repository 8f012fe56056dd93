#include "base/wx/font.h"
#include "tests/support/gtk_log.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <cmath>
#include <vector>

namespace tessra {
namespace {

TEST(FontFaces, StoredFacesMapToInstalledOnes)
{
    const wxString gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName();
    struct Case {
        std::string stored;
        int charset;
        wxString installed;
    };
    const Case cases[] = {
        {"MS Gothic", kShiftJisCharset, wxS("IPAGothic")},
        {"ms gothic", kAnsiCharset, wxS("IPAGothic")},
        {"\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E", kShiftJisCharset, wxS("IPAGothic")},  // ＭＳ ゴシック
        {"MS PGothic", kShiftJisCharset, wxS("IPAPGothic")},
        {"MS Sans Serif", kAnsiCharset, gui},
        {"Courier New", kAnsiCharset, wxS("Monospace")},
        {"No Such Face", kShiftJisCharset, wxS("IPAGothic")},
        {"No Such Face", kAnsiCharset, gui},
        {"DejaVu Sans", kAnsiCharset, wxS("DejaVu Sans")},
    };
    for (const Case& c : cases) EXPECT_EQ(InstalledFaceName(c.stored, c.charset), c.installed) << c.stored;
}

// The font chooser tells Japanese faces from Western ones by the glyphs they carry themselves.
TEST(FontFaces, JapaneseFacesDrawJapaneseWesternOnesDoNot)
{
    const struct {
        const char* face;
        bool japanese;
    } cases[] = {{"IPAGothic", true}, {"IPAPGothic", true}, {"DejaVu Sans", false}, {"DejaVu Serif", false},
                 {"Monospace", false}};
    for (const auto& c : cases) EXPECT_EQ(FaceDrawsJapanese(wxString::FromUTF8(c.face)), c.japanese) << c.face;
}

TEST(FontFaces, FontKeepsItsRecordAndDrawsWithTheInstalledFace)
{
    LogFont lf;
    lf.faceName = "MS Gothic";
    lf.charset = kShiftJisCharset;
    lf.height = 140;
    lf.weight = kFontWeightBold;
    const Font pointFont(lf, FontHeightUnit::TenthsOfPoint);
    ASSERT_TRUE(pointFont.IsOk());
    EXPECT_EQ(pointFont.GetLogFont().faceName, "MS Gothic");
    EXPECT_EQ(pointFont.GetLogFont().height, -19);  // 14 points at 96 pixels per inch
    EXPECT_EQ(pointFont.GetWxFont().GetFaceName(), wxS("IPAGothic"));
    EXPECT_EQ(pointFont.GetWxFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_DOUBLE_EQ(pointFont.GetWxFont().GetFractionalPointSize(), 14.0);

    lf.height = -16;
    const Font logicalFont(lf, FontHeightUnit::Logical);
    EXPECT_EQ(logicalFont.GetLogFont().height, -16);
    EXPECT_TRUE(logicalFont.GetWxFont().IsOk());
    EXPECT_FALSE(Font().IsOk());
}

// The size GTK gives a window whose font is the font: wxGTK hands the font to GTK as a style.
double GtkPointsOf(wxWindow& window, const wxFont& font)
{
    window.SetFont(font);
    GtkStyleContext* style = gtk_widget_get_style_context(window.GetHandle());
    PangoFontDescription* description = nullptr;
    gtk_style_context_get(style, gtk_style_context_get_state(style), GTK_STYLE_PROPERTY_FONT, &description, nullptr);
    const double points = description != nullptr ? pango_font_description_get_size(description) / double(PANGO_SCALE) : 0;
    if (description != nullptr) pango_font_description_free(description);
    return points;
}

// Every size a field's font is fitted to (up to the height of a large screen) and the sizes a
// learner picks in points reach GTK as sizes: 100, 200, ... or 1000 points would be read as a font
// weight (a theme parsing error and the old font, or a font of 0 points).
TEST(FontSizes, GtkTakesEverySizeOfAFontAsItsSize)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("sizes"));
    auto* window = new wxWindow(frame, wxID_ANY);
    const test::GtkComplaints gtk;
    std::vector<Font> fonts;
    LogFont record;
    record.faceName = "MS Gothic";
    record.charset = kShiftJisCharset;
    for (int pixels = 1; pixels <= 1500; ++pixels) {
        record.height = -pixels;
        fonts.emplace_back(record, FontHeightUnit::Logical);
    }
    for (const int tenths : {80, 1000, 1005, 2000, 9000, 10000, 10050}) {
        record.height = tenths;
        fonts.emplace_back(record, FontHeightUnit::TenthsOfPoint);
    }
    for (const Font& font : fonts) {
        const double wanted = font.GetWxFont().GetFractionalPointSize();
        const double points = GtkPointsOf(*window, font.GetWxFont());
        EXPECT_LE(std::abs(points - wanted), 1.0) << "a font of " << font.GetLogFont().height << " (" << wanted
                                                  << " points) reaches GTK at " << points << " points";
    }
    // Made smaller to be read, a font is smaller by a point at most.
    record.height = 1000;
    EXPECT_GE(Font(record, FontHeightUnit::TenthsOfPoint).GetWxFont().GetFractionalPointSize(), 99.0);
    EXPECT_EQ(gtk.Messages(), std::vector<std::string>{});
    frame->Destroy();
}

}  // namespace
}  // namespace tessra
