#pragma once
// The language-support service: the process-wide object that answers every language-dependent
// question of the user interface. It owns the UI fonts (profile section "Fonts"), the fonts
// registered under names, one cached text drawer and one cached charset support; it reads clipboard
// text, builds the import and export format lists and converts their lines, makes edit strategies,
// painters and text drawers for a font, and forwards the requests for the tool windows. This class
// is the neutral service; CJapaneseSupport is the one the program installs. The service is also the
// card model's language port.
//
// Fonts, drawers and charset supports are handed out as shared pointers: a font that is replaced
// (a registered name asked for again) or a service that is reset stays alive while somebody still
// draws with it.

#include "base/incoming_text.h"
#include "base/log_font.h"
#include "base/wx/font.h"
#include "controls/wx/text_drawer.h"
#include "japanese/charset_support.h"
#include "japanese/general_font_settings.h"
#include "japanese/wx/edit_strategy.h"
#include "japanese/wx/static_painter.h"
#include "japanese/language_port.h"

#include <map>
#include <memory>
#include <string>

class wxWindow;

class CLanguageSupport : public ILanguagePort, public std::enable_shared_from_this<CLanguageSupport> {
public:
    CLanguageSupport() = default;
    ~CLanguageSupport() override = default;
    CLanguageSupport(const CLanguageSupport&) = delete;
    CLanguageSupport& operator=(const CLanguageSupport&) = delete;

    // Drops the installed service (ResetLanguageSupport); the next access builds it anew.
    virtual void Reset();
    // The font dialog for the general font; 1 when a font was chosen (the service is then reset).
    virtual int ChooseGeneralFont();
    virtual bool IsJapaneseSystem();

    // The edit strategy for an edit window (null: the native control), the painter of a label;
    // both belong to the caller.
    virtual std::unique_ptr<CEditStrategy> CreateEditStrategy(wxWindow* edit, int mode);
    virtual std::unique_ptr<CStaticPainter> CreateStaticPainter(wxWindow* window, int mode);
    // A text drawer for the font; it belongs to the caller.
    virtual std::unique_ptr<CTextDrawer> CreateTextDrawer(const tessra::Font* font, int mode);
    // The drawer of the general font, made again when the configured character set changed.
    virtual std::shared_ptr<CTextDrawer> GetTextDrawer();
    virtual std::unique_ptr<CCharsetSupport> CreateCharsetSupport();
    // The charset support of the general font, made again when the configured character set changed.
    virtual std::shared_ptr<CCharsetSupport> GetCharsetSupport();

    virtual bool IsClipboardTextAvailable();
    // The clipboard's text as it comes into a field of the code page (base/incoming_text.h):
    // what the code page cannot hold left out (the answer tells), separators and TABs as blanks.
    virtual tessra::IncomingText ReadClipboardText(int codePage);
    // The clipboard's text in the system's code page, taken in as above (its text is empty when
    // there is none); the caller tells the learner of what was left out as a paste does.
    virtual tessra::IncomingText GetClipboardText();

    virtual void ShowDictionarySetup() {}
    virtual void ShowKanjiSelection(const std::string& /*text*/) {}
    virtual void ShowKanjiInfo(const std::string& /*text*/) {}
    virtual void ShowTextpad() {}
    virtual void SendToTextpad(const std::string& /*text*/, bool /*append*/) {}
    void ShowListCreator(const std::string& /*text*/) override {}
    virtual void UpdateToolWindows() {}
    virtual void ActivateListCreator() {}
    virtual void ActivateKanjiInfo() {}
    virtual void ActivateKanjiSelection() {}

    // The file-dialog filter texts of the import and export formats.
    std::string BuildImportFilter() override;
    std::string BuildExportFilter() override;
    virtual std::string GetDefaultFontName();
    // Font-dialog flags: sets "initialise from the font" and "limit sizes", clears "effects".
    virtual void AdjustFontDialogFlags(unsigned& flags);

    // Dictionary lines through the charset support of the general font.
    std::string MakeEdictEntry(const std::string& kanji, const std::string& reading,
                               const std::string& meaning) override;
    void SplitEdictEntry(const std::string& line, std::string& kanji, std::string& reading,
                         std::string& meaning) override;
    void SplitEdictEntryInCodePage(const std::string& line, int codePage, std::string& kanji, std::string& reading,
                                   std::string& meaning) override;

    // The general font, the large font (14 points) and the ANSI font ("MS Sans Serif", character
    // set 0), all three made from the profile on the first request.
    std::shared_ptr<tessra::Font> GetGeneralFont();
    std::shared_ptr<tessra::Font> GetLargeFont();
    std::shared_ptr<tessra::Font> GetGeneralFontAlt();
    // The general font's record, its height in tenths of a point limited by minSize and maxSize.
    void GetGeneralLogFont(tessra::LogFont& lf, int minSize, int maxSize);
    // The general font, or the ANSI font of the settings, at a logical height.
    void CreateGeneralFont(tessra::Font& font, int height);
    void CreateFontFromSettings(tessra::Font& font, int height);
    bool IsFontCharset(int charset, const tessra::Font* font);
    // The font's character set is the configured one; when not strict, ANSI also matches.
    bool FontCharsetMatches(const tessra::Font* font, bool strict);
    // A new empty font under the key, replacing the earlier one; the caller creates the font in it.
    std::shared_ptr<tessra::Font> GetRegisteredFont(const std::string& key);

    void WriteGeneralFont(const std::string& face) { m_settings.WriteGeneralFont(face); }
    void WriteGeneralFontSize(int size) { m_settings.WriteGeneralFontSize(size); }
    void WriteGeneralFontIsItalic(int italic) { m_settings.WriteGeneralFontIsItalic(italic); }
    void WriteGeneralFontIsBold(int bold) { m_settings.WriteGeneralFontIsBold(bold); }
    void SetGeneralFontCharset(int charset) { m_settings.SetGeneralFontCharset(charset); }

    // Stores the font chosen in the font dialog (size in tenths of a point) and resets the service.
    void StoreChosenFont(const std::string& face, int size, bool italic, int weight, int charset);

protected:
    // The configured character set (128 until the settings are read).
    int ConfiguredCharset() const { return m_settings.GetCharset(); }

private:
    void LoadSettings();
    void CreateFonts();

    CGeneralFontSettings m_settings;
    bool m_settingsLoaded = false;
    std::shared_ptr<tessra::Font> m_generalFont;
    std::shared_ptr<tessra::Font> m_largeFont;
    std::shared_ptr<tessra::Font> m_ansiFont;
    std::shared_ptr<CTextDrawer> m_textDrawer;
    int m_textDrawerCharset = 0;
    std::shared_ptr<CCharsetSupport> m_charsetSupport;
    int m_charsetSupportCharset = 0;
    std::map<std::string, std::shared_ptr<tessra::Font>> m_registeredFonts;
};

// The installed service; a plain CLanguageSupport is made on first use.
std::shared_ptr<CLanguageSupport> GetLanguageSupport();
// Installs the service (and makes it the card model's language port).
void SetLanguageSupport(std::shared_ptr<CLanguageSupport> support);
// Drops the installed service; the next GetLanguageSupport makes a plain one.
void ResetLanguageSupport();

// The code-page helpers for a font object (null: character set 0).
int FontCharset(const tessra::Font* font);
int FontCodePage(const tessra::Font* font);
bool IsJapaneseFont(const tessra::Font* font, bool strict);
bool IsSystemLanguageFont(const tessra::Font* font);
