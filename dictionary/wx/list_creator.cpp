/*
 * Builds the dictionary window and keeps three things in step: the controls, the filter values in
 * m_options and the rows of the result list. Go reads the controls and passes the text to Query or
 * Analyze, which both end in RunQuery; that hands m_results the reader, a filter and the window
 * itself as listener. While a search lets events run, SearchProgress calls back so that rows
 * appear early, and SearchRunning finishes the job at the end. ApplyFilter rebuilds the rows from
 * the kept hits instead. Code that changes m_options must call WriteControls before anything that
 * calls ReadControls, or the old control values come back.
 */
#include "dictionary/wx/list_creator.h"

#include "base/code_page.h"
#include "base/prompter.h"
#include "base/wx/utf8_string.h"
#include "controls/command_ids.h"
#include "controls/wx/incoming_text_field.h"
#include "dictionary/analysis_candidates.h"
#include "dictionary/dict_file.h"
#include "dictionary/query_text.h"
#include "dictionary/tool_window_manager.h"
#include "dictionary/wx/list_creator_images.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/strategy_edit.h"
#include "model/clipboard_port.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>
#include <wx/wrapsizer.h>

#include <algorithm>

namespace {

// Selections past this number are written back as inactive by OnDictionariesChanged.
constexpr int kMaxActiveDictionaries = 10;
constexpr int kMinWidth = 650;
constexpr int kMinHeight = 250;

// An entry's index is the value stored in m_options.matchMode, so the order must agree with the
// constants of DictionaryFilterOptions, such as kMatchAt.
const wxString kMatchModes[] = {wxS("No restriction  (Ctrl+N)"), wxS("Exact Match  (Ctrl+E)"),
                                wxS("Match Head  (Ctrl+H)"), wxS("Match Tail  (Ctrl+T)"),
                                wxS("Match At..  (Ctrl+1..6)")};
// The index is the value of m_options.scheme; the first entry has to stay the one that kAllKanji
// stands for.
const wxString kSchemes[] = {wxS("All kanji"), wxS("Jouyou Grade"), wxS("Kanji & Kana"), wxS("New Nelson"),
                             wxS("Halpern"), wxS("Haig"), wxS("De Roo")};

// A field's text changes only when it differs: setting it lays the field out again.
void SetFieldText(wxTextCtrl* field, const wxString& text)
{
    // ChangeValue, unlike SetValue, sends no wxEVT_TEXT. With an event, WriteControls would set
    // off OnBoundChanged halfway through, and its ReadControls would overwrite m_options from
    // controls not yet written.
    if (field->GetValue() != text) field->ChangeValue(text);
}

std::string Text(const wxTextCtrl* field)
{
    return tessra::ToUtf8(field->GetValue());
}

}  // namespace

// Climbs the chain of parents, starting with the window itself. A null window gives false, and so
// does a null ancestor, because the loop ends before it could compare equal.
bool CListCreator::IsWithin(const wxWindow* window, const wxWindow* ancestor)
{
    for (; window != nullptr; window = window->GetParent()) {
        if (window == ancestor) return true;
    }
    return false;
}

// The reader's progress window, through which the window learns that a search lets the waiting
// events run: only then are its controls turned off and the rows found so far shown. A search that
// ends before it ever lets events run changes no control.
class CListCreator::SearchProgress final : public tessra::IProgress {
public:
    explicit SearchProgress(CListCreator& window) : m_window(window) {}

    void SetMode(int mode) override { Inner().SetMode(mode); }
    void CreateModeless(bool show) override { Inner().CreateModeless(show); }
    void SetPos(int percent) override { Inner().SetPos(percent); }
    void StepIt() override { Inner().StepIt(); }
    void SetText(const std::string& caption) override { Inner().SetText(caption); }
    bool PumpMessages() override
    {
        // Must come before the events are let run: a click waiting in the queue then meets
        // controls that are already off.
        m_window.SearchLetsEventsRun();
        return Inner().PumpMessages();
    }
    // Asks m_inner directly rather than through Inner(), so that the question alone does not make
    // a progress window.
    bool IsOpen() const override { return m_inner != nullptr && m_inner->IsOpen(); }
    void Close() override { Inner().Close(); }

private:
    // Made on first use by the installed factory, as the reader's own would be.
    tessra::IProgress& Inner()
    {
        if (!m_inner) m_inner = tessra::MakeProgress();
        return *m_inner;
    }

    CListCreator& m_window;
    std::unique_ptr<tessra::IProgress> m_inner;
};

CListCreator::CListCreator(wxWindow* parent) : CToolbarDialog(kTemplateId, parent), m_timer(this, kAutoPasteTimerId)
{
    m_toolbarId = kToolbarId;
    m_keepsLayoutRoom = true;
    m_reader.SetProgress(std::make_unique<SearchProgress>(*this));
    m_toolbarStrings = &ListCreatorCommandString;
    RegisterListCreatorToolbar();
    Create(wxS("Dictionary"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    CreateControls();
    CreateToolbar();
    SetUpResultList();
    BindEvents();

    m_options.filterShown = false;
    m_options.ResetFilters();
    // EnableControls below starts by reading the controls into m_options, so the reset values have
    // to be in the controls first.
    WriteControls();
    EnableKanjiRange(false);
    EnableControls(true);
    ShowFilterPanel(false);
    SetIcon(ListCreatorIcon());
    // Wide enough for every button of the toolbar, never below the smallest size.
    const int toolbarWidth = GetToolBar() != nullptr ? GetToolBar()->GetBestSize().x + GetSize().x - GetClientSize().x : 0;
    // The frame's borders are added to the toolbar's width. A toolbar of 700 in a window 516 wide
    // with a client area of 500 needs 700 + 16 = 716, which wins over 650. Without a toolbar the
    // width is 0 and kMinWidth decides.
    SetMinSize(wxSize(std::max(kMinWidth, toolbarWidth), kMinHeight));
    SetSize(std::max(GetSize().x, GetMinSize().x), std::max(GetSize().y, kMinHeight));
    Layout();
    // Each column a quarter of the list's width.
    const int quarter = std::max(40, m_list->GetClientSize().x / 4);
    // Needs the Layout above, which gives the list its width. A list of 150 pixels would give
    // columns of 37; the lower limit makes them 40.
    for (int column = 0; column < 4; ++column) m_list->SetColumnWidth(column, quarter);
    Move(10, 10);
    RefreshDictionaryList();
    UpdateTitle();
}

CListCreator::~CListCreator()
{
    m_timer.Stop();
    // The list is a child window, destroyed by the base class only after the members of this
    // class, m_results among them, are gone. Until then it must have no source to ask for texts.
    if (m_list != nullptr) m_list->SetCellSource(nullptr);
}

bool CListCreator::OnInitDialog()
{
    // Everything is made with the window; showing it again only brings the list of dictionaries up
    // to date.
    CToolbarDialog::OnInitDialog();
    RefreshDictionaryList();
    return true;
}

// ---- making the window ----

void CListCreator::CreateControls()
{
    m_query = new CStrategyEdit(this, kQueryId, edit::kEsMultiline | edit::kEsAutoVScroll | edit::kWsVScroll | edit::kWsBorder);
    m_query->SetFont(GetLanguageSupport()->GetGeneralFont());
    m_go = new wxButton(this, kGoId, wxS("Go!"));
    m_go->SetDefault();
    m_analyze = new wxCheckBox(this, kAnalyzeId, wxS("Analyze"));
    // wxLB_SORT puts the titles in alphabetical order, so a position in this list is not a
    // dictionary's number. The code that compares the two looks records up by title.
    m_dictionaries = new wxListBox(this, kDictionaryListId, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                   wxLB_MULTIPLE | wxLB_SORT | wxLB_NEEDED_SB);
    // Entry and reading in the general (Japanese) font, meaning and type in the alternative one.
    m_list = new CGridListCtrl(nullptr, nullptr, GetLanguageSupport()->GetGeneralFontAlt(),
                               GetLanguageSupport()->GetGeneralFontAlt());
    m_list->Create(this, kResultListId);

    const wxSize unit = ConvertDialogToPixels(wxSize(1, 1));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(m_go, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(m_analyze, 0);
    // Kept as a member because ToggleAutoPaste hides and shows the row as a whole.
    m_topRow = new wxBoxSizer(wxHORIZONTAL);
    m_topRow->Add(m_query, 1, wxEXPAND | wxRIGHT, 4);
    m_topRow->Add(buttons, 0, wxRIGHT, 4);
    m_topRow->Add(m_dictionaries, 0, wxEXPAND);
    // Sizes are scaled by the pixels of one dialog unit; -1 leaves the other direction free. With
    // a unit of 2 by 2 the list is at least 110 pixels wide and the query field at least 60 high.
    m_dictionaries->SetMinSize(wxSize(110 * unit.x / 2, -1));
    m_query->SetMinSize(wxSize(-1, 30 * unit.y / 1));

    m_filter = new wxToggleButton(this, kFilterId, wxS("Filter"));
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(m_filter, 0, wxALIGN_TOP | wxRIGHT, 6);
    bottom->Add(CreateFilterPanel(), 1);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_topRow, 0, wxEXPAND | wxALL, 4);
    sizer->Add(m_list, 1, wxEXPAND);
    sizer->Add(bottom, 0, wxEXPAND | wxALL, 4);
    SetSizer(sizer);
    SetClientSize(ConvertDialogToPixels(wxSize(323, 180)));
}

wxBoxSizer* CListCreator::CreateFilterPanel()
{
    m_matchMode = new wxChoice(this, kMatchModeId);
    for (const wxString& mode : kMatchModes) m_matchMode->Append(mode);
    m_position = new wxTextCtrl(this, kPositionId, wxString(), wxDefaultPosition, wxSize(36, -1));
    // The order fixes the index in m_classes. ReadControls and WriteControls pair the boxes with
    // their flags by that index alone, so a change here needs the same change in both.
    const struct {
        int id;
        const wchar_t* label;
    } classes[] = {{kCompoundsId, L"Compounds"}, {kVerbsId, L"verbs"},          {kAdjectivesId, L"adjectifs"},
                   {kOthersId, L"others"},       {kNoKatakanaId, L"no katakana"}, {kOnlyKanjiHiraganaId, L"only kanji - hiragana"}};
    m_scheme = new wxChoice(this, kSchemeId);
    for (const wxString& scheme : kSchemes) m_scheme->Append(scheme);
    m_lowerBound = new wxTextCtrl(this, kLowerBoundId, wxString(), wxDefaultPosition, wxSize(60, -1));
    m_upperBound = new wxTextCtrl(this, kUpperBoundId, wxString(), wxDefaultPosition, wxSize(60, -1));
    // The match and the kanji range, then the word classes and the two text tests.
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    first->Add(m_matchMode, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    first->Add(m_position, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 16);
    first->Add(m_scheme, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    first->Add(m_lowerBound, 0, wxALIGN_CENTER_VERTICAL);
    first->Add(new wxStaticText(this, kDashId, wxS(" - ")), 0, wxALIGN_CENTER_VERTICAL);
    first->Add(m_upperBound, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    first->Add(new wxButton(this, kApplyKanjiId, wxS("Apply"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
               wxALIGN_CENTER_VERTICAL);
    // Wraps the boxes onto further lines when the window is too narrow for one.
    auto* second = new wxWrapSizer(wxHORIZONTAL);
    for (std::size_t i = 0; i < std::size(classes); ++i) {
        m_classes[i] = new wxCheckBox(this, classes[i].id, classes[i].label);
        second->Add(m_classes[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 8);
    }
    second->Add(new wxButton(this, kApplyClassesId, wxS("Apply"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                wxALIGN_CENTER_VERTICAL);

    // The panel is a sizer and not a window: its controls are children of the dialog, and
    // ShowFilterPanel hides them through this sizer.
    m_filterPanel = new wxBoxSizer(wxVERTICAL);
    m_filterPanel->Add(first, 0, wxBOTTOM, 4);
    m_filterPanel->Add(second, 0, wxEXPAND);
    return m_filterPanel;
}

void CListCreator::SetUpResultList()
{
    m_list->CreateHoverTip(false, false, false);
    m_images = std::make_unique<wxImageList>(16, 16, true, 2);
    // The order of the two calls gives the images their numbers, 0 for true and 1 for false.
    // ShowNewRows passes the number from the hit's Image().
    m_images->Add(ListCreatorRowImage(true));
    m_images->Add(ListCreatorRowImage(false));
    m_list->InitHeaderImages(m_images.get());
    m_list->InsertColumn(0, wxS("Entry"));
    m_list->InsertColumn(1, wxS("Reading"));
    m_list->InsertColumn(2, wxS("Meaning"));
    m_list->InsertColumn(3, wxS("Type"));
    m_list->SetCellSource(this);
}

void CListCreator::BindEvents()
{
    // Each command gets two handlers under its platform id, one that runs it and one that updates
    // its state in toolbar and menus.
    for (const unsigned command :
         {listcmd::kQuery, listcmd::kAnalyze, listcmd::kKanjiInfo, listcmd::kSelectKanji, listcmd::kAddToTextpad,
          listcmd::kShowCommon, listcmd::kShowNotCommon, listcmd::kAddToStack, listcmd::kCopyMenu, listcmd::kPrintMenu,
          listcmd::kAutoPaste, listcmd::kShowOnlyKanji, listcmd::kShowAllAttributes, listcmd::kHiraganaMode,
          listcmd::kRomajiMode, listcmd::kAlwaysOnTop}) {
        const int id = static_cast<int>(tessra::ToPlatformCommandId(command));
        Bind(wxEVT_MENU, &CListCreator::OnCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &CListCreator::OnUpdateCommand, this, id);
    }
    // The state is taken from the event and handed on, so the clipboard timer follows every
    // showing and hiding of the window, whoever causes it.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        PollClipboardWhileItMatters(event.IsShown());
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Go(); }, kGoId);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Go(); }, kAnalyzeId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyFilter(); }, kApplyClassesId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyFilter(); }, kApplyKanjiId);
    for (wxCheckBox* box : m_classes) Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ApplyFilter(); }, box->GetId());
    Bind(wxEVT_TOGGLEBUTTON, &CListCreator::OnFilterToggled, this, kFilterId);
    Bind(wxEVT_CHOICE, &CListCreator::OnSchemeChanged, this, kSchemeId);
    Bind(wxEVT_CHOICE, &CListCreator::OnMatchModeChanged, this, kMatchModeId);
    Bind(wxEVT_TEXT, &CListCreator::OnBoundChanged, this, kLowerBoundId);
    Bind(wxEVT_TEXT, &CListCreator::OnBoundChanged, this, kUpperBoundId);
    Bind(wxEVT_TEXT, &CListCreator::OnPositionChanged, this, kPositionId);
    Bind(wxEVT_LISTBOX, &CListCreator::OnDictionariesChanged, this, kDictionaryListId);
    // Bound to the list itself, since context menu events travel up to the parent: bound to the
    // window, the handler would also get right clicks on other controls.
    m_list->Bind(wxEVT_CONTEXT_MENU, &CListCreator::OnResultContextMenu, this);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &CListCreator::OnRowActivated, this, kResultListId);
    Bind(wxEVT_LIST_COL_CLICK, &CListCreator::OnColumnClick, this, kResultListId);
    // wxEVT_CHAR_HOOK reaches the window before the focused control sees the key, so shortcuts
    // work while the user is in a text field too.
    Bind(wxEVT_CHAR_HOOK, &CListCreator::OnCharHook, this);
    WatchKeyReleases(this);
    Bind(wxEVT_CLOSE_WINDOW, &CListCreator::OnClose, this);
    Bind(wxEVT_ACTIVATE, &CListCreator::OnActivate, this);
    Bind(wxEVT_TIMER, &CListCreator::OnTimer, this, kAutoPasteTimerId);
}

// ---- the result list ----

std::string_view CListCreator::GetCellText(std::uintptr_t itemData, int column) const
{
    // The item data is the hit's number, not the row's, so it stays right when rows are sorted or
    // filtered. The range is checked before the cast: 4294967296 would shrink to 0 and show the
    // first hit's text.
    if (itemData >= m_results.GetHitCount()) return {};
    return m_results.GetCellText(static_cast<std::uint32_t>(itemData), column);
}

// Called by the search at its start and at its end. The start only sets the flag that IsBusy
// reports. The end adds the remaining rows, then undoes what SearchLetsEventsRun did, if it did
// anything.
void CListCreator::SearchRunning(bool running)
{
    m_searching = running;
    if (running) return;
    ShowNewRows();
    UpdateTitle();
    if (m_controlsOff) {
        m_controlsOff = false;
        EnableControls(true);
        wxEndBusyCursor();
    }
}

void CListCreator::SearchLetsEventsRun()
{
    // Only SearchRunning(false) turns the controls on again, so turning them off without a running
    // search would leave them off.
    if (!m_searching) return;
    // Once per search: wxBeginBusyCursor counts its calls, and SearchRunning makes just one
    // matching wxEndBusyCursor.
    if (!m_controlsOff) {
        m_controlsOff = true;
        wxBeginBusyCursor();
        EnableControls(false);
    }
    ShowNewRows();
    UpdateTitle();
}

void CListCreator::ShowNewRows()
{
    const std::size_t rows = m_results.GetRowCount();
    m_list->ReserveItems(rows);
    // Relies on the list holding exactly the first rows of m_results in their order. With 40 items
    // in the list and 65 rows found, rows 40 to 64 are added. If the rows have changed rather than
    // grown, the list must be emptied first, as FillRows does.
    for (auto row = static_cast<std::size_t>(m_list->GetItemCount()); row < rows; ++row) {
        const std::uint32_t hit = m_results.GetRowHit(row);
        m_list->InsertItem(static_cast<int>(row), hit, m_results.GetHit(hit).Image());
    }
}

void CListCreator::FillRows()
{
    m_list->DeleteAllItems();
    ShowNewRows();
}

void CListCreator::UpdateTitle()
{
    const wxString title = wxString::FromUTF8(m_results.Title());
    // Runs each time a search lets events run, so an unchanged title is not set again.
    if (GetTitle() != title) SetTitle(title);
}

// ---- query ----

void CListCreator::Query(const std::string& text)
{
    // Tested before any control is touched, so a call during a search or filter run leaves the
    // window as it is.
    if (IsBusy()) return;
    const CJString query = QueryTextToSjis(text);
    m_analyze->SetValue(false);
    m_options.analyze = false;
    WriteControls();
    // Comes after the check box is cleared: an empty text keeps the rows but still turns "Analyze"
    // off.
    if (query.IsEmpty()) return;
    m_query->SetText(query.GetText());
    RunQuery(query);
}

void CListCreator::Analyze(const std::string& text)
{
    if (text.empty() || IsBusy()) return;
    wxBusyCursor wait;
    const CJString word(text, m_query->IsShiftJisFont() ? kEncodingSjis : kEncodingUnknown);
    // RunQuery takes the analyze flag from the check box, so the box has to be set before the
    // call.
    m_analyze->SetValue(true);
    m_options.analyze = true;
    WriteControls();
    const CJString candidates = BuildAnalysisCandidates(word);
    // The field shows the word as given, not the candidates that are searched. Pressing "Go!"
    // again therefore analyses the same word.
    m_query->SetText(text);
    RunQuery(candidates);
}

void CListCreator::RunQuery(const CJString& query)
{
    if (IsBusy()) return;
    std::vector<std::string> terms;
    // The split terms serve only as a test here; the search gets the query itself. This test and
    // the next return before the list is emptied, so a refused query leaves the earlier rows in
    // place.
    if (!CEdictFile::SplitQuery(query.ToEuc().GetText(), terms)) {
        tessra::ShowMessage("Nothing to search for: every line of the query needs a Japanese character or two "
                            "letters.",
                            "Dictionary", tessra::PromptIcon::Information);
        return;
    }
    int active = 0;
    for (int n = 0; n < GetEdictFileCount(); ++n) active += GetEdictFileInfo(n).active ? 1 : 0;
    if (active == 0) {
        tessra::ShowMessage("No dictionary is active: select one or more in the list of dictionaries.", "Dictionary",
                            tessra::PromptIcon::Information);
        return;
    }
    // The new rows come in the order the search finds them: no header may show an arrow for them.
    m_list->DeleteAllItems();
    // The list also has to be empty before the search starts, because ShowNewRows takes the number
    // of items as the number of rows already shown.
    m_list->ClearSort();
    m_options.analyze = m_analyze->GetValue();
    const CDictionaryFilter filter(m_options, m_reader);
    // Returns when the search is over, but rows reach the list from inside the call, through
    // SearchLetsEventsRun and SearchRunning. Other events can run in here as well, which is why
    // the entry points test IsBusy.
    m_results.RunQuery(m_reader, query, m_options.analyze, filter, this);
    UpdateTitle();
    m_list->SetFocus();
    m_list->SetCurrentColumn(0);
    // An empty list has no row 0 to focus.
    if (m_list->GetItemCount() > 0) m_list->Focus(0);
}

bool CListCreator::IsSearching() const
{
    return m_searching;
}

// Serves the "Analyze" check box as well as "Go!": ticking or clearing the box repeats the search
// at once in the other way. ReadControls comes first so that the filter uses what the controls
// show now.
void CListCreator::Go()
{
    ReadControls();
    const std::string text = m_query->GetText();
    if (text.empty()) {
        tessra::ShowMessage("Type a word or a meaning to search for.", "Dictionary", tessra::PromptIcon::Information);
        return;
    }
    if (m_options.analyze) {
        Analyze(text);
    } else {
        Query(text);
    }
}

void CListCreator::TakeClipboardInput()
{
    const tessra::IncomingText incoming = GetLanguageSupport()->GetClipboardText();
    // A notice only: the characters that could be taken are still analysed.
    if (incoming.leftOut) tessra::TellCharactersLeftOut();
    AnalyzeInput(incoming.text);
}

// An empty text empties the field and ticks "Analyze", but starts no search, so the earlier rows
// stay.
void CListCreator::AnalyzeInput(const std::string& text)
{
    m_query->SetText(text);
    WriteControls();
    m_query->Refresh();
    // Must follow WriteControls, which sets the box back to m_options.analyze.
    m_analyze->SetValue(true);
    if (!text.empty()) Analyze(text);
}

// ---- filter ----

void CListCreator::ApplyFilter()
{
    // A search that lets events run keeps its controls off; its own rows come at its end. The
    // filter lets events run too: keys that would search or filter again wait for its end.
    if (IsBusy()) return;
    wxBusyCursor wait;
    ReadControls();
    m_list->DeleteAllItems();
    EnableControls(false);
    // A progress window of its own, not the reader's: letting events run through this one does not
    // call SearchLetsEventsRun, which is meant for searches.
    const std::unique_ptr<tessra::IProgress> progress = tessra::MakeProgress();
    const CDictionaryFilter filter(m_options, m_reader);
    // Makes IsBusy true for the walk, so a key or timer tick handled inside it starts no search
    // and no second filter run.
    m_filtering = true;
    m_results.ApplyFilter(filter, *progress);
    m_filtering = false;
    // Empties the list again before filling it, since the rows that pass the new filter need not
    // continue the earlier ones.
    FillRows();
    EnableControls(true);
    UpdateTitle();
}

void CListCreator::ReadControls()
{
    // A choice with nothing selected reports -1, which becomes 0, the first entry.
    m_options.matchMode = std::max(0, m_matchMode->GetSelection());
    m_options.analyze = m_analyze->GetValue();
    m_options.scheme = std::max(0, m_scheme->GetSelection());
    m_options.SetLowerBoundText(Text(m_lowerBound));
    m_options.SetUpperBoundText(Text(m_upperBound));
    long position = 0;
    // A field that is empty or holds no number leaves the last position in force.
    if (m_position->GetValue().ToLong(&position)) m_options.SetMatchPosition(static_cast<int>(position));
    // Same order as m_classes, as set in CreateFilterPanel.
    bool* flags[] = {&m_options.showCompounds, &m_options.showVerbs,  &m_options.showAdjectives,
                     &m_options.showOthers,    &m_options.noKatakana, &m_options.onlyKanjiHiragana};
    for (std::size_t i = 0; i < std::size(flags); ++i) *flags[i] = m_classes[i]->GetValue();
    m_options.filterShown = m_filter->GetValue();
}

// None of these setters sends an event, so event handlers can call this without being entered
// again.
void CListCreator::WriteControls()
{
    m_matchMode->SetSelection(m_options.matchMode);
    m_analyze->SetValue(m_options.analyze);
    m_scheme->SetSelection(m_options.scheme);
    SetFieldText(m_lowerBound, wxString::FromUTF8(m_options.lowerBoundText));
    SetFieldText(m_upperBound, wxString::FromUTF8(m_options.upperBoundText));
    SetFieldText(m_position, wxString::Format(wxS("%d"), m_options.matchPosition));
    const bool flags[] = {m_options.showCompounds, m_options.showVerbs,  m_options.showAdjectives,
                          m_options.showOthers,    m_options.noKatakana, m_options.onlyKanjiHiragana};
    for (std::size_t i = 0; i < std::size(flags); ++i) m_classes[i]->SetValue(flags[i]);
    m_filter->SetValue(m_options.filterShown);
}

void CListCreator::EnableControls(bool enable)
{
    // The scheme and the match mode decide below which fields come on, so they have to be current.
    ReadControls();
    // The rows that follow come in the order of the search or filter, and a sort arrow kept in the
    // header would not be true of them.
    if (!enable) m_list->ClearSort();
    for (const int id : {kGoId, kFilterId, kAnalyzeId, kCompoundsId, kVerbsId, kAdjectivesId, kOthersId, kNoKatakanaId,
                         kDashId, kApplyClassesId, kApplyKanjiId, kOnlyKanjiHiraganaId, kQueryId, kDictionaryListId,
                         kSchemeId, kMatchModeId}) {
        if (wxWindow* control = GetControl(id)) control->Enable(enable);
    }
    // The bounds and the position are left out of the loop because they depend on more than the
    // argument. With "All kanji" selected, enabling everything else still leaves both bounds off.
    const bool range = enable && m_options.scheme != DictionaryFilterOptions::kAllKanji;
    m_lowerBound->Enable(range);
    m_upperBound->Enable(range);
    // After the loop, which has just turned this button on with the others.
    if (!range) GetControl(kApplyKanjiId)->Enable(false);
    m_position->Enable(enable && m_options.matchMode == DictionaryFilterOptions::kMatchAt);
    if (enable) m_list->Refresh();
}

void CListCreator::EnableKanjiRange(bool enable)
{
    // The bound fields and their "Apply" button serve a kanji scheme only; the scheme list and the
    // word classes' "Apply" stay usable, so that another scheme can be chosen at once.
    m_lowerBound->Enable(enable);
    m_upperBound->Enable(enable);
    GetControl(kApplyKanjiId)->Enable(enable);
}

void CListCreator::ShowFilterPanel(bool show)
{
    m_filterPanel->ShowItems(show);
    // The host lays itself out, not always this dialog, since the controls may sit in another
    // window. The result list takes up the room the panel frees.
    GetControlHost()->Layout();
}

void CListCreator::OnFilterToggled(wxCommandEvent&)
{
    ReadControls();
    ShowFilterPanel(m_options.filterShown);
    // Opening the panel changes no rows. Closing it goes on to reset the filters and run again, so
    // that no hidden setting keeps rows out.
    if (m_options.filterShown) return;
    m_options.ResetFilters();
    EnableKanjiRange(false);
    // ApplyFilter reads the controls first; without this step it would bring back the values just
    // reset.
    WriteControls();
    ApplyFilter();
}

void CListCreator::OnSchemeChanged(wxCommandEvent&)
{
    m_options.SelectScheme(std::max(0, m_scheme->GetSelection()));
    WriteControls();
    const bool kanjiScheme = m_options.scheme != DictionaryFilterOptions::kAllKanji;
    EnableKanjiRange(kanjiScheme);
    // "All kanji" needs no bounds and applies at once. Another scheme, say "Halpern" (4), applies
    // at once only when both bounds are filled; with one empty, the rows stay until the user
    // presses "Apply".
    if (!kanjiScheme || (!m_options.lowerBoundText.empty() && !m_options.upperBoundText.empty())) ApplyFilter();
}

void CListCreator::OnMatchModeChanged(wxCommandEvent&)
{
    const bool matchAt = m_matchMode->GetSelection() == DictionaryFilterOptions::kMatchAt;
    m_position->Enable(matchAt);
    // "Match At.." only opens the position field. The rows wait for "Apply" or another filter
    // action, as the position may still have to be typed.
    if (!matchAt) ApplyFilter();
}

void CListCreator::OnBoundChanged(wxCommandEvent&)
{
    // Keeps m_options level with the typing. Otherwise the next WriteControls, for example from
    // Query, would put the old bounds back over the new ones.
    ReadControls();
}

void CListCreator::OnPositionChanged(wxCommandEvent&)
{
    // An empty field is let through so that the user can delete the number and type another; the
    // stored position stays meanwhile.
    if (m_position->GetValue().empty()) return;
    long position = 0;
    if (!m_position->GetValue().ToLong(&position)) position = m_options.matchPosition;
    // Text that is no number falls back to the stored position; a number is limited to 1 to 40, so
    // 0 becomes 1 and 57 becomes 40. The limit is applied to the long, before the cast to int
    // could cut a large value.
    m_options.SetMatchPosition(static_cast<int>(std::clamp<long>(position, 1, 40)));
    const wxString shown = wxString::Format(wxS("%d"), m_options.matchPosition);
    if (m_position->GetValue() != shown) m_position->ChangeValue(shown);
}

void CListCreator::RunFilterKey(const FilterKey& key)
{
    if (IsBusy()) return;
    // Opens the panel, so that the user sees which restriction the key has set.
    if (!m_options.filterShown) {
        m_options.filterShown = true;
        m_filter->SetValue(true);
        ShowFilterPanel(true);
    }
    m_options.matchMode = key.matchMode;
    // A position of 0 means that the key carries none, and the stored one is kept.
    if (key.matchPosition > 0) m_options.SetMatchPosition(key.matchPosition);
    // Puts the key's values into the controls, from which ApplyFilter reads them back.
    WriteControls();
    m_position->Enable(key.matchMode == DictionaryFilterOptions::kMatchAt);
    ApplyFilter();
}

// ---- dictionaries ----

void CListCreator::RefreshDictionaryList()
{
    const int count = GetEdictFileCount();
    std::vector<EdictFileInfo> records;
    for (int n = 0; n < count; ++n) records.push_back(GetEdictFileInfo(n));
    // Compares before rebuilding: the window calls this at each activation, and refilling an
    // unchanged list would lose its scroll position. It counts as unchanged when the number of
    // titles agrees and each title has a record whose active state equals its selection.
    bool matches = static_cast<int>(m_dictionaries->GetCount()) == count;
    for (unsigned item = 0; matches && item < m_dictionaries->GetCount(); ++item) {
        const std::string title = tessra::ToUtf8(m_dictionaries->GetString(item));
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const EdictFileInfo& info) { return info.title == title; });
        matches = record != records.end() && record->active == m_dictionaries->IsSelected(static_cast<int>(item));
    }
    if (matches) return;
    m_dictionaries->Clear();
    for (const EdictFileInfo& record : records) {
        // In a sorted list Append returns the place where the title landed, and that place has to
        // be selected, not the record's number. SetSelection sends no event, so
        // OnDictionariesChanged does not run from here.
        const int item = m_dictionaries->Append(wxString::FromUTF8(record.title));
        if (record.active) m_dictionaries->SetSelection(item);
    }
}

void CListCreator::OnDictionariesChanged(wxCommandEvent&)
{
    const int count = GetEdictFileCount();
    std::vector<EdictFileInfo> records;
    for (int n = 0; n < count; ++n) {
        records.push_back(GetEdictFileInfo(n));
        // All records start as inactive and only selected titles are switched on again, so a
        // deselected dictionary needs no code of its own.
        records.back().active = false;
    }
    wxArrayInt selected;
    m_dictionaries->GetSelections(selected);
    int taken = 0;
    for (const int item : selected) {
        if (taken == kMaxActiveDictionaries) break;
        const std::string title = tessra::ToUtf8(m_dictionaries->GetString(static_cast<unsigned>(item)));
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const EdictFileInfo& info) { return info.title == title; });
        // A title without a record is passed over and does not count towards the limit.
        if (record == records.end()) continue;
        record->active = true;
        ++taken;
    }
    // Writes back each record, not just the selected ones, since those switched off have to be
    // stored too.
    for (int n = 0; n < count; ++n) WriteEdictFileInfo(n, records[static_cast<std::size_t>(n)]);
    // The list shows what is active now: an eleventh selection does not stay selected.
    RefreshDictionaryList();
}

// ---- window events ----

void CListCreator::OnClose(wxCloseEvent& event)
{
    // A close that cannot be refused destroys the window; the user's ordinary close goes on below.
    if (!event.CanVeto()) {
        Destroy();
        return;
    }
    // The close box stops a running search, else hides the window, which stays for the next
    // time. Nothing is vetoed: the program may end with the window open.
    if (IsSearching()) {
        m_reader.CloseProgress();
        return;
    }
    Hide();
}

// Runs when the window loses activation as well as when it gains it.
void CListCreator::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    RefreshDictionaryList();
}

void CListCreator::OnTimer(wxTimerEvent&)
{
    // Returns before the change count is looked at, so a text copied during a search is not lost:
    // a later tick still finds the change.
    if (!IsShown() || !m_autoPaste || IsBusy()) return;
    IClipboard& clipboard = ClipboardPort();
    const unsigned long changes = clipboard.GetChangeCount();
    // The change count is tested first, so the clipboard's text is fetched only when the watch
    // asks for it. TakeText then sees the text itself and can still turn it down, before the
    // window comes to the front.
    if (!m_autoPasteWatch.ShouldRead(changes)) return;
    const tessra::IncomingText incoming = GetLanguageSupport()->GetClipboardText();
    if (!m_autoPasteWatch.TakeText(changes, incoming.text)) return;
    BringToFront();
    if (incoming.leftOut) tessra::TellCharactersLeftOut();
    AnalyzeInput(incoming.text);
}

void CListCreator::PollClipboardWhileItMatters(bool shown)
{
    // Each tick lets the whole program's idle work run once: a window that is hidden, or whose auto
    // paste is off, asks nothing, so the program at rest costs nothing.
    const bool poll = shown && m_autoPaste;
    // Starting a running timer would begin its interval anew, so it is started and stopped only
    // when the state changes.
    if (poll && !m_timer.IsRunning()) m_timer.Start(kAutoPasteMs);
    else if (!poll && m_timer.IsRunning()) m_timer.Stop();
}

void CListCreator::ToggleAutoPaste()
{
    m_autoPaste = !m_autoPaste;
    // What the watch remembers ends with auto paste; switching it on later begins afresh.
    if (!m_autoPaste) m_autoPasteWatch.Forget();
    PollClipboardWhileItMatters(IsShown());
    // While auto paste is on, the query field, buttons and dictionary list are hidden and the rows
    // get their room. The hidden controls stay in use: AnalyzeInput still writes the text and the
    // check box.
    m_topRow->ShowItems(!m_autoPaste);
    GetControlHost()->Layout();
}
