/*
 * Answers the program's language requests as one installed service object: it picks edit
 * strategies, painters, drawers and charset support, reads the clipboard, and forwards tool-window
 * and file-format requests. Most choices start from a font's code page, where 0 means that the
 * font gives none, and mode 1 asks for Shift-JIS whatever the font. The object is replaced
 * whenever the general font dialog has run, so what must outlast it, such as the setup runner, is
 * kept outside it.
 */
#include "dictionary/wx/japanese_support.h"

#include "base/code_page.h"
#include "base/windows_text.h"
#include "base/wx/clipboard_text.h"
#include "dictionary/gb2312_support.h"
#include "dictionary/shift_jis_support.h"
#include "dictionary/tool_window_manager.h"
#include "japanese/code_page_helpers.h"
#include "japanese/exchange_formats.h"
#include "japanese/jstring.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/cell_text_painter.h"
#include "japanese/wx/code_page_window.h"
#include "japanese/wx/edit_host.h"
#include "japanese/wx/jpn_edit.h"
#include "japanese/wx/static_text_painter.h"

#include <wx/clipbrd.h>
#include <wx/window.h>

namespace {

std::function<void()>& SetupRunner()
{
    // Kept in a static instead of a member, so the runner survives each Create that puts a new
    // support in place.
    static std::function<void()> runner;
    return runner;
}

}  // namespace

void CJapaneseSupport::SetSetupRunner(std::function<void()> runner)
{
    SetupRunner() = std::move(runner);
}

void CJapaneseSupport::Create()
{
    // Owned by a shared_ptr from the start: ChooseGeneralFont takes a strong reference through
    // weak_from_this, which would come back empty for an object without such an owner.
    SetLanguageSupport(std::make_shared<CJapaneseSupport>());
}

CJapaneseSupport::CJapaneseSupport()
{
    // The table is shared by the whole process, so each new support, also the one made after the
    // font dialog, sets the kana focus back to its starting value.
    CRomajiTable::GetInstance().SetKanaFocus(IsJapaneseSystem() ? 0 : 1);
}

void CJapaneseSupport::Reset()
{
    ResetLanguageSupport();
}

int CJapaneseSupport::ChooseGeneralFont()
{
    // Create below replaces the installed support, which may drop the last other reference to this
    // object. This reference keeps it alive until the method has returned.
    const std::shared_ptr<CLanguageSupport> keepAlive = weak_from_this().lock();
    const int changed = CLanguageSupport::ChooseGeneralFont();
    Create();
    return changed;
}

std::unique_ptr<CEditStrategy> CJapaneseSupport::CreateEditStrategy(wxWindow* edit, int mode)
{
    // A null window and one that is no CEditHost both give null here, and so get no strategy.
    auto* host = dynamic_cast<CEditHost*>(edit);
    if (!host) return nullptr;
    // Decided before the checks below, so an edit that is not created yet can already have its
    // Shift-JIS strategy.
    if (mode == 1) return std::make_unique<CJpnEdit>(host, tessra::kCodePageShiftJis);
    if (!host->IsEditCreated()) return nullptr;
    const tessra::Font* font = host->GetEditFont();
    // Comes before the code page choice: a font of the system's language gets no strategy even
    // when its code page is Shift-JIS.
    if (IsSystemLanguageFont(font)) return nullptr;
    const int codePage = FontCodePage(font);
    if (codePage == tessra::kCodePageShiftJis) return std::make_unique<CJpnEdit>(host, codePage);
    if (codePage != 0) return std::make_unique<CCodePageEditStrategy>(host, codePage);
    return nullptr;
}

std::unique_ptr<CStaticPainter> CJapaneseSupport::CreateStaticPainter(wxWindow* window, int mode)
{
    if (mode == 1) return std::make_unique<CStaticTextPainter>(window, tessra::kCodePageShiftJis);
    // A null window or one without a native handle is judged by the general font. Unlike the edit
    // strategy, the painter is not withheld for a font of the system's language.
    const bool exists = window && window->GetHandle() != nullptr;
    const int codePage = exists ? FontCodePage(WindowFontOf(window)) : FontCodePage(GetGeneralFont().get());
    if (codePage != 0) return std::make_unique<CStaticTextPainter>(window, codePage);
    return nullptr;
}

std::unique_ptr<CTextDrawer> CJapaneseSupport::CreateTextDrawer(const tessra::Font* font, int mode)
{
    if (mode == 1) return std::make_unique<CCellTextPainter>(tessra::kCodePageShiftJis);
    const int codePage = FontCodePage(font);
    // Unlike the two methods above, this one has no null result: the plain drawer with the
    // system's code page is the fallback.
    if (IsSystemLanguageFont(font) || codePage == 0) return std::make_unique<CTextDrawer>(SystemCodePage());
    return std::make_unique<CCellTextPainter>(codePage);
}

std::unique_ptr<CCharsetSupport> CJapaneseSupport::CreateCharsetSupport()
{
    switch (FontCharset(GetGeneralFont().get())) {
    case tessra::kShiftJisCharset: return std::make_unique<CShiftJisSupport>();
    case tessra::kGb2312Charset: return std::make_unique<CGb2312Support>();
    default: return CLanguageSupport::CreateCharsetSupport();
    }
}

bool CJapaneseSupport::IsClipboardTextAvailable()
{
    // The locker holds the clipboard open until the method returns; a clipboard that can't be
    // opened counts as having no text.
    wxClipboardLocker lock;
    if (!lock) return false;
    return wxTheClipboard->IsSupported(wxDF_TEXT) || wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
}

tessra::IncomingText CJapaneseSupport::ReadClipboardText(int codePage)
{
    // Clipboard text on Linux ends its lines in LF, on Windows in CR LF: both become CR LF.
    const std::string text = tessra::ToWindowsLineEnds(tessra::FromWindowsLineEnds(tessra::ReadClipboardUtf8()));
    tessra::IncomingText incoming = tessra::AdmitUtf8(codePage, text);
    CJString joined(incoming.text, kEncodingSjis);
    if (!joined.IsEmpty()) joined.JoinLines();
    // Only the text is replaced; whatever else AdmitUtf8 reported in the result goes to the caller
    // unchanged.
    incoming.text = joined.GetText();
    return incoming;
}

tessra::IncomingText CJapaneseSupport::GetClipboardText()
{
    int codePage = FontCodePage(GetGeneralFont().get());
    if (codePage == 0) codePage = SystemCodePage();
    return ReadClipboardText(codePage);
}

void CJapaneseSupport::ShowDictionarySetup()
{
    // A copy: the setup may install another support (a font change) while it runs.
    if (const std::function<void()> runner = SetupRunner()) runner();
    else CToolWindowManager::ReportNotSupported();
}

void CJapaneseSupport::ShowKanjiSelection(const std::string& text)
{
    CToolWindowManager::GetInstance()->ShowKanjiSelection(text);
}

void CJapaneseSupport::ShowKanjiInfo(const std::string& text)
{
    CToolWindowManager::GetInstance()->ShowKanjiInfo(text);
}

void CJapaneseSupport::ShowTextpad()
{
    CToolWindowManager::GetInstance()->ShowToolWindow(CToolWindowManager::kTextpad, true);
}

void CJapaneseSupport::SendToTextpad(const std::string& text, bool append)
{
    // Runs in both cases, so the textpad comes up even when the text is empty.
    ShowTextpad();
    if (append) CToolWindowManager::GetInstance()->AppendTextpadText(text);
    else CToolWindowManager::GetInstance()->SetTextpadText(text);
}

void CJapaneseSupport::ShowListCreator(const std::string& text)
{
    CToolWindowManager::GetInstance()->ShowListCreator(text, 0);
}

void CJapaneseSupport::UpdateToolWindows()
{
    CToolWindowManager::GetInstance()->OnIdleUpdateCmdUI();
}

void CJapaneseSupport::ActivateListCreator()
{
    CToolWindowManager::GetInstance()->ActivateListCreator();
}

void CJapaneseSupport::ActivateKanjiInfo()
{
    CToolWindowManager::GetInstance()->ActivateKanjiInfo();
}

void CJapaneseSupport::ActivateKanjiSelection()
{
    CToolWindowManager::GetInstance()->ActivateKanjiSelection();
}

int CJapaneseSupport::ImportCodePage(int format)
{
    return JapaneseImportCodePage(format);
}

bool CJapaneseSupport::RecognisesUtf8Import(int format)
{
    return IsJapaneseCodePageImport(format);
}

int CJapaneseSupport::ExportCodePage(int format)
{
    return JapaneseExportCodePage(format);
}

std::string CJapaneseSupport::BuildImportFilter()
{
    return JapaneseImportFilters().Build();
}

std::string CJapaneseSupport::BuildExportFilter()
{
    return JapaneseExportFilters().Build();
}

std::string CJapaneseSupport::GetDefaultFontName()
{
    return "MS Gothic";
}

void CJapaneseSupport::AdjustFontDialogFlags(unsigned& flags)
{
    CLanguageSupport::AdjustFontDialogFlags(flags);
}
