#pragma once
// The dictionary-files setup, "Japanese Language Features Setup": the EDICT dictionaries (title,
// dictionary file, optional index file, active flag; the index checked against its dictionary and
// built on request), the KANJIDIC file with the kanji cache, a Japanese sample in the general UI
// font. OK writes the EDICT list and the KANJIDIC path; a KANJIDIC file that opens is stored as soon
// as it is typed. A path that names something other than a regular file (a FIFO, a device, a
// folder), as a dictionary a file whose head holds no EDICT line, and as KANJIDIC a file that holds
// no KANJIDIC record, is never stored, and the dialog names the reason. On a profile without a
// configuration the setup starts with Debian's files and builds the index in the user's data folder.

#include "controls/wx/common_dialog_base.h"
#include "dictionary/dict_file.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

class CPaintedStatic;
class CWrappingLabel;
class wxButton;
class wxCheckBox;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
namespace tessra {
class IProgress;
}

class CJpnSetupDlg : public CCommonDialogBase {
public:
    enum : int {
        kTemplateId = 143,
        kSampleId = 2001,
        kListId = 1154,
        kAddId = 1155,
        kRemoveId = 1156,
        kTitleId = 1104,
        kActiveId = 1108,
        kDictFileId = 1096,
        kDictBrowseId = 1098,
        kIndexFileId = 1100,
        kIndexBrowseId = 1101,
        kLinesId = 1157,
        kIndexStateId = 1186,
        kBuildIndexId = 1187,
        kKanjidicId = 1097,
        kKanjidicBrowseId = 1099,
        kKanjidicStateId = 1188,
        kCacheTextId = 1113,
        kCacheClearId = 1102,
        kCacheReadAllId = 1103,
        kDownloadDictId = 1184,
        kDownloadFontsId = 1185,
        kChangeFontId = 2002,
    };

    // What the dialog needs of the program: the folder where indexes are built, the help page on
    // the Debian packages, and the default-font command of the main window.
    struct Hooks {
        std::string dataFolder;
        std::function<void()> showDownloadHelp;
        std::function<void()> changeDefaultFont;
    };

    CJpnSetupDlg(wxWindow* parent, Hooks hooks);

    // Fills the dialog from the profile (reading the KANJIDIC file into the kanji cache, and on a
    // fresh profile building the proposed index) before it is shown, so that nobody can press its
    // buttons while that work runs; then runs it modally. When the program is asked to end
    // meanwhile, the dialog does not open (wxID_CANCEL).
    int ShowModal() override;

    // The records as the dialog holds them, in profile order (new ones last).
    const std::list<EdictFileInfo>& GetRecords() const { return m_records; }

private:
    void CreateControls();
    void Initialise();
    void AddRecord(const EdictFileInfo& info);
    void OnSelectionChange();
    void ShowRecord(EdictFileInfo* record);
    void ShowIndexState();
    void ShowCacheText();
    void OnKanjidicChange();
    // Builds the record's index under the progress window (its Stop, and Cancel, stop it); a record
    // without an index path gets one in the data folder, kept only when the index was built. An index
    // built where no file stood stays on disk only if the setup ends with a record that names it.
    bool BuildIndex(EdictFileInfo& record);
    EdictFileInfo* SelectedRecord() const;

    void OnAdd(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnTitleChange(wxCommandEvent& event);
    void OnActive(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnBuildIndex(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCacheClear(wxCommandEvent& event);
    void OnCacheReadAll(wxCommandEvent& event);
    void OnDownload(wxCommandEvent& event);
    void OnChangeFont(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    Hooks m_hooks;
    std::list<EdictFileInfo> m_records;  // nodes stay put: the list entries point at them
    EdictFileInfo* m_current = nullptr;
    bool m_filling = false;              // the controls are being filled from the members
    tessra::IProgress* m_building = nullptr;  // the progress window of the index build that runs
    bool m_cancelAfterBuild = false;     // Cancel came during the build
    std::vector<std::string> m_builtIndexes;  // indexes built where no file stood; kept only if stored

    CPaintedStatic* m_sample = nullptr;
    wxListBox* m_list = nullptr;
    wxTextCtrl* m_title = nullptr;
    wxCheckBox* m_active = nullptr;
    wxTextCtrl* m_dictFile = nullptr;
    wxTextCtrl* m_indexFile = nullptr;
    wxStaticText* m_lines = nullptr;
    CWrappingLabel* m_indexState = nullptr;
    wxTextCtrl* m_kanjidic = nullptr;
    CWrappingLabel* m_kanjidicState = nullptr;  // why the path in the field is not taken
    wxStaticText* m_cacheText = nullptr;
};
