/*
 * Converts between Shift-JIS bytes and wxString by way of UTF-8, and builds clipboard, card,
 * file-check and icon helpers for kanji windows. The helpers keep no state between calls.
 */
#include "dictionary/wx/kanji_window_support.h"

#include "base/code_page.h"
#include "base/wx/utf8_string.h"
#include "base/prompter.h"
#include "base/rect.h"
#include "base/regular_file.h"
#include "base/wx/wx_rect.h"
#include "dictionary/kanji_cards.h"
#include "dictionary/kanjidic_file.h"
#include "dictionary/tool_window_manager.h"
#include "dictionary/wx/radical_pictures.h"
#include "model/clipboard_port.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/window.h>

namespace tessra {

wxString SjisToWx(const std::string& sjis)
{
    return wxString::FromUTF8(CodePageToUtf8(kCodePageShiftJis, sjis));
}

std::string WxToSjis(const wxString& text)
{
    return Utf8ToCodePage(kCodePageShiftJis, ToUtf8(text));
}

void CopyTextToClipboard(const std::string& sjis)
{
    // The locker holds the clipboard open until return, so SetData must stay in its scope. The
    // clipboard then owns the new data object; deleting it here would free it twice.
    wxClipboardLocker locker;
    if (!locker) return;
    wxTheClipboard->SetData(new wxTextDataObject(SjisToWx(sjis)));
}

void AddKanjiToSelectedStack(const std::vector<std::string>& kanji, const wxWindow& from)
{
    // AddToStack is passed only the screen rectangle, so the card text must already be on the
    // clipboard, replacing what was there.
    CKanjidicFile reader;
    if (!ClipboardPort().SetStackText(KanjiCardLines(kanji, reader), kShiftJisColumns)) return;
    CToolWindowManager::GetInstance()->AddToStack(FromWxRect(from.GetScreenRect()));
}

bool CheckKanjidicFile(const CKanjidicFile& reader, const std::string& caption)
{
    // Opened only as a probe; its Error() supplies the reason shown to the user.
    const RegularFile file(reader.GetFileName());
    if (file.IsOpen()) return true;
    ShowMessage(ToPromptText("The KANJIDIC file \"" + reader.GetFileName() + "\" cannot be read: " + file.Error() +
                             ".\nChoose it in the dictionary files setup."),
                caption, PromptIcon::Warning);
    return false;
}

wxIcon CharacterIcon(wchar_t character)
{
    wxIcon icon;
    icon.CopyFromBitmap(CharacterPicture(character, 32, wxColour(0, 0, 128)));
    return icon;
}

}  // namespace tessra
