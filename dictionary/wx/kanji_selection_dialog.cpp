/*
 * Searches for kanji by text, radical and a numeric range and lists the matches as rows that can
 * be sent to the other windows. The controls feed m_query, m_filter and two option flags; Search
 * gathers them, runs the query against the kanji dictionary and rebuilds the rows. The radical
 * number is the exception to that gathering: ShowRadical stores it whenever it changes. Other
 * windows set the radical first and then call SelectKanjiForText, which starts the search itself.
 * Toolbar, keys and window commands share one table of handlers and enabling rules, and most
 * handlers take their text from GetSelectionText.
 */
#include "dictionary/wx/kanji_selection_dialog.h"

#include "controls/command_ids.h"
#include "controls/wx/incoming_text_field.h"
#include "controls/context_menu.h"
#include "dictionary/kanjidic_file.h"
#include "dictionary/tool_window_manager.h"
#include "dictionary/wx/escape_closes_window.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/kanji_info_dialog.h"
#include "dictionary/wx/kanji_window_support.h"
#include "dictionary/wx/radical_picker.h"
#include "dictionary/wx/radical_pictures.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/painted_static.h"
#include "japanese/wx/strategy_edit.h"
#include "model/wait_cursor.h"
#include "resources/program_resources.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/listbase.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <cstring>

namespace {

// Gives the id under which the platform reports a command. The event handlers convert it back
// before they search the command table.
int PlatformId(UINT command)
{
    return static_cast<int>(tessra::ToPlatformCommandId(command));
}

// The tooltips of the window's own toolbar.
const char* ToolbarStrings(UINT command)
{
    // Commands without a text of their own here fall through to the program's resource strings.
    switch (command) {
    case CKanjiSelectionDialog::kCmdQuery: return "Search the selected kanji in the dictionary\nQuery (F6)";
    case CKanjiSelectionDialog::kCmdKanjiInfo: return "Show the selected kanji in the kanji information\nKanji Info (F8)";
    case CKanjiSelectionDialog::kCmdCopy: return "Copy the selected kanji\nCopy";
    case CKanjiSelectionDialog::kCmdAlwaysOnTop: return "Keep the window above the others\nAlways on top";
    case CKanjiSelectionDialog::kCmdKanaMode: return "Romaji typing becomes hiragana\nHiragana entry mode";
    case CKanjiSelectionDialog::kCmdRomajiMode: return "Romaji typing stays romaji\nRooma-ji entry mode";
    default: return tessra::LoadResourceString(command);
    }
}

// Null when the manager is of another class or has no kanji information window, so the caller must
// test before use.
CKanjiInfoDialog* KanjiInfo()
{
    const auto* manager = dynamic_cast<const CJpnToolWindowManager*>(CToolWindowManager::GetInstance().get());
    return manager != nullptr ? manager->GetKanjiInfo() : nullptr;
}

// The length limit of both range fields, which makes 99999 the highest number that can be typed.
constexpr int kMaxRangeDigits = 5;

}  // namespace

// One row of the command table. The handler and the enabling rule must be set, as they are called
// without a test; the check rule is null for commands that are no toggles.
struct CKanjiSelectionDialog::Command {
    UINT id;
    void (CKanjiSelectionDialog::*run)();
    bool (CKanjiSelectionDialog::*enabled)() const;
    bool (CKanjiSelectionDialog::*checked)() const;
};

// A linear search through a static table, null for an unknown number. The constructor binds the
// events from its own list, so a new command has to be entered in both places.
const CKanjiSelectionDialog::Command* CKanjiSelectionDialog::FindCommand(UINT command)
{
    using D = CKanjiSelectionDialog;
    static const Command commands[] = {
        {kCmdQuery, &D::QueryDictionary, &D::HasSelectionText, nullptr},
        {kCmdKanjiInfo, &D::ShowKanjiInfo, &D::HasSelectionText, nullptr},
        {kCmdAddToTextpad, &D::AddToTextpad, &D::HasSelectionText, nullptr},
        {kCmdReplaceTextpad, &D::ReplaceTextpadSelection, &D::HasSelectionText, nullptr},
        {kCmdAddToStack, &D::AddToSelectedStack, &D::HasSelectedRows, nullptr},
        {kCmdCopy, &D::CopySelection, &D::HasSelectionText, nullptr},
        {kCmdAlwaysOnTop, &D::ToggleAlwaysOnTop, &D::Always, &D::AlwaysOnTop},
        {kCmdKanaMode, &D::KanaMode, &D::HasKanaFocus, &D::IsRomajiMode},
        {kCmdRomajiMode, &D::RomajiMode, &D::HasKanaFocus, &D::IsNotRomajiMode},
    };
    for (const Command& entry : commands) {
        if (entry.id == command) return &entry;
    }
    return nullptr;
}

// The controls must exist before the bindings, which call through their pointers, and InitDialog
// comes last because it leads to the set-up that needs both.
CKanjiSelectionDialog::CKanjiSelectionDialog(wxWindow* parent) : CToolbarDialog(kTemplateId, parent)
{
    m_toolbarId = kToolbarId;
    m_keepsLayoutRoom = true;
    m_toolbarStrings = ToolbarStrings;
    Create(wxS("Kanji selection"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    CreateControls();
    m_picker = new CRadicalPicker(this);

    for (const UINT command : {kCmdQuery, kCmdKanjiInfo, kCmdAddToTextpad, kCmdReplaceTextpad, kCmdAddToStack, kCmdCopy,
                               kCmdAlwaysOnTop, kCmdKanaMode, kCmdRomajiMode}) {
        Bind(wxEVT_MENU, &CKanjiSelectionDialog::OnCommand, this, PlatformId(command));
        Bind(wxEVT_UPDATE_UI, &CKanjiSelectionDialog::OnUpdateCommand, this, PlatformId(command));
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Search(); }, kIdGo);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Search(); }, kIdApply);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Search(); }, kIdWholeWord);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Search(); }, kIdExactEnding);
    // The filter flag is set first, since EnableControls reads it to open or close the radical
    // field and the picker button.
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_filter.useRadical = m_useRadical->GetValue();
        EnableControls(m_controlsEnabled);
        ShowRadical(m_filter.radicalText);
        Search();
    }, kIdUseRadical);
    // Choosing a number from the list stores and shows it but starts no search; that waits for Go,
    // Apply or one of the check boxes.
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ShowRadical(tessra::WxToSjis(m_radicalCombo->GetValue())); },
         kIdRadicalCombo);
    // A typed number takes effect when the field is left or Enter is pressed.
    m_radicalCombo->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { TakeTypedRadical(); });
    // Bound as a member function and not as a lambda, because the destructor has to name the same
    // handler to unbind it.
    m_radicalCombo->Bind(wxEVT_KILL_FOCUS, &CKanjiSelectionDialog::OnRadicalFieldLeft, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenRadicalPicker(); }, kIdOpenPicker);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseRestriction(m_restriction->GetSelection()); }, kIdRestriction);
    // Typing in the first field copies the number to the second, so typing 5 asks for 5 to 5 until
    // the second field is changed. ChangeValue sends no text event, and ChooseRestriction relies
    // on the same fact: with SetValue its upper limit could be overwritten from here.
    m_rangeFrom->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        m_rangeTo->ChangeValue(m_rangeFrom->GetValue());
    });
    // Entering one of the fields drops the selected rows, so a command given from a field does not
    // act on rows chosen earlier.
    for (wxWindow* field : std::initializer_list<wxWindow*>{m_query, m_rangeFrom, m_rangeTo}) {
        field->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            for (int row = m_results->GetFirstSelected(); row >= 0; row = m_results->GetNextSelected(row)) {
                m_results->SelectItem(row, false);
            }
        });
    }
    // Runs whenever the interface is updated, so the exact ending box follows a dot as it is typed
    // or deleted. Passing m_controlsEnabled keeps the general state as it was.
    m_query->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Skip();
        EnableControls(m_controlsEnabled);
    });
    m_results->Bind(wxEVT_LIST_ITEM_SELECTED, &CKanjiSelectionDialog::OnRowClick, this);
    m_results->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CKanjiSelectionDialog::OnRowActivated, this);
    m_results->Bind(wxEVT_CONTEXT_MENU, &CKanjiSelectionDialog::OnContextMenu, this);
    Bind(wxEVT_CHAR_HOOK, &CKanjiSelectionDialog::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CKanjiSelectionDialog::OnClose, this);
    tessra::CloseOnEscape(*this);
    InitDialog();
}

CKanjiSelectionDialog::~CKanjiSelectionDialog()
{
    // The field loses the focus once more while the window's base destroys it: no window of this
    // kind is left then to take the number.
    m_radicalCombo->Unbind(wxEVT_KILL_FOCUS, &CKanjiSelectionDialog::OnRadicalFieldLeft, this);
}

// Accepts 1 to kRadicalCount. "0", "215", "abc" or an empty field all become radical 1, in the
// field as well. A valid number is written out afresh for the filter, so "007" is stored as "7".
// No search is started.
void CKanjiSelectionDialog::TakeTypedRadical()
{
    long number = 0;
    const wxString typed = m_radicalCombo->GetValue();
    if (!typed.ToLong(&number) || number < 1 || number > tessra::kRadicalCount) SetRadical("1");
    else ShowRadical(std::to_string(number));
}

void CKanjiSelectionDialog::OnRadicalFieldLeft(wxFocusEvent& event)
{
    // Without Skip the control would miss its own handling of the lost focus.
    event.Skip();
    TakeTypedRadical();
}

// The controls are created first, which also sets their tab order, and then placed by sizers. The
// dialog owns the controls and, through SetSizer, the sizers.
void CKanjiSelectionDialog::CreateControls()
{
    m_query = new CStrategyEdit(1);
    m_query->SetFont(GetLanguageSupport()->GetLargeFont());
    m_query->Create(this, kIdQuery, edit::kWsBorder | edit::kEsAutoHScroll);
    m_go = new wxButton(this, kIdGo, wxS("Go!"));
    m_wholeWordBox = new wxCheckBox(this, kIdWholeWord, wxS("Match whole word"));
    m_exactEndingBox = new wxCheckBox(this, kIdExactEnding, wxS("Exact hiragana ending"));
    m_useRadical = new wxCheckBox(this, kIdUseRadical, wxS("Radical"));
    wxArrayString numbers;
    for (int n = 1; n <= tessra::kRadicalCount; ++n) numbers.Add(wxString::Format(wxS("%d"), n));
    m_radicalCombo = new wxComboBox(this, kIdRadicalCombo, wxS("1"), wxDefaultPosition,
                                    wxSize(ConvertDialogToPixels(wxSize(36, 0)).x, -1), numbers, wxTE_PROCESS_ENTER);
    // Room for the highest radical number, 214, in the field's own font beside the list button,
    // whatever the theme's margins; the caret takes a pixel or two after the last digit.
    int numberWidth = 0;
    m_radicalCombo->GetTextExtent(wxS("888"), &numberWidth, nullptr);
    const wxSize fitting = m_radicalCombo->GetSizeFromTextSize(numberWidth + 2);
    m_radicalCombo->SetMinSize(wxSize(std::max(m_radicalCombo->GetSize().x, fitting.x), -1));
    m_openPicker = new wxButton(this, kIdOpenPicker, wxS(">"), wxDefaultPosition, wxSize(GetCharHeight() * 2, -1),
                                wxBU_EXACTFIT);
    const int side = GetCharHeight() + 6;
    // The empty bitmap gives the control its size. ShowRadical reads the height back to choose the
    // size of the radical's picture.
    m_radicalPicture = new wxStaticBitmap(this, kIdRadicalPicture, wxBitmap(side, side), wxDefaultPosition, wxSize(side, side));
    m_radicalCharacter = new CPaintedStatic();
    m_radicalCharacter->Create(this, kIdRadicalCharacter, "", wxDefaultPosition, wxSize(side + 4, side));
    m_radicalCharacter->SetFont(GetLanguageSupport()->GetGeneralFont());
    // Both radical displays start hidden; ShowRadical shows the one that fits the number.
    m_radicalPicture->Hide();
    m_radicalCharacter->Hide();

    m_restriction = new wxChoice(this, kIdRestriction);
    // The entries are added in the order of the restriction numbers, so the selected position can
    // be stored in the filter directly.
    for (int i = 0; i < tessra::kRestrictionCount; ++i) {
        const std::string_view name = tessra::RestrictionName(i);
        m_restriction->Append(wxString::FromUTF8(name.data(), name.size()));
    }
    m_restriction->SetSelection(m_filter.restriction);
    // The validator refuses other characters as they are typed, and each field takes its own copy
    // of it.
    wxTextValidator digits(wxFILTER_DIGITS);
    const wxSize rangeSize(ConvertDialogToPixels(wxSize(30, 0)).x, -1);
    m_rangeFrom = new wxTextCtrl(this, kIdRangeFrom, wxS("1"), wxDefaultPosition, rangeSize, 0, digits);
    m_rangeTo = new wxTextCtrl(this, kIdRangeTo, wxS("8"), wxDefaultPosition, rangeSize, 0, digits);
    m_rangeFrom->SetMaxLength(kMaxRangeDigits);
    m_rangeTo->SetMaxLength(kMaxRangeDigits);
    m_apply = new wxButton(this, kIdApply, wxS("Apply"));
    CreateResultList();

    auto* queryRow = new wxBoxSizer(wxHORIZONTAL);
    queryRow->Add(m_query, 1, wxEXPAND | wxRIGHT, 4);
    queryRow->Add(m_go, 0, wxALIGN_CENTER_VERTICAL);
    auto* checks = new wxBoxSizer(wxHORIZONTAL);
    checks->Add(m_wholeWordBox, 0, wxRIGHT, 10);
    checks->Add(m_exactEndingBox);
    auto* radicalRow = new wxBoxSizer(wxHORIZONTAL);
    radicalRow->Add(m_useRadical, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    radicalRow->Add(m_radicalCombo, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    radicalRow->Add(m_openPicker, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    radicalRow->Add(m_radicalPicture, 0, wxALIGN_CENTER_VERTICAL);
    radicalRow->Add(m_radicalCharacter, 0, wxALIGN_CENTER_VERTICAL);
    auto* rangeRow = new wxBoxSizer(wxHORIZONTAL);
    rangeRow->Add(m_restriction, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    rangeRow->Add(m_rangeFrom, 0, wxALIGN_CENTER_VERTICAL);
    rangeRow->Add(new wxStaticText(this, wxID_ANY, wxS("-")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 3);
    rangeRow->Add(m_rangeTo, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    rangeRow->Add(m_apply, 0, wxALIGN_CENTER_VERTICAL);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(queryRow, 0, wxEXPAND | wxALL, 4);
    sizer->Add(checks, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
    sizer->Add(radicalRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
    sizer->Add(rangeRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    // The result list is the only part with a share of the spare height, so enlarging the window
    // gives the room to the rows.
    sizer->Add(m_results, 1, wxEXPAND);
    SetSizer(sizer);
    const wxSize best = sizer->GetMinSize();
    // The width is the larger of what the rows of controls need and 160 dialog units. The height
    // adds 90 units to the sizer's minimum for the results.
    SetClientSize(std::max(best.x, ConvertDialogToPixels(wxSize(160, 0)).x), best.y + ConvertDialogToPixels(wxSize(0, 90)).y);
    Layout();
}

void CKanjiSelectionDialog::CreateResultList()
{
    // Kanji in the general font's character set, in the "Courier New" face of the dictionary lists.
    tessra::LogFont record;
    GetLanguageSupport()->GetGeneralLogFont(record, 0, 0x7FFF);
    record.faceName = "Courier New";
    // The font is fetched by name from the language support and filled in before the list is made,
    // because the list takes it in its constructor.
    const std::shared_ptr<tessra::Font> font = GetLanguageSupport()->GetRegisteredFont("kanjiSelectQueryResultList");
    font->Create(record, tessra::FontHeightUnit::TenthsOfPoint);

    m_results = new CGridListCtrl(font);
    m_results->Create(this, kIdResultList, wxDefaultPosition, wxSize(-1, ConvertDialogToPixels(wxSize(0, 90)).y));
    m_results->CreateHoverTip(false, false, false);
    m_results->InsertColumn(0, wxS("Kanji"));
    m_results->SetView(CGridListCtrl::View::List);
    // Each row holds one kanji, so the column is fitted to a single sample character.
    m_results->FitFirstColumnToText(tessra::WxToSjis(wxS("愛")), GetLanguageSupport()->GetGeneralFont().get());
}

bool CKanjiSelectionDialog::OnInitDialog()
{
    CToolbarDialog::OnInitDialog();
    // The base part may run again, but the position, the icon and the minimum size are set once.
    if (m_initialised) return true;
    m_initialised = true;
    SetIcon(tessra::CharacterIcon(L'選'));
    m_wholeWordBox->SetValue(m_wholeWord);
    m_exactEndingBox->SetValue(m_exactEnding);
    SetMinSize(GetSize());
    // At the right of the work area, 290 pixels from the top.
    const wxRect area = wxDisplay(0U).GetClientArea();
    // GetRight is the last pixel inside the area, so 1 is added to reach its edge. With a right
    // pixel of 1919 and a window 300 wide, x is 1919 + 1 - 70 - 300 = 1550, which leaves 70 pixels
    // free.
    Move(area.GetRight() + 1 - 70 - GetSize().x, 290);
    // Brings the radical and range controls in line with the filter's starting values.
    EnableControls(true);
    return true;
}

// ---- what the other windows ask ----

void CKanjiSelectionDialog::SelectKanjiForText(const std::string& text, bool wholeWord)
{
    // The box must be set along with the member, because Search starts with TakeControls, which
    // reads the member back from the box.
    m_wholeWord = wholeWord;
    m_wholeWordBox->SetValue(wholeWord);
    m_query->SetText(text);
    m_query->SetFocus();
    Refresh();
    Search();
}

// Sets the field and the filter but starts no search, so a caller can set several conditions and
// search once at the end.
void CKanjiSelectionDialog::SetRadical(const std::string& numberText)
{
    m_radicalCombo->SetValue(tessra::SjisToWx(numberText));
    ShowRadical(numberText);
}

void CKanjiSelectionDialog::SetUseRadical(bool use)
{
    m_filter.useRadical = use;
    // Setting the box from code sends no event, so no search starts here, unlike when the user
    // ticks it.
    m_useRadical->SetValue(use);
    EnableControls(m_controlsEnabled);
    // The number in the filter is shown again because the radical displays stay hidden until
    // ShowRadical has run.
    if (use) ShowRadical(m_filter.radicalText);
}

void CKanjiSelectionDialog::PasteFromClipboard()
{
    const tessra::IncomingText incoming = GetLanguageSupport()->GetClipboardText();
    if (incoming.leftOut) tessra::TellCharactersLeftOut();
    // Only the text is replaced. The radical, the range and the two options still apply to the
    // search that follows.
    m_query->SetText(incoming.text);
    Search();
}

// This is where the radical number reaches the filter, as TakeControls does not read the field. An
// id other than 0 means that the radical has a picture; with 0 its name is drawn as a character.
void CKanjiSelectionDialog::ShowRadical(const std::string& numberText)
{
    m_filter.radicalText = numberText;
    const int picture = CKanjidicFile().GetRadicalId(numberText);
    if (picture != 0) {
        m_radicalPicture->SetBitmap(tessra::RadicalPicture(picture, m_radicalPicture->GetSize().y));
        m_radicalPicture->Show();
        m_radicalCharacter->Hide();
    } else {
        m_radicalCharacter->SetText(CKanjidicFile::GetRadicalName(numberText).GetText());
        m_radicalCharacter->Show();
        m_radicalPicture->Hide();
    }
    // The two displays differ in width and a hidden one takes no room in the sizer, so the row
    // must be arranged again.
    Layout();
}

// Fills in the usual range of the chosen restriction. One without a range of its own leaves the
// numbers as they are. The rows do not change until a search is started, for instance with Apply.
void CKanjiSelectionDialog::ChooseRestriction(int restriction)
{
    m_restriction->SetSelection(restriction);
    m_filter.restriction = restriction;
    if (const std::optional<tessra::KanjiRange> range = tessra::RangeOfRestriction(restriction)) {
        m_rangeFrom->ChangeValue(wxString::FromUTF8(range->from));
        m_rangeTo->ChangeValue(wxString::FromUTF8(range->to));
    }
    EnableControls(m_controlsEnabled);
}

void CKanjiSelectionDialog::OpenRadicalPicker()
{
    const wxRect button = m_openPicker->GetScreenRect();
    // The picker opens at the middle of the button, in screen coordinates.
    m_picker->Popup(wxPoint(button.x + button.width / 2, button.y + button.height / 2));
}

// ---- the search ----

void CKanjiSelectionDialog::TakeControls()
{
    // The radical number is missing here because ShowRadical has already put it in m_filter.
    m_wholeWord = m_wholeWordBox->GetValue();
    m_exactEnding = m_exactEndingBox->GetValue();
    m_filter.useRadical = m_useRadical->GetValue();
    m_filter.restriction = m_restriction->GetSelection();
    m_filter.rangeFrom = tessra::WxToSjis(m_rangeFrom->GetValue());
    m_filter.rangeTo = tessra::WxToSjis(m_rangeTo->GetValue());
}

// The conditions are gathered first, then the dictionary is checked. If that fails, the earlier
// rows and the title stay as they were. Otherwise the controls are closed while the old rows are
// replaced and opened again before the focus is set.
void CKanjiSelectionDialog::Search()
{
    CWaitCursor wait;
    TakeControls();
    CKanjidicFile reader;
    if (!tessra::CheckKanjidicFile(reader, "Kanji Selection")) return;
    EnableControls(false);
    m_results->DeleteAllItems();
    const std::vector<std::string> rows =
        tessra::RunKanjiSearch(reader, {m_query->GetText(), m_wholeWord, m_exactEnding, m_filter});
    m_results->ReserveItems(rows.size());
    for (const std::string& kanji : rows) AddRow(kanji);
    EnableControls(true);
    // The query field was disabled during the search and cannot hold the focus meanwhile, so it
    // gets it back only after EnableControls(true).
    m_query->SetFocus();
    // Counts the rows in the control itself, so the title matches what is listed.
    SetTitle(wxString::FromUTF8(tessra::SelectionTitle(m_results->GetItemCount())));
}

void CKanjiSelectionDialog::AddRow(const std::string& kanji)
{
    m_results->InsertItem(m_results->GetItemCount(), std::vector<std::string>{kanji});
}

std::vector<std::string> CKanjiSelectionDialog::GetRows() const
{
    std::vector<std::string> rows;
    for (int row = 0; row < m_results->GetItemCount(); ++row) rows.emplace_back(m_results->GetItemText(row, 0));
    return rows;
}

// The flag governs the Go button, the query and two of the check boxes. The other controls follow
// their own conditions whatever the flag says: a dot in the query, the radical option, or a chosen
// restriction. The flag is remembered so that later calls can refresh those conditions without
// changing the general state.
void CKanjiSelectionDialog::EnableControls(bool enable)
{
    m_controlsEnabled = enable;
    m_go->Enable(enable);
    m_query->Enable(enable);
    m_wholeWordBox->Enable(enable);
    m_useRadical->Enable(enable);
    const bool dot = m_query->GetText().find('.') != std::string::npos;
    m_exactEndingBox->Enable(dot);
    // An option that no longer applies is also unticked. With "たべ.る" the box can be used; when the
    // dot is deleted, it is cleared and closed.
    if (!dot && m_exactEndingBox->GetValue()) m_exactEndingBox->SetValue(false);
    m_radicalCombo->Enable(m_filter.useRadical);
    m_openPicker->Enable(m_filter.useRadical);
    const bool range = m_restriction->GetSelection() != tessra::kNoRestriction;
    m_rangeFrom->Enable(range);
    m_rangeTo->Enable(range);
}

std::string CKanjiSelectionDialog::GetSelectionText() const
{
    // The focus may be on a window inside the query control, so its parent is compared too.
    if (wxWindow::FindFocus() != nullptr && (wxWindow::FindFocus() == m_query || wxWindow::FindFocus()->GetParent() == m_query)) {
        std::string selected;
        m_query->GetSelectedText(selected);
        // Text marked in the query comes before the rows. With nothing marked, the selected rows
        // are used even though the query has the focus.
        if (!selected.empty()) return selected;
    }
    std::vector<std::string> texts;
    // The list answers a negative row when no further one is selected, which ends the loop.
    for (int row = m_results->GetFirstSelected(); row >= 0; row = m_results->GetNextSelected(row)) {
        texts.emplace_back(m_results->GetItemText(row, 0));
    }
    std::string joined;
    // The line break goes between items only: two rows "愛" and "会" give "愛\r\n会", and a single row
    // gives just its kanji. No selection gives an empty string, which HasSelectionText relies on.
    for (const std::string& text : texts) joined += (joined.empty() ? "" : "\r\n") + text;
    return joined;
}

// ---- rows ----

void CKanjiSelectionDialog::OnRowClick(wxListEvent& event)
{
    event.Skip();
    CKanjiInfoDialog* info = KanjiInfo();
    // A selected row only feeds an information window that is already open. It is OnRowActivated
    // that asks the manager to show one.
    if (info == nullptr || !info->IsShown()) return;
    const std::string kanji(m_results->GetItemText(static_cast<int>(event.GetIndex()), 0));
    CKanjidicRecord record;
    CKanjidicFile().GetKanjiRecord(CJString(kanji, kEncodingSjis).ToEuc(), record);
    // A kanji that the dictionary does not know leaves the record empty, and AddKanjiToList then
    // changes nothing.
    info->AddKanjiToList(record, true);
}

void CKanjiSelectionDialog::OnRowActivated(wxListEvent& event)
{
    const std::string kanji(m_results->GetItemText(static_cast<int>(event.GetIndex()), 0));
    if (!kanji.empty()) CToolWindowManager::GetInstance()->ShowKanjiInfo(kanji);
}

// ---- commands ----

bool CKanjiSelectionDialog::IsCommandEnabled(UINT command) const
{
    // An unknown command counts as disabled, which is also what lets RunCommand use the found row
    // without a test.
    const Command* entry = FindCommand(command);
    return entry != nullptr && (this->*entry->enabled)();
}

bool CKanjiSelectionDialog::IsCommandChecked(UINT command) const
{
    const Command* entry = FindCommand(command);
    return entry != nullptr && entry->checked != nullptr && (this->*entry->checked)();
}

bool CKanjiSelectionDialog::RunCommand(UINT command)
{
    if (!IsCommandEnabled(command)) return false;
    (this->*FindCommand(command)->run)();
    return true;
}

void CKanjiSelectionDialog::OnCommand(wxCommandEvent& event)
{
    RunCommand(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId())));
}

void CKanjiSelectionDialog::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const UINT command = tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
    event.Enable(IsCommandEnabled(command));
    // Only toggles are given a check state. The row is read without a test for null, so each
    // command bound to this handler must be in the table.
    if (FindCommand(command)->checked != nullptr) event.Check(IsCommandChecked(command));
}

// The shortcuts go through RunCommand, so a key does nothing while its command is disabled. Except
// for the two early returns, the key is passed on to the focused control.
void CKanjiSelectionDialog::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool ctrl = event.ControlDown();
    if (key == WXK_F6) {
        RunCommand(kCmdQuery);
    } else if (key == WXK_F8) {
        RunCommand(kCmdKanjiInfo);
    } else if (key == WXK_F9) {
        RunCommand(kCmdReplaceTextpad);
    } else if (key == WXK_INSERT && !ctrl && !event.ShiftDown()) {
        RunCommand(kCmdAddToStack);
    } else if (ctrl && !event.AltDown() && (key == 'C' || key == WXK_INSERT)) {
        // In the query field Ctrl+C copies its own selection.
        if (wxWindow::FindFocus() != m_query) {
            RunCommand(kCmdCopy);
            // Returning without Skip ends the key here, so the focused control does not copy
            // something else over the text just placed on the clipboard.
            return;
        }
    } else if (key == WXK_RETURN && wxWindow::FindFocus() != nullptr &&
               (wxWindow::FindFocus() == m_query || wxWindow::FindFocus()->GetParent() == m_query)) {
        // Enter searches from the query field only. In the result list it passes through and can
        // activate a row.
        Search();
        return;
    }
    event.Skip();
}

void CKanjiSelectionDialog::FillContextMenu(CContextMenu<CKanjiSelectionDialog>& menu)
{
    // Worked out once, as five of the items depend on it.
    const bool text = HasSelectionText();
    using D = CKanjiSelectionDialog;
    menu.AddItem("Search in dictionary\tF6", &D::QueryDictionary, text, kCmdQuery);
    menu.AddItem("Show kanji info\tF8", &D::ShowKanjiInfo, text, kCmdKanjiInfo);
    menu.AddItem("Add to Textpad", &D::AddToTextpad, text, kCmdAddToTextpad);
    menu.AddItem("Replace Textpad selection\tF9", &D::ReplaceTextpadSelection, text, kCmdReplaceTextpad);
    // Needs rows and not just text, so the item is left out altogether when only text in the query
    // is marked.
    if (HasSelectedRows()) menu.AddItem("Add to selected stack\tINS", &D::AddToSelectedStack, true, kCmdAddToStack);
    menu.AddItem("Copy to clipboard\tCtrl+C", &D::CopySelection, text, kCmdCopy);
}

void CKanjiSelectionDialog::OnContextMenu(wxContextMenuEvent& event)
{
    CContextMenu<CKanjiSelectionDialog> menu(this);
    FillContextMenu(menu);
    wxPoint at = event.GetPosition();
    // The default position means that the menu was asked for by keyboard; the menu then opens at
    // the mouse pointer.
    if (at == wxDefaultPosition) at = wxGetMousePosition();
    menu.TrackAndDispatch(at.x, at.y);
}

void CKanjiSelectionDialog::OnClose(wxCloseEvent& event)
{
    // Hiding keeps the query, the filter and the rows for the next showing. Only a close that
    // cannot be refused destroys the window.
    if (event.CanVeto()) Hide();
    else Destroy();
}

void CKanjiSelectionDialog::QueryDictionary()
{
    CToolWindowManager::GetInstance()->ShowListCreator(GetSelectionText(), 0);
}

void CKanjiSelectionDialog::ShowKanjiInfo()
{
    const std::string text = GetSelectionText();
    // The information window is cleared first, so it starts afresh with these kanji.
    // OnRowActivated makes no such call and adds to what is there.
    CToolWindowManager::GetInstance()->ClearKanjiInfo();
    CToolWindowManager::GetInstance()->ShowKanjiInfo(text);
}

void CKanjiSelectionDialog::AddToTextpad()
{
    GetLanguageSupport()->SendToTextpad(GetSelectionText(), true);
}

void CKanjiSelectionDialog::ReplaceTextpadSelection()
{
    // With false the text takes the place of the Textpad's selection; AddToTextpad passes true to
    // add it.
    GetLanguageSupport()->SendToTextpad(GetSelectionText(), false);
}

void CKanjiSelectionDialog::AddToSelectedStack()
{
    CWaitCursor wait;
    std::vector<std::string> kanji;
    // Reads the rows directly and not through GetSelectionText, which would prefer text marked in
    // the query field.
    for (int row = m_results->GetFirstSelected(); row >= 0; row = m_results->GetNextSelected(row)) {
        const std::string_view text = m_results->GetItemText(row, 0);
        if (!text.empty()) kanji.emplace_back(text);
    }
    tessra::AddKanjiToSelectedStack(kanji, *this);
}

void CKanjiSelectionDialog::CopySelection()
{
    // There is no test for an empty text here, because the command and the menu item are enabled
    // only when there is some.
    tessra::CopyTextToClipboard(GetSelectionText());
}

void CKanjiSelectionDialog::ToggleAlwaysOnTop()
{
    SetAlwaysOnTop(!IsAlwaysOnTop());
}

void CKanjiSelectionDialog::KanaMode()
{
    // The table's romaji mode means that typed romaji is converted, so the hiragana command
    // switches it on with 1 and is checked by IsRomajiMode. RomajiMode is the reverse.
    CRomajiTable::GetInstance().SetRomajiMode(1);
}

void CKanjiSelectionDialog::RomajiMode()
{
    CRomajiTable::GetInstance().SetRomajiMode(0);
}

bool CKanjiSelectionDialog::HasSelectionText() const
{
    return !GetSelectionText().empty();
}

bool CKanjiSelectionDialog::HasSelectedRows() const
{
    return m_results->GetSelectedItemCount() > 0;
}

bool CKanjiSelectionDialog::HasKanaFocus() const
{
    // The two entry modes can be chosen only while the romaji table reports a kana field with the
    // focus.
    return CRomajiTable::GetInstance().HasKanaFocus() != 0;
}

bool CKanjiSelectionDialog::IsRomajiMode() const
{
    return CRomajiTable::GetInstance().IsRomajiMode() != 0;
}

bool CKanjiSelectionDialog::IsNotRomajiMode() const
{
    // Defined as the opposite of the other rule, so exactly one of the two mode commands shows as
    // checked.
    return !IsRomajiMode();
}
