#pragma once
// CTextPadDialog: the Textpad, a free scratch window for Japanese text. One multi-line strategy
// edit under a toolbar: the user pastes or types text (romaji becomes kana), selects a word and
// sends it to the dictionary or kanji windows, or converts it to kanji; the other tool windows send
// entries into it. It is tool window 3 of the tool-window manager, made hidden at start-up; closing
// it, or Escape, hides it, and it never keeps the program from exiting. Its text is not saved.

#include "controls/wx/toolbar_dialog.h"

#include <string>

class CStrategyEdit;
class wxUpdateUIEvent;

class CTextPadDialog : public CToolbarDialog {
public:
    static constexpr UINT kTemplateId = 180;
    static constexpr UINT kToolbarId = 105;
    static constexpr UINT kIconId = 151;
    static constexpr UINT kTextId = 1181;

    // Makes the window, hidden; parent null: a free top-level window.
    explicit CTextPadDialog(wxWindow* parent = nullptr);

    // Replaces the text field's selection with the text (undoable), shows the window and gives
    // the field the focus.
    void ShowText(const std::string& text);
    // The text and a line break (CR LF) after the old content.
    void AppendText(const std::string& text);

    CStrategyEdit* GetTextField() const { return m_text; }

    // The state of a toolbar command as the update handlers set it.
    bool IsCommandEnabled(UINT command) const;
    bool IsCommandChecked(UINT command) const;
    // Runs a toolbar command; false when the Textpad has no such command or it is disabled.
    bool RunCommand(UINT command);

    bool OnInitDialog() override;
    bool ShouldPreventAppExit() const override { return false; }

private:
    struct Command;
    static const Command* FindCommand(UINT command);

    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnClose(wxCloseEvent& event);

    std::string Selection() const;
    bool HasSelection() const;
    bool CanLookUp() const;
    bool CanShowKanjiInfo() const;
    bool CanConvert() const;
    bool CanPaste() const;
    bool HasKanaFocus() const;
    bool IsRomajiMode() const;
    bool IsNotRomajiMode() const;
    void Query();
    void Analyze();
    void SelectKanji();
    void ShowKanjiInfo();
    void Convert();
    void Cut();
    void Copy();
    void Paste();
    void KanaMode();
    void RomajiMode();

    CStrategyEdit* m_text = nullptr;
};
