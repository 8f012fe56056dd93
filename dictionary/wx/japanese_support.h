#pragma once
// The Japanese language support: the service that the program installs. It chooses text drawers
// and charset supports by the font's code page and character set, reads Unicode clipboard text into
// the general font's code page, offers the Shift-JIS and EUC import and export formats and converts
// their lines, names "MS Gothic" as the default UI face, and forwards the tool-window requests to
// the tool-window manager.

#include "japanese/wx/language_support.h"

#include <functional>

class CJapaneseSupport : public CLanguageSupport {
public:
    // Makes a Japanese support and installs it as the process-wide service.
    static void Create();
    // What ShowDictionarySetup runs: the program installs the setup dialog; without it (empty
    // function) the setup answers "not supported".
    static void SetSetupRunner(std::function<void()> runner);

    // Romaji typing follows the kana focus: on a system whose language is not Japanese, the kana
    // focus starts set.
    CJapaneseSupport();

    void Reset() override;
    // The font dialog; afterwards, chosen or not, a fresh Japanese support is installed.
    int ChooseGeneralFont() override;
    std::unique_ptr<CEditStrategy> CreateEditStrategy(wxWindow* edit, int mode) override;
    std::unique_ptr<CStaticPainter> CreateStaticPainter(wxWindow* window, int mode) override;
    // Mode 1: a drawer for Shift-JIS text; otherwise one for the font's code page (the system's
    // code page for a font of the system's language or without a code page).
    std::unique_ptr<CTextDrawer> CreateTextDrawer(const tessra::Font* font, int mode) override;
    // Character set 128 of the general font: CShiftJisSupport; 134: CGb2312Support; else neutral.
    std::unique_ptr<CCharsetSupport> CreateCharsetSupport() override;
    bool IsClipboardTextAvailable() override;
    // Clipboard text with its lines joined: every line break and the blanks after it are removed.
    tessra::IncomingText ReadClipboardText(int codePage) override;
    // In the code page of the general font.
    tessra::IncomingText GetClipboardText() override;

    void ShowDictionarySetup() override;
    void ShowKanjiSelection(const std::string& text) override;
    void ShowKanjiInfo(const std::string& text) override;
    void ShowTextpad() override;
    void SendToTextpad(const std::string& text, bool append) override;
    void ShowListCreator(const std::string& text) override;
    void UpdateToolWindows() override;
    void ActivateListCreator() override;
    void ActivateKanjiInfo() override;
    void ActivateKanjiSelection() override;

    // Import formats 2 and 3 read EUC; export formats 2, 3 and 4 write EUC (each attribute converted
    // from or into the code page of its column). A file in UTF-8 read in import formats 1 to 3 is
    // read as UTF-8.
    int ImportCodePage(int format) override;
    bool RecognisesUtf8Import(int format) override;
    int ExportCodePage(int format) override;
    std::string BuildImportFilter() override;
    std::string BuildExportFilter() override;
    std::string GetDefaultFontName() override;
    void AdjustFontDialogFlags(unsigned& flags) override;
};
