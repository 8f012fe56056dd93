#pragma once
// CInPlaceEdit: the editor that the owner of a grid lays over one cell to edit its text in place. It
// is a strategy edit, so Japanese input works in it as in every field. It grows with its text, ends
// the edit on Return, Escape, Tab or loss of focus, and reports the result to the grid's parent as
// the list control's end-of-label-edit event (wxEVT_LIST_END_LABEL_EDIT, from the grid): the row as
// index, the column, the text as label, and the text's code-page bytes (EndLabelEditText); after
// Escape the event is marked cancelled and carries no text. The receiver stores the text and
// destroys the editor (later, not inside the event: the editor is still handling its focus loss).

#include "japanese/wx/strategy_edit.h"

#include <wx/listbase.h>

class CInPlaceEdit : public CStrategyEdit {
public:
    static constexpr wxWindowID kControlId = 103;

    // keyboardLayout: the input language of the cell's column, brought back whenever the editor gets
    // the focus.
    CInPlaceEdit(int row, int column, std::string initialText, std::shared_ptr<const tessra::Font> font,
                 long keyboardLayout);

    // Makes the editor as a child of the grid, multi-line with a frame, with the cell's font and
    // text, focused, fitted to its text, and its text selected.
    bool Create(wxWindow* grid, const wxPoint& pos, const wxSize& size);

    // Grows the editor to its text (never shrinks it): wider up to two pixels before the grid's right
    // edge, then taller, upward at the grid's bottom, and finally with a scroll bar.
    void FitToText();
    using CStrategyEdit::FitToText;
    void ConvertToKanji() override;
    // Its text is being looked up (Convert to Kanji), which lets events run: the owner keeps the
    // editor until the lookup returned.
    bool IsConverting() const { return m_inConversion; }

    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }
    bool IsEscapePressed() const { return m_escapePressed; }
    // The code-page text that an end-of-label-edit event of an editor carries.
    static std::string EndLabelEditText(const wxListEvent& event);

protected:
    bool PreTranslateKeyDown(const wxKeyEvent& event) override;
    void HandleChar(wxKeyEvent& event) override;
    void HandleKillFocus(wxFocusEvent& event) override;

private:
    void OnCharHook(wxKeyEvent& event);
    // Escape, Return or Tab: the edit ends (Escape without text; Tab moves the grid on).
    void EndWithKey(int ch);
    void NotifyEnd();
    // The window is the editor or a part of it (its native edit).
    bool IsOwnWindow(const wxWindow* window) const;
    // The lookup popup is open for the editor's text: it looks it up, or shows the choices.
    bool IsChoosingConversion() const;

    int m_row;
    int m_column;
    std::string m_initialText;
    bool m_escapePressed = false;
    bool m_inConversion = false;
    bool m_ended = false;
    std::shared_ptr<const tessra::Font> m_cellFont;
};
