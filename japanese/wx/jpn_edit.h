#pragma once
// The kana-typing edit strategy of every Japanese field: while romaji mode is on, printable keys
// are collected as pending romaji, drawn at the caret, and replaced by hiragana (katakana while
// Caps Lock is on) as soon as they spell a syllable of the romaji table. F2, or Ctrl+Space in an
// editable field, toggles romaji mode; Backspace and Delete take back pending romaji first. The
// pending romaji belong to the caret where they were typed: when the typing ends there (the caret
// or the selection moves, other text comes in, Return, Tab, the focus leaves) a pending N becomes
// ん in that place. F5 (Convert to Kanji) opens the dictionary lookup popup at the caret for the
// selected text.

#include "japanese/romaji_input.h"
#include "japanese/wx/code_page_edit_strategy.h"

#include <functional>

class CJpnEdit : public CCodePageEditStrategy {
public:
    CJpnEdit(CEditHost* edit, int codePage);
    ~CJpnEdit() override;

    bool PreTranslateMessage(const CEditMessage& message) override;
    void OnChar(int ch) override;
    void OnSetFocus(wxWindow* previous) override;
    // Ends the typing first: a pending N becomes ん before the field's owner reads the text.
    void OnKillFocus(wxWindow* next) override;
    // A pending N becomes ん (ン with Caps Lock); other pending romaji keep waiting.
    void EndTyping() override;
    void ConvertToKanji() override;
    void Synchronize(bool invalidate) override;
    void DrawOverlay(wxDC& dc) override;

    // Types one romaji key (upper case): the kana it completes are inserted, replacing a selection.
    void TypeRomaji(char ch);
    const std::string& GetPending() const { return m_input.GetPending(); }

    // Caps Lock as the keyboard has it (toggled on or held); tests replace it.
    static void SetCapsLockProbe(std::function<bool()> probe);
    static bool IsCapsLockOn();

private:
    void DrawPending(wxDC& dc);

    CRomajiInput m_input;
};
