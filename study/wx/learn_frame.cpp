/*
 * Shows a small working set of entries as a list on the left, with the selected entry's attributes
 * and the verdict buttons on the right. The learn session owns the slots and the selection; the
 * frame forwards each action to it and then rebuilds list, fields, title and button states from
 * the result. List rows and session slots share the same index, and m_displayed holds the entry on
 * show, which is also the target of an edit. Edit mode locks list and buttons so that this entry
 * cannot change, and it must end before a restart can take effect. Once an action leaves the
 * session empty, the window closes.
 */
#include "study/wx/learn_frame.h"

#include "base/prompter.h"
#include "controls/command_ids.h"
#include "controls/context_menu.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "japanese/wx/strategy_edit.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "study/entry_source.h"
#include "study/form_layout.h"
#include "study/study_strings.h"
#include "study/test_session.h"
#include "study/wx/attributes_form_view.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/localstack_form_view.h"
#include "study/wx/lock_splitter.h"
#include "study/wx/study_text.h"

#include <wx/radiobut.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

using tessra::ToPlatformCommandId;

// The commands bound to the toolbar handlers. Those of the entry menu are not among them, because
// that menu dispatches its own items.
constexpr UINT kCommands[] = {tessra::kLearnQuickInfo, tessra::kLearnOptions, tessra::kLearnInitDirectly,
                              tessra::kLearnInitGradually, tessra::kLearnEditEntry, tessra::cmd::kToggleToolBar};

// Hides the window for the time of a change, so that the list does not flicker through it.
class HiddenWhile {
public:
    // Remembers whether the window was visible, so that one already hidden stays hidden
    // afterwards. A null window is accepted and ignored.
    explicit HiddenWhile(wxWindow* window) : m_window(window), m_shown(window != nullptr && window->IsShown())
    {
        if (m_shown) m_window->Hide();
    }
    ~HiddenWhile()
    {
        if (m_shown) m_window->Show();
    }
    // A copy would show the window again at the end of its own life, while the original still
    // wants it hidden.
    HiddenWhile(const HiddenWhile&) = delete;
    HiddenWhile& operator=(const HiddenWhile&) = delete;

private:
    wxWindow* m_window;
    bool m_shown;
};

}  // namespace

CLearnFrameWnd::CLearnFrameWnd() : CStackToolFrameWnd(tessra::kLearnToolbar) {}

CLearnFrameWnd::~CLearnFrameWnd()
{
    // The session gives up its source before the frame's members are destroyed.
    m_session.SetSource(nullptr);
    ForgetInstance(this);
}

// ---- set-up ----

void CLearnFrameWnd::OnCreateClient()
{
    const wxSize client = GetClientSize();
    // Two nested splitters: the outer one has the list on the left and the inner one on the right,
    // and the inner one stacks the attributes above the buttons.
    m_outer = new CLockSplitterWnd();
    m_outer->CreateStatic(this, 1, 2);
    m_localStack = new CLocalstackFormView(m_outer, wxSize(client.x / 2, client.y));
    m_inner = new CLockSplitterWnd();
    m_inner->CreateStatic(m_outer, 2, 1);
    m_attributes = new CAttributesFormView(m_inner, wxSize(client.x / 2, client.y - tessra::kButtonRowHeight));
    m_buttons = new CButtonsFormView(m_inner, wxSize(client.x / 2, tessra::kButtonRowHeight));
    RouteKeysTo(m_buttons);
    m_inner->SetPane(0, 0, m_attributes);
    m_inner->SetPane(1, 0, m_buttons);
    m_inner->SetRowInfo(0, tessra::UpperRowHeight(client.y), 0);
    m_inner->SetLocked(true);
    m_outer->SetPane(0, 0, m_localStack);
    m_outer->SetPane(0, 1, m_inner);
    m_outer->SetColumnInfo(0, 200, 0);
    // Set once all panes exist; OnSize, RestartSession and DetachSource test it before they use
    // them.
    m_created = true;

    m_buttons->AddButton(
        CButtonsFormView::kPutBack, [this] { OnPutBack(); }, [this] { return !m_session.IsFilling(); },
        tessra::kTipPutBack);
    // Enabled at all times, because it has a use in both phases: while the session is filling it
    // adds the next item, afterwards it shuffles the list. UpdateTitle switches the tip to match.
    m_buttons->AddButton(
        CButtonsFormView::kMore, [this] { OnMore(); }, [] { return true; }, tessra::kTipShuffleList);
    m_buttons->AddButton(
        CButtonsFormView::kPutLeft, [this] { OnDeclareUnknown(); }, [this] { return !m_session.IsFilling(); },
        tessra::kTipDeclareUnknown);
    m_buttons->AddButton(
        CButtonsFormView::kPutRight, [this] { OnDeclareKnown(); }, [this] { return m_session.CanDeclareKnown(); },
        tessra::kTipDeclareKnown);
    m_buttons->SetMenuCallback([this](int x, int y) {
        CContextMenu<CLearnFrameWnd> menu(this);
        FillWindowMenu(menu);
        menu.TrackAndDispatch(x, y);
    });
    m_localStack->SetSelectionCallback([this] { OnSelect(); });
    // A double click has no action of its own here.
    m_localStack->SetDoubleClickCallback([] {});
    m_localStack->SetContextMenuCallback([this](int x, int y) { ShowEntryMenu(x, y); });

    Bind(wxEVT_SIZE, &CLearnFrameWnd::OnSize, this);
    Bind(wxEVT_ACTIVATE, &CLearnFrameWnd::OnActivate, this);
    for (const UINT command : kCommands) {
        const int id = static_cast<int>(ToPlatformCommandId(command));
        Bind(wxEVT_MENU, &CLearnFrameWnd::OnToolCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &CLearnFrameWnd::OnUpdateTool, this, id);
    }
    m_outer->SetSize(client);
    // The outer layout comes first, since it gives the inner splitter the size that the inner
    // layout divides up.
    m_outer->RecalcLayout();
    m_inner->RecalcLayout();
}

// Must name the same commands as IsCommandChecked, because OnUpdateTool passes a check state on
// only for these.
bool CLearnFrameWnd::IsCheckCommand(UINT command) const
{
    return command == tessra::kLearnInitDirectly || command == tessra::kLearnInitGradually ||
           command == tessra::kLearnEditEntry;
}

void CLearnFrameWnd::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_created) return;
    const wxSize client = GetClientSize();
    int current = 0;
    int minimum = 0;
    m_inner->GetRowInfo(0, current, minimum);
    // Only the upper row's height is recalculated; the minimum just read is written back
    // unchanged.
    m_inner->SetRowInfo(0, tessra::UpperRowHeight(client.y), minimum);
    m_outer->SetSize(client);
    m_outer->RecalcLayout();
    m_inner->RecalcLayout();
}

void CLearnFrameWnd::OnActivate(wxActivateEvent& event)
{
    if (m_session.IsEmpty()) return;
    event.Skip();
    if (!event.GetActive() || !IsShown()) return;
    if (event.GetActivationReason() == wxActivateEvent::Reason_Mouse) return;
    // The run continues where it was; only the fields are marked for redrawing.
    m_attributes->InvalidateFields();
}

// ---- the run ----

void CLearnFrameWnd::RestartSession()
{
    // In edit mode a restart would replace the entry whose texts are being typed, and before
    // creation there are no panes to fill.
    if (m_editMode || !m_created) return;
    m_session.SetSource(GetEntrySource());
    m_attributes->SetFieldsReadOnly(true);
    // Dropped before the session is restarted, so that no entry of the previous run stays on
    // record as displayed.
    m_displayed = nullptr;
    const CStackFile* file = GetFileOptions();
    // Without a file the limit is 0.
    m_session.Restart(file != nullptr ? file->GetLocalStackSize() : 0);
    // ApplySettings clears the fields and resets the list attribute, so the list and the selected
    // entry have to be filled in after it.
    ApplySettings();
    RefillList();
    ShowSelected();
    m_buttons->UpdateButtonStates();
    m_buttons->FocusButtons();
}

void CLearnFrameWnd::ApplySettings()
{
    // The list returns to attribute 0 whenever settings are applied, even if another one was
    // chosen before. The choice buttons below are set to agree with this.
    m_listAttribute = 0;
    const CStackFile* file = GetFileOptions();
    if (file != nullptr) {
        std::array<std::shared_ptr<const tessra::Font>, CAttributesFormView::kFieldCount> fonts;
        for (int i = 0; i < CAttributesFormView::kFieldCount; ++i)
            fonts[static_cast<std::size_t>(i)] = tessra::MakeAttributeFont(*file, i);
        m_attributes->SetFieldFonts(fonts);
        // The lambda captures i by value, so each button keeps its own attribute number after the
        // loop has ended. Only button 0 is passed true, matching the reset above.
        for (int i = 0; i < 3; ++i)
            m_localStack->SetChoiceButton(i, file->GetAttrName(i), [this, i] { SetListAttribute(i); }, i == 0);
        m_localStack->SetFontAutoSize(file->GetLocalStackFontAutoSize() != 0);
        for (int i = 0; i < CAttributesFormView::kFieldCount; ++i) m_attributes->SetFieldSizeMode(i, file->GetLearnAutoSize(i));
    }
    m_attributes->ClearFieldTexts();
    m_attributes->LayoutFields();
    UpdateTitle();
}

// Rebuilds the rows from the session's slots. It changes nothing in the session, so it can be
// called again after any change of slots, attribute or font.
void CLearnFrameWnd::RefillList()
{
    COwnerDrawListBox* list = m_localStack->GetList();
    if (const CStackFile* file = GetFileOptions()) list->SetFont(tessra::MakeAttributeFont(*file, m_listAttribute));
    list->ResetContent();
    // Rows are added in slot order, because the selection index passes between list and session
    // without conversion.
    for (const CLearnSlot& slot : m_session.GetSlots()) {
        const int k = list->AddString(slot.entry->GetAttribute(m_listAttribute));
        // A slot with count 0 keeps the list's default colour; from 1 upwards it counts as seen.
        if (slot.count >= 1) list->SetItemData(k, kSeenColor);
    }
    if (m_session.GetSelected() >= 0) list->SetSelection(m_session.GetSelected());
    m_localStack->FitFont(0, 0);
    // The highlight tells whether the selected entry may be declared known yet, by the same test
    // that enables the button.
    list->SetHighlightColor(m_session.CanDeclareKnown() ? kKnowableHighlight : kSeenHighlight);
    list->Refresh();
}

void CLearnFrameWnd::OnSelect()
{
    const int k = m_localStack->GetList()->GetSelection();
    if (k == wxNOT_FOUND) return;
    // The session must learn of the selection first, because CanDeclareKnown and ShowSelected
    // below read its new state.
    m_session.Select(k);
    COwnerDrawListBox* list = m_localStack->GetList();
    // Recolouring this one row is enough here; no slot has been added, removed or moved, so the
    // list need not be rebuilt.
    list->SetItemData(k, kSeenColor);
    list->SetHighlightColor(m_session.CanDeclareKnown() ? kKnowableHighlight : kSeenHighlight);
    list->Refresh();
    ShowSelected();
}

// Takes the displayed entry from the session. With nothing selected only the title is renewed and
// the fields are left as they are, so a caller that wants them blank must clear them first.
void CLearnFrameWnd::ShowSelected()
{
    UpdateTitle();
    m_displayed = m_session.GetSelectedEntry();
    if (m_displayed == nullptr) return;
    m_attributes->RefreshFields(m_displayed);
    const CEntrySource* source = GetEntrySource();
    m_attributes->SetInfoText(m_displayed, source != nullptr ? source->GetEntryColor(m_displayed) : 0xFFFFFF);
}

void CLearnFrameWnd::UpdateTitle()
{
    SetTitle(tessra::ModelTextToWx(m_session.GetTitle()));
    // The title can be set before the panes are created, when there is no button to give a tip to.
    if (m_buttons != nullptr)
        m_buttons->UpdateButtonTip(CButtonsFormView::kMore,
                                   m_session.IsFilling() ? tessra::kTipAddNextItem : tessra::kTipShuffleList);
}

void CLearnFrameWnd::SetListAttribute(int i)
{
    // Keeps the number within the four attributes: -1 becomes 0 and 7 becomes 3.
    m_listAttribute = std::clamp(i, 0, 3);
    RefillList();
}

// The common ending of the four button actions. The list is rebuilt before the fields are shown,
// and closing comes last, when nothing more has to be drawn.
void CLearnFrameWnd::AfterChange()
{
    RefillList();
    ShowSelected();
    m_buttons->UpdateButtonStates();
    if (m_session.IsEmpty() && IsShown()) Close();
}

void CLearnFrameWnd::OnDeclareKnown()
{
    // The entry menu reaches this method as well as the button, so the condition is tested here
    // again.
    if (m_editMode || !m_session.CanDeclareKnown()) return;
    // Lives until the method returns, so the list reappears only after AfterChange has rebuilt it.
    HiddenWhile hidden(m_localStack);
    m_session.DeclareKnown();
    AfterChange();
}

void CLearnFrameWnd::OnDeclareUnknown()
{
    if (m_editMode) return;
    HiddenWhile hidden(m_localStack);
    m_session.DeclareUnknown();
    AfterChange();
}

void CLearnFrameWnd::OnPutBack()
{
    if (m_editMode) return;
    HiddenWhile hidden(m_localStack);
    m_session.PutBack();
    AfterChange();
}

void CLearnFrameWnd::OnMore()
{
    if (m_editMode) return;
    HiddenWhile hidden(m_localStack);
    m_session.More();
    AfterChange();
}

void CLearnFrameWnd::Reinitialise(bool gradual)
{
    if (m_editMode) return;
    HiddenWhile hidden(m_localStack);
    // The mode is set before the session is set up again, so that the new filling follows it.
    m_session.SetGradual(gradual);
    m_session.Reinitialise();
    ApplySettings();
    RefillList();
    ShowSelected();
}

void CLearnFrameWnd::DetachSource()
{
    // Typed texts are dropped. LeaveEditMode is not used, because it would show the entry again
    // and refill the list from a source that is going away.
    if (m_editMode) {
        m_editMode = false;
        m_buttons->Enable(true);
        m_localStack->Enable(true);
        m_attributes->SetFieldsReadOnly(true);
    }
    // The entries of the local stack belong to the source's file: none may stay on show.
    m_session.SetSource(nullptr);
    m_session.Restart(0);
    m_displayed = nullptr;
    // The source can be detached before the panes were ever created.
    if (m_created) {
        m_localStack->GetList()->ResetContent();
        m_attributes->ClearFieldTexts();
    }
}

// ---- commands ----

void CLearnFrameWnd::ShowQuickInfo()
{
    tessra::ShowMessage(tessra::LearnQuickInfoText(), tessra::kLearnQuickInfoCaption, tessra::PromptIcon::Information);
}

void CLearnFrameWnd::OnFileOptions()
{
    if (!RunFileOptions(tessra::kLearnOptionsPage)) return;
    CStackFile* file = GetFileOptions();
    if (file == nullptr) return;
    file->RefreshAll(true);
    // Only the limit of the running session is changed; unlike RestartSession, this does not begin
    // a new run. List and fields are then rebuilt to show the new settings.
    m_session.ChangeLimit(file->GetLocalStackSize());
    ApplySettings();
    RefillList();
    ShowSelected();
}

std::array<std::string, 4> CLearnFrameWnd::FieldTexts() const
{
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i) m_attributes->GetFieldText(i, texts[static_cast<std::size_t>(i)]);
    return texts;
}

void CLearnFrameWnd::EnterEditMode()
{
    if (m_displayed == nullptr || m_editMode) return;
    if (const CStackFile* file = GetFileOptions()) {
        std::array<std::shared_ptr<const tessra::Font>, CAttributesFormView::kFieldCount> fonts;
        for (int i = 0; i < CAttributesFormView::kFieldCount; ++i)
            fonts[static_cast<std::size_t>(i)] = tessra::MakeAttributeFont(*file, i);
        m_attributes->SetFieldFonts(fonts);
    }
    // Texts are edited in the file's own fonts; LeaveEditMode brings the learn size modes back
    // through ApplySettings.
    for (int i = 0; i < CAttributesFormView::kFieldCount; ++i) m_attributes->SetFieldSizeMode(i, tessra::kSizeModeKeepFont);
    ShowSelected();
    m_buttons->Enable(false);
    // Selecting another row would change m_displayed, and the typed texts would then be written to
    // the wrong entry.
    m_localStack->Enable(false);
    m_editMode = true;
    m_attributes->SetFieldsReadOnly(false);
}

// False outside edit mode, so that merely displaying an entry never counts as a change.
bool CLearnFrameWnd::IsEditModified() const
{
    return m_editMode && m_displayed != nullptr && DiffersFromEntry(*m_displayed, FieldTexts());
}

void CLearnFrameWnd::LeaveEditMode(bool keep)
{
    if (!m_editMode || m_displayed == nullptr) return;
    // The fields are read before ShowSelected below overwrites them with the entry's texts. With
    // keep false that same call brings the old texts back.
    if (keep && ApplyEditedAttributes(*m_displayed, FieldTexts())) {
        if (CEntrySource* source = GetEntrySource()) source->SetModified();
    }
    ShowSelected();
    m_buttons->Enable(true);
    m_localStack->Enable(true);
    m_editMode = false;
    m_attributes->SetFieldsReadOnly(true);
    ApplySettings();
    RefillList();
    // Needed a second time, because ApplySettings has just cleared the fields.
    ShowSelected();
}

bool CLearnFrameWnd::PrepareClose(bool shuttingDown)
{
    if (!m_editMode) return true;
    // The helper learns whether there are changes and ends the mode through the callback; its
    // result decides whether the window may close.
    return LeaveEditModeForClose(IsEditModified(), shuttingDown, [this](bool keep) { LeaveEditMode(keep); });
}

bool CLearnFrameWnd::IsCommandEnabled(UINT command) const
{
    switch (command) {
    case tessra::kLearnQuickInfo: return !m_editMode;
    case tessra::kLearnOptions: return !m_editMode && HasFileOptionsHandler() && GetFileOptions() != nullptr;
    case tessra::kLearnInitDirectly:
    case tessra::kLearnInitGradually: return !m_editMode;
    // Remains enabled while editing, since the command that starts the mode also ends it.
    case tessra::kLearnEditEntry: return m_editMode || m_displayed != nullptr;
    case tessra::cmd::kToggleToolBar: return true;
    default: return false;
    }
}

bool CLearnFrameWnd::IsCommandChecked(UINT command) const
{
    switch (command) {
    // The two initialisation commands behave as a pair: exactly one of them is checked, according
    // to the session's mode.
    case tessra::kLearnInitDirectly: return !m_session.IsGradual();
    case tessra::kLearnInitGradually: return m_session.IsGradual();
    case tessra::kLearnEditEntry: return m_editMode;
    default: return false;
    }
}

bool CLearnFrameWnd::RunCommand(UINT command)
{
    // A disabled command is refused here too, so callers other than the toolbar cannot, for
    // instance, reinitialise the session during an edit.
    if (!IsCommandEnabled(command)) return false;
    switch (command) {
    case tessra::kLearnQuickInfo: ShowQuickInfo(); return true;
    case tessra::kLearnOptions: OnFileOptions(); return true;
    case tessra::kLearnInitDirectly: Reinitialise(false); return true;
    case tessra::kLearnInitGradually: Reinitialise(true); return true;
    case tessra::kLearnEditEntry:
        if (m_editMode) LeaveEditMode(true);
        else EnterEditMode();
        return true;
    case tessra::cmd::kToggleToolBar: OnToggleToolBar(); return true;
    default: return false;
    }
}

void CLearnFrameWnd::OnToolCommand(wxCommandEvent& event)
{
    RunCommand(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId())));
}

void CLearnFrameWnd::OnUpdateTool(wxUpdateUIEvent& event)
{
    const UINT command = tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
    event.Enable(IsCommandEnabled(command));
    if (IsCheckCommand(command)) event.Check(IsCommandChecked(command));
}

void CLearnFrameWnd::FillWindowMenu(CContextMenu<CLearnFrameWnd>& menu)
{
    menu.SetTitle("");
    menu.m_toolbarId = tessra::kLearnToolbar;
    menu.AddItem("LearnDialog Instructions...", &CLearnFrameWnd::ShowQuickInfo, true, tessra::kLearnQuickInfo);
    // The item calls OnFileOptions directly, without the check in RunCommand, so its enabled state
    // is worked out here.
    menu.AddItem("LearnDialog Options...", &CLearnFrameWnd::OnFileOptions, IsCommandEnabled(tessra::kLearnOptions),
                 tessra::kLearnOptions);
    menu.AddSeparator("");
    menu.AddItem("Toggle ToolBar", &CLearnFrameWnd::OnToggleToolBar, true, tessra::cmd::kToggleToolBar);
}

void CLearnFrameWnd::FillEntryMenu(CContextMenu<CLearnFrameWnd>& menu)
{
    menu.SetTitle("");
    menu.m_toolbarId = 199;
    menu.AddItem("Declare as known", &CLearnFrameWnd::OnDeclareKnown, m_session.CanDeclareKnown(),
                 tessra::kEntryDeclareKnown);
    menu.AddItem("Declare as unknown", &CLearnFrameWnd::OnDeclareUnknown, true, tessra::kEntryDeclareUnknown);
    menu.AddItem("Put back", &CLearnFrameWnd::OnPutBack, true, tessra::kEntryPutBack);
}

void CLearnFrameWnd::ShowEntryMenu(int screenX, int screenY)
{
    // With no entries in the session there is nothing the menu could act on.
    if (m_session.IsEmpty()) return;
    CContextMenu<CLearnFrameWnd> menu(this);
    FillEntryMenu(menu);
    menu.TrackAndDispatch(screenX, screenY);
}
