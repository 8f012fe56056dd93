#pragma once
// CKanjiInfoDialog: the kanji information window. It lists the kanji of the texts it was shown
// (each once, until Clear) and shows the KANJIDIC data of the selected one: grade, stroke count,
// radical number, two index numbers, the kanji in large type, its radical (a character, or a
// picture for the six radicals without one), its meanings and its on and kun readings. From the
// lists the user sends kanji, readings or meanings to the dictionary window, the kanji selection
// window, the Textpad, the clipboard or the selected stack. It is tool window 1 of the tool-window
// manager, made hidden at start-up; closing it, or Escape, hides it.

#include "base/delayed_progress.h"
#include "controls/wx/control_anchor.h"
#include "controls/command_ids.h"
#include "controls/wx/toolbar_dialog.h"
#include "dictionary/kanji_info_list.h"

#include <wx/bitmap.h>

#include <chrono>
#include <string>

class COwnerDrawListBox;
class CPaintedStatic;
class wxListBox;
class wxStaticBitmap;
class wxTextCtrl;
class wxUpdateUIEvent;
template <class T>
class CContextMenu;

class CKanjiInfoDialog : public CToolbarDialog {
public:
    static constexpr UINT kTemplateId = 147;
    static constexpr UINT kToolbarId = 159;
    static constexpr UINT kIconId = 150;
    // The rows that the on and the kun readings' lists show at the window's first size: the
    // readings of 95 % of the Jouyou kanji in KANJIDIC (at most two on and five kun readings).
    static constexpr int kOnReadingRows = 2;
    static constexpr int kKunReadingRows = 5;

    // Controls.
    enum : int {
        kIdIndexNumber = 1135,
        kIdNelsonNumber = 1136,
        kIdGrade = 1137,
        kIdStrokes = 1138,
        kIdRadicalNumber = 1139,
        kIdKanjiList = 1141,
        kIdOnList = 1144,
        kIdMeaningsList = 1146,
        kIdKunList = 1147,
        kIdLargeKanji = 1170,
        kIdRadicalCharacter = 1172,
        kIdRadicalPicture = 1173,
    };
    // Commands of the toolbar, the keys and the context menu.
    enum : UINT {
        kCmdQuery = tessra::cmd::kQuerySelection,
        kCmdSameRadical = tessra::cmd::kSelectSameRadical,
        kCmdSelectKanji = tessra::cmd::kSelectKanjiOfList,
        kCmdAddToTextpad = tessra::cmd::kAddToTextpad,
        kCmdAddToStack = tessra::cmd::kAddToSelectedStack,
        kCmdCopy = tessra::cmd::kCopySelection,
        kCmdAlwaysOnTop = tessra::cmd::kAlwaysOnTop,
        kCmdReplaceTextpad = tessra::cmd::kReplaceTextpadSelection,
    };

    // Makes the window, hidden; parent null: a free top-level window.
    explicit CKanjiInfoDialog(wxWindow* parent = nullptr);

    // Adds the kanji of the Shift-JIS text to the list and shows the first one that KANJIDIC knows.
    // The kanji are looked up in one go; a look-up that outlasts the progress delay shows the
    // progress window, whose Stop ends it (the kanji are listed all the same).
    void ShowKanjiOfText(const std::string& text);
    // How long a look-up runs before the progress window comes (half a second).
    void SetProgressDelay(std::chrono::milliseconds delay) { m_progressDelay = delay; }
    // Adds the record's kanji to the list (once); show: selects it and shows its data. Answers its
    // index, -1 for an empty record.
    int AddKanjiToList(const CKanjidicRecord& record, bool show);
    // Fills the data controls from the record; an empty record changes nothing.
    void ShowKanjiData(const CKanjidicRecord& record);
    // Empties the lists, the large kanji and the radical character; the five number fields and the
    // radical picture keep what they show.
    void Clear();
    // Clear, then the kanji of the clipboard's text.
    void PasteFromClipboard();
    // The tool windows' clipboard hook (the manager's activation): PasteFromClipboard.
    void UseTextpadSelection() override { PasteFromClipboard(); }

    bool IsCommandEnabled(UINT command) const;
    bool IsCommandChecked(UINT command) const;
    // Runs a command; false when the window has no such command or it is disabled.
    bool RunCommand(UINT command);
    // The context menu as it would show now.
    void FillContextMenu(CContextMenu<CKanjiInfoDialog>& menu);

    // The selected items' text of a list: every selected item joined by CR LF (the kun readings
    // without their first "."); the first selected item, "." kept.
    std::string GetSelectedItemsText(const wxWindow* list) const;
    std::string GetFirstSelectedItem(const wxWindow* list) const;
    // The meanings, on or kun list that has a selection (in that order), else the kanji list.
    wxWindow* GetActiveList() const;

    COwnerDrawListBox* GetKanjiList() const { return m_kanjiList; }
    COwnerDrawListBox* GetOnList() const { return m_onList; }
    COwnerDrawListBox* GetKunList() const { return m_kunList; }
    wxListBox* GetMeaningsList() const { return m_meaningsList; }
    CPaintedStatic* GetLargeKanji() const { return m_largeKanji; }
    CPaintedStatic* GetRadicalCharacter() const { return m_radicalCharacter; }
    wxStaticBitmap* GetRadicalPicture() const { return m_radicalPicture; }
    // The text of a number field (kIdGrade ...).
    std::string GetFieldText(int id) const;

    bool OnInitDialog() override;
    bool ShouldPreventAppExit() const override { return false; }

private:
    struct Command;
    static const Command* FindCommand(UINT command);

    void CreateControls();
    // Grows the reading lists to their rows in the general font, the window with them.
    void FitReadingLists();
    void AnchorControls();
    void SyncKanjiList();
    void SelectOnly(COwnerDrawListBox* list, int index);
    void ShowRadical(const std::string& number);

    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnKanjiSelChange(wxCommandEvent& event);
    void OnDataListSelChange(wxCommandEvent& event);
    void OnKanjiDoubleClick(wxCommandEvent& event);
    void OnDataListDoubleClick(wxCommandEvent& event);
    void OnMeaningsRightDown(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnClose(wxCloseEvent& event);

    // Command handlers and their enabling rules.
    void ShowSelectionInDictionary();
    void SelectKanjiOfList();
    void SelectKanjiWithSameRadical();
    void AddSelectionToTextpad();
    void ReplaceTextpadSelection();
    void AddToSelectedStack();
    void CopySelection();
    void ToggleAlwaysOnTop();
    bool ActiveListHasSelection() const;
    bool CanSelectSameRadical() const;
    bool CanSelectKanji() const;
    bool HasActiveText() const;
    bool KanjiListHasSelection() const;
    bool Always() const { return true; }
    bool AlwaysOnTop() const { return IsAlwaysOnTop(); }

    CKanjiInfoList m_list;
    COwnerDrawListBox* m_kanjiList = nullptr;
    COwnerDrawListBox* m_onList = nullptr;
    COwnerDrawListBox* m_kunList = nullptr;
    wxListBox* m_meaningsList = nullptr;
    CPaintedStatic* m_largeKanji = nullptr;
    CPaintedStatic* m_radicalCharacter = nullptr;
    wxStaticBitmap* m_radicalPicture = nullptr;
    wxTextCtrl* m_fields[5] = {};
    CControlAnchor m_anchor;
    bool m_initialised = false;
    bool m_anchored = false;
    std::chrono::milliseconds m_progressDelay = tessra::DelayedProgress::kDefaultDelay;
};
