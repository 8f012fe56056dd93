// The dictionary window's commands, keys, menus and transfers of rows.

#include "dictionary/wx/list_creator.h"

#include "base/code_page.h"
#include "base/prompter.h"
#include "controls/command_ids.h"
#include "dictionary/dictionary_transfer.h"
#include "dictionary/tool_window_manager.h"
#include "japanese/charset_support.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/strategy_edit.h"
#include "model/clipboard_port.h"
#include "model/stack_file.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/toolbar.h>

namespace {

// Translates the platform's id back into the program's own command number. ShowMenuUnderButton
// makes the opposite conversion when it looks for a button, so the two must stay a pair.
UINT CommandOf(const wxEvent& event)
{
    return tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
}

}  // namespace

// ---- the command table ----

ListCreatorState CListCreator::CommandState() const
{
    // A snapshot built afresh on each call from the list, the query field, the romaji table and
    // the window's flags. The input text depends on where the keyboard focus is, so a state kept
    // for later use could describe the wrong text.
    ListCreatorState state;
    state.selectedRows = m_list->GetSelectedItemCount();
    state.selectedCellText = SelectedCellText();
    state.inputText = InputText();
    state.selectedEntryTexts = SelectedEntryTexts();
    state.sjisFont = m_query->IsShiftJisFont();
    state.kanaFocus = CRomajiTable::GetInstance().HasKanaFocus() != 0;
    state.romajiMode = CRomajiTable::GetInstance().IsRomajiMode() != 0;
    state.showCommon = m_options.showCommon;
    state.showNotCommon = m_options.showNotCommon;
    state.autoPaste = m_autoPaste;
    state.allColumns = m_allColumns;
    state.topmost = IsAlwaysOnTop();
    return state;
}

bool CListCreator::IsCommandEnabled(UINT command) const
{
    // A running search disables every command, and the test comes first so that no state is
    // collected while busy.
    return !IsBusy() && IsListCreatorCommandEnabled(command, CommandState());
}

bool CListCreator::IsCommandChecked(UINT command) const
{
    // Unlike IsCommandEnabled this does not ask IsBusy, so a button's check mark does not depend
    // on whether a search is running.
    return IsListCreatorCommandChecked(command, CommandState());
}

// The common way in for toolbar commands, function keys and activated rows. It tests the enabled
// state itself because a key or a double click does not pass through OnUpdateCommand. False means
// the command was disabled or has no case here; true means its method was called, not that it
// succeeded, since CopyEntries for one can fail and still yield true.
bool CListCreator::RunCommand(UINT command)
{
    if (!IsCommandEnabled(command)) return false;
    using namespace listcmd;
    switch (command) {
    case kGo: Go(); break;
    case kQuery: QueryInputText(); break;
    case kAnalyze: AnalyzeSelectedEntries(); break;
    case kKanjiInfo: ShowKanjiInfo(); break;
    case kSelectKanji: SelectKanji(); break;
    case kAddToTextpad: AddEntriesToTextpad(); break;
    case kShowCommon: ToggleCommon(); break;
    case kShowNotCommon: ToggleNotCommon(); break;
    case kAddToStack: AddToSelectedStack(); break;
    case kCopyMenu: ShowCopyMenu(); break;
    case kPrintMenu: ShowPrintMenu(); break;
    case kAutoPaste: ToggleAutoPaste(); break;
    case kShowOnlyKanji: ShowOnlyKanji(); break;
    case kShowAllAttributes: ShowAllAttributes(); break;
    case kHiraganaMode: HiraganaMode(); break;
    case kRomajiMode: RomajiMode(); break;
    case kAlwaysOnTop: ToggleAlwaysOnTop(); break;
    case kCopyEntries: CopyEntries(); break;
    case kReplaceTextpadSelection: ReplaceTextpadSelection(); break;
    case kAddCellToTextpad: AddCellToTextpad(); break;
    case kPrintList: PrintSelectedAsList(); break;
    case kPrintFlashcards: PrintSelectedAsFlashcards(); break;
    default: return false;
    }
    return true;
}

void CListCreator::OnCommand(wxCommandEvent& event)
{
    // The result is dropped and the event is not skipped, so a refused command ends here as well.
    RunCommand(CommandOf(event));
}

void CListCreator::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const UINT command = CommandOf(event);
    event.Enable(IsCommandEnabled(command));
    event.Check(IsCommandChecked(command));
}

// ---- the texts the commands take ----

std::vector<const DictionaryHit*> CListCreator::SelectedHits() const
{
    // A row's item data is the index of its hit in m_results, so the row number itself must not be
    // used as one. An index past the end is passed over. The pointers refer to the hits inside
    // m_results and must not be used after the results are cleared or replaced.
    std::vector<const DictionaryHit*> hits;
    for (int row = m_list->GetFirstSelected(); row >= 0; row = m_list->GetNextSelected(row)) {
        const std::uintptr_t hit = m_list->GetItemData(row);
        if (hit < m_results.GetHitCount()) hits.push_back(&m_results.GetHit(hit));
    }
    return hits;
}

std::vector<const DictionaryHit*> CListCreator::AllHits() const
{
    // Walks the rows of the list rather than m_results, so a hit without a row is left out and the
    // order is that of the rows. The pointers are bound to m_results as in SelectedHits.
    std::vector<const DictionaryHit*> hits;
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        const std::uintptr_t hit = m_list->GetItemData(row);
        if (hit < m_results.GetHitCount()) hits.push_back(&m_results.GetHit(hit));
    }
    return hits;
}

std::string CListCreator::SelectedCellText() const
{
    // The cell is that of the focused row, which need not be a selected one. Without a focused row
    // the text is empty, and a negative current column counts as column 0. The text is Shift-JIS,
    // which CopyCell relies on when it converts it.
    const int row = m_list->GetFocusedItem();
    if (row < 0) return {};
    return std::string(m_list->GetItemText(row, std::max(0, m_list->GetCurrentColumn())));
}

std::string CListCreator::InputText() const
{
    std::string text;
    // A selection in the query field counts while that field has the focus. With the focus
    // elsewhere, or with nothing selected there, the focused cell supplies the text.
    if (IsWithin(FindFocus(), m_query)) m_query->GetSelectedText(text);
    return text.empty() ? SelectedCellText() : text;
}

std::string CListCreator::SelectedEntryTexts() const
{
    return HitsEntryTexts(SelectedHits());
}

// ---- commands ----

void CListCreator::QueryInputText()
{
    // The text must be copied out first: it may come from the list or from the query field, and
    // both are emptied before the new search starts.
    const std::string text = InputText();
    m_results.Clear();
    m_list->DeleteAllItems();
    m_query->SetText(std::string());
    Query(text);
}

void CListCreator::AnalyzeSelectedEntries()
{
    Analyze(SelectedEntryTexts());
}

void CListCreator::ShowKanjiInfo()
{
    const auto manager = CToolWindowManager::GetInstance();
    manager->ClearKanjiInfo();
    manager->ShowKanjiInfo(SelectedEntryTexts());
}

void CListCreator::SelectKanji()
{
    // The sources are tried in order: the query field's selection, the focused cell, then the
    // texts of the selected entries. If all are empty, the selection window is merely shown,
    // without a text to work on.
    std::string text = InputText();
    if (text.empty()) text = SelectedEntryTexts();
    const auto manager = CToolWindowManager::GetInstance();
    if (text.empty()) {
        manager->ShowToolWindow(CToolWindowManager::kKanjiSelection, true);
    } else {
        manager->ShowKanjiSelection(text);
    }
}

void CListCreator::ToggleCommon()
{
    // The flag is changed before ApplyFilter so that the filter runs with the new value.
    // CommandState reads the same flag for the button's state.
    m_options.showCommon = !m_options.showCommon;
    ApplyFilter();
}

void CListCreator::ToggleNotCommon()
{
    m_options.showNotCommon = !m_options.showNotCommon;
    ApplyFilter();
}

void CListCreator::ShowOnlyKanji()
{
    m_list->SetView(CGridListCtrl::View::List);
    // The cell commands read the current column through SelectedCellText, so it is put back to the
    // first one here and they do not go on using a column chosen in the report view.
    m_list->SetCurrentColumn(0);
    m_allColumns = false;
}

void CListCreator::ShowAllAttributes()
{
    m_list->SetView(CGridListCtrl::View::Report);
    m_allColumns = true;
}

void CListCreator::HiraganaMode()
{
    GetLanguageSupport()->GetCharsetSupport()->SetRomajiMode(true);
}

void CListCreator::RomajiMode()
{
    GetLanguageSupport()->GetCharsetSupport()->SetRomajiMode(false);
}

void CListCreator::ToggleAlwaysOnTop()
{
    SetAlwaysOnTop(!IsAlwaysOnTop());
}

// ---- transfers ----

void CListCreator::AddToSelectedStack()
{
    // The rows travel by way of the clipboard: they are written there as stack text, and
    // AddToStack then takes over with this window's rectangle. Without a selected hit the
    // clipboard is left as it was.
    const std::vector<const DictionaryHit*> hits = SelectedHits();
    if (hits.empty()) return;
    // A clipboard that refused the rows still holds what it held: nothing may be pasted then.
    if (!ClipboardPort().SetStackText(HitsToStackText(hits), kShiftJisColumns)) {
        tessra::ShowMessage("Copy failed", "Error", tessra::PromptIcon::Error);
        return;
    }
    const wxRect rect = GetScreenRect();
    // wxRect's right and bottom are the last pixels inside, while the rectangle passed on has its
    // edges just outside. A window at x 100 that is 400 wide has GetRight() 499 and passes 500.
    CToolWindowManager::GetInstance()->AddToStack({rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1});
}

void CListCreator::CopyEntries()
{
    // Writes the same stack text as AddToSelectedStack but stops at the clipboard. An empty
    // selection returns before the clipboard is touched, so its old contents stay.
    const std::vector<const DictionaryHit*> hits = SelectedHits();
    if (hits.empty()) return;
    if (!ClipboardPort().SetStackText(HitsToStackText(hits), kShiftJisColumns)) {
        tessra::ShowMessage("Copy failed", "Error", tessra::PromptIcon::Error);
    }
}

void CListCreator::CopyCell()
{
    const std::string text = SelectedCellText();
    // The empty text is tested before Open, so an empty cell neither opens nor changes the
    // clipboard. Once Open has succeeded, the path must reach Close, or other programs may stay
    // locked out.
    if (text.empty() || !wxTheClipboard->Open()) return;
    // The clipboard takes ownership of the data object, so it must not be deleted here. The cell's
    // Shift-JIS text goes through UTF-8 to become a wxString.
    wxTheClipboard->SetData(new wxTextDataObject(
        wxString::FromUTF8(tessra::CodePageToUtf8(tessra::kCodePageShiftJis, text))));
    wxTheClipboard->Close();
}

void CListCreator::AddEntriesToTextpad()
{
    GetLanguageSupport()->SendToTextpad(HitsToTextpadText(SelectedHits()), true);
}

void CListCreator::AddCellToTextpad()
{
    GetLanguageSupport()->SendToTextpad(SelectedCellText(), true);
}

void CListCreator::ReplaceTextpadSelection()
{
    // Sends the same cell text as AddCellToTextpad; the false flag is what makes it replace the
    // selection instead of adding.
    GetLanguageSupport()->SendToTextpad(SelectedCellText(), false);
}

void CListCreator::PrintRows(const std::vector<const DictionaryHit*>& hits, bool list, bool withType)
{
    // These entries are made for this one print and owned here. The raw pointers collected below
    // borrow them, so the vector has to live until PrintEntries has returned.
    const std::vector<std::unique_ptr<CStackEntry>> entries = HitsToPrintEntries(hits, withType);
    std::vector<CStackEntry*> pointers;
    for (const auto& entry : entries) pointers.push_back(entry.get());
    const auto support = GetLanguageSupport();
    const tessra::LogFont general = support->GetGeneralFont()->GetLogFont();
    const tessra::LogFont alternative = support->GetGeneralFontAlt()->GetLogFont();
    // A list is printed with mode 1, the heading and the current query text; flashcards use mode 0
    // and leave both texts empty. The general font fills the first two font places and the
    // alternative one the third.
    CStackFile::PrintEntries(pointers, list ? 1 : 0, &general, &general, &alternative,
                             list ? kDictionaryPrintHeading : "", list ? m_query->GetText() : "");
}

void CListCreator::PrintSelectedAsList()
{
    PrintRows(SelectedHits(), true, true);
}

void CListCreator::PrintSelectedAsFlashcards()
{
    PrintRows(SelectedHits(), false, true);
}

void CListCreator::PrintAllAsList()
{
    // Printing all rows passes false for the type, whereas the two methods for selected rows pass
    // true.
    PrintRows(AllHits(), true, false);
}

void CListCreator::PrintAllAsFlashcards()
{
    PrintRows(AllHits(), false, false);
}

// ---- menus ----

void CListCreator::BuildContextMenu(CContextMenu<CListCreator>& menu)
{
    using namespace listcmd;
    // One state serves all the items, so they agree with each other and the selected texts are not
    // collected again for each of them. The items call their methods directly and not through
    // RunCommand, so the enabled value given here takes the place of its test.
    const ListCreatorState state = CommandState();
    const auto enabled = [&state, this](unsigned command) {
        return !IsBusy() && IsListCreatorCommandEnabled(command, state);
    };
    menu.m_toolbarId = kToolbarId;
    menu.AddItem("Query\tF6", &CListCreator::QueryInputText, enabled(kQuery), kQuery);
    menu.AddItem("Analyze", &CListCreator::AnalyzeSelectedEntries, enabled(kAnalyze), kAnalyze);
    // Can be offered without a condition because SelectKanji has a path of its own for having no
    // text.
    menu.AddItem("Search kanji\tF7", &CListCreator::SelectKanji, true, kSelectKanji);
    menu.AddItem("Show kanji info\tF8", &CListCreator::ShowKanjiInfo, enabled(kKanjiInfo), kKanjiInfo);
    menu.AddSeparator("");
    menu.AddItem(AddToTextpadMenuText(state.selectedRows), &CListCreator::AddEntriesToTextpad, true, kAddToTextpad);
    menu.AddItem("Replace textpad selection\tF9", &CListCreator::ReplaceTextpadSelection, true, kReplaceTextpadSelection);
    menu.AddItem("Add selected cell to Textpad", &CListCreator::AddCellToTextpad, true, kAddCellToTextpad);
    menu.AddSeparator("");
    menu.AddItem("Add to selected stack\tINS", &CListCreator::AddToSelectedStack, enabled(kAddToStack), kAddToStack);
    // Here the id kCopyMenu goes with CopyCell, while RunCommand opens the copy menu for the same
    // id.
    menu.AddItem("Copy\tCtrl+C", &CListCreator::CopyCell, enabled(kCopyMenu), kCopyMenu);
    menu.AddSeparator("");
    // The toolbar's print button builds its menu with the same method, so a change there shows in
    // both places.
    BuildPrintMenu(menu);
}

void CListCreator::BuildPrintMenu(CContextMenu<CListCreator>& menu)
{
    using namespace listcmd;
    const bool rowSelected = !IsBusy() && m_list->GetSelectedItemCount() > 0;
    menu.m_toolbarId = kToolbarId;
    menu.AddSubmenuItem("Print selected...", "as list", &CListCreator::PrintSelectedAsList, rowSelected, kPrintList);
    menu.AddSubmenuItem("Print selected...", "as flashcards", &CListCreator::PrintSelectedAsFlashcards, rowSelected,
                        kPrintFlashcards);
    // The menu calls every item of a chosen id: the "Print all..." items take ids of their own.
    menu.AddSubmenuItem("Print all...", "as list", &CListCreator::PrintAllAsList, rowSelected);
    menu.AddSubmenuItem("Print all...", "as flashcards", &CListCreator::PrintAllAsFlashcards, rowSelected);
}

void CListCreator::BuildCopyMenu(CContextMenu<CListCreator>& menu)
{
    using namespace listcmd;
    // A running search counts as no rows, so the label and the state of both items follow from
    // this one number.
    const int rows = IsBusy() ? 0 : m_list->GetSelectedItemCount();
    menu.m_toolbarId = kToolbarId;
    menu.AddItem(CopyEntriesMenuText(rows), &CListCreator::CopyEntries, rows > 0, kCopyEntries);
    menu.AddItem("Copy selected cell to clipboard", &CListCreator::CopyCell, rows > 0, kCopyMenu);
}

// Builds a menu with the given member function and opens it below the command's toolbar button.
// Without a toolbar, or when the button is not on it, the menu opens at the mouse pointer instead.
void CListCreator::ShowMenuUnderButton(unsigned command, void (CListCreator::*build)(CContextMenu<CListCreator>&))
{
    CContextMenu<CListCreator> menu(this);
    (this->*build)(menu);
    wxPoint point = wxGetMousePosition();
    if (wxToolBar* toolbar = GetToolBar()) {
        const int id = static_cast<int>(tessra::ToPlatformCommandId(command));
        const int pos = toolbar->GetToolPos(id);
        if (pos != wxNOT_FOUND) {
            // The bottom-left corner of the button: buttons are the toolbar's tool size plus its
            // padding wide, separators narrower.
            int x = 0;
            for (int i = 0; i < pos; ++i) {
                const wxToolBarToolBase* tool = toolbar->GetToolByPos(i);
                // Adds up the widths of everything left of the button. With tools 24 pixels wide
                // and separators 8, a button behind five tools and one separator starts at 5 * 24
                // + 8 = 128.
                x += tool->IsSeparator() ? toolbar->GetToolSeparation() : toolbar->GetToolSize().x;
            }
            // The toolbar's full client height puts the menu below the bar. The point is turned
            // into screen coordinates, as the mouse position it replaces already was.
            point = toolbar->ClientToScreen(wxPoint(x, toolbar->GetClientSize().y));
        }
    }
    menu.TrackAndDispatch(point.x, point.y);
}

void CListCreator::ShowCopyMenu()
{
    ShowMenuUnderButton(listcmd::kCopyMenu, &CListCreator::BuildCopyMenu);
}

void CListCreator::ShowPrintMenu()
{
    ShowMenuUnderButton(listcmd::kPrintMenu, &CListCreator::BuildPrintMenu);
}

void CListCreator::OnResultContextMenu(wxContextMenuEvent& event)
{
    wxPoint point = event.GetPosition();
    // A context menu asked for with the keyboard carries no position, so the menu then opens at
    // the list's top left corner.
    if (point == wxDefaultPosition) point = m_list->ClientToScreen(wxPoint(0, 0));
    CContextMenu<CListCreator> menu(this);
    BuildContextMenu(menu);
    menu.TrackAndDispatch(point.x, point.y);
}

void CListCreator::OnRowActivated(wxListEvent&)
{
    // Goes through RunCommand and not straight to ShowKanjiInfo, so that activating a row does
    // nothing while the command is disabled.
    RunCommand(listcmd::kKanjiInfo);
}

void CListCreator::OnColumnClick(wxListEvent& event)
{
    m_list->OnColumnClick(event.GetColumn());
}

// ---- keys ----

void CListCreator::WatchKeyReleases(wxWindow* window)
{
    // Key releases go to the focused control and do not travel up: every control reports them.
    window->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) {
        // Zero means that no key is down, so the next press of the same key counts as a new one in
        // OnCharHook. Skipping the event lets the control handle the release as usual.
        m_keyDown = 0;
        event.Skip();
    });
    for (wxWindow* child : window->GetChildren()) {
        // Descends through the whole tree of controls but leaves out child windows that are
        // top-level. Controls created after this call are not watched.
        if (!child->IsTopLevel()) WatchKeyReleases(child);
    }
}

// Sees a key before the focused control does. Returning without Skip uses the key up; the Skip at
// the end passes on what nothing here wanted. The order matters: the query field's own function
// keys come first, then the window's, the Ctrl keys and last the plain keys for rows.
void CListCreator::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    wxWindow* focus = FindFocus();
    const bool inQuery = IsWithin(focus, m_query);
    // True for a focus on a control inside the window, but not on the window itself.
    const bool inChild = focus != nullptr && focus != this && IsWithin(focus, this);
    const bool inTextField = inQuery || dynamic_cast<wxTextCtrl*>(focus) != nullptr;
    const bool ctrl = event.ControlDown();
    // A press of the key that is down already is the keyboard's auto-repeat (GTK does not say).
    const bool repeat = key == m_keyDown;
    // Must follow the comparison above. Holding F gives repeat false on the first press and true
    // on the following ones, until a release sets m_keyDown back to 0.
    m_keyDown = key;

    // The query field takes F5 to F8 itself (kanji conversion and the Japanese tools of its text).
    if (inQuery && key >= WXK_F5 && key <= WXK_F8) {
        event.Skip();
        return;
    }
    switch (key) {
    // The function keys return whether or not RunCommand accepted them, so F6 during a search is
    // used up and does not reach the focused control.
    case WXK_F6: RunCommand(listcmd::kQuery); return;
    case WXK_F7: RunCommand(listcmd::kSelectKanji); return;
    case WXK_F8: RunCommand(listcmd::kKanjiInfo); return;
    case WXK_F9: RunCommand(listcmd::kReplaceTextpadSelection); return;
    case WXK_ESCAPE:
        // During a search Escape closes the reader's progress and leaves the window open.
        // Otherwise the window is hidden, not destroyed, and keeps its contents.
        if (IsSearching()) {
            m_reader.CloseProgress();
        } else {
            Hide();
        }
        return;
    default: break;
    }
    if (CtrlKeyActs(ctrl, event.AltDown(), repeat, inChild)) {
        // In a text field Ctrl+C copies the field's own selection.
        if ((key == 'C' || key == WXK_INSERT) && !inTextField) {
            CopyCell();
            return;
        }
        if (key == 'F') {
            if (IsBusy()) return;
            m_filter->SetValue(!m_filter->GetValue());
            // SetValue changes the button without sending an event, so the handler is called by
            // hand with one made up for it. Without this the button would change but its handler
            // would not run.
            wxCommandEvent toggled(wxEVT_TOGGLEBUTTON, kFilterId);
            OnFilterToggled(toggled);
            return;
        }
        // A key that is no filter key gives an empty optional and falls through to the tests
        // below.
        if (const std::optional<FilterKey> filterKey = FilterKeyOf(key)) {
            RunFilterKey(*filterKey);
            return;
        }
    }
    // Insert and Space act on the rows: when the window itself or the result list has the focus.
    const bool onRows = focus == this || IsWithin(focus, m_list);
    if (onRows && !ctrl && !event.ShiftDown() && !event.AltDown()) {
        if (key == WXK_INSERT) {
            RunCommand(listcmd::kAddToStack);
            return;
        }
        if (key == WXK_SPACE) {
            // Space starts a new query: the field is emptied and gets the focus. The key is not
            // skipped, so no blank is typed.
            m_query->SetText(std::string());
            m_query->SetFocus();
            return;
        }
    }
    event.Skip();
}
