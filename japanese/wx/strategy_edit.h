#pragma once
// CStrategyEdit: the program's edit field. The language support chooses an edit strategy for the
// font the field shows; with one (a Japanese or other code-page font), the field is a custom-drawn
// window whose keys, mouse, painting, focus and size go to the strategy first, and whose text is
// held in the font's code page. Without one (a font of the system's own code page), a native edit
// fills the field. Either way the field offers the Japanese tools on F5 to F8 and in its context
// menu, and inserts what the input method finishes.
//
// Texts are bytes in the code page of the field's font (Shift-JIS for a Japanese font). Style bits
// are the edit:: ones (kEsMultiline, kEsReadOnly, kEsWantReturn, kWsBorder, kWsVScroll ...).

#include "controls/context_menu.h"
#include "japanese/edit_styles.h"
#include "japanese/wx/code_page_window.h"
#include "japanese/wx/edit_host.h"
#include "japanese/wx/edit_strategy.h"

#include <wx/control.h>
#include <wx/textctrl.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

class CStrategyEdit : public wxControl, public CEditHost, public CCodePageWindow {
public:
    // Context-menu command ids.
    enum : UINT {
        kIdSearchInDictionary = 40001,
        kIdAnalyze = 40002,
        kIdShowKanjiInfo = 40003,
        kIdSelectKanji = 40004,
        kIdCut = 40005,
        kIdCopy = 40006,
        kIdPaste = 40007,
        kIdKanaInputMode = 40008,
        kIdRomajiInputMode = 40009,
        kIdConvertToKanji = 40012,
        kIdAddToTextpad = 32821,
        kIdClear = 5000,
        kIdSelectAll = 5001,
        kContextMenuToolbar = 105,
    };

    // mode 0: the strategy follows the font; mode 1: the kana-typing strategy whatever the font.
    explicit CStrategyEdit(int mode = 0);
    CStrategyEdit(wxWindow* parent, wxWindowID id, unsigned style, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, int mode = 0);
    ~CStrategyEdit() override;

    // Makes the window. Without a font of its own the field takes the ANSI font of the language
    // support (mode 0) or its general font (mode 1).
    bool Create(wxWindow* parent, wxWindowID id, unsigned style, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // A new font; the strategy is chosen anew for it and the text is kept. The font the field
    // already shows changes nothing.
    void SetFont(std::shared_ptr<const tessra::Font> font);
    using wxControl::SetFont;
    // The same font at another logical height.
    void SetFontHeight(int height);
    // The lines the text takes with the font at another logical height, wrapped into the field's
    // width as it is without a vertical scroll bar. The field does not change.
    int LineCountAtFontHeight(int height);

    void GetText(std::string& out) const;
    std::string GetText() const;
    // A multi-line field shows the text from its first line.
    void SetText(const std::string& text);
    // The field's view takes the caret's line in.
    void ScrollCaretIntoView();
    void GetSelectedText(std::string& out) const;
    void ReplaceSel(const std::string& text);
    void Cut();
    void Copy();
    void Paste();
    void SelectAll();
    void ClearText();
    void SetTextMargins(int x, int y);
    bool SetReadOnly(bool readOnly);
    void SetColors(COLORREF background, COLORREF frame, int margin);
    // Measures the text wrapped into the rectangle's width; answers its height.
    int CalcTextRect(wxDC& dc, wxRect& rect, const std::string& text);
    // Moves the field to the text's size within the rectangle (origin, size); an empty text answers
    // (0, 0) and moves nothing.
    wxSize FitToText(const wxPoint& origin, const wxSize& size);
    bool IsShiftJisFont() const;
    // The code page of the field's text: its strategy's, or the system's for a native edit.
    int TextCodePage() const;
    bool CanTypeKana() const;
    bool HasSelection() const;

    // The Japanese tools, for the selected text.
    void SearchInDictionary();
    void AnalyzeSelection();
    void SelectKanji();
    void ShowKanjiInfo();
    void AddToTextpad();
    void ToggleInputMode();
    virtual void ConvertToKanji();

    // Inserts the input method's finished composition through the strategy.
    void InsertImeResult();

    // The context menu's items, as the field's state has them now.
    void BuildContextMenu(CContextMenu<CStrategyEdit>& menu);
    void ShowContextMenu(const wxPoint& screenPoint);

    CEditStrategy* GetStrategy() const { return m_strategy.get(); }
    bool IsStrategyActive() const { return m_strategy && m_strategy->IsActive(); }
    // The native edit that fills a field without an active strategy; null otherwise.
    wxTextCtrl* GetNativeEdit() const { return m_native; }
    int GetMode() const { return m_mode; }
    void SetSavedKeyboardLayout(long layout) { m_savedKeyboardLayout = layout; }

    // CEditHost
    wxWindow* GetEditWindow() override { return this; }
    bool IsEditCreated() const override { return m_created; }
    const tessra::Font* GetEditFont() const override { return m_font.get(); }
    unsigned GetEditStyle() const override { return m_style; }
    bool HasBorder() const override { return m_hasBorder; }
    int GetFirstVisibleLine() const override { return m_firstLine; }
    int GetScrollLineCount() const override { return m_scrollLines; }
    void SetScrollLineCount(int lines, int linesPerPage) override;
    void ScrollEditLines(int delta) override;
    void SetCaretPos(const wxPoint& point, int height) override;
    wxPoint GetCaretPos() const override { return m_caretPos; }
    void ShowCaret(bool show) override;
    bool IsCaretShown() const override { return m_caretShown; }
    void CaptureEditMouse() override;
    void ReleaseEditMouse() override;

    // CCodePageWindow
    const tessra::Font* GetWindowFont() const override { return m_font.get(); }
    std::string GetWindowCodePageText() const override { return GetText(); }

protected:
    void DoMoveWindow(int x, int y, int width, int height) override;
    // A key pressed in the field, before the field handles it: the strategy's, then F5 to F8.
    // True when it was consumed.
    virtual bool PreTranslateKeyDown(const wxKeyEvent& event);
    // A typed character after the input method's filter: the strategy's.
    virtual void HandleChar(wxKeyEvent& event);
    virtual void HandleKillFocus(wxFocusEvent& event);

private:
    void Init(int mode);
    // The strategy for the font now set, holding the text.
    void ChooseStrategy(const std::string& text);
    // The font at another logical height.
    tessra::Font FontOfHeight(int height) const;
    void UpdateNativeEdit();
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocusEvent(wxFocusEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnContextMenuEvent(wxContextMenuEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    // Gives the vertical scroll bar the field's lines, where the field has room for the bar.
    void UpdateScrollBar();
    unsigned MouseFlags(const wxMouseEvent& event) const;

    int m_mode = 0;
    std::unique_ptr<CEditStrategy> m_strategy;
    std::shared_ptr<const tessra::Font> m_font;
    // The font record the strategy (or the native edit) was chosen for.
    std::optional<tessra::LogFont> m_chosenFor;
    bool m_hasBorder = false;
    long m_savedKeyboardLayout = 0;
    unsigned m_style = 0;
    bool m_created = false;
    int m_firstLine = 0;
    int m_scrollLines = 1;
    int m_linesPerPage = 1;
    // What the vertical scroll bar was last given (position, page, range): GTK lays the windows
    // around out again whenever the bar changes, so an unchanged bar is not given again.
    std::optional<std::array<int, 3>> m_scrollBar;
    wxPoint m_caretPos;
    int m_caretHeight = 0;
    bool m_caretShown = false;
    wxTextCtrl* m_native = nullptr;
    std::string m_plainText;  // the text while there is neither a strategy nor a native edit
};
