#include "base/wx/font.h"

#include <gtest/gtest.h>
#include <wx/settings.h>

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

}  // namespace
}  // namespace tessra
