#pragma once
// The clipboard port: where copy, cut and paste of entries put and find the stack exchange text
// (the exchange lines of the entries, in the code page of the model). The GUI installs the system
// clipboard; until then there is no clipboard: nothing can be put on it and nothing is on it.

#include "model/exchange_text.h"

#include <memory>
#include <optional>
#include <string>

// The stack exchange text of the clipboard as it was put there, and the code pages of the columns
// of the document it was copied from; none when the clipboard does not tell them (the text of an
// older version of the program): the text is then taken as held in the code pages of the columns
// it is pasted into.
struct ClipboardStackText {
    std::string text;
    std::optional<ColumnCodePages> columns;
};

class IClipboard {
public:
    virtual ~IClipboard() = default;

    // Puts the stack exchange text on the clipboard as it is, with the code pages of its columns,
    // and the same text as plain text beside it for other programs, each attribute read in the
    // code page of its column. False when the clipboard did not take it.
    virtual bool SetStackText(const std::string& text, const ColumnCodePages& columns) = 0;
    // The stack exchange text on the clipboard, as it was put there; nothing when the clipboard
    // holds none (plain text of other programs is not stack text).
    virtual std::optional<ClipboardStackText> GetStackText() = 0;
    // True while the clipboard holds stack exchange text. Cheap: menus and update handlers ask it
    // often, so the system clipboard answers from what it last learnt.
    virtual bool IsStackTextAvailable() = 0;
    // True while the clipboard holds text of any kind (stack text is text too). Cheap, like
    // IsStackTextAvailable.
    virtual bool IsTextAvailable() { return IsStackTextAvailable(); }
    // A number that changes whenever the clipboard gets new content, so that a watcher reads it
    // only then. A clipboard that cannot tell answers a new number every time.
    virtual unsigned long GetChangeCount() { return ++m_unknownChanges; }

private:
    unsigned long m_unknownChanges = 0;
};

// The process-wide clipboard.
IClipboard& ClipboardPort();
// Installs the clipboard for the process; null restores the absent one.
void InstallClipboard(std::shared_ptr<IClipboard> clipboard);

// The clipboard's stack exchange text for a paste. Every line is checked before any entry is made,
// so that text of another kind is refused whole (with a message) instead of being pasted in part.
// None when there is nothing to paste.
std::optional<ClipboardStackText> StackTextToPaste();
