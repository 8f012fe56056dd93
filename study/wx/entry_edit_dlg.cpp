/*
 * Runs the entry editor's window and turns menu, key, mouse and list events into calls on an edit
 * session that holds the changes. The constructor only creates controls; the stack is set
 * afterwards, and OnInitDialog then makes the columns, the row adapter and the session, so
 * m_session stays null when there is no stack. Commands are looked up by id in one table, together
 * with the rule that enables them. A cell edit goes from the begin event through a queued call to
 * an in-place editor and returns through the end event to the session. Closing leads to Finish,
 * which applies or drops the changes.
 */
#include "study/wx/entry_edit_dlg.h"

#include "base/prompter.h"
#include "controls/command_ids.h"
#include "japanese/wx/in_place_edit.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/model_text.h"
#include "japanese/wx/strategy_edit.h"
#include "model/clipboard_port.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "study/entry_edit_ids.h"
#include "study/wx/color_mode_grid_ctrl.h"
#include "study/wx/entry_grid_rows.h"
#include "study/wx/select_target_stack_dlg.h"
#include "study/wx/study_bitmaps.h"
#include "study/wx/study_text.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbase.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <vector>

using namespace tessra::editor;

namespace {

constexpr int kPrintAsFlashcardsMode = 0;
constexpr int kPrintAsListMode = 1;
constexpr int kMinWidth = 600;
constexpr int kMinHeight = 150;

int Platform(UINT command)
{
    return static_cast<int>(tessra::ToPlatformCommandId(command));
}

wxString HeaderText(const std::string& text)
{
    return tessra::ModelTextToWx(text);
}

}  // namespace

struct CEntryEditDlg::Command {
    UINT id;
    // Takes no argument, so a command that needs one gets it from a template: kSearchFont1 + 2 is
    // paired with OnSearchFont<2>, which calls UseSearchFont(2).
    void (CEntryEditDlg::*run)();
    // Has to be set in every row, as IsCommandEnabled calls it without a null test. It is asked
    // only once the session exists, so it may dereference m_session.
    bool (CEntryEditDlg::*enabled)() const;
    bool (CEntryEditDlg::*checked)() const;  // null: the command shows no check mark
};

// The one table of the editor's commands: toolbar, context menu, keys and update handlers.
const std::vector<CEntryEditDlg::Command>& CEntryEditDlg::Commands()
{
    // Built on the first call and kept until the program ends, so the pointers into it that
    // FindCommand returns stay valid. The order of the rows does not matter, but an id may stand
    // here only once: FindCommand stops at the first match, and the constructor would bind the
    // same event a second time.
    static const std::vector<Command> commands = {
        {kSaveFile, &CEntryEditDlg::OnSave, &CEntryEditDlg::IsModified, nullptr},
        {kInsertEntry, &CEntryEditDlg::OnInsert, &CEntryEditDlg::Always, nullptr},
        {kRemoveSelected, &CEntryEditDlg::OnRemove, &CEntryEditDlg::HasSelection, nullptr},
        {kEditCell, &CEntryEditDlg::OnEdit, &CEntryEditDlg::HasSelection, nullptr},
        {kFindDuplicates, &CEntryEditDlg::OnFindDuplicates, &CEntryEditDlg::HasDuplicates, nullptr},
        {kSearchText, &CEntryEditDlg::OnToggleSearchBar, &CEntryEditDlg::Always, &CEntryEditDlg::IsSearchBarShown},
        {kOpenDictionary, &CEntryEditDlg::OnOpenDictionary, &CEntryEditDlg::CanSearchDictionary, nullptr},
        {kAnalyze, &CEntryEditDlg::OnAnalyze, &CEntryEditDlg::CanSearchDictionary, nullptr},
        {kKanjiInfo, &CEntryEditDlg::OnKanjiInfo, &CEntryEditDlg::CanShowKanjiInfo, nullptr},
        {kSearchKanji, &CEntryEditDlg::OnSearchKanji, &CEntryEditDlg::CanSelectKanji, nullptr},
        {kAddToTextpad, &CEntryEditDlg::OnAddToTextpad, &CEntryEditDlg::CanAddToTextpad, nullptr},
        {kCut, &CEntryEditDlg::OnCut, &CEntryEditDlg::HasSelection, nullptr},
        {kCopy, &CEntryEditDlg::OnCopy, &CEntryEditDlg::HasSelection, nullptr},
        {kPaste, &CEntryEditDlg::PasteEntriesFromClipboard, &CEntryEditDlg::CanPaste, nullptr},
        {kKanaMode, &CEntryEditDlg::OnKanaMode, &CEntryEditDlg::HasKanaFocus, &CEntryEditDlg::IsRomajiMode},
        {kRomajiMode, &CEntryEditDlg::OnRomajiMode, &CEntryEditDlg::HasKanaFocus, &CEntryEditDlg::IsRomajiOff},
        {kInsertFromDictionary, &CEntryEditDlg::OnInsertFromDictionary, &CEntryEditDlg::EditsFileStack, nullptr},
        {kPrintAsList, &CEntryEditDlg::OnPrintAsList, &CEntryEditDlg::HasSelection, nullptr},
        {kPrintAsFlashcards, &CEntryEditDlg::OnPrintAsFlashcards, &CEntryEditDlg::HasSelection, nullptr},
        {kSetOldestDate, &CEntryEditDlg::OnSetOldestDate, &CEntryEditDlg::HasSelection, nullptr},
        {kSetTodaysDate, &CEntryEditDlg::OnSetTodaysDate, &CEntryEditDlg::HasSelection, nullptr},
        {kResetCounters, &CEntryEditDlg::OnResetCounters, &CEntryEditDlg::HasSelection, nullptr},
        {kSearchFont1, &CEntryEditDlg::OnSearchFont<0>, &CEntryEditDlg::Always, nullptr},
        {kSearchFont1 + 1, &CEntryEditDlg::OnSearchFont<1>, &CEntryEditDlg::Always, nullptr},
        {kSearchFont1 + 2, &CEntryEditDlg::OnSearchFont<2>, &CEntryEditDlg::Always, nullptr},
        {kSearchFont1 + 3, &CEntryEditDlg::OnSearchFont<3>, &CEntryEditDlg::Always, nullptr},
    };
    return commands;
}

// Builds the controls but no columns or rows: the stack arrives through SetEditDocument after
// construction, and FillList runs from OnInitDialog. The fonts are shared with the grid and also
// kept in m_fonts, because each in-place editor later takes the font of its column.
CEntryEditDlg::CEntryEditDlg(wxWindow* parent, const Fonts& fonts) : CToolbarDialog(kTemplateId, parent), m_fonts(fonts)
{
    tessra::RegisterStudyBitmaps();
    m_toolbarId = kToolbar;
    m_toolbarStrings = LoadEntryEditString;
    Create(wxS("Edit"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    SetIcon(tessra::EntryEditIcon());

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    CreateSearchBar(sizer);
    m_grid = new CColorModeGridCtrl(fonts[0], fonts[1], fonts[2], fonts[3]);
    m_grid->Create(this, kEntryList, wxDefaultPosition, wxSize(760, 420));
    sizer->Add(m_grid, 1, wxEXPAND);
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_OK));
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    buttons->Realize();
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(sizer);
    // Has to follow SetSizerAndFit, which makes the fitted size the minimum. The grid asks for 760
    // by 420, so without this line the dialog could not be made smaller than that; now it may
    // shrink to 600 by 150.
    SetMinSize(wxSize(kMinWidth, kMinHeight));
    // The bar is hidden only after the fit, so the initial size has room for it, and ShowSearchBar
    // needs the sizer that was just installed.
    ShowSearchBar(false);

    for (const Command& command : Commands()) {
        Bind(wxEVT_MENU, &CEntryEditDlg::OnMenuCommand, this, Platform(command.id));
        Bind(wxEVT_UPDATE_UI, &CEntryEditDlg::OnUpdateCommand, this, Platform(command.id));
    }
    Bind(wxEVT_KEY_DOWN, &CEntryEditDlg::OnGridKey, this);
    Bind(wxEVT_CHAR_HOOK, &CEntryEditDlg::OnCharHook, this);
    Bind(wxEVT_CONTEXT_MENU, &CEntryEditDlg::OnContextMenu, this);
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { RunCommand(kKanjiInfo); });
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &CEntryEditDlg::OnBeginEdit, this, kEntryList);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &CEntryEditDlg::OnEndEdit, this, kEntryList);
    Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { m_grid->OnColumnClick(event.GetColumn()); }, kEntryList);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { RunCommand(kKanjiInfo); }, kEntryList);
    // These handlers do not skip their events, so the standard dialog handling of OK, Cancel and
    // the close box does not run and Finish decides how the modal loop ends.
    Bind(wxEVT_BUTTON, &CEntryEditDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CEntryEditDlg::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DoSearch(); }, kSearchButton);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowSearchBar(false); }, kHideButton);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowFontMenu(); }, kFontButton);
    Bind(wxEVT_CLOSE_WINDOW, &CEntryEditDlg::OnClose, this);
}

// Defined here because the header only forward-declares CEntryGridRows, which the unique_ptr must
// see in full to delete. Members go in reverse order of declaration, so the session dies before
// the rows it was given, and both before the base class destroys the grid.
CEntryEditDlg::~CEntryEditDlg() = default;

void CEntryEditDlg::CreateSearchBar(wxSizer* sizer)
{
    m_searchBar = new wxBoxSizer(wxHORIZONTAL);
    m_searchField = new CStrategyEdit(this, kSearchField, edit::kWsBorder, wxDefaultPosition, wxSize(220, 26));
    m_searchField->SetFont(GetLanguageSupport()->GetGeneralFont());
    m_searchBar->Add(m_searchField, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_searchBar->Add(new wxButton(this, kSearchButton, wxS("Search")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_searchBar->Add(new wxButton(this, kHideButton, wxS("Hide")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_fromTop = new wxCheckBox(this, kFromTopCheck, wxS("from top"));
    m_searchBar->Add(m_fromTop, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_fontButton = new wxButton(this, kFontButton, wxS("Select font..."));
    m_searchBar->Add(m_fontButton, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(m_searchBar, 0, wxEXPAND | wxALL, 3);
}

bool CEntryEditDlg::OnInitDialog()
{
    wxBusyCursor wait;
    CToolbarDialog::OnInitDialog();
    m_grid->CreateHoverTip(true, true, true);
    // The lesson column shows the document's lesson names: the general font, in its code page (the
    // level column beside it alike). The test-state column keeps the grid's western font for its
    // » and « marks.
    auto general = std::make_shared<tessra::Font>();
    GetLanguageSupport()->CreateGeneralFont(*general, CGridListCtrl::kOwnerColumnFontHeight);
    m_grid->SetColumnFont(kEntryRowLessonColumn, general);
    m_grid->SetColumnFont(kEntryRowLevelColumn, general);
    m_grid->InitHeaderImages(nullptr);
    // FillList divides the grid's client width among the columns, so the grid must be laid out
    // first.
    Layout();
    FillList();
    return true;
}

void CEntryEditDlg::FillList()
{
    // Without a stack no session is made, and the commands stay disabled. The flag keeps a second
    // call from inserting the columns again.
    if (m_stack == nullptr || m_initialised) return;
    const CStackFile* file = m_stack->GetFile();
    // A file stack divides by five, so the four attributes and the test state fill the view, and
    // lesson and level start beyond its right edge: a client width of 700 gives 140 each, and the
    // sixth column begins at 700. For other stacks the same width gives 100 each, and all seven
    // columns fit.
    const int width = m_grid->GetClientSize().x / (m_stack->IsFileStack() ? 5 : 7);
    for (int i = 0; i < CStackEntry::kAttributeCount; ++i) {
        m_grid->InsertColumn(i, file != nullptr ? HeaderText(file->GetAttrName(i)) : wxString(), width);
    }
    m_grid->InsertColumn(4, wxS("Test state"), width);
    m_grid->InsertColumn(5, wxS("Lesson"), width);
    m_grid->InsertColumn(6, wxS("Level"), width);
    m_grid->ReserveItems(static_cast<std::size_t>(m_stack->GetEntryCount()));
    m_rows = std::make_unique<CEntryGridRows>(*m_grid);
    // The session reaches the grid through the adapter and calls back to this dialog as its host,
    // so the adapter has to exist first. m_session is still null while the session's constructor
    // runs, which TitleChanged allows for.
    m_session = std::make_unique<CEntryEditSession>(*m_stack, *m_rows, static_cast<IEntryEditHost&>(*this));
    m_session->FillRows();
    m_initialised = true;
    TitleChanged();
    m_grid->SetColorStack(m_stack);
    m_grid->SetFocus();
}

// ---- the command table ----

const CEntryEditDlg::Command* CEntryEditDlg::FindCommand(UINT command) const
{
    for (const Command& entry : Commands()) {
        if (entry.id == command) return &entry;
    }
    return nullptr;
}

// Unknown ids count as disabled, and so does every command until FillList has made the session.
// The order of the tests matters: rules such as HasSelection dereference m_session without a check
// of their own.
bool CEntryEditDlg::IsCommandEnabled(UINT command)
{
    const Command* entry = FindCommand(command);
    return entry != nullptr && m_session != nullptr && (this->*entry->enabled)();
}

bool CEntryEditDlg::RunCommand(UINT command)
{
    // The rule is asked again at this moment, so a key or double click cannot run a command whose
    // rule forbids it. A true result also means that the id is in the table, so the entry is used
    // below without a null test.
    if (!IsCommandEnabled(command)) return false;
    (this->*FindCommand(command)->run)();
    return true;
}

void CEntryEditDlg::OnMenuCommand(wxCommandEvent& event)
{
    RunCommand(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId())));
}

void CEntryEditDlg::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const UINT id = tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
    const Command* entry = FindCommand(id);
    if (entry == nullptr) return;
    event.Enable(IsCommandEnabled(id));
    // The check rules are asked even before a session exists, so unlike the enabling rules they
    // must not use m_session.
    if (entry->checked != nullptr) event.Check((this->*entry->checked)());
}

// Takes handlers and states from the table; an id named here must be in it, as FindCommand's
// result is dereferenced without a test. The states are those of the moment the menu is filled. A
// session must exist, since HasSelection is asked directly for the textpad item.
void CEntryEditDlg::FillContextMenu(CContextMenu<CEntryEditDlg>& menu)
{
    menu.SetTitle("");
    menu.m_toolbarId = kToolbar;
    const auto item = [this, &menu](const char* text, UINT id) {
        menu.AddItem(text, FindCommand(id)->run, IsCommandEnabled(id), id);
    };
    const auto subItem = [this, &menu](const char* subMenu, const char* text, UINT id) {
        menu.AddSubmenuItem(subMenu, text, FindCommand(id)->run, IsCommandEnabled(id), id);
    };
    item("Search in Dictionary\tF6", kOpenDictionary);
    item("Analyze", kAnalyze);
    item("Select kanji\tF7", kSearchKanji);
    item("Show kanji info\tF8", kKanjiInfo);
    menu.AddItem("Add to Textpad", &CEntryEditDlg::OnAddToTextpad, HasSelection() && CanAddToTextpad(), kAddToTextpad);
    menu.AddSeparator("");
    item("Edit \tF2", kEditCell);
    item("Insert new \tINS", kInsertEntry);
    item("Insert from Dictionary", kInsertFromDictionary);
    item("Remove\tDEL", kRemoveSelected);
    subItem("Print", "as list", kPrintAsList);
    subItem("Print", "as flashcards", kPrintAsFlashcards);
    menu.AddSeparator("");
    item("Cut", kCut);
    item("Copy", kCopy);
    item("Paste", kPaste);
    menu.AddSeparator("");
    subItem("Admin", "Set to oldest date", kSetOldestDate);
    subItem("Admin", "Set to today's date", kSetTodaysDate);
    subItem("Admin", "Reset test counters", kResetCounters);
}

void CEntryEditDlg::OnContextMenu(wxContextMenuEvent& event)
{
    if (m_session == nullptr) return;
    wxPoint point = event.GetPosition();
    // A menu opened from the keyboard carries no mouse position, so it appears at a fixed point
    // inside the grid.
    if (point == wxDefaultPosition) point = m_grid->ClientToScreen(wxPoint(20, 40));
    CContextMenu<CEntryEditDlg> menu(this);
    FillContextMenu(menu);
    menu.TrackAndDispatch(point.x, point.y);
}

// Keys the grid passes on: only what the user sees in the list is acted upon.
void CEntryEditDlg::OnGridKey(wxKeyEvent& event)
{
    UINT command = 0;
    switch (event.GetKeyCode()) {
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT: command = kInsertEntry; break;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: command = kRemoveSelected; break;
    case WXK_F6: command = kOpenDictionary; break;
    case WXK_F7: command = kSearchKanji; break;
    case WXK_F8: command = kKanjiInfo; break;
    default: event.Skip(); return;
    }
    if (event.GetEventObject() != m_grid) return;
    RunCommand(command);
}

void CEntryEditDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const wxWindow* focus = wxWindow::FindFocus();
    const bool inSearchField = focus != nullptr && (focus == m_searchField || m_searchField->IsDescendant(const_cast<wxWindow*>(focus)));
    // The hook sees the key before the focused control and the dialog's default button do, so
    // Enter in the search field searches and does not press OK.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && inSearchField) {
        DoSearch();
        return;
    }
    event.Skip();
}

// ---- enabling rules ----

bool CEntryEditDlg::IsModified() const
{
    return m_session->IsModified();
}

bool CEntryEditDlg::HasSelection() const
{
    return m_session->HasSelection();
}

bool CEntryEditDlg::HasDuplicates() const
{
    // Refreshes the duplicates before asking, although the method is const, so that the answer
    // fits the current rows. This runs with each update event of the command, not just when it is
    // chosen, so its cost counts.
    m_session->UpdateDuplicates();
    return m_session->HasDuplicates();
}

std::string CEntryEditDlg::FocusedText() const
{
    return std::string(m_grid->GetItemText(m_grid->GetFocusedItem(), m_grid->GetCurrentColumn()));
}

const tessra::LogFont* CEntryEditDlg::ColumnLogFont() const
{
    const tessra::Font* font = m_grid->GetCurrentColumnValue();
    return font != nullptr ? &font->GetLogFont() : nullptr;
}

bool CEntryEditDlg::CanSearchDictionary() const
{
    return GetLanguageSupport()->GetCharsetSupport()->CanSearchDictionary(FocusedText(), ColumnLogFont());
}

bool CEntryEditDlg::CanShowKanjiInfo() const
{
    return GetLanguageSupport()->GetCharsetSupport()->CanShowKanjiInfo(FocusedText(), ColumnLogFont());
}

bool CEntryEditDlg::CanSelectKanji() const
{
    return GetLanguageSupport()->GetCharsetSupport()->CanSelectKanji(FocusedText(), ColumnLogFont());
}

bool CEntryEditDlg::CanAddToTextpad() const
{
    return !FocusedText().empty() && GetLanguageSupport()->FontCharsetMatches(m_grid->GetCurrentColumnValue(), false);
}

bool CEntryEditDlg::CanPaste() const
{
    return ClipboardPort().IsStackTextAvailable();
}

bool CEntryEditDlg::HasKanaFocus() const
{
    return GetLanguageSupport()->GetCharsetSupport()->HasKanaFocus();
}

bool CEntryEditDlg::IsRomajiMode() const
{
    return GetLanguageSupport()->GetCharsetSupport()->IsRomajiMode();
}

bool CEntryEditDlg::IsRomajiOff() const
{
    return !IsRomajiMode();
}

bool CEntryEditDlg::EditsFileStack() const
{
    return m_stack != nullptr && m_stack->IsFileStack();
}

// ---- commands ----

void CEntryEditDlg::OnSave()
{
    // The edits must be in the stack before the save command goes out, or the file would be
    // written without them.
    m_session->Apply();
    TitleChanged();
    // The document is written now, while the editor stays open.
    wxWindow* main = wxTheApp->GetTopWindow();
    if (main == nullptr || main == this) return;
    wxCommandEvent save(wxEVT_MENU, Platform(tessra::cmd::kFileSave));
    save.SetEventObject(this);
    main->GetEventHandler()->ProcessEvent(save);
}

void CEntryEditDlg::OnInsert()
{
    const int row = m_session->InsertEntry();
    if (row < 0) return;
    m_grid->SetFocus();
    // Queued on the grid, so the edit starts after the current event is finished, and a call still
    // waiting when the grid is destroyed is dropped with it.
    m_grid->CallAfter([grid = m_grid, row] { grid->BeginCellEdit(row); });
}

void CEntryEditDlg::OnRemove()
{
    m_session->RemoveSelected();
}

void CEntryEditDlg::OnEdit()
{
    m_grid->CallAfter([grid = m_grid] { grid->BeginCellEdit(grid->GetFocusedItem()); });
}

void CEntryEditDlg::OnFindDuplicates()
{
    wxBusyCursor wait;
    m_session->FindDuplicates();
}

void CEntryEditDlg::OnToggleSearchBar()
{
    ShowSearchBar(!m_searchShown);
    if (!m_searchShown) return;
    m_searchField->SetFocus();
    m_fromTop->SetValue(true);
}

void CEntryEditDlg::OnOpenDictionary()
{
    GetLanguageSupport()->GetCharsetSupport()->ShowInListCreator(FocusedText(), 0);
}

void CEntryEditDlg::OnAnalyze()
{
    GetLanguageSupport()->GetCharsetSupport()->ShowInListCreator(FocusedText(), 1);
}

// Enabled by the focused cell but run over the selection: with rows 2, 5 and 6 selected, the texts
// of column 0 in those three rows are shown in turn. A negative row ends the loop.
void CEntryEditDlg::OnKanjiInfo()
{
    const std::shared_ptr<CCharsetSupport> charset = GetLanguageSupport()->GetCharsetSupport();
    charset->RefreshKanjiInfo();
    for (int row = m_grid->GetFirstSelected(); row >= 0; row = m_grid->GetNextSelected(row)) {
        charset->ShowKanjiInfo(std::string(m_grid->GetItemText(row, 0)));
    }
}

void CEntryEditDlg::OnSearchKanji()
{
    GetLanguageSupport()->GetCharsetSupport()->ShowKanjiSelection(FocusedText());
}

void CEntryEditDlg::OnAddToTextpad()
{
    GetLanguageSupport()->SendToTextpad(FocusedText(), true);
}

void CEntryEditDlg::OnCut()
{
    m_session->CutSelected();
}

void CEntryEditDlg::OnCopy()
{
    m_session->CopySelected();
}

void CEntryEditDlg::PasteEntriesFromClipboard()
{
    // The board calls this directly, without the check in RunCommand, so the session is tested
    // here.
    if (m_session == nullptr) return;
    m_session->Paste();
}

void CEntryEditDlg::OnKanaMode()
{
    GetLanguageSupport()->GetCharsetSupport()->SetRomajiMode(true);
}

void CEntryEditDlg::OnRomajiMode()
{
    GetLanguageSupport()->GetCharsetSupport()->SetRomajiMode(false);
}

void CEntryEditDlg::OnInsertFromDictionary()
{
    GetLanguageSupport()->GetCharsetSupport()->ShowInListCreator("", 0);
}

// Prints the selected rows as entries made for this purpose. The vector owned keeps them alive
// while entries only lends their addresses, so printing has to be done with them when the method
// returns. Only the list form carries a heading and the stack's title; without a file there are no
// fonts to print with, and nothing happens.
void CEntryEditDlg::Print(int mode)
{
    const CStackFile* file = m_stack->GetFile();
    if (file == nullptr) return;
    const std::vector<std::unique_ptr<CStackEntry>> owned = m_session->MakeSelectedRowEntries();
    std::vector<CStackEntry*> entries;
    for (const auto& entry : owned) entries.push_back(entry.get());
    const bool asList = mode == kPrintAsListMode;
    CStackFile::PrintEntries(entries, mode, file->GetAttrLogFontPtr(0), file->GetAttrLogFontPtr(1),
                             file->GetAttrLogFontPtr(2), asList ? "Selected stack entries" : "",
                             asList ? m_stack->GetLongTitle() : "");
}

void CEntryEditDlg::OnPrintAsList()
{
    Print(kPrintAsListMode);
}

void CEntryEditDlg::OnPrintAsFlashcards()
{
    Print(kPrintAsFlashcardsMode);
}

void CEntryEditDlg::OnSetOldestDate()
{
    m_session->SetToOldestDate();
}

void CEntryEditDlg::OnSetTodaysDate()
{
    m_session->SetToTodaysDate();
}

void CEntryEditDlg::OnResetCounters()
{
    m_session->ResetTestCounters();
}

// ---- search bar ----

void CEntryEditDlg::ShowSearchBar(bool show)
{
    m_searchShown = show;
    // Hiding alone moves nothing; the Layout call then gives the bar's height to the grid, the one
    // item with a stretch factor, or takes it back.
    GetSizer()->Show(m_searchBar, show, true);
    Layout();
}

void CEntryEditDlg::DoSearch()
{
    if (m_session == nullptr) return;
    bool fromTop = m_fromTop->GetValue();
    m_session->Search(m_searchField->GetText(), fromTop);
    m_fromTop->SetValue(fromTop);
}

void CEntryEditDlg::ShowFontMenu()
{
    const CStackFile* file = m_stack != nullptr ? m_stack->GetFile() : nullptr;
    if (file == nullptr) return;
    CContextMenu<CEntryEditDlg> menu(this);
    menu.AddItem(file->GetAttrName(0), &CEntryEditDlg::OnSearchFont<0>, true, kSearchFont1);
    menu.AddItem(file->GetAttrName(1), &CEntryEditDlg::OnSearchFont<1>, true, kSearchFont1 + 1);
    menu.AddItem(file->GetAttrName(2), &CEntryEditDlg::OnSearchFont<2>, true, kSearchFont1 + 2);
    menu.AddItem(file->GetAttrName(3), &CEntryEditDlg::OnSearchFont<3>, true, kSearchFont1 + 3);
    const wxPoint corner = m_fontButton->ClientToScreen(wxPoint(0, m_fontButton->GetSize().y));
    menu.TrackAndDispatch(corner.x, corner.y);
}

void CEntryEditDlg::UseSearchFont(int attribute)
{
    const CStackFile* file = m_stack != nullptr ? m_stack->GetFile() : nullptr;
    if (file == nullptr) return;
    m_searchFont = attribute;
    m_searchField->SetFont(tessra::MakeAttributeFont(*file, attribute));
}

// ---- in-place editing ----

void CEntryEditDlg::OnBeginEdit(wxListEvent& event)
{
    const int row = static_cast<int>(event.GetIndex());
    const int column = event.GetColumn();
    // Only attribute columns open an editor; test state, lesson and level do not. The test also
    // keeps the column inside m_fonts, which OpenCellEditor indexes without a check.
    if (column < 0 || column >= CStackEntry::kAttributeCount) return;
    // The editor opens once the key that asked for it is done: F2 would otherwise reach the new
    // editor too and switch its kana typing.
    CallAfter([this, row, column] { OpenCellEditor(row, column); });
}

void CEntryEditDlg::OpenCellEditor(int row, int column)
{
    // Rows may have been removed between the queued call and now.
    if (row >= m_grid->GetItemCount()) return;
    // The open editor looks its text up in the dictionaries and lets events run meanwhile: it stays,
    // and the new edit is not begun.
    if (m_inPlace != nullptr && m_inPlace->IsConverting()) return;
    if (m_inPlace != nullptr) {
        m_inPlace->Destroy();
        m_inPlace = nullptr;
    }
    m_inPlace = new CInPlaceEdit(row, column, std::string(m_grid->GetItemText(row, column)),
                                 m_fonts[static_cast<std::size_t>(column)], 0);
    m_inPlace->Create(m_grid, wxDefaultPosition, wxSize(20, 20));
    m_inPlace->SetTextMargins(2, 2);
    // An editor the grid does not take is destroyed here, and the pointer is cleared so that
    // nothing later treats it as open.
    if (!m_grid->EditCell(m_inPlace, row, column)) {
        m_inPlace->Destroy();
        m_inPlace = nullptr;
        return;
    }
    // Both stay off while the editor is open; OnEndEdit turns them on again.
    m_grid->SetSuppressTimer(true);
    m_grid->EnableHoverTip(false);
}

void CEntryEditDlg::OnEndEdit(wxListEvent& event)
{
    // m_inPlace is cleared by the first end event, so a further one for the same edit is ignored.
    if (m_inPlace == nullptr) return;
    if (!event.IsEditCancelled()) {
        m_session->SetCellText(static_cast<int>(event.GetIndex()), event.GetColumn(), CInPlaceEdit::EndLabelEditText(event));
    }
    // The event may come from the editor's own code, so its destruction waits until the current
    // calls have returned. m_inPlace is cleared at once, so that a new edit begun before then does
    // not destroy the old editor a second time.
    CInPlaceEdit* done = m_inPlace;
    m_inPlace = nullptr;
    m_grid->CallAfter([done] { done->Destroy(); });
    m_grid->SetSuppressTimer(false);
    m_grid->EnableHoverTip(true);
}

// ---- closing ----

CLevelStack* CEntryEditDlg::AskTargetStack(CLevelStack* initial, bool& useAsDefault)
{
    CStackFile* file = m_stack->GetFile();
    if (file == nullptr) return nullptr;
    CSelectTargetStackDlg dialog(this, *file, initial);
    // Null means that no target was chosen, either because the stack has no file or because the
    // dialog was cancelled; useAsDefault is then left untouched.
    if (dialog.ShowModal() != wxID_OK) return nullptr;
    useAsDefault = dialog.IsDefaultStack();
    return dialog.GetTargetStack();
}

void CEntryEditDlg::TitleChanged()
{
    if (m_session != nullptr) SetTitle(tessra::ModelTextToWx(m_session->MakeTitle(m_title)));
}

// apply may only be true when a session exists, which both callers make sure of. The modal result
// tells whether changes were applied at closing: OK with nothing modified comes here with false
// and returns wxID_CANCEL.
void CEntryEditDlg::Finish(bool apply)
{
    if (apply) {
        m_session->Apply();
        EndModal(wxID_OK);
        return;
    }
    if (m_session != nullptr) m_session->SetModified(false);
    EndModal(wxID_CANCEL);
}

void CEntryEditDlg::AskAndFinish()
{
    // Nothing would be lost, so no question is asked. Past this point the session is known to
    // exist, and Finish(true) may use it.
    if (m_session == nullptr || !m_session->IsModified()) {
        Finish(false);
        return;
    }
    tessra::PromptRequest request;
    request.text = "Do you want to keep your modifications?";
    request.caption = "Modified entries!";
    request.buttons = tessra::PromptButtons::YesNo;
    request.icon = tessra::PromptIcon::Warning;
    switch (tessra::Prompter().MessageBox(request)) {
    case tessra::PromptAnswer::Yes: Finish(true); break;
    case tessra::PromptAnswer::No: Finish(false); break;
    default: break;  // no answer: the editor stays open with its changes
    }
}

void CEntryEditDlg::OnOk(wxCommandEvent&)
{
    Finish(m_session != nullptr && m_session->IsModified());
}

void CEntryEditDlg::OnCancel(wxCommandEvent&)
{
    AskAndFinish();
}

void CEntryEditDlg::OnClose(wxCloseEvent&)
{
    AskAndFinish();
}
