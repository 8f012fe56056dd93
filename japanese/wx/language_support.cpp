/*
 * Supplies fonts, text drawers, charset support, clipboard text and file filters, with neutral
 * defaults that a derived service can override. The three fonts are made together from the profile
 * settings and then kept, while the text drawer and the charset support are cached along with the
 * character set they were made for. A newly chosen font is not patched into existing objects: the
 * settings are written and the installed service is dropped, so that the next one starts from the
 * stored values. The free functions at the top let the font-record helpers take a font object.
 */
#include "japanese/wx/language_support.h"

#include "base/code_page.h"
#include "base/wx/clipboard_text.h"
#include "base/wx/utf8_string.h"
#include "japanese/code_page_helpers.h"
#include "japanese/exchange_formats.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/fontdlg.h>

#include <cmath>

namespace {

// In tenths of a point, the unit in which CreateFonts makes its fonts.
constexpr int kLargeFontSize = 140;
const char kAnsiFace[] = "MS Sans Serif";

// Font-dialog flags.
constexpr unsigned kFontDialogEffects = 0x100;
constexpr unsigned kFontDialogInitToLogFont = 0x40;
constexpr unsigned kFontDialogLimitSize = 0x2000;
constexpr unsigned kFontDialogScreenFonts = 0x1;

// A null font becomes a null record, which leaves its meaning to the record helpers. The pointer
// is used only within the call that asked for it.
const tessra::LogFont* RecordOf(const tessra::Font* font)
{
    return font ? &font->GetLogFont() : nullptr;
}

using tessra::ToUtf8;

}  // namespace

// RecordOf yields a record pointer, so the inner call picks the overload for records and does not
// call itself; the three functions below work the same way.
int FontCharset(const tessra::Font* font)
{
    return FontCharset(RecordOf(font));
}

int FontCodePage(const tessra::Font* font)
{
    return FontCodePage(RecordOf(font));
}

bool IsJapaneseFont(const tessra::Font* font, bool strict)
{
    return IsJapaneseFont(RecordOf(font), strict);
}

bool IsSystemLanguageFont(const tessra::Font* font)
{
    return IsSystemLanguageFont(RecordOf(font));
}

// This can release the last reference to the object itself. A caller that still needs members
// afterwards must hold a shared pointer, as ChooseGeneralFont does.
void CLanguageSupport::Reset()
{
    ResetLanguageSupport();
}

int CLanguageSupport::ChooseGeneralFont()
{
    // Storing the choice resets the service; this object stays alive until the call returns.
    const std::shared_ptr<CLanguageSupport> keepAlive = weak_from_this().lock();
    unsigned flags = kFontDialogScreenFonts | kFontDialogEffects;
    // The flags are settled before the dialog data is filled, so an override of
    // AdjustFontDialogFlags decides about the initial font, the effects and the size limit.
    AdjustFontDialogFlags(flags);
    wxFontData data;
    if (flags & kFontDialogInitToLogFont) data.SetInitialFont(GetGeneralFont()->GetWxFont());
    data.EnableEffects((flags & kFontDialogEffects) != 0);
    if (flags & kFontDialogLimitSize) data.SetRange(6, 16);
    wxFontDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, data);
    if (dialog.ShowModal() != wxID_OK) return 0;
    const wxFont chosen = dialog.GetFontData().GetChosenFont();
    // Sizes are stored in tenths of a point and rounded: 10.5 points give 105, 9.75 give 98. The
    // character set is the configured one, not one taken from the dialog.
    StoreChosenFont(ToUtf8(chosen.GetFaceName()), static_cast<int>(std::lround(chosen.GetFractionalPointSize() * 10)),
                    chosen.GetStyle() == wxFONTSTYLE_ITALIC, chosen.GetNumericWeight(), ConfiguredCharset());
    return 1;
}

void CLanguageSupport::StoreChosenFont(const std::string& face, int size, bool italic, int weight, int charset)
{
    WriteGeneralFont(face);
    WriteGeneralFontSize(size);
    WriteGeneralFontIsItalic(italic ? 1 : 0);
    // Only this exact weight counts as bold; any other, lighter or heavier, is stored as not bold.
    WriteGeneralFontIsBold(weight == tessra::kFontWeightBold ? 1 : 0);
    SetGeneralFontCharset(charset);
    // Must stay last: the object may be gone afterwards, unless the caller keeps it alive.
    Reset();
}

bool CLanguageSupport::IsJapaneseSystem()
{
    return SystemLanguageId() == kLangJapanese;
}

std::unique_ptr<CEditStrategy> CLanguageSupport::CreateEditStrategy(wxWindow*, int)
{
    return nullptr;
}

std::unique_ptr<CStaticPainter> CLanguageSupport::CreateStaticPainter(wxWindow*, int)
{
    return nullptr;
}

// The neutral drawer ignores the font and the mode and works in the system's code page.
std::unique_ptr<CTextDrawer> CLanguageSupport::CreateTextDrawer(const tessra::Font*, int)
{
    return std::make_unique<CTextDrawer>(SystemCodePage());
}

std::shared_ptr<CTextDrawer> CLanguageSupport::GetTextDrawer()
{
    // Until the first drawer exists the pointer is null, so the initial character set 0 cannot
    // pass for a match.
    if (m_textDrawer && m_textDrawerCharset == ConfiguredCharset()) return m_textDrawer;
    m_textDrawer = CreateTextDrawer(GetGeneralFont().get(), 0);
    // Noted after the drawer is made, because GetGeneralFont may load the settings on the way and
    // so change the configured character set.
    m_textDrawerCharset = ConfiguredCharset();
    return m_textDrawer;
}

std::unique_ptr<CCharsetSupport> CLanguageSupport::CreateCharsetSupport()
{
    return std::make_unique<CCharsetSupport>();
}

std::shared_ptr<CCharsetSupport> CLanguageSupport::GetCharsetSupport()
{
    // Making the support does not load the settings. One made earlier is recorded under the
    // default 128 and replaced if loading them brings another character set.
    if (m_charsetSupport && m_charsetSupportCharset == ConfiguredCharset()) return m_charsetSupport;
    m_charsetSupport = CreateCharsetSupport();
    m_charsetSupportCharset = ConfiguredCharset();
    return m_charsetSupport;
}

bool CLanguageSupport::IsClipboardTextAvailable()
{
    wxClipboardLocker lock;
    // A clipboard that cannot be opened, for instance while another program holds it, counts as
    // having no text.
    if (!lock) return false;
    return wxTheClipboard->IsSupported(wxDF_TEXT);
}

tessra::IncomingText CLanguageSupport::ReadClipboardText(int codePage)
{
    return tessra::AdmitUtf8(codePage, tessra::ReadClipboardUtf8());
}

tessra::IncomingText CLanguageSupport::GetClipboardText()
{
    // Goes through the virtual ReadClipboardText, so an override of that also applies here.
    return ReadClipboardText(SystemCodePage());
}

std::string CLanguageSupport::BuildImportFilter()
{
    return NeutralImportFilters().Build();
}

std::string CLanguageSupport::BuildExportFilter()
{
    return NeutralExportFilters().Build();
}

// LoadSettings hands this name to the settings as their default, so a derived service changes the
// default face by overriding it.
std::string CLanguageSupport::GetDefaultFontName()
{
    return kAnsiFace;
}

void CLanguageSupport::AdjustFontDialogFlags(unsigned& flags)
{
    // From ChooseGeneralFont's 0x101 this makes 0x2141, and clearing the effects bit leaves
    // 0x2041.
    flags |= kFontDialogInitToLogFont | kFontDialogLimitSize;
    flags &= ~kFontDialogEffects;
}

std::string CLanguageSupport::MakeEdictEntry(const std::string& kanji, const std::string& reading,
                                             const std::string& meaning)
{
    return GetCharsetSupport()->MakeEdictEntry(kanji, reading, meaning);
}

void CLanguageSupport::SplitEdictEntry(const std::string& line, std::string& kanji, std::string& reading,
                                       std::string& meaning)
{
    GetCharsetSupport()->SplitEdictEntry(line, kanji, reading, meaning);
}

void CLanguageSupport::SplitEdictEntryInCodePage(const std::string& line, int codePage, std::string& kanji,
                                                 std::string& reading, std::string& meaning)
{
    GetCharsetSupport()->SplitEdictEntryInCodePage(line, codePage, kanji, reading, meaning);
}

void CLanguageSupport::LoadSettings()
{
    m_settings.Load(GetDefaultFontName());
    m_settingsLoaded = true;
}

void CLanguageSupport::CreateFonts()
{
    // Reads the profile even if GetGeneralLogFont has already loaded it, so the fonts follow its
    // present state.
    LoadSettings();
    tessra::LogFont lf;
    m_settings.GetGeneralLogFont(lf, 0, 0);
    m_generalFont = std::make_shared<tessra::Font>(lf, tessra::FontHeightUnit::TenthsOfPoint);
    tessra::LogFont large = lf;
    large.height = kLargeFontSize;
    m_largeFont = std::make_shared<tessra::Font>(large, tessra::FontHeightUnit::TenthsOfPoint);
    // The record turns to ANSI only now, after the general and large fonts were made with the
    // configured face. Height and style carry over.
    lf.faceName = kAnsiFace;
    lf.charset = tessra::kAnsiCharset;
    m_ansiFont = std::make_shared<tessra::Font>(lf, tessra::FontHeightUnit::TenthsOfPoint);
}

std::shared_ptr<tessra::Font> CLanguageSupport::GetGeneralFont()
{
    if (!m_generalFont) CreateFonts();
    return m_generalFont;
}

std::shared_ptr<tessra::Font> CLanguageSupport::GetLargeFont()
{
    if (!m_largeFont) CreateFonts();
    return m_largeFont;
}

std::shared_ptr<tessra::Font> CLanguageSupport::GetGeneralFontAlt()
{
    if (!m_ansiFont) CreateFonts();
    return m_ansiFont;
}

void CLanguageSupport::GetGeneralLogFont(tessra::LogFont& lf, int minSize, int maxSize)
{
    // Needs the settings only, so asking for the record makes no fonts.
    if (!m_settingsLoaded) LoadSettings();
    m_settings.GetGeneralLogFont(lf, minSize, maxSize);
}

void CLanguageSupport::CreateGeneralFont(tessra::Font& font, int height)
{
    tessra::LogFont lf;
    GetGeneralLogFont(lf, 0, 0);
    // Replaces the height in tenths of a point; the unit given to Create has to change with it.
    lf.height = height;
    font.Create(lf, tessra::FontHeightUnit::Logical);
}

void CLanguageSupport::CreateFontFromSettings(tessra::Font& font, int height)
{
    tessra::LogFont lf;
    GetGeneralLogFont(lf, 0, 0);
    lf.height = height;
    // Only face and character set differ from CreateGeneralFont; the other attributes still come
    // from the settings.
    lf.faceName = kAnsiFace;
    lf.charset = tessra::kAnsiCharset;
    font.Create(lf, tessra::FontHeightUnit::Logical);
}

bool CLanguageSupport::IsFontCharset(int charset, const tessra::Font* font)
{
    return FontCharset(font) == charset;
}

bool CLanguageSupport::FontCharsetMatches(const tessra::Font* font, bool strict)
{
    const int fontCharset = FontCharset(font);
    if (fontCharset == ConfiguredCharset()) return true;
    // With 128 configured, a font of character set 0 matches when not strict and fails when
    // strict. A null font counts as character set 0.
    return !strict && fontCharset == tessra::kAnsiCharset;
}

std::shared_ptr<tessra::Font> CLanguageSupport::GetRegisteredFont(const std::string& key)
{
    auto font = std::make_shared<tessra::Font>();
    // The map and the caller share one object, so the font created in it later is also the
    // registered one.
    m_registeredFonts[key] = font;
    return font;
}
