#pragma once
// CKanjiSelectionDialog: the kanji selection window. The user finds kanji in KANJIDIC by a reading
// or an English meaning, by a restriction (school grade, stroke count, radical range, or a range of
// index numbers of one of five kanji dictionaries) and optionally by one radical chosen in the
// radical picker; the hits fill a list, one kanji per item. From the list the user opens the kanji
// information window, queries the dictionary window, sends kanji to the Textpad, copies them, or
// adds them as cards to the selected stack. It is tool window 2 of the tool-window manager, made
// hidden at start-up; closing it, or Escape, hides it.

#include "controls/command_ids.h"
#include "controls/wx/toolbar_dialog.h"
#include "dictionary/kanji_restriction.h"

#include <string>
#include <vector>

class CGridListCtrl;
class CPaintedStatic;
class CRadicalPicker;
class CStrategyEdit;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxListEvent;
class wxStaticBitmap;
class wxTextCtrl;
class wxUpdateUIEvent;
template <class T>
class CContextMenu;

class CKanjiSelectionDialog : public CToolbarDialog {
public:
    static constexpr UINT kTemplateId = 146;
    static constexpr UINT kToolbarId = 161;  // a toolbar of its own, registered with the program's
    static constexpr UINT kIconId = 149;

    // Controls.
    enum : int {
        kIdGo = 4,
        kIdApply = 5,
        kIdRestriction = 1091,
        kIdRangeFrom = 1092,
        kIdRangeTo = 1094,
        kIdWholeWord = 1108,
        kIdExactEnding = 1109,
        kIdQuery = 1115,
        kIdUseRadical = 1171,
        kIdRadicalPicture = 1173,
        kIdRadicalCharacter = 1174,
        kIdRadicalCombo = 1176,
        kIdOpenPicker = 1180,
        kIdResultList = 1183,
    };
    // Commands of the toolbar, the keys and the context menu.
    enum : UINT {
        kCmdQuery = tessra::cmd::kQuerySelection,
        kCmdKanjiInfo = tessra::cmd::kKanjiInfo,
        kCmdAddToTextpad = tessra::cmd::kAddToTextpad,
        kCmdReplaceTextpad = tessra::cmd::kReplaceTextpadSelection,
        kCmdAddToStack = tessra::cmd::kAddToSelectedStack,
        kCmdCopy = tessra::cmd::kCopySelection,
        kCmdAlwaysOnTop = tessra::cmd::kAlwaysOnTop,
        kCmdKanaMode = tessra::cmd::kKanaEntryMode,
        kCmdRomajiMode = tessra::cmd::kRomajiEntryMode,
    };

    // Makes the window and its radical picker, hidden; parent null: a free top-level window.
    explicit CKanjiSelectionDialog(wxWindow* parent = nullptr);
    ~CKanjiSelectionDialog() override;

    // Puts the text into the query, sets "Match whole word", and searches.
    void SelectKanjiForText(const std::string& text, bool wholeWord);
    // The radical that "Radical" restricts to (a number 1 to 214 as text), and whether it does.
    void SetRadical(const std::string& numberText);
    void SetUseRadical(bool use);
    // The clipboard's text becomes the query; then a search.
    void PasteFromClipboard();
    // The tool windows' clipboard hook (the manager's activation): PasteFromClipboard.
    void UseTextpadSelection() override { PasteFromClipboard(); }
    // Runs the search of the query and restriction into the result list.
    void Search();

    // The query's selected text when the query has the focus and a selection; else the selected
    // rows joined by CR LF.
    std::string GetSelectionText() const;
    // The kanji of the result rows, in order.
    std::vector<std::string> GetRows() const;

    bool IsCommandEnabled(UINT command) const;
    bool IsCommandChecked(UINT command) const;
    bool RunCommand(UINT command);
    void FillContextMenu(CContextMenu<CKanjiSelectionDialog>& menu);

    CStrategyEdit* GetQueryEdit() const { return m_query; }
    CGridListCtrl* GetResultList() const { return m_results; }
    CRadicalPicker* GetRadicalPicker() const { return m_picker; }
    wxChoice* GetRestrictionCombo() const { return m_restriction; }
    wxTextCtrl* GetRangeFrom() const { return m_rangeFrom; }
    wxTextCtrl* GetRangeTo() const { return m_rangeTo; }
    wxCheckBox* GetExactEndingBox() const { return m_exactEndingBox; }
    const tessra::KanjiFilter& GetFilter() const { return m_filter; }
    // Chooses a restriction as the user does in the combo (the range follows).
    void ChooseRestriction(int restriction);
    // Opens the radical picker beside its button.
    void OpenRadicalPicker();

    bool OnInitDialog() override;
    bool ShouldPreventAppExit() const override { return false; }

private:
    struct Command;
    static const Command* FindCommand(UINT command);

    void CreateControls();
    void CreateResultList();
    void TakeControls();
    void EnableControls(bool enable);
    void ShowRadical(const std::string& numberText);
    void AddRow(const std::string& kanji);

    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnRowClick(wxListEvent& event);
    void OnRowActivated(wxListEvent& event);
    void OnClose(wxCloseEvent& event);
    // The number typed into the radical field: a valid one is shown, anything else becomes 1.
    void TakeTypedRadical();
    void OnRadicalFieldLeft(wxFocusEvent& event);

    void QueryDictionary();
    void ShowKanjiInfo();
    void AddToTextpad();
    void ReplaceTextpadSelection();
    void AddToSelectedStack();
    void CopySelection();
    void ToggleAlwaysOnTop();
    void KanaMode();
    void RomajiMode();
    bool HasSelectionText() const;
    bool HasSelectedRows() const;
    bool Always() const { return true; }
    bool AlwaysOnTop() const { return IsAlwaysOnTop(); }
    bool HasKanaFocus() const;
    bool IsRomajiMode() const;
    bool IsNotRomajiMode() const;

    tessra::KanjiFilter m_filter;
    bool m_wholeWord = false;
    bool m_exactEnding = true;
    bool m_controlsEnabled = true;
    bool m_initialised = false;

    CStrategyEdit* m_query = nullptr;
    wxButton* m_go = nullptr;
    wxCheckBox* m_wholeWordBox = nullptr;
    wxCheckBox* m_exactEndingBox = nullptr;
    wxCheckBox* m_useRadical = nullptr;
    wxComboBox* m_radicalCombo = nullptr;
    wxButton* m_openPicker = nullptr;
    wxStaticBitmap* m_radicalPicture = nullptr;
    CPaintedStatic* m_radicalCharacter = nullptr;
    wxChoice* m_restriction = nullptr;
    wxTextCtrl* m_rangeFrom = nullptr;
    wxTextCtrl* m_rangeTo = nullptr;
    wxButton* m_apply = nullptr;
    CGridListCtrl* m_results = nullptr;
    CRadicalPicker* m_picker = nullptr;
};
