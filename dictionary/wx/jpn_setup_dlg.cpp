#include "dictionary/wx/jpn_setup_dlg.h"

#include "base/code_page.h"
#include "base/profile.h"
#include "base/progress.h"
#include "base/prompter.h"
#include "base/regular_file.h"
#include "base/task_pump.h"
#include "base/wx/utf8_string.h"
#include "controls/wx/wrapping_label.h"
#include "dictionary/dictionary_setup.h"
#include "dictionary/edict_head_check.h"
#include "dictionary/edict_index.h"
#include "dictionary/edict_index_builder.h"
#include "dictionary/kanji_cache.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/painted_static.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace {

constexpr const char* kAllFilesFilter = "All files (*.*)|*.*|";

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

// Tells that a path is not taken: which file and why. Titles and paths are kept in UTF-8, as the
// profile holds them; prompt texts are Shift-JIS.
void ShowRefusedPath(const std::string& what, const std::string& path, const std::string& reason)
{
    tessra::ShowMessage(tessra::ToPromptText(what + " cannot be used:\n" + path + ": " + reason + "."), "Error",
                        tessra::PromptIcon::Error);
}

bool HoldsBar(const EdictFileInfo& record)
{
    for (const std::string* text : {&record.title, &record.dictFile, &record.indexFile}) {
        if (text->find('|') != std::string::npos) return true;
    }
    return false;
}

}  // namespace

CJpnSetupDlg::CJpnSetupDlg(wxWindow* parent, Hooks hooks) : CCommonDialogBase(kTemplateId, parent), m_hooks(std::move(hooks))
{
    // The learner may widen the setup: a long path or reason then shows in fewer lines.
    Create(wxS("Japanese Language Features Setup"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    CreateControls();
}

void CJpnSetupDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* sampleRow = new wxBoxSizer(wxHORIZONTAL);
    m_sample = new CPaintedStatic;
    m_sample->Create(this, kSampleId, std::string(), wxDefaultPosition, wxSize(120, 48));
    sampleRow->Add(m_sample, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    sampleRow->Add(new wxButton(this, kChangeFontId, wxS("Change default font...")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    sampleRow->Add(new wxButton(this, kDownloadFontsId, wxS("Download fonts...")), 0, wxALIGN_CENTER_VERTICAL);
    top->Add(sampleRow, 0, wxALL, 8);

    auto* dictBox = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Dictionaries (EDICT)"));
    wxWindow* box = dictBox->GetStaticBox();
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_list = new wxListBox(box, kListId, wxDefaultPosition, wxSize(220, 90), 0, nullptr, wxLB_SINGLE | wxLB_SORT);
    listRow->Add(m_list, 1, wxEXPAND | wxRIGHT, 6);
    auto* listButtons = new wxBoxSizer(wxVERTICAL);
    listButtons->Add(new wxButton(box, kAddId, wxS("Add")), 0, wxEXPAND | wxBOTTOM, 4);
    listButtons->Add(new wxButton(box, kRemoveId, wxS("Remove")), 0, wxEXPAND);
    listRow->Add(listButtons, 0);
    dictBox->Add(listRow, 1, wxEXPAND | wxALL, 4);

    auto* grid = new wxFlexGridSizer(3, 4, 6);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(box, wxID_ANY, wxS("Title")), 0, wxALIGN_CENTER_VERTICAL);
    m_title = new wxTextCtrl(box, kTitleId);
    grid->Add(m_title, 1, wxEXPAND);
    m_active = new wxCheckBox(box, kActiveId, wxS("active"));
    grid->Add(m_active, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(box, wxID_ANY, wxS("Edict")), 0, wxALIGN_CENTER_VERTICAL);
    m_dictFile = new wxTextCtrl(box, kDictFileId, wxString(), wxDefaultPosition, wxSize(300, -1));
    grid->Add(m_dictFile, 1, wxEXPAND);
    grid->Add(new wxButton(box, kDictBrowseId, wxS("browse")));
    grid->Add(new wxStaticText(box, wxID_ANY, wxS("Index (opt.)")), 0, wxALIGN_CENTER_VERTICAL);
    m_indexFile = new wxTextCtrl(box, kIndexFileId);
    grid->Add(m_indexFile, 1, wxEXPAND);
    grid->Add(new wxButton(box, kIndexBrowseId, wxS("browse")));
    dictBox->Add(grid, 0, wxEXPAND | wxALL, 4);

    auto* stateRow = new wxBoxSizer(wxHORIZONTAL);
    stateRow->Add(new wxStaticText(box, wxID_ANY, wxS("Lines:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_lines = new wxStaticText(box, kLinesId, wxString(), wxDefaultPosition, wxSize(70, -1));
    stateRow->Add(m_lines, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    m_indexState = new CWrappingLabel(box, kIndexStateId, wxSize(160, -1));
    stateRow->Add(m_indexState, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    stateRow->Add(new wxButton(box, kBuildIndexId, wxS("Build index")), 0, wxALIGN_CENTER_VERTICAL);
    dictBox->Add(stateRow, 0, wxEXPAND | wxALL, 4);
    dictBox->Add(new wxButton(box, kDownloadDictId, wxS("Download dictionary file...")), 0, wxALL, 4);
    top->Add(dictBox, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* kanjiBox = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Kanji dictionary (KANJIDIC)"));
    wxWindow* kbox = kanjiBox->GetStaticBox();
    auto* kanjidicRow = new wxBoxSizer(wxHORIZONTAL);
    kanjidicRow->Add(new wxStaticText(kbox, wxID_ANY, wxS("Kanjidic")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_kanjidic = new wxTextCtrl(kbox, kKanjidicId);
    kanjidicRow->Add(m_kanjidic, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    kanjidicRow->Add(new wxButton(kbox, kKanjidicBrowseId, wxS("browse")), 0, wxALIGN_CENTER_VERTICAL);
    kanjiBox->Add(kanjidicRow, 0, wxEXPAND | wxALL, 4);
    m_kanjidicState = new CWrappingLabel(kbox, kKanjidicStateId);
    kanjiBox->Add(m_kanjidicState, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    auto* cacheRow = new wxBoxSizer(wxHORIZONTAL);
    m_cacheText = new wxStaticText(kbox, kCacheTextId, wxS("[ currently xx Kanji cached ]"));
    cacheRow->Add(m_cacheText, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    cacheRow->Add(new wxButton(kbox, kCacheClearId, wxS("clear")), 0, wxRIGHT, 4);
    cacheRow->Add(new wxButton(kbox, kCacheReadAllId, wxS("read all")));
    kanjiBox->Add(cacheRow, 0, wxEXPAND | wxALL, 4);
    top->Add(kanjiBox, 0, wxEXPAND | wxALL, 8);

    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelectionChange(); }, kListId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnAdd, this, kAddId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnRemove, this, kRemoveId);
    Bind(wxEVT_TEXT, &CJpnSetupDlg::OnTitleChange, this, kTitleId);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { if (!m_filling) OnSelectionChange(); }, kDictFileId);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (m_filling || m_current == nullptr) return;
        m_current->indexFile = tessra::ToUtf8(m_indexFile->GetValue());
        ShowIndexState();
    }, kIndexFileId);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { if (!m_filling) OnKanjidicChange(); }, kKanjidicId);
    Bind(wxEVT_CHECKBOX, &CJpnSetupDlg::OnActive, this, kActiveId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnBrowse, this, kDictBrowseId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnBrowse, this, kIndexBrowseId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnBrowse, this, kKanjidicBrowseId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnBuildIndex, this, kBuildIndexId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnCacheClear, this, kCacheClearId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnCacheReadAll, this, kCacheReadAllId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnDownload, this, kDownloadDictId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnDownload, this, kDownloadFontsId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnChangeFont, this, kChangeFontId);
    Bind(wxEVT_BUTTON, &CJpnSetupDlg::OnOk, this, wxID_OK);
}

int CJpnSetupDlg::ShowModal()
{
    Initialise();
    // A close of the program came while the files were read: the dialog does not open.
    const int result = tessra::IsTaskStopRequested() ? wxID_CANCEL : CCommonDialogBase::ShowModal();
    RemoveUnstoredIndexes(m_builtIndexes, ReadEdictFileList());
    m_builtIndexes.clear();
    return result;
}

void CJpnSetupDlg::Initialise()
{
    ShowCacheText();

    std::string kanjidic;
    const DictionarySetupDefaults defaults = MakeSetupDefaults(m_hooks.dataFolder);
    if (HasStoredKanjidic()) {
        kanjidic = tessra::Profile().GetProfileString(kDictFilesSection, kKanjidicKey, kNoFile);
        if (!KanjidicFileProblem(kanjidic).empty()) kanjidic.clear();
    } else {
        kanjidic = defaults.kanjidic;
    }
    const bool fresh = !HasStoredEdictList();
    for (EdictFileInfo record : fresh ? defaults.records : ReadEdictFileList()) {
        // The proposed files are still to be counted; the user sees their count, not the mark.
        if (record.lineCount == -1 && !record.dictFile.empty()) {
            wxBusyCursor wait;
            record.lineCount = CountFileLines(record.dictFile);
        }
        AddRecord(record);
    }

    m_sample->SetFont(GetLanguageSupport()->GetGeneralFont());
    m_sample->SetText(tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, "漢字"));
    OnSelectionChange();

    // Filling the field is a change like typing: a file that opens is stored and read into the cache.
    m_kanjidic->ChangeValue(FromUtf8(kanjidic));
    OnKanjidicChange();

    // The first setup builds the indexes it proposes.
    if (fresh) {
        for (EdictFileInfo& record : m_records) {
            if (CheckEdictIndex(record.dictFile, record.indexFile) != EdictIndexState::Matches) BuildIndex(record);
        }
        ShowRecord(m_current);
    }
}

void CJpnSetupDlg::AddRecord(const EdictFileInfo& info)
{
    m_records.push_back(info);
    const int entry = m_list->Append(FromUtf8(info.title), &m_records.back());
    m_list->SetSelection(entry);
    OnSelectionChange();
}

EdictFileInfo* CJpnSetupDlg::SelectedRecord() const
{
    const int selection = m_list->GetSelection();
    if (selection == wxNOT_FOUND) return nullptr;
    return static_cast<EdictFileInfo*>(m_list->GetClientData(static_cast<unsigned>(selection)));
}

void CJpnSetupDlg::OnSelectionChange()
{
    const bool any = m_list->GetCount() > 0;
    for (const int id : {kTitleId, kIndexFileId, kDictFileId, kActiveId, kDictBrowseId, kIndexBrowseId}) {
        FindWindow(id)->Enable(any);
    }
    if (m_current != nullptr) {
        m_current->title = tessra::ToUtf8(m_title->GetValue());
        m_current->indexFile = tessra::ToUtf8(m_indexFile->GetValue());
        m_current->active = m_active->GetValue();
        const std::string dictFile = tessra::ToUtf8(m_dictFile->GetValue());
        if (dictFile != m_current->dictFile) {
            m_current->dictFile = dictFile;
            // A file that is no dictionary is not read through: it is never stored.
            wxBusyCursor wait;
            m_current->lineCount = EdictFileProblem(dictFile).empty() ? CountFileLines(dictFile) : 0;
        }
    }
    m_current = SelectedRecord();
    ShowRecord(m_current);
}

void CJpnSetupDlg::ShowRecord(EdictFileInfo* record)
{
    m_filling = true;
    if (record != nullptr) {
        m_dictFile->ChangeValue(FromUtf8(record->dictFile));
        m_indexFile->ChangeValue(FromUtf8(record->indexFile));
        m_title->ChangeValue(FromUtf8(record->title));
        m_active->SetValue(record->active);
        // A new record's lines are counted once it names its file (-1 until then).
        m_lines->SetLabel(record->lineCount >= 0 ? wxString::Format(wxS("%d"), record->lineCount) : wxString());
    } else {
        m_lines->SetLabel(wxString());
    }
    m_filling = false;
    ShowIndexState();
}

void CJpnSetupDlg::ShowIndexState()
{
    wxString text;
    bool canBuild = false;
    if (m_current != nullptr && !m_current->dictFile.empty()) {
        // The dictionary through the guarded open: a FIFO or a device is named, never waited for.
        const tessra::RegularFile dict(m_current->dictFile);
        const std::string problem = dict.IsOpen() ? EdictHeadProblem(dict.Descriptor()) : dict.Error();
        if (!problem.empty()) {
            text = wxS("Edict file: ") + FromUtf8(problem);
        } else if (m_current->indexFile.empty()) {
            text = wxS("Index: none");
            canBuild = true;
        } else {
            switch (CheckEdictIndex(m_current->dictFile, m_current->indexFile)) {
            case EdictIndexState::Matches: text = wxS("Index: up to date"); break;
            case EdictIndexState::Stale: text = wxS("Index: out of date"); canBuild = true; break;
            case EdictIndexState::Missing: {
                // Something at the index path that is no file is never written over.
                const std::string reason = RefusedPathReason(m_current->indexFile);
                text = wxS("Index: ") + (reason.empty() ? wxS("missing") : FromUtf8(reason));
                canBuild = reason.empty();
                break;
            }
            }
        }
    }
    m_indexState->SetText(text);
    FindWindow(kBuildIndexId)->Enable(canBuild);
}

bool CJpnSetupDlg::BuildIndex(EdictFileInfo& record)
{
    const std::string namedBefore = record.indexFile;
    if (record.indexFile.empty()) record.indexFile = DefaultIndexPath(m_hooks.dataFolder, record.dictFile);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(record.indexFile).parent_path(), ignored);
    const bool stoodBefore = std::filesystem::exists(std::filesystem::symlink_status(record.indexFile, ignored));

    std::unique_ptr<tessra::IProgress> progress = tessra::MakeProgress();
    progress->SetMode(tessra::IProgress::kBarMode);
    progress->CreateModeless(true);
    progress->SetText(record.title);
    progress->SetPos(0);
    // The build lets the events run: only Cancel (the close box, Escape) stays usable here, and it
    // stops the build as the progress window's Stop does. In the shown setup Cancel holds the focus
    // meanwhile: GTK takes the focus from a control as it is disabled, and a window without a
    // focused control passes no key on, so Escape in the setup would not reach Cancel.
    const bool shown = IsShown();
    const wxWeakRef<wxWindow> focused = shown ? FindFocus() : nullptr;
    if (wxWindow* cancel = FindWindow(wxID_CANCEL); shown && cancel != nullptr) cancel->SetFocus();
    std::vector<wxWindow*> disabled;
    for (wxWindow* child : GetChildren()) {
        if (child->IsTopLevel() || child->GetId() == wxID_CANCEL || !child->IsThisEnabled()) continue;
        child->Disable();
        disabled.push_back(child);
    }
    m_building = progress.get();
    std::string error;
    bool built = false;
    {
        wxBusyCursor wait;
        built = BuildEdictIndex(record.dictFile, record.indexFile, error, false, progress.get());
    }
    m_building = nullptr;
    for (wxWindow* child : disabled) child->Enable();
    // The focus goes back where it was (to OK when that control is disabled): left on Cancel, it
    // would make Return cancel the setup.
    if (shown) {
        wxWindow* back = focused && wxGetTopLevelParent(focused) == this && focused->IsEnabled() ? focused.get() : FindWindow(wxID_OK);
        if (back != nullptr) back->SetFocus();
    }
    progress->Close();
    if (built && !stoodBefore) m_builtIndexes.push_back(record.indexFile);
    if (!built && error.empty()) {
        // Stopped: nothing was written, and the record names what it named before.
        record.indexFile = namedBefore;
    } else if (!built) {
        tessra::ShowMessage(tessra::ToPromptText(error), "Error", tessra::PromptIcon::Error);
    }
    return built;
}

void CJpnSetupDlg::ShowCacheText()
{
    m_cacheText->SetLabel(wxString::Format(wxS("Info of %d Kanji cached (%zu bytes)"), CacheCount(), CacheBytes()));
    FindWindow(kCacheClearId)->Enable(CacheCount() > 0);
}

void CJpnSetupDlg::OnKanjidicChange()
{
    const std::string path = tessra::ToUtf8(m_kanjidic->GetValue());
    const std::string problem = KanjidicFileProblem(path);
    FindWindow(kCacheReadAllId)->Enable(problem.empty());
    // Only a file that opens and holds KANJIDIC records is stored and read into the cache, which
    // first forgets the records of the file before: look-ups answer from the new file alone. Any
    // other path (on the way to a file while it is typed, a FIFO, a device, a folder, a dictionary
    // or any other file without a KANJIDIC record) leaves both alone: the configured file stays in
    // use, and the cache holds its records. The line below the field names the reason.
    if (problem.empty()) {
        tessra::Profile().WriteProfileString(kDictFilesSection, kKanjidicKey, path);
        CacheClear();
        FillCache(true);
    }
    m_kanjidicState->SetText(path.empty() || problem.empty() ? wxString() : wxS("Kanjidic file: ") + FromUtf8(problem));
    ShowCacheText();
}

void CJpnSetupDlg::OnAdd(wxCommandEvent&)
{
    std::string proposed = kDefaultEdictTitle;
    for (;;) {
        const std::optional<std::string> answer = tessra::Prompter().AskText({"Enter symbolic name", "", tessra::ToPromptText(proposed)});
        if (!answer) return;
        const std::string title = tessra::CodePageToUtf8(tessra::kCodePageShiftJis, *answer);
        const std::string problem = TitleProblem(std::vector<EdictFileInfo>(m_records.begin(), m_records.end()), title);
        if (problem.empty()) {
            AddRecord({std::string(), std::string(), title, -1, true});
            m_dictFile->SetFocus();
            return;
        }
        tessra::Prompter().MessageBox({problem, *answer, tessra::PromptButtons::Ok, tessra::PromptIcon::Warning});
        proposed = title;
    }
}

void CJpnSetupDlg::OnRemove(wxCommandEvent&)
{
    const int selection = m_list->GetSelection();
    if (selection == wxNOT_FOUND) return;
    const EdictFileInfo* record = SelectedRecord();
    m_records.remove_if([record](const EdictFileInfo& r) { return &r == record; });
    m_current = nullptr;
    m_list->Delete(static_cast<unsigned>(selection));
    if (m_list->GetCount() > 0) m_list->SetSelection(selection > 0 ? selection - 1 : 0);
    if (m_list->GetCount() == 0) {
        m_filling = true;
        m_title->ChangeValue(wxString());
        m_indexFile->ChangeValue(wxString());
        m_dictFile->ChangeValue(wxString());
        m_filling = false;
    }
    OnSelectionChange();
}

void CJpnSetupDlg::OnTitleChange(wxCommandEvent&)
{
    if (m_filling || m_current == nullptr) return;
    const int selection = m_list->GetSelection();
    if (selection == wxNOT_FOUND) return;
    m_current->title = tessra::ToUtf8(m_title->GetValue());
    m_list->Delete(static_cast<unsigned>(selection));
    m_list->SetSelection(m_list->Append(m_title->GetValue(), m_current));
}

void CJpnSetupDlg::OnActive(wxCommandEvent&)
{
    if (m_current != nullptr) m_current->active = m_active->GetValue();
}

void CJpnSetupDlg::OnBrowse(wxCommandEvent& event)
{
    wxTextCtrl* field = event.GetId() == kDictBrowseId ? m_dictFile : event.GetId() == kIndexBrowseId ? m_indexFile : m_kanjidic;
    tessra::FileRequest request;
    request.fileName = tessra::ToUtf8(field->GetValue());
    request.filter = kAllFilesFilter;
    const std::optional<tessra::FileAnswer> answer = tessra::Prompter().AskFile(request);
    if (!answer) return;
    // Setting the value runs the field's change: the line count, the index state, or the
    // KANJIDIC check.
    field->SetValue(FromUtf8(answer->path));
    const std::string reason = field == m_kanjidic    ? KanjidicFileProblem(answer->path)
                               : field == m_dictFile ? EdictFileProblem(answer->path)
                                                     : RefusedPathReason(answer->path);
    if (!reason.empty()) ShowRefusedPath("The chosen file", answer->path, reason);
}

void CJpnSetupDlg::OnBuildIndex(wxCommandEvent&)
{
    if (m_current == nullptr) return;
    OnSelectionChange();
    if (m_current == nullptr) return;
    BuildIndex(*m_current);
    ShowRecord(m_current);
    if (std::exchange(m_cancelAfterBuild, false)) EndModal(wxID_CANCEL);
}

void CJpnSetupDlg::OnCancel(wxCommandEvent& event)
{
    if (m_building == nullptr) {
        event.Skip();
        return;
    }
    // Cancel during the build: the build stops, then the dialog closes.
    m_cancelAfterBuild = true;
    m_building->Close();
}

void CJpnSetupDlg::OnCacheClear(wxCommandEvent&)
{
    CacheClear();
    ShowCacheText();
}

void CJpnSetupDlg::OnCacheReadAll(wxCommandEvent&)
{
    FillCache(true);
    ShowCacheText();
}

void CJpnSetupDlg::OnDownload(wxCommandEvent&)
{
    if (m_hooks.showDownloadHelp) m_hooks.showDownloadHelp();
}

void CJpnSetupDlg::OnChangeFont(wxCommandEvent&)
{
    if (m_hooks.changeDefaultFont) m_hooks.changeDefaultFont();
    m_sample->SetFont(GetLanguageSupport()->GetGeneralFont());
    m_sample->Refresh();
}

void CJpnSetupDlg::OnOk(wxCommandEvent&)
{
    OnSelectionChange();
    // A "|" would split the stored record into other fields.
    for (const EdictFileInfo& record : m_records) {
        if (!HoldsBar(record)) continue;
        tessra::ShowMessage(tessra::ToPromptText("The title and the file names of \"" + record.title + "\" must not contain \"|\"."),
                            "Error", tessra::PromptIcon::Error);
        return;
    }
    // A FIFO, a device or a folder is never stored: every search would meet it; nor is a file of
    // other text as a dictionary, whose lines every search would list as garbage.
    for (const EdictFileInfo& record : m_records) {
        const std::string dictReason = EdictFileProblem(record.dictFile);
        const std::string indexReason = RefusedPathReason(record.indexFile);
        if (dictReason.empty() && indexReason.empty()) continue;
        m_list->SetStringSelection(FromUtf8(record.title));
        OnSelectionChange();
        if (!dictReason.empty()) ShowRefusedPath("The dictionary file of \"" + record.title + "\"", record.dictFile, dictReason);
        else ShowRefusedPath("The index file of \"" + record.title + "\"", record.indexFile, indexReason);
        return;
    }
    for (EdictFileInfo& record : m_records) {
        if (record.lineCount == -1) record.lineCount = CountFileLines(record.dictFile);
    }
    WriteEdictFileList(std::vector<EdictFileInfo>(m_records.begin(), m_records.end()));

    const std::string kanjidic = tessra::ToUtf8(m_kanjidic->GetValue());
    const std::string problem = KanjidicFileProblem(kanjidic);
    if (problem.empty()) {
        tessra::Profile().WriteProfileString(kDictFilesSection, kKanjidicKey, kanjidic);
    } else if (!kanjidic.empty()) {
        tessra::ShowMessage(tessra::ToPromptText("Wrong kanjidic file\n" + kanjidic + ": " + problem + "."), "Error",
                            tessra::PromptIcon::Error);
        return;
    }
    EndModal(wxID_OK);
}
