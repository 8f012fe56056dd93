#pragma once
// CEntryEditDlg: the entry editor, a modal dialog in which the user edits the entries of one level
// stack (or of every stack selected on the board, through a working collection) as rows of a
// colour-mode grid. Everything the user does stays in the editor's bookkeeping (study/
// entry_edit_session.h) until it is applied: on OK, on "Save file", or when the modifications are
// kept on cancel.
//
// Every command of the editor stands once in its command table (id, handler, enabled and checked
// rules); the toolbar, the context menu, the keys (INS, DEL, F6, F7, F8) and the update handlers
// all read it.

#include "base/wx/font.h"
#include "controls/context_menu.h"
#include "controls/wx/toolbar_dialog.h"
#include "study/entry_edit_session.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CColorModeGridCtrl;
class CEntryGridRows;
class CInPlaceEdit;
class CLevelStack;
class CStrategyEdit;
class wxButton;
class wxCheckBox;
class wxListEvent;
class wxSizer;

class CEntryEditDlg : public CToolbarDialog, private IEntryEditHost {
public:
    static constexpr UINT kTemplateId = 132;
    using Fonts = std::array<std::shared_ptr<const tessra::Font>, 4>;

    // The fonts of attributes 1 to 4, one per attribute column.
    CEntryEditDlg(wxWindow* parent, const Fonts& fonts);
    ~CEntryEditDlg() override;

    // Before the dialog runs: the stack to edit and the title.
    void SetEditDocument(CLevelStack* stack) { m_stack = stack; }
    void SetEditTitle(const std::string& title) { m_title = title; }
    CLevelStack* GetEditDocument() const { return m_stack; }

    bool OnInitDialog() override;

    // The board's paste while the editor is open, and the editor's own.
    void PasteEntriesFromClipboard();

    // Runs a command of the table when it is enabled; false when it is not (or unknown).
    bool RunCommand(UINT command);
    bool IsCommandEnabled(UINT command);

    CColorModeGridCtrl* GetGrid() const { return m_grid; }
    CEntryEditSession* GetSession() const { return m_session.get(); }
    CStrategyEdit* GetSearchField() const { return m_searchField; }
    CInPlaceEdit* GetInPlaceEdit() const { return m_inPlace; }
    bool IsSearchBarShown() const { return m_searchShown; }
    void FillContextMenu(CContextMenu<CEntryEditDlg>& menu);

    struct Command;

private:
    static const std::vector<Command>& Commands();

    // IEntryEditHost
    CLevelStack* AskTargetStack(CLevelStack* initial, bool& useAsDefault) override;
    void TitleChanged() override;

    // Commands.
    void OnSave();
    void OnInsert();
    void OnRemove();
    void OnEdit();
    void OnFindDuplicates();
    void OnToggleSearchBar();
    void OnOpenDictionary();
    void OnAnalyze();
    void OnKanjiInfo();
    void OnSearchKanji();
    void OnAddToTextpad();
    void OnCut();
    void OnCopy();
    void OnKanaMode();
    void OnRomajiMode();
    void OnInsertFromDictionary();
    void OnPrintAsList();
    void OnPrintAsFlashcards();
    void OnSetOldestDate();
    void OnSetTodaysDate();
    void OnResetCounters();
    template <int Attribute>
    void OnSearchFont()
    {
        UseSearchFont(Attribute);
    }

    // Enabling rules.
    bool IsModified() const;
    bool HasSelection() const;
    bool HasDuplicates() const;
    bool CanSearchDictionary() const;
    bool CanShowKanjiInfo() const;
    bool CanSelectKanji() const;
    bool CanAddToTextpad() const;
    bool CanPaste() const;
    bool HasKanaFocus() const;
    bool IsRomajiMode() const;
    bool IsRomajiOff() const;
    bool EditsFileStack() const;
    bool Always() const { return true; }

    const Command* FindCommand(UINT command) const;
    void OnMenuCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnGridKey(wxKeyEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnBeginEdit(wxListEvent& event);
    void OpenCellEditor(int row, int column);
    void OnEndEdit(wxListEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void Finish(bool apply);
    void AskAndFinish();

    void CreateSearchBar(wxSizer* sizer);
    void ShowSearchBar(bool show);
    void DoSearch();
    void ShowFontMenu();
    void UseSearchFont(int attribute);
    void FillList();
    void Print(int mode);
    std::string FocusedText() const;
    const tessra::LogFont* ColumnLogFont() const;

    Fonts m_fonts;
    CLevelStack* m_stack = nullptr;
    std::string m_title;
    CColorModeGridCtrl* m_grid = nullptr;
    CStrategyEdit* m_searchField = nullptr;
    wxSizer* m_searchBar = nullptr;
    wxCheckBox* m_fromTop = nullptr;
    wxButton* m_fontButton = nullptr;
    CInPlaceEdit* m_inPlace = nullptr;
    std::unique_ptr<CEntryGridRows> m_rows;
    std::unique_ptr<CEntryEditSession> m_session;
    bool m_initialised = false;
    bool m_searchShown = false;
    int m_searchFont = 0;
};
