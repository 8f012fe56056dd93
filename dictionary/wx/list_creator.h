#pragma once
// CListCreator: the dictionary window. The user types a Japanese or English text (one search term
// a line), searches the active EDICT dictionaries with Go!, narrows the hits with the filter panel
// (match mode, common words, kanji index range, katakana and okurigana tests, word classes) without
// searching again, or analyses an inflected word back to its dictionary forms. The rows go to the
// selected stack, the Textpad, the clipboard or the printer. Tool window 0 of the tool-window
// manager: made hidden at start-up, hidden on close, never keeping the program from exiting.
//
// The hits live in a CDictionaryResults (dictionary/dictionary_results.h); the result list holds
// only their numbers and asks the window for the texts.

#include "controls/context_menu.h"
#include "controls/wx/toolbar_dialog.h"
#include "dictionary/dictionary_filter.h"
#include "dictionary/dictionary_results.h"
#include "dictionary/edict_file.h"
#include "dictionary/list_creator_commands.h"
#include "controls/grid_rows.h"

#include <wx/button.h>
#include <wx/listbase.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

class CGridListCtrl;
class CStrategyEdit;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
class wxToggleButton;
class wxBoxSizer;
class wxImageList;

class CListCreator : public CToolbarDialog, private tessra::CGridCellSource, private IDictionarySearchListener {
public:
    enum : UINT { kTemplateId = 136, kToolbarId = 163, kIconId = 148, kCommonImageId = 138, kOtherImageId = 177 };
    enum : int {
        kQueryId = 1031,
        kGoId = 1050,
        kApplyClassesId = 1052,
        kApplyKanjiId = 1053,
        kResultListId = 1066,
        kOthersId = 1071,
        kNoKatakanaId = 1072,
        kVerbsId = 1073,
        kAdjectivesId = 1074,
        kCompoundsId = 1075,
        kOnlyKanjiHiraganaId = 1079,
        kSchemeId = 1093,
        kMatchModeId = 1094,
        kLowerBoundId = 1096,
        kUpperBoundId = 1097,
        kPositionId = 1098,
        kDashId = 1107,
        kFilterId = 1108,
        kAnalyzeId = 1109,
        kDictionaryListId = 1166,
    };
    static constexpr int kAutoPasteTimerId = 101;
    static constexpr int kAutoPasteMs = 500;

    // Makes the window, hidden; parent null: a free top-level window.
    explicit CListCreator(wxWindow* parent = nullptr);
    ~CListCreator() override;

    // Searches the text (Shift-JIS, or EUC when it is not valid Shift-JIS); an empty text searches
    // nothing and keeps the rows.
    void Query(const std::string& text);
    // Analyses the text (Shift-JIS) as an inflected word: one exact search of all its candidates.
    void Analyze(const std::string& text);
    // Searches the query (Shift-JIS, one term a line) in every active dictionary; nothing while a
    // search runs.
    void RunQuery(const CJString& query);
    // Rebuilds the rows from the kept hits under the filter, reading the controls first.
    void ApplyFilter();
    // Takes the clipboard's text into the query field and analyses it.
    void TakeClipboardInput();
    // The input from outside when the window is activated: the clipboard's text, analysed.
    void UseTextpadSelection() override { TakeClipboardInput(); }
    // Refills the dictionary list when it no longer shows the configured files and their state.
    void RefreshDictionaryList();
    void ShowFilterPanel(bool show);

    // The commands of the toolbar, the menus and the keys (ids of list_creator_commands.h).
    bool IsCommandEnabled(UINT command) const;
    bool IsCommandChecked(UINT command) const;
    // Runs the command when it is enabled; false otherwise.
    bool RunCommand(UINT command);

    // Transfers of the selected rows.
    void AddToSelectedStack();
    void CopyEntries();
    void CopyCell();
    void AddEntriesToTextpad();
    void AddCellToTextpad();
    void ReplaceTextpadSelection();
    void PrintSelectedAsList();
    void PrintSelectedAsFlashcards();
    void PrintAllAsList();
    void PrintAllAsFlashcards();

    bool IsSearching() const;
    // A search or the filter runs: no other may start inside it.
    bool IsBusy() const { return m_searching || m_filtering; }
    const CDictionaryResults& GetResults() const { return m_results; }
    CGridListCtrl* GetResultList() const { return m_list; }
    CStrategyEdit* GetQueryField() const { return m_query; }
    wxListBox* GetDictionaryList() const { return m_dictionaries; }
    // The window that holds the controls: the dialog, or the bar of the main frame that docks it.
    wxWindow* GetControlHost() const { return m_go->GetParent(); }
    wxWindow* GetControl(int id) const { return GetControlHost()->FindWindow(id); }
    const DictionaryFilterOptions& GetOptions() const { return m_options; }
    // The menus of a right click on the rows and of the toolbar's "Copy" and "Print" buttons.
    void BuildContextMenu(CContextMenu<CListCreator>& menu);
    void BuildCopyMenu(CContextMenu<CListCreator>& menu);
    void BuildPrintMenu(CContextMenu<CListCreator>& menu);

    bool OnInitDialog() override;
    bool ShouldPreventAppExit() const override { return false; }

private:
    // The window is the ancestor or the window itself.
    static bool IsWithin(const wxWindow* window, const wxWindow* ancestor);
    std::string_view GetCellText(std::uintptr_t itemData, int column) const override;
    class SearchProgress;
    void SearchRunning(bool running) override;
    void SearchLetsEventsRun();
    // Appends the rows not yet in the list: the rows reach the list whenever the search lets events
    // run, and at its end.
    void ShowNewRows();

    // The input text into the query field, analysed.
    void AnalyzeInput(const std::string& text);
    void CreateControls();
    wxBoxSizer* CreateFilterPanel();
    void SetUpResultList();
    void BindEvents();

    // The member values from the controls and back.
    void ReadControls();
    void WriteControls();
    void EnableControls(bool enable);
    void EnableKanjiRange(bool enable);
    void UpdateTitle();
    void FillRows();

    ListCreatorState CommandState() const;
    std::vector<const DictionaryHit*> SelectedHits() const;
    std::vector<const DictionaryHit*> AllHits() const;
    std::string SelectedCellText() const;
    std::string InputText() const;
    std::string SelectedEntryTexts() const;
    void PrintRows(const std::vector<const DictionaryHit*>& hits, bool list, bool withType);

    // Command handlers.
    void Go();
    void QueryInputText();
    void AnalyzeSelectedEntries();
    void ShowKanjiInfo();
    void SelectKanji();
    void ToggleCommon();
    void ToggleNotCommon();
    void ShowCopyMenu();
    void ShowPrintMenu();
    void ShowMenuUnderButton(unsigned command, void (CListCreator::*build)(CContextMenu<CListCreator>&));
    void ToggleAutoPaste();
    // The clipboard is read every kAutoPasteMs while the window shows with auto paste on.
    void PollClipboardWhileItMatters(bool shown);
    void ShowOnlyKanji();
    void ShowAllAttributes();
    void HiraganaMode();
    void RomajiMode();
    void ToggleAlwaysOnTop();
    void RunFilterKey(const FilterKey& key);

    // Events.
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void WatchKeyReleases(wxWindow* window);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnFilterToggled(wxCommandEvent& event);
    void OnSchemeChanged(wxCommandEvent& event);
    void OnMatchModeChanged(wxCommandEvent& event);
    void OnBoundChanged(wxCommandEvent& event);
    void OnPositionChanged(wxCommandEvent& event);
    void OnDictionariesChanged(wxCommandEvent& event);
    void OnResultContextMenu(wxContextMenuEvent& event);
    void OnRowActivated(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);

    DictionaryFilterOptions m_options;
    CEdictFile m_reader;
    CDictionaryResults m_results;
    CAutoPasteWatch m_autoPasteWatch;
    bool m_autoPaste = false;
    bool m_allColumns = true;
    bool m_searching = false;
    bool m_filtering = false;  // the filter walks the rows found, letting events run
    bool m_controlsOff = false;  // the running search turned the controls off
    bool m_initialised = false;
    int m_keyDown = 0;  // the key pressed last and not released yet

    CStrategyEdit* m_query = nullptr;
    wxButton* m_go = nullptr;
    wxCheckBox* m_analyze = nullptr;
    wxListBox* m_dictionaries = nullptr;
    CGridListCtrl* m_list = nullptr;
    wxToggleButton* m_filter = nullptr;
    wxChoice* m_matchMode = nullptr;
    wxTextCtrl* m_position = nullptr;
    wxChoice* m_scheme = nullptr;
    wxTextCtrl* m_lowerBound = nullptr;
    wxTextCtrl* m_upperBound = nullptr;
    wxCheckBox* m_classes[6] = {};  // compounds, verbs, adjectives, others, no katakana, kanji-hiragana
    wxBoxSizer* m_topRow = nullptr;
    wxBoxSizer* m_filterPanel = nullptr;
    std::unique_ptr<wxImageList> m_images;
    wxTimer m_timer;
};
