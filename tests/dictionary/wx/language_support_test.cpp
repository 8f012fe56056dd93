/*
 * Checks the Japanese language service: the fonts, text drawers and character-set support it hands
 * out, the card model's port that it also is, and its messages for tool requests.
 * CJapaneseSupport::Create() installs a service process-wide, and GetLanguageSupport() returns the
 * current one as a shared pointer. Tests that need a setting or a system language put it in place
 * before Create(), then compare what the new service answers. Since the service, profile, system
 * language, romaji table and tool-window manager outlive a single test, the fixture resets them
 * around it.
 */
#include "dictionary/wx/japanese_support.h"

#include "base/code_page.h"
#include "base/profile.h"
#include "dictionary/gb2312_support.h"
#include "dictionary/shift_jis_support.h"
#include "dictionary/tool_window_manager.h"
#include "japanese/code_page_helpers.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/cell_text_painter.h"
#include "japanese/wx/static_text_painter.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class LanguageSupportTest : public testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    // Runs before the test as well as after it, so that state left by another suite in the same
    // process cannot change the defaults checked here.
    static void Clean()
    {
        ResetLanguageSupport();
        tessra::InstallProfile(nullptr);
        SetSystemLanguageId(kLangEnglishUs);
        CRomajiTable::Release();
        CToolWindowManager::Release();
    }
};

TEST_F(LanguageSupportTest, EmptyProfileGivesTheDefaultFonts)
{
    // No Create() yet: this is the fallback service, whose general font has the face that the
    // Japanese service gives as its alternative font.
    const auto plain = GetLanguageSupport();
    EXPECT_EQ(plain->GetGeneralFont()->GetLogFont().faceName, "MS Sans Serif");

    CJapaneseSupport::Create();
    const auto support = GetLanguageSupport();
    const auto font = support->GetGeneralFont();
    EXPECT_EQ(font->GetLogFont().faceName, "MS Gothic");
    // Heights are negative pixels at 96 dpi: 14 * 96 / 72 = 18.67, rounded to 19.
    EXPECT_EQ(font->GetLogFont().height, -19);  // 14 points
    EXPECT_EQ(font->GetLogFont().charset, 128);
    EXPECT_EQ(font->GetLogFont().weight, 400);
    EXPECT_EQ(font->GetLogFont().italic, 0);
    EXPECT_EQ(font->GetWxFont().GetFaceName(), wxS("IPAGothic"));
    EXPECT_EQ(support->GetGeneralFontAlt()->GetLogFont().faceName, "MS Sans Serif");
    EXPECT_EQ(support->GetGeneralFontAlt()->GetLogFont().charset, 0);
    // The code page comes from the font's character set: 128 gives 932.
    EXPECT_EQ(FontCodePage(font.get()), 932);
}

TEST_F(LanguageSupportTest, LargeFontIsFourteenPointsWhateverTheSize)
{
    // The size is stored in tenths of a point: 90 is 9 points, and 9 * 96 / 72 = 12 gives the
    // height -12 below. The large font stays at -19.
    tessra::Profile().WriteProfileInt("Fonts", "GeneralFontSize", 90);
    CJapaneseSupport::Create();
    const auto support = GetLanguageSupport();
    EXPECT_EQ(support->GetGeneralFont()->GetLogFont().height, -12);
    EXPECT_EQ(support->GetLargeFont()->GetLogFont().height, -19);
    tessra::Font made;
    // The caller's height wins over the profile's: -16 here, not -12.
    support->CreateGeneralFont(made, -16);
    EXPECT_EQ(made.GetLogFont().height, -16);
    EXPECT_EQ(made.GetLogFont().faceName, "MS Gothic");
    // Refills the same font object, now with the alternative face and character set 0. The three
    // checks that follow depend on this second fill.
    support->CreateFontFromSettings(made, -16);
    EXPECT_EQ(made.GetLogFont().faceName, "MS Sans Serif");
    EXPECT_TRUE(support->IsFontCharset(0, &made));
    EXPECT_FALSE(support->FontCharsetMatches(&made, true));
    EXPECT_TRUE(support->FontCharsetMatches(&made, false));
}

// Fonts handed out stay valid while they are in use: a registered font asked for again, and the
// fonts of a service that was reset.
TEST_F(LanguageSupportTest, HandedOutFontsOutliveTheirReplacement)
{
    CJapaneseSupport::Create();
    auto support = GetLanguageSupport();
    const auto first = support->GetRegisteredFont("HoverTip0x1");
    support->CreateGeneralFont(*first, -20);
    // Asking again under the same key registers a new, still unset font. The first one lives on
    // through the pointer held here, with the height it was given.
    const auto second = support->GetRegisteredFont("HoverTip0x1");
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->IsOk());
    EXPECT_TRUE(first->IsOk());
    EXPECT_EQ(first->GetLogFont().height, -20);

    const auto general = support->GetGeneralFont();
    // The local pointer must go before the reset. It would otherwise keep the old service alive,
    // and the test would not show that the font survives without it.
    support.reset();
    ResetLanguageSupport();
    EXPECT_TRUE(general->IsOk());
    EXPECT_NE(GetLanguageSupport()->GetGeneralFont(), general);
}

TEST_F(LanguageSupportTest, DrawerAndCharsetSupportFollowTheCharacterSet)
{
    CJapaneseSupport::Create();
    const auto support = GetLanguageSupport();
    const auto drawer = support->GetTextDrawer();
    const auto charsetSupport = support->GetCharsetSupport();
    // Repeated calls return the same objects until the character set changes.
    EXPECT_EQ(support->GetTextDrawer(), drawer);
    EXPECT_EQ(support->GetCharsetSupport(), charsetSupport);
    EXPECT_NE(dynamic_cast<CShiftJisSupport*>(charsetSupport.get()), nullptr);
    EXPECT_EQ(drawer->GetCodePage(), 932);

    // Replaces both cached objects and writes the new value to the profile. The old ones are still
    // held here, so a new object cannot reuse their address and compare equal.
    support->SetGeneralFontCharset(134);
    EXPECT_NE(support->GetTextDrawer(), drawer);
    EXPECT_NE(support->GetCharsetSupport(), charsetSupport);
    EXPECT_EQ(tessra::Profile().GetProfileInt("Fonts", "GeneralFontCharset", 0), 134);

    // A fresh service reads the new character set from the profile.
    CJapaneseSupport::Create();
    EXPECT_NE(dynamic_cast<CGb2312Support*>(GetLanguageSupport()->GetCharsetSupport().get()), nullptr);
    tessra::Profile().WriteProfileInt("Fonts", "GeneralFontCharset", 0);
    CJapaneseSupport::Create();
    const auto neutral = GetLanguageSupport()->GetCharsetSupport();
    EXPECT_FALSE(neutral->IsJapaneseCapable());
}

TEST_F(LanguageSupportTest, TextDrawersByCodePage)
{
    // A local service that is not installed: the factory methods are called on it directly.
    CJapaneseSupport support;
    tessra::LogFont lf;
    lf.charset = tessra::kHangulCharset;
    const tessra::Font korean(lf, tessra::FontHeightUnit::Logical);
    lf.charset = tessra::kShiftJisCharset;
    const tessra::Font japanese(lf, tessra::FontHeightUnit::Logical);
    lf.charset = tessra::kAnsiCharset;
    const tessra::Font ansi(lf, tessra::FontHeightUnit::Logical);

    SetSystemLanguageId(kLangJapanese);
    // The font's character set decides, even when the system's language is another one.
    EXPECT_EQ(support.CreateTextDrawer(&korean, 0)->GetCodePage(), 949);
    EXPECT_EQ(support.CreateTextDrawer(&japanese, 0)->GetCodePage(), 932);  // the system's own
    SetSystemLanguageId(kLangEnglishUs);
    EXPECT_EQ(support.CreateTextDrawer(&japanese, 0)->GetCodePage(), 932);
    EXPECT_EQ(support.CreateTextDrawer(&ansi, 0)->GetCodePage(), 1252);
    // With 1 as the second argument the drawer is Japanese whatever the font: the same ANSI font
    // gave 1252 with 0.
    EXPECT_EQ(support.CreateTextDrawer(&ansi, 1)->GetCodePage(), 932);
    EXPECT_NE(dynamic_cast<CCellTextPainter*>(support.CreateTextDrawer(&ansi, 1).get()), nullptr);
    EXPECT_EQ(dynamic_cast<CCellTextPainter*>(support.CreateTextDrawer(&ansi, 0).get()), nullptr);
    EXPECT_EQ(support.CreateEditStrategy(nullptr, 1), nullptr);
    // Without a window the painter follows the general font (character set 128).
    const auto painter = support.CreateStaticPainter(nullptr, 0);
    // An assertion that ends the test, because the next line dereferences the result of the same
    // cast.
    ASSERT_NE(dynamic_cast<CStaticTextPainter*>(painter.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CStaticTextPainter*>(painter.get())->GetCodePage(), 932);
}

TEST_F(LanguageSupportTest, KanaFocusStartsSetOutsideJapan)
{
    CJapaneseSupport::Create();
    EXPECT_EQ(CRomajiTable::GetInstance().HasKanaFocus(), 1);
    // The language has to change before Create(), which sets the table's flag according to it.
    SetSystemLanguageId(kLangJapanese);
    CJapaneseSupport::Create();
    EXPECT_EQ(CRomajiTable::GetInstance().HasKanaFocus(), 0);
    EXPECT_TRUE(GetLanguageSupport()->IsJapaneseSystem());
}

// The service is the card model's language port: the Japanese formats have their code pages.
TEST_F(LanguageSupportTest, InstalledServiceIsTheModelsLanguagePort)
{
    // With no Japanese service installed the port answers with an empty string; the last line of
    // the test expects this again after the reset.
    EXPECT_EQ(LanguagePort().MakeEdictEntry("a", "b", "c"), "");
    CJapaneseSupport::Create();
    EXPECT_EQ(&LanguagePort(), GetLanguageSupport().get());
    // Label and pattern pairs. Counted from 1, the second and third are the EUC ones, as in the
    // import loop below.
    EXPECT_EQ(GetLanguageSupport()->BuildImportFilter(),
              "[Shift-JIS] <TAB> separated|*.*|[EUC] <TAB> separated|*.*|[EUC] EDICT formatted|*.*|");

    // The range goes one past the EUC formats 2 to 4 on both sides, so 1 and 5 check the edges.
    for (int format = 1; format <= 5; ++format) {
        EXPECT_EQ(LanguagePort().ExportCodePage(format),
                  format >= 2 && format <= 4 ? tessra::kCodePageEucJp : tessra::kCodePageNone)
            << format;
    }
    for (int format = 1; format <= 4; ++format) {
        EXPECT_EQ(LanguagePort().ImportCodePage(format),
                  format == 2 || format == 3 ? tessra::kCodePageEucJp : tessra::kCodePageNone)
            << format;
    }

    // The texts are joined byte for byte, without conversion, as head [reading] /meaning/.
    EXPECT_EQ(LanguagePort().MakeEdictEntry("\x90\x85", "\x82\xDD\x82\xB8", "water"),
              "\x90\x85 [\x82\xDD\x82\xB8] /water/");

    std::ifstream edict("/usr/share/edict/edict", std::ios::binary);
    // Skipping returns from the test here, so the checks above have already counted and TearDown
    // still runs.
    if (!edict) GTEST_SKIP() << "Debian's EDICT file /usr/share/edict/edict is missing (package edict)";
    // The file is compared as EUC bytes, and the " [" keeps longer words with the same beginning
    // from matching.
    const std::string prefix = tessra::Utf8ToCodePage(tessra::kCodePageEucJp, "ビール瓶 [");
    std::string found;
    while (std::getline(edict, found) && found.compare(0, prefix.size(), prefix) != 0) {
    }
    // The loop also ends at the end of the file, and then found does not match; stop before
    // splitting a wrong line.
    ASSERT_EQ(found.compare(0, prefix.size(), prefix), 0);
    std::string kanji, reading, meaning;
    // The parts come back in the code page passed in, hence the conversions to UTF-8 below.
    LanguagePort().SplitEdictEntryInCodePage(found, tessra::kCodePageEucJp, kanji, reading, meaning);
    EXPECT_EQ(tessra::CodePageToUtf8(tessra::kCodePageEucJp, kanji), "ビール瓶");
    EXPECT_EQ(tessra::CodePageToUtf8(tessra::kCodePageEucJp, reading), "ビールびん");
    EXPECT_EQ(meaning, "beer bottle");

    ResetLanguageSupport();
    EXPECT_EQ(LanguagePort().MakeEdictEntry("a", "b", "c"), "");
}

TEST_F(LanguageSupportTest, ChosenFontIsStoredAndTheServiceRebuilt)
{
    CJapaneseSupport::Create();
    const auto before = GetLanguageSupport();
    // Size 100 is 10 points. The weight 700 is stored as the bold flag 1, and the rebuilt service
    // turns the flag back into 700.
    before->StoreChosenFont("IPAGothic", 100, true, 700, 128);
    EXPECT_EQ(tessra::Profile().GetProfileString("Fonts", "GeneralFont"), "IPAGothic");
    EXPECT_EQ(tessra::Profile().GetProfileInt("Fonts", "GeneralFontSize", 0), 100);
    EXPECT_EQ(tessra::Profile().GetProfileInt("Fonts", "GeneralFontIsItalic", 0), 1);
    EXPECT_EQ(tessra::Profile().GetProfileInt("Fonts", "GeneralFontIsBold", 0), 1);
    // Storing replaces the installed service, so it must be fetched again; a pointer taken earlier
    // still refers to the old one.
    const auto after = GetLanguageSupport();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->GetGeneralFont()->GetLogFont().faceName, "IPAGothic");
    EXPECT_EQ(after->GetGeneralFont()->GetLogFont().weight, 700);
    unsigned flags = 257;
    after->AdjustFontDialogFlags(flags);
    // 257 is 0x101: the bit 0x100 is gone, 0x2040 is added and 0x1 stays.
    EXPECT_EQ(flags, 0x2041u);
}

TEST_F(LanguageSupportTest, ToolRequestsSayTheyAreNotAvailableYet)
{
    // Must be in place before the requests, so that their messages are recorded instead of shown.
    tessra::test::ScopedFakePrompter prompter;
    CJapaneseSupport::Create();
    const auto support = GetLanguageSupport();
    support->SendToTextpad("text", true);
    support->UpdateToolWindows();
    support->ShowDictionarySetup();
    // Three requests but two messages: one of them does nothing visible.
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[0].text, "This feature is not supported here.");
    EXPECT_EQ(prompter->messages[0].caption, "Not available");
}

}  // namespace
