/*
 * Fills and drives the window that shows dictionary data for one kanji at a time and hands
 * selected kanji, readings or meanings to other windows. Texts and records enter through
 * ShowKanjiOfText and AddKanjiToList, which add to m_list, copy the new entries to the list
 * control, select a row and pass a record to ShowKanjiData. Selecting a row by hand looks its
 * record up again and ends in the same ShowKanjiData. Actions work on the active list, which is
 * found from the selections and not from the focus, so the selection handlers keep the selection
 * in one list at a time. Toolbar commands go through one table that pairs each handler with its
 * enabling rule, while keys and double clicks call the handlers directly.
 */
#include "dictionary/wx/kanji_info_dialog.h"

#include "controls/command_ids.h"
#include "controls/wx/incoming_text_field.h"
#include "controls/context_menu.h"
#include "controls/selected_items_text.h"
#include "dictionary/kanjidic_file.h"
#include "dictionary/tool_window_manager.h"
#include "dictionary/wx/escape_closes_window.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/kanji_selection_dialog.h"
#include "dictionary/wx/kanji_window_support.h"
#include "dictionary/wx/radical_pictures.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/list_selection_text.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "japanese/wx/painted_static.h"
#include "model/wait_cursor.h"
#include "resources/program_resources.h"

#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Events carry the platform's id, while the command table uses the program's own numbers. Bindings
// go through here, and OnCommand and OnUpdateCommand turn the id back with FromPlatformCommandId.
int PlatformId(UINT command)
{
    return static_cast<int>(tessra::ToPlatformCommandId(command));
}

// The position in this array is the index into m_fields. CreateControls passes the same indices to
// its field helper, and ShowKanjiData lists its values in the same order, so the three places must
// change together.
constexpr int kFieldIds[] = {CKanjiInfoDialog::kIdGrade, CKanjiInfoDialog::kIdStrokes, CKanjiInfoDialog::kIdRadicalNumber,
                             CKanjiInfoDialog::kIdIndexNumber, CKanjiInfoDialog::kIdNelsonNumber};

// For example kIdRadicalNumber gives 2. An id outside the table gives -1, which GetFieldText
// answers with an empty string.
int FieldIndex(int id)
{
    const auto found = std::find(std::begin(kFieldIds), std::end(kFieldIds), id);
    return found == std::end(kFieldIds) ? -1 : static_cast<int>(found - std::begin(kFieldIds));
}

// The window's real type is found by cast, so callers can treat the owner-drawn lists and the
// plain meanings list alike. A null pointer or another kind of window gives an empty vector, the
// same answer as a list with nothing selected.
std::vector<std::string> ListTexts(const wxWindow* list)
{
    if (const auto* owner = dynamic_cast<const COwnerDrawListBox*>(list)) return GetSelectedTexts(*owner);
    std::vector<std::string> texts;
    if (const auto* plain = dynamic_cast<const wxListBox*>(list)) {
        // The meanings list is made with wxLB_EXTENDED, so several rows can be selected, and
        // GetSelections is the call that reports them all.
        wxArrayInt selected;
        plain->GetSelections(selected);
        for (const int item : selected) texts.push_back(tessra::WxToSjis(plain->GetString(static_cast<unsigned>(item))));
    }
    return texts;
}

void DeselectAll(wxWindow* list)
{
    if (auto* owner = dynamic_cast<COwnerDrawListBox*>(list)) owner->DeselectAll();
    if (auto* plain = dynamic_cast<wxListBox*>(list)) plain->DeselectAll();
}

// Null when the current manager is not the Japanese one or has no such window to give. Callers
// test for it before they use the result.
CKanjiSelectionDialog* KanjiSelection()
{
    const auto* manager = dynamic_cast<const CJpnToolWindowManager*>(CToolWindowManager::GetInstance().get());
    return manager != nullptr ? manager->GetKanjiSelection() : nullptr;
}

}  // namespace

// One command: what it does and when it is enabled (and, for the toggle, checked).
struct CKanjiInfoDialog::Command {
    // The program's command number, not the platform id that events carry.
    UINT id;
    // RunCommand calls this only after the enabling rule has answered true.
    void (CKanjiInfoDialog::*run)();
    // Must not be null, because IsCommandEnabled calls it without a test. Commands without a
    // condition use Always.
    bool (CKanjiInfoDialog::*enabled)() const;
    // Null for a command that is no toggle. OnUpdateCommand then leaves the check mark alone.
    bool (CKanjiInfoDialog::*checked)() const;
};

// Answers null for an unknown number. The table is static, so the returned pointer stays valid
// after the call. A new command needs a row here and its number in the constructor's binding loop,
// or its events never arrive.
const CKanjiInfoDialog::Command* CKanjiInfoDialog::FindCommand(UINT command)
{
    static const Command commands[] = {
        {kCmdQuery, &CKanjiInfoDialog::ShowSelectionInDictionary, &CKanjiInfoDialog::ActiveListHasSelection, nullptr},
        {kCmdSameRadical, &CKanjiInfoDialog::SelectKanjiWithSameRadical, &CKanjiInfoDialog::CanSelectSameRadical, nullptr},
        {kCmdSelectKanji, &CKanjiInfoDialog::SelectKanjiOfList, &CKanjiInfoDialog::CanSelectKanji, nullptr},
        {kCmdAddToTextpad, &CKanjiInfoDialog::AddSelectionToTextpad, &CKanjiInfoDialog::HasActiveText, nullptr},
        {kCmdAddToStack, &CKanjiInfoDialog::AddToSelectedStack, &CKanjiInfoDialog::KanjiListHasSelection, nullptr},
        {kCmdCopy, &CKanjiInfoDialog::CopySelection, &CKanjiInfoDialog::ActiveListHasSelection, nullptr},
        {kCmdAlwaysOnTop, &CKanjiInfoDialog::ToggleAlwaysOnTop, &CKanjiInfoDialog::Always, &CKanjiInfoDialog::AlwaysOnTop},
        {kCmdReplaceTextpad, &CKanjiInfoDialog::ReplaceTextpadSelection, &CKanjiInfoDialog::Always, nullptr},
    };
    for (const Command& entry : commands) {
        if (entry.id == command) return &entry;
    }
    return nullptr;
}

// The order matters: the window must exist before CreateControls can give it children, and the
// bindings below call through the control pointers that CreateControls sets. InitDialog stands
// last because the set-up in OnInitDialog measures and fills the finished controls.
CKanjiInfoDialog::CKanjiInfoDialog(wxWindow* parent) : CToolbarDialog(kTemplateId, parent)
{
    m_toolbarId = kToolbarId;
    m_keepsLayoutRoom = true;
    m_toolbarStrings = tessra::LoadResourceString;
    Create(wxS("Kanji info"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    CreateControls();

    // Each number here must have a row in FindCommand's table, since OnUpdateCommand reads the row
    // it finds without a test for null.
    for (const UINT command : {kCmdQuery, kCmdSameRadical, kCmdSelectKanji, kCmdAddToTextpad, kCmdAddToStack, kCmdCopy,
                               kCmdAlwaysOnTop, kCmdReplaceTextpad}) {
        Bind(wxEVT_MENU, &CKanjiInfoDialog::OnCommand, this, PlatformId(command));
        Bind(wxEVT_UPDATE_UI, &CKanjiInfoDialog::OnUpdateCommand, this, PlatformId(command));
    }
    m_kanjiList->Bind(wxEVT_LISTBOX, &CKanjiInfoDialog::OnKanjiSelChange, this);
    m_kanjiList->Bind(wxEVT_LISTBOX_DCLICK, &CKanjiInfoDialog::OnKanjiDoubleClick, this);
    // The element type is spelled out because the three pointers have different classes and could
    // not be deduced as one list.
    for (wxWindow* list : std::initializer_list<wxWindow*>{m_onList, m_kunList, m_meaningsList}) {
        list->Bind(wxEVT_LISTBOX, &CKanjiInfoDialog::OnDataListSelChange, this);
        list->Bind(wxEVT_LISTBOX_DCLICK, &CKanjiInfoDialog::OnDataListDoubleClick, this);
    }
    // Mouse events do not travel up to the parent window as command events do, so this one is
    // bound on the list itself.
    m_meaningsList->Bind(wxEVT_RIGHT_DOWN, &CKanjiInfoDialog::OnMeaningsRightDown, this);
    // The hook sees a key before the focused control handles it, so the shortcuts work from
    // whichever control of the window has the focus.
    Bind(wxEVT_CHAR_HOOK, &CKanjiInfoDialog::OnCharHook, this);
    Bind(wxEVT_CONTEXT_MENU, &CKanjiInfoDialog::OnContextMenu, this);
    Bind(wxEVT_CLOSE_WINDOW, &CKanjiInfoDialog::OnClose, this);
    tessra::CloseOnEscape(*this);
    // Until AnchorControls has run, a size change moves nothing here. The resizing done by
    // FitReadingLists therefore does not disturb the controls it has just placed.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (m_anchored) m_anchor.Reposition();
    });
    // The controls are measured where the screen shows them, once the window is up.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        // CallAfter puts the work off until the show event has been handled. The window can be
        // hidden and shown again before the queue runs, so AnchorControls repeats both tests.
        if (event.IsShown() && !m_anchored) CallAfter(&CKanjiInfoDialog::AnchorControls);
    });
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive() && m_kanjiList != nullptr) m_kanjiList->SetFocus();
    });
    InitDialog();
}

// Builds the children at fixed places. The dialog is the parent of them all and destroys them, so
// the member pointers own nothing and there is no delete.
void CKanjiInfoDialog::CreateControls()
{
    // Positions and sizes in dialog units.
    const auto rect = [this](int x, int y, int w, int h) {
        // The conversion uses the dialog's font, so the whole layout scales with it.
        return std::pair{ConvertDialogToPixels(wxPoint(x, y)), ConvertDialogToPixels(wxSize(w, h))};
    };
    const auto ownerList = [&](int id, int x, int y, int w, int h) {
        const auto [pos, size] = rect(x, y, w, h);
        auto* list = new COwnerDrawListBox(this, id, pos, size, wxLB_MULTIPLE | wxBORDER_SUNKEN);
        list->SetTextCentered();
        return list;
    };
    const auto field = [&](int index, int id, int x, int y) {
        const auto [pos, size] = rect(x, y, 25, 12);
        m_fields[index] = new wxTextCtrl(this, id, wxString(), pos, size, wxTE_READONLY | wxTE_CENTRE);
    };
    const auto label = [&](int id, const wxString& text, int x, int y, int w) {
        const auto [pos, size] = rect(x, y, w, 12);
        // Moves the text down by half the spare height, to bring it level with the field at its
        // left. In a box 24 pixels high with characters of 16 pixels the shift is (24 - 16) / 2 =
        // 4 pixels.
        new wxStaticText(this, id, text, pos + wxPoint(0, (size.y - GetCharHeight()) / 2), size);
    };

    m_kanjiList = ownerList(kIdKanjiList, 0, 0, 25, 50);
    m_onList = ownerList(kIdOnList, 25, 0, 75, 25);
    m_kunList = ownerList(kIdKunList, 25, 25, 75, 25);
    {
        const auto [pos, size] = rect(100, 0, 59, 50);
        m_meaningsList = new wxListBox(this, kIdMeaningsList, pos, size, 0, nullptr, wxLB_EXTENDED | wxLB_HSCROLL);
    }
    field(0, kIdGrade, 0, 52);
    // AnchorControls names the labels by the same literal ids, 1145 and the others below, so a
    // number changed here must be changed there too.
    label(1145, wxS("Jouyou Grade"), 28, 52, 65);
    field(1, kIdStrokes, 0, 65);
    label(1159, wxS("Stroke count"), 28, 65, 65);
    field(2, kIdRadicalNumber, 0, 78);
    {
        const auto [pos, size] = rect(30, 80, 10, 9);
        // The picture is square with the longer edge as its side. ShowRadical reads this side back
        // from the control's width when it loads another picture.
        const int side = std::max(size.x, size.y);
        m_radicalPicture = new wxStaticBitmap(this, kIdRadicalPicture, tessra::RadicalPicture(tessra::kFirstRadicalPicture, side),
                                              pos, wxSize(side, side));
    }
    {
        // This box, 27 to 43 across and 78 to 90 down, covers the picture's place on purpose of
        // sharing it: ShowRadical shows one of the two controls and hides the other.
        const auto [pos, size] = rect(27, 78, 16, 12);
        m_radicalCharacter = new CPaintedStatic();
        m_radicalCharacter->Create(this, kIdRadicalCharacter, "R", pos, size);
    }
    label(1161, wxS("Radical"), 46, 78, 47);
    field(3, kIdIndexNumber, 0, 91);
    // In a label a single ampersand marks a shortcut letter, so it is doubled to appear once.
    label(1148, wxS("Kanji && Kana"), 27, 91, 65);
    field(4, kIdNelsonNumber, 0, 104);
    label(1160, wxS("New Nelson"), 27, 104, 65);
    {
        const auto [pos, size] = rect(100, 61, 59, 51);
        m_largeKanji = new CPaintedStatic(true);
        m_largeKanji->Create(this, kIdLargeKanji, "Static", pos, size);
        m_largeKanji->SetWindowStyle(m_largeKanji->GetWindowStyle() | wxBORDER_SUNKEN);
    }
    // The meanings end at 100 + 59 = 159 across and the last field at 104 + 12 = 116 down, which
    // leaves margins of 7 and 3 units.
    SetClientSize(ConvertDialogToPixels(wxSize(166, 119)));
}

// The base part runs on every call, the rest once, guarded by m_initialised. A second run would
// grow and move the window again.
bool CKanjiInfoDialog::OnInitDialog()
{
    CToolbarDialog::OnInitDialog();
    if (m_initialised) return true;
    SetIcon(tessra::CharacterIcon(L'漢'));

    const std::shared_ptr<tessra::Font> font = GetLanguageSupport()->GetGeneralFont();
    // The font must be set before FitReadingLists, which calculates with the lists' row height.
    for (COwnerDrawListBox* list : {m_kanjiList, m_kunList, m_onList}) list->ApplyFont(font);
    m_kanjiList->SetFontHeight(20);
    FitReadingLists();

    // Taken after the lists have grown, so the user cannot make the window smaller than the size
    // that holds the reading rows.
    SetMinSize(GetSize());

    // At the right edge of the screen.
    const wxRect screen = wxDisplay(0U).GetGeometry();
    // GetRight is the last pixel inside the rectangle, hence the + 1. On a screen from 0 to 1919 a
    // window 400 wide starts at 1919 + 1 - 400 - 30 = 1490 and leaves a gap of 30 pixels.
    Move(screen.GetRight() + 1 - GetSize().x - 30, 20);

    m_largeKanji->SetFont(font);
    m_radicalCharacter->SetFont(font);
    // Replaces the texts "Static" and "R" that the two controls were created with, so nothing is
    // shown before the first kanji.
    m_largeKanji->SetText("");
    m_radicalCharacter->SetText("");
    m_kanjiList->SetFocus();
    m_initialised = true;
    return true;
}

void CKanjiInfoDialog::FitReadingLists()
{
    // The lists that the layout gives the readings hold fewer rows of the general font than the
    // usual kanji has readings: each one grows to its rows, and what stands below them moves down.
    const auto growth = [](const COwnerDrawListBox* list, int rows) {
        // The border is the part of the height that rows cannot use. With 5 rows of 20 pixels and
        // a border of 4, a list 50 high must grow by 104 - 50 = 54. A list that is already high
        // enough gives 0 and is never shrunk.
        const int border = list->GetSize().y - list->GetClientSize().y;
        return std::max(0, rows * list->GetItemHeight() + border - list->GetSize().y);
    };
    const int onGrowth = growth(m_onList, kOnReadingRows);
    const int kunGrowth = growth(m_kunList, kKunReadingRows);
    const int extra = onGrowth + kunGrowth;
    if (extra == 0) return;
    // Measured before anything is moved or resized, because the loop compares the old positions
    // with it. The four lists start above this line, so the loop leaves them to the code below.
    const int below = m_kunList->GetRect().GetBottom();
    for (wxWindow* child : GetChildren()) {
        // Dialogs and popups can be children too, but their positions are on the screen and have
        // no part in this layout.
        if (child->IsTopLevel() || child->GetPosition().y <= below) continue;
        child->Move(child->GetPosition() + wxPoint(0, extra));
    }
    m_onList->SetSize(m_onList->GetSize() + wxSize(0, onGrowth));
    wxRect kun = m_kunList->GetRect();
    // The kun list stands under the on list, so it moves by the on list's growth and then adds its
    // own.
    kun.y += onGrowth;
    kun.height += kunGrowth;
    m_kunList->SetSize(kun);
    // These two lists stand beside both reading lists and are as high as the pair, so they take
    // the growth of both.
    for (wxWindow* list : std::initializer_list<wxWindow*>{m_kanjiList, m_meaningsList}) {
        list->SetSize(list->GetSize() + wxSize(0, extra));
    }
    SetClientSize(GetClientSize() + wxSize(0, extra));
}

// ---- what the other windows ask ----

void CKanjiInfoDialog::ShowKanjiOfText(const std::string& text)
{
    CWaitCursor wait;
    CKanjidicFile reader;
    // On failure the method ends before the list, the selection or the shown data has been
    // touched.
    if (!tessra::CheckKanjidicFile(reader, "Kanji info")) return;
    reader.SetProgress(std::make_unique<tessra::DelayedProgress>(tessra::MakeProgress, m_progressDelay));
    // The large kanji stays hidden while the look-up runs and returns with its new text. A return
    // added between here and Show would leave it hidden.
    m_largeKanji->Hide();
    const CKanjiInfoList::Choice choice = m_list.AddKanjiOfText(text, reader);
    // The rows must be added before the selection, since choice.index may point to a kanji that is
    // not yet in the control. With no known kanji, SelectOnly leaves nothing selected for an index
    // of -1, and ShowKanjiData keeps the earlier data for an empty record.
    SyncKanjiList();
    SelectOnly(m_kanjiList, choice.index);
    ShowKanjiData(choice.record);
    m_largeKanji->Show();
}

int CKanjiInfoDialog::AddKanjiToList(const CKanjidicRecord& record, bool show)
{
    if (record.IsEmpty()) return -1;
    // The index from m_list is also the row number in the control, because SyncKanjiList keeps
    // both in the same order.
    const int index = m_list.AddKanji(record.FirstCharacter().ToSjis().GetText());
    SyncKanjiList();
    // The old selection is dropped even when show is false, so the new kanji then stands in the
    // list with no row selected.
    m_kanjiList->DeselectAll();
    if (show) {
        SelectOnly(m_kanjiList, index);
        ShowKanjiData(record);
    }
    return index;
}

// Refilling the three data lists also drops their selections, which makes the kanji list the
// active one again. One vector serves all three getters, so the code relies on each of them
// replacing what it held.
void CKanjiInfoDialog::ShowKanjiData(const CKanjidicRecord& record)
{
    if (record.IsEmpty()) return;
    std::vector<CJString> items;
    m_meaningsList->Clear();
    record.GetMeaningsList(items);
    for (const CJString& meaning : items) m_meaningsList->Append(tessra::SjisToWx(meaning.ToSjis().GetText()));
    m_onList->ResetContent();
    record.GetOnReadings(items);
    for (const CJString& reading : items) m_onList->AddString(reading.ToSjis().GetText());
    m_kunList->ResetContent();
    record.GetKunReadings(items);
    for (const CJString& reading : items) m_kunList->AddString(reading.ToSjis().GetText());

    const CJString values[] = {record.GetGrade(), record.GetStrokes(), record.GetRadical(), record.GetIN(),
                               record.GetNewNelson()};
    // ChangeValue sets the text without sending a text event, as SetValue would.
    for (int i = 0; i < 5; ++i) m_fields[i]->ChangeValue(tessra::SjisToWx(values[i].GetText()));

    m_largeKanji->SetText(record.FirstCharacter().ToSjis().GetText());
    m_largeKanji->Refresh();
    ShowRadical(record.GetRadical().GetText());
}

// The name decides: a radical that has one is drawn as a character, otherwise the picture for its
// id is loaded. If no valid bitmap comes back, the control keeps the one it had.
void CKanjiInfoDialog::ShowRadical(const std::string& number)
{
    const CJString name = CKanjidicFile::GetRadicalName(number);
    if (!name.IsEmpty()) {
        m_radicalPicture->Hide();
        m_radicalCharacter->SetText(name.GetText());
        m_radicalCharacter->Show();
        return;
    }
    m_radicalCharacter->Hide();
    const int side = m_radicalPicture->GetSize().x;
    const wxBitmap picture = tessra::RadicalPicture(CKanjidicFile().GetRadicalId(number), side);
    if (picture.IsOk()) m_radicalPicture->SetBitmap(picture);
    m_radicalPicture->Show();
}

// m_list and the kanji control must be emptied together. SyncKanjiList adds only what lies beyond
// the control's row count, so rows left behind would hide the first new kanji.
void CKanjiInfoDialog::Clear()
{
    m_list.Clear();
    m_kanjiList->ResetContent();
    m_meaningsList->Clear();
    m_onList->ResetContent();
    m_kunList->ResetContent();
    m_largeKanji->SetText("");
    m_radicalCharacter->SetText("");
}

void CKanjiInfoDialog::PasteFromClipboard()
{
    const tessra::IncomingText incoming = GetLanguageSupport()->GetClipboardText();
    // The message about characters that were left out comes before the old content is cleared; the
    // remaining text is still looked up.
    if (incoming.leftOut) tessra::TellCharactersLeftOut();
    Clear();
    ShowKanjiOfText(incoming.text);
}

void CKanjiInfoDialog::AnchorControls()
{
    // The window may have been hidden again before this queued call ran. m_anchored then stays
    // false and the next showing queues a new call.
    if (m_anchored || !IsShown()) return;
    m_anchor.SetParent(this);
    for (const auto& [id, flags] : std::initializer_list<std::pair<int, UINT>>{
             {kIdKanjiList, 10}, {kIdMeaningsList, 14}, {kIdOnList, 272}, {kIdKunList, 144}, {1145, 9}, {kIdGrade, 9},
             {1148, 9}, {kIdIndexNumber, 9}, {1160, 9}, {kIdNelsonNumber, 9}, {1161, 9}, {kIdRadicalNumber, 9},
             {kIdRadicalCharacter, 9}, {kIdRadicalPicture, 9}, {1159, 9}, {kIdStrokes, 9}, {kIdLargeKanji, 13}}) {
        m_anchor.AddControl(id, flags);
    }
    m_anchored = true;
}

// Appends only the missing tail: with 3 rows in the control and 5 kanji in m_list, entries 3 and 4
// are added. The minimum keeps the start within the vector should the control ever hold more rows.
void CKanjiInfoDialog::SyncKanjiList()
{
    const std::vector<std::string>& kanji = m_list.GetKanji();
    const auto listed = std::min<std::size_t>(static_cast<std::size_t>(m_kanjiList->GetCount()), kanji.size());
    m_kanjiList->AddStrings(kanji.begin() + static_cast<std::ptrdiff_t>(listed), kanji.end());
}

void CKanjiInfoDialog::SelectOnly(COwnerDrawListBox* list, int index)
{
    list->DeselectAll();
    // The range is checked before the cast, which would turn -1 into a huge row number. Such an
    // index leaves the list without a selection.
    if (index < 0 || index >= list->GetCount()) return;
    list->Select(static_cast<size_t>(index));
}

std::string CKanjiInfoDialog::GetFieldText(int id) const
{
    const int index = FieldIndex(id);
    return index < 0 ? std::string() : tessra::WxToSjis(m_fields[index]->GetValue());
}

// ---- lists ----

std::string CKanjiInfoDialog::GetSelectedItemsText(const wxWindow* list) const
{
    return tessra::JoinSelectedItems(ListTexts(list), list == m_kunList);
}

std::string CKanjiInfoDialog::GetFirstSelectedItem(const wxWindow* list) const
{
    const std::vector<std::string> texts = ListTexts(list);
    return texts.empty() ? std::string() : texts.front();
}

// The kanji list is returned even when nothing is selected in it, so a caller that needs an item
// must test for one.
wxWindow* CKanjiInfoDialog::GetActiveList() const
{
    for (wxWindow* list : std::initializer_list<wxWindow*>{m_meaningsList, m_onList, m_kunList}) {
        if (!ListTexts(list).empty()) return list;
    }
    return m_kanjiList;
}

void CKanjiInfoDialog::OnKanjiSelChange(wxCommandEvent& /*event*/)
{
    // The list allows multiple selection. With none or several rows selected the data of the last
    // shown kanji stays.
    if (m_kanjiList->GetSelectedCount() != 1) return;
    // The item with the caret, when it is the selected one.
    unsigned long cookie = 0;
    int item = m_kanjiList->GetFirstSelected(cookie);
    for (int i = 0; i < m_kanjiList->GetCount(); ++i) {
        if (m_kanjiList->IsCurrent(static_cast<size_t>(i)) && m_kanjiList->IsSelected(static_cast<size_t>(i))) item = i;
    }
    CKanjidicRecord record;
    // The list holds Shift-JIS text while the look-up is given EUC, so the kanji is converted on
    // the way.
    CKanjidicFile().GetKanjiRecord(CJString(m_kanjiList->GetString(item), kEncodingSjis).ToEuc(), record);
    ShowKanjiData(record);
}

// Keeps the selection in one list at a time, which is what makes GetActiveList's answer match the
// last click. The kanji list loses its selection too, though its data stays on show.
void CKanjiInfoDialog::OnDataListSelChange(wxCommandEvent& event)
{
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    for (wxWindow* list : std::initializer_list<wxWindow*>{m_kanjiList, m_onList, m_kunList, m_meaningsList}) {
        if (list != source) DeselectAll(list);
    }
}

void CKanjiInfoDialog::OnMeaningsRightDown(wxMouseEvent& event)
{
    // As in the owner-drawn lists: a right click on a meaning outside the selection selects only
    // it (and so makes the meanings the active list) before the window's menu opens.
    event.Skip();
    m_meaningsList->SetFocus();
    const int item = m_meaningsList->HitTest(event.GetPosition());
    // A right click on a row that is already selected keeps the whole selection, so the menu can
    // act on several meanings.
    if (item == wxNOT_FOUND || m_meaningsList->IsSelected(item)) return;
    m_meaningsList->DeselectAll();
    m_meaningsList->SetSelection(item);
    // SetSelection sends no event by itself. This one is sent by hand so that OnDataListSelChange
    // clears the other lists.
    wxCommandEvent changed(wxEVT_LISTBOX, m_meaningsList->GetId());
    changed.SetEventObject(m_meaningsList);
    changed.SetInt(item);
    m_meaningsList->HandleWindowEvent(changed);
}

void CKanjiInfoDialog::OnKanjiDoubleClick(wxCommandEvent& /*event*/)
{
    ShowSelectionInDictionary();
}

void CKanjiInfoDialog::OnDataListDoubleClick(wxCommandEvent& /*event*/)
{
    SelectKanjiOfList();
}

// ---- commands ----

bool CKanjiInfoDialog::IsCommandEnabled(UINT command) const
{
    const Command* entry = FindCommand(command);
    return entry != nullptr && (this->*entry->enabled)();
}

bool CKanjiInfoDialog::IsCommandChecked(UINT command) const
{
    const Command* entry = FindCommand(command);
    return entry != nullptr && entry->checked != nullptr && (this->*entry->checked)();
}

bool CKanjiInfoDialog::RunCommand(UINT command)
{
    // The test also rules out an unknown command, so the look-up in the next line cannot give
    // null.
    if (!IsCommandEnabled(command)) return false;
    (this->*FindCommand(command)->run)();
    return true;
}

void CKanjiInfoDialog::OnCommand(wxCommandEvent& event)
{
    RunCommand(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId())));
}

void CKanjiInfoDialog::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const UINT command = tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
    event.Enable(IsCommandEnabled(command));
    if (FindCommand(command)->checked != nullptr) event.Check(IsCommandChecked(command));
}

// The keys call the handlers without asking the enabling rules, so the handlers must cope with an
// empty selection themselves. Skip at the end passes every key on to the focused control as well.
void CKanjiInfoDialog::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool ctrl = event.ControlDown();
    const bool inWindow = wxWindow::FindFocus() != nullptr && wxGetTopLevelParent(wxWindow::FindFocus()) == this;
    if (key == WXK_INSERT && !ctrl && !event.ShiftDown()) {
        AddToSelectedStack();
    } else if (ctrl && !event.AltDown() && (key == WXK_INSERT || key == 'C') && inWindow) {
        CopySelection();
    } else if (key == WXK_F6) {
        ShowSelectionInDictionary();
    } else if (key == WXK_F7) {
        SelectKanjiOfList();
    } else if (key == WXK_F9) {
        ReplaceTextpadSelection();
    }
    event.Skip();
}

void CKanjiInfoDialog::FillContextMenu(CContextMenu<CKanjiInfoDialog>& menu)
{
    // Items that do not suit the kind of active list are given a null handler, with their text and
    // id unchanged.
    const bool kanjiActive = GetActiveList() == m_kanjiList;
    menu.AddItem("Search in dictionary\tF6", &CKanjiInfoDialog::ShowSelectionInDictionary, ActiveListHasSelection(),
                 kCmdQuery);
    menu.AddItem("Select kanji with radical " + GetFieldText(kIdRadicalNumber),
                 kanjiActive ? &CKanjiInfoDialog::SelectKanjiWithSameRadical : nullptr, true, kCmdSameRadical);
    menu.AddItem("Search kanji\tF7", kanjiActive ? nullptr : &CKanjiInfoDialog::SelectKanjiOfList,
                 ListTexts(GetActiveList()).size() == 1, kCmdSelectKanji);
    menu.AddItem("Add to Textpad", &CKanjiInfoDialog::AddSelectionToTextpad, ActiveListHasSelection(), kCmdAddToTextpad);
    menu.AddItem("Replace Textpad selection\tF9", &CKanjiInfoDialog::ReplaceTextpadSelection, true, kCmdReplaceTextpad);
    menu.AddSeparator("");
    menu.AddItem("Add to selected stack\tINS", kanjiActive ? &CKanjiInfoDialog::AddToSelectedStack : nullptr,
                 KanjiListHasSelection(), kCmdAddToStack);
    menu.AddItem("Copy\tCtrl+C", &CKanjiInfoDialog::CopySelection, ActiveListHasSelection(), kCmdCopy);
}

void CKanjiInfoDialog::OnContextMenu(wxContextMenuEvent& event)
{
    CContextMenu<CKanjiInfoDialog> menu(this);
    FillContextMenu(menu);
    wxPoint at = event.GetPosition();
    // A menu opened from the keyboard has no position of its own, so the mouse pointer's place is
    // used.
    if (at == wxDefaultPosition) at = wxGetMousePosition();
    menu.TrackAndDispatch(at.x, at.y);
    Refresh();
}

// An ordinary close only hides the window, so its kanji and place are kept for the next showing. A
// close that cannot be refused destroys it.
void CKanjiInfoDialog::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto()) Hide();
    else Destroy();
}

void CKanjiInfoDialog::ShowSelectionInDictionary()
{
    CToolWindowManager::GetInstance()->ShowListCreator(GetSelectedItemsText(GetActiveList()), 0);
}

void CKanjiInfoDialog::SelectKanjiOfList()
{
    // The text is read before the other window comes up. The radical filter is switched off first
    // because SelectKanjiForText starts the search at once and would otherwise be narrowed by it.
    const std::string text = GetFirstSelectedItem(GetActiveList());
    CKanjiSelectionDialog* selection = KanjiSelection();
    if (selection == nullptr) return;
    selection->SetUseRadical(false);
    CToolWindowManager::GetInstance()->ShowToolWindow(CToolWindowManager::kKanjiSelection, true);
    selection->SelectKanjiForText(text, true);
}

void CKanjiInfoDialog::SelectKanjiWithSameRadical()
{
    CKanjidicRecord record;
    // The radical comes from the kanji on display, looked up again. If it is unknown the method
    // ends before the other window is changed or shown.
    CKanjidicFile().GetKanjiRecord(CJString(m_largeKanji->GetWindowCodePageText(), kEncodingSjis).ToEuc(), record);
    CKanjiSelectionDialog* selection = KanjiSelection();
    if (selection == nullptr || record.IsEmpty()) return;
    selection->SetUseRadical(true);
    // The radical must be in place before the last call, whose search with an empty text uses it
    // as the condition.
    selection->SetRadical(record.GetRadical().GetText());
    CToolWindowManager::GetInstance()->ShowToolWindow(CToolWindowManager::kKanjiSelection, true);
    selection->SelectKanjiForText("", false);
}

void CKanjiInfoDialog::AddSelectionToTextpad()
{
    GetLanguageSupport()->SendToTextpad(GetSelectedItemsText(GetActiveList()), true);
}

void CKanjiInfoDialog::ReplaceTextpadSelection()
{
    // The flag is the only difference from AddSelectionToTextpad: true adds the text, false puts
    // it in place of the Textpad's selection.
    GetLanguageSupport()->SendToTextpad(GetSelectedItemsText(GetActiveList()), false);
}

void CKanjiInfoDialog::AddToSelectedStack()
{
    // Tested again here because the Insert key arrives without the enabling rule.
    if (!KanjiListHasSelection()) return;
    CWaitCursor wait;
    tessra::AddKanjiToSelectedStack(GetSelectedTexts(*m_kanjiList), *this);
}

void CKanjiInfoDialog::CopySelection()
{
    const std::string text = GetSelectedItemsText(GetActiveList());
    // With nothing selected the clipboard keeps its content.
    if (!text.empty()) tessra::CopyTextToClipboard(text);
}

void CKanjiInfoDialog::ToggleAlwaysOnTop()
{
    SetAlwaysOnTop(!IsAlwaysOnTop());
}

bool CKanjiInfoDialog::ActiveListHasSelection() const
{
    return !ListTexts(GetActiveList()).empty();
}

bool CKanjiInfoDialog::CanSelectSameRadical() const
{
    return GetActiveList() == m_kanjiList && m_kanjiList->GetSelectedCount() == 1;
}

// Exactly one item is required because SelectKanjiOfList takes the first selected item and would
// ignore the others.
bool CKanjiInfoDialog::CanSelectKanji() const
{
    const wxWindow* active = GetActiveList();
    return active != m_kanjiList && ListTexts(active).size() == 1;
}

// Tests the joined text and not the number of items, so a selection that yields no text counts as
// nothing.
bool CKanjiInfoDialog::HasActiveText() const
{
    return !GetSelectedItemsText(GetActiveList()).empty();
}

bool CKanjiInfoDialog::KanjiListHasSelection() const
{
    return m_kanjiList->GetSelectedCount() > 0;
}
