#pragma once
// The system clipboard as the card model's clipboard. Stack exchange text travels under a private
// format that holds the code-page bytes as they are, with the code pages of its columns under a
// second one and the same text as plain (Unicode) text beside them for other programs. Whether the clipboard holds stack text, and text at all, is
// remembered and learnt anew when the clipboard changes owner, so that menus and update handlers
// never wait for it.

#include "model/clipboard_port.h"

#include <memory>

class wxClipboard;

class CWxClipboard final : public IClipboard {
public:
    // The names of the private formats of stack exchange text and of the code pages of its columns
    // (four decimal numbers, each followed by a blank).
    static const char kStackFormatName[];
    static const char kColumnsFormatName[];

    // clipboard: the wx clipboard to use; null for the program's clipboard (wxTheClipboard).
    explicit CWxClipboard(wxClipboard* clipboard = nullptr);
    ~CWxClipboard() override;
    CWxClipboard(const CWxClipboard&) = delete;
    CWxClipboard& operator=(const CWxClipboard&) = delete;

    bool SetStackText(const std::string& text, const ColumnCodePages& columns) override;
    std::optional<ClipboardStackText> GetStackText() override;
    bool IsStackTextAvailable() override;
    bool IsTextAvailable() override;
    // The owner changes GTK reported.
    unsigned long GetChangeCount() override;

    // Asks the clipboard once more, in the background, whether it holds stack text (for instance
    // when the program becomes active again).
    void Refresh();

    struct State;

private:
    wxClipboard* Board() const;

    wxClipboard* m_clipboard;
    std::shared_ptr<State> m_state;
    unsigned long m_ownerChangeHandler = 0;
};
