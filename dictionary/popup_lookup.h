#pragma once
// The lookup popup's list, without the window: the KANJIDIC kanji whose readings or meanings are the
// text (whole words), then the EDICT words read as the text, in the configured EDICT files' order.
// Every word is listed once. Lines are Shift-JIS:
//   KANJIDIC: the kanji, three blanks, the meanings between lenticular brackets;
//   EDICT:    the word, three blanks, "[", the translation, "]".
// Every hit of a file is read, over the index as over a scan.

#include <functional>
#include <string>

class CEdictFile;
class CKanjidicFile;

struct PopupLookupSink {
    // Takes one line of the list.
    std::function<void(const std::string& line)> addLine;
    // Asked after every EDICT hit and before every EDICT file: false ends the lookup (the popup was
    // hidden meanwhile).
    std::function<bool()> stillWanted;
};

// Looks the Shift-JIS text up over the readers and the EDICT files of the profile; the number of
// lines handed to the sink.
int RunPopupLookup(const std::string& sjisText, CKanjidicFile& kanjidic, CEdictFile& edict, const PopupLookupSink& sink);

// The text a chosen line inserts: the line up to its first three blanks (the kanji or the word),
// the whole line when it has none.
std::string PopupChoiceText(const std::string& line);
