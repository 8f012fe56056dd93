/*
 * Checks the helpers that tie font charsets, the system language, stored font settings and
 * exchange formats to code pages. The system language outlives a single test, so its test puts it
 * back to 0; the settings fixture installs a null profile before and after each test, so that
 * values written by one can't decide the next. The last tests set filter texts beside the code
 * pages of their format numbers and show that the neutral support class leaves its outputs alone.
 */
#include "japanese/charset_support.h"
#include "japanese/code_page_helpers.h"
#include "japanese/exchange_formats.h"
#include "japanese/general_font_settings.h"

#include "base/code_page.h"
#include "base/profile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using tessra::LogFont;

LogFont FontOfCharset(int charset)
{
    LogFont lf;
    lf.charset = static_cast<unsigned char>(charset);
    return lf;
}

TEST(CodePageHelpers, CharsetsAndFonts)
{
    const std::pair<int, int> charsets[] = {{128, 932}, {129, 949}, {134, 936}, {136, 936}, {0, 0}, {130, 0}, {1, 0}};
    for (const auto& [charset, codePage] : charsets) EXPECT_EQ(CharsetToCodePage(charset), codePage) << charset;

    const LogFont japanese = FontOfCharset(128);
    const LogFont ansi = FontOfCharset(0);
    const LogFont korean = FontOfCharset(129);
    EXPECT_EQ(FontCodePage(&japanese), 932);
    EXPECT_EQ(FontCodePage(nullptr), 0);
    EXPECT_EQ(FontCharset(nullptr), 0);
    EXPECT_TRUE(IsNonAnsiFont(&korean));
    EXPECT_FALSE(IsNonAnsiFont(&ansi));
    EXPECT_TRUE(IsJapaneseFont(&japanese, true));
    EXPECT_FALSE(IsJapaneseFont(&ansi, true));
    // The flag decides how charset 0 counts: with false it passes as Japanese, with true it
    // doesn't. Charset 129 fails even with false.
    EXPECT_TRUE(IsJapaneseFont(&ansi, false));
    EXPECT_FALSE(IsJapaneseFont(&korean, false));
}

TEST(CodePageHelpers, SystemLanguageDecidesTheSystemFont)
{
    const LogFont japanese = FontOfCharset(128);
    const LogFont chinese = FontOfCharset(134);
    SetSystemLanguageId(kLangJapanese);
    EXPECT_TRUE(IsSystemLanguageFont(&japanese));
    EXPECT_FALSE(IsSystemLanguageFont(&chinese));
    EXPECT_EQ(SystemCodePage(), 932);
    SetSystemLanguageId(kLangChineseHongKong);
    EXPECT_TRUE(IsSystemLanguageFont(&chinese));
    SetSystemLanguageId(kLangEnglishUs);
    EXPECT_FALSE(IsSystemLanguageFont(&japanese));
    EXPECT_EQ(SystemCodePage(), 1252);
    // A failed EXPECT doesn't leave the test, so this reset is still reached and the language set
    // here doesn't leak into later tests.
    SetSystemLanguageId(0);
}

class GeneralFontSettingsTest : public testing::Test {
protected:
    void SetUp() override { tessra::InstallProfile(nullptr); }
    void TearDown() override { tessra::InstallProfile(nullptr); }
};

TEST_F(GeneralFontSettingsTest, EmptyProfileGivesTheDefaults)
{
    CGeneralFontSettings settings;
    settings.Load("MS Gothic");
    LogFont lf;
    settings.GetGeneralLogFont(lf, 0, 0);
    EXPECT_EQ(lf.faceName, "MS Gothic");
    EXPECT_EQ(lf.height, 140);
    EXPECT_EQ(lf.charset, 128);
    EXPECT_EQ(lf.weight, 400);
    EXPECT_EQ(lf.italic, 0);
}

TEST_F(GeneralFontSettingsTest, SizeLimitsAndWrittenValues)
{
    CGeneralFontSettings settings;
    settings.WriteGeneralFontSize(100);
    settings.WriteGeneralFont("IPAGothic");
    settings.WriteGeneralFontIsBold(1);
    settings.WriteGeneralFontIsItalic(1);
    settings.SetGeneralFontCharset(134);  // written as "GeneralFontCharSet", read as "GeneralFontCharset"
    EXPECT_EQ(settings.GetCharset(), 134);

    // A second object has to get the values through the profile, not from the members of the
    // first. The stored face name wins over the default passed to Load.
    CGeneralFontSettings reread;
    reread.Load("MS Gothic");
    LogFont lf;
    // The stored size is 100. A second argument of 120 raises it to 120, a third argument of 80
    // lowers it to 80, and 0 sets no limit on that side.
    reread.GetGeneralLogFont(lf, 120, 0);
    EXPECT_EQ(lf.height, 120);
    reread.GetGeneralLogFont(lf, 0, 80);
    EXPECT_EQ(lf.height, 80);
    reread.GetGeneralLogFont(lf, 0, 0);
    EXPECT_EQ(lf.height, 100);
    EXPECT_EQ(lf.faceName, "IPAGothic");
    EXPECT_EQ(lf.weight, 700);
    EXPECT_EQ(lf.italic, 1);
    EXPECT_EQ(lf.charset, 134);
}

TEST(ExchangeFormats, FilterTextsAndCodePages)
{
    EXPECT_EQ(NeutralImportFilters().Build(), "<TAB> delimited|*.*|");
    EXPECT_EQ(JapaneseImportFilters().Build(),
              "[Shift-JIS] <TAB> separated|*.*|[EUC] <TAB> separated|*.*|[EUC] EDICT formatted|*.*|");
    EXPECT_EQ(JapaneseExportFilters().Build(),
              "[Shift-JIS] <TAB> separated|*.*|[EUC] JFC vocabulary cards|*.jfc|[EUC] <TAB> separated|*.jfc|"
              "[EUC] EDICT formatted text|*.*|");

    // Format numbers count the filter entries from 1, so 0 and 5 lie outside both lists. Export
    // format 2 is the JFC entry marked [EUC] and gives EUC-JP. Import format 1 is marked
    // [Shift-JIS] and gives no code page, yet still counts as a Japanese import.
    for (int format = 0; format <= 5; ++format) {
        EXPECT_EQ(JapaneseExportCodePage(format), format >= 2 && format <= 4 ? tessra::kCodePageEucJp : tessra::kCodePageNone)
            << format;
        EXPECT_EQ(JapaneseImportCodePage(format), format == 2 || format == 3 ? tessra::kCodePageEucJp : tessra::kCodePageNone)
            << format;
        EXPECT_EQ(IsJapaneseCodePageImport(format), format >= 1 && format <= 3) << format;
    }
}

TEST(CharsetSupport, NeutralDefaultsAnswerNothing)
{
    CCharsetSupport neutral;
    // Marker values: if the neutral class cleared or filled an output, the joined text would no
    // longer be krm.
    std::string kanji = "k", reading = "r", meaning = "m";
    neutral.SplitEdictEntry("a [b] /c/", kanji, reading, meaning);
    EXPECT_EQ(kanji + reading + meaning, "krm");
    neutral.SplitEdictEntryInCodePage("a [b] /c/", tessra::kCodePageUtf8, kanji, reading, meaning);
    EXPECT_EQ(kanji + reading + meaning, "krm");
    EXPECT_EQ(neutral.MakeEdictEntry("a", "b", "c"), "");
    EXPECT_FALSE(neutral.IsJapaneseCapable());
    EXPECT_FALSE(neutral.CanSearchDictionary("text", nullptr));
    EXPECT_FALSE(neutral.ContainsKanji("\x93\xFA"));
}

}  // namespace
