#pragma once
// What the two kanji windows share: Shift-JIS text at widgets, plain text for the clipboard, kanji as cards for the selected stack, and their icons.

#include <wx/icon.h>
#include <wx/string.h>

#include <string>
#include <vector>

class CKanjidicFile;
class wxWindow;

namespace tessra {

wxString SjisToWx(const std::string& sjis);
std::string WxToSjis(const wxString& text);

// Puts the Shift-JIS text on the clipboard as plain text; nothing happens when the clipboard
// cannot be opened.
void CopyTextToClipboard(const std::string& sjis);

// The kanji (Shift-JIS, the first 100) become cards on the clipboard as stack exchange text, then
// the tool-window manager adds them to the selected stack with a zoom from the window. When the
// clipboard does not take the cards, nothing is pasted.
void AddKanjiToSelectedStack(const std::vector<std::string>& kanji, const wxWindow& from);

// True when the reader's KANJIDIC file can be read (the guarded open); otherwise the user is told
// which file and why, under the caption.
bool CheckKanjidicFile(const CKanjidicFile& reader, const std::string& caption);

// A window icon drawn from a character in the Japanese face.
wxIcon CharacterIcon(wchar_t character);

}  // namespace tessra
