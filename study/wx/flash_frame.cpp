/*
 * Lays out the test window as two locked rows, attribute fields above buttons, and connects both
 * to the test session. A button or command calls the session, which answers through the view
 * methods ClearFields, ShowEntryState, ShowAttribute and RunEnded. RestartSession begins a run: it
 * fetches the source and the file's settings anew, empties the fields and starts the session. Edit
 * mode interrupts this path: while m_editMode is set the buttons are disabled and RestartSession
 * does nothing, so the flag must be cleared before a restart can take effect.
 */
#include "study/wx/flash_frame.h"

#include "base/prompter.h"
#include "controls/command_ids.h"
#include "controls/context_menu.h"
#include "japanese/wx/strategy_edit.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "study/entry_source.h"
#include "study/form_layout.h"
#include "study/study_strings.h"
#include "study/wx/attributes_form_view.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/lock_splitter.h"
#include "study/wx/study_text.h"

#include <wx/toolbar.h>
#include <wx/utils.h>

namespace {

using tessra::ToPlatformCommandId;

// The commands the frame binds, for running as well as for updating their state. They are program
// ids: OnCreateClient converts them to platform ids and the handlers convert them back.
constexpr UINT kCommands[] = {tessra::kTestQuickInfo, tessra::kTestOptions, tessra::kTestEditEntry,
                              tessra::cmd::kToggleToolBar};

}  // namespace

CFlashFrameWnd::CFlashFrameWnd() : CStackToolFrameWnd(tessra::kTestToolbar) {}

// The session lets go of its source while the frame, which is also the session's view, still
// exists.
CFlashFrameWnd::~CFlashFrameWnd()
{
    m_session.SetSource(nullptr);
    ForgetInstance(this);
}

// ---- set-up ----

void CFlashFrameWnd::OnCreateClient()
{
    const wxSize client = GetClientSize();
    m_splitter = new CLockSplitterWnd();
    m_splitter->CreateStatic(this, 2, 1);
    // The views are created as children of the splitter and only then assigned to its rows.
    m_attributes = new CAttributesFormView(m_splitter, wxSize(client.x, client.y - tessra::kButtonRowHeight));
    m_buttons = new CButtonsFormView(m_splitter, wxSize(client.x, tessra::kButtonRowHeight));
    RouteKeysTo(m_buttons);
    m_splitter->SetPane(0, 0, m_attributes);
    m_splitter->SetPane(1, 0, m_buttons);
    m_splitter->SetRowInfo(0, tessra::UpperRowHeight(client.y), 0);
    m_splitter->SetLocked(true);
    // From here on the panes exist. Until then OnSize and RestartSession return early, because
    // both use the pane pointers.
    m_created = true;

    m_buttons->AddButton(
        CButtonsFormView::kPutBack, [this] { m_session.PutBack(); }, [this] { return m_session.HasCards(); },
        tessra::kTipPutBack);
    // This button depends on what is left to reveal on the card, the other three on whether the
    // run has cards at all.
    m_buttons->AddButton(
        CButtonsFormView::kMore, [this] { RevealNextAttribute(); }, [this] { return m_session.CanRevealMore(); },
        tessra::kTipShowNextAttribute);
    m_buttons->AddButton(
        CButtonsFormView::kPutLeft, [this] { MoveCardLeft(); }, [this] { return m_session.HasCards(); },
        tessra::kTipDeclareUnknown);
    m_buttons->AddButton(
        CButtonsFormView::kPutRight, [this] { MoveCardRight(); }, [this] { return m_session.HasCards(); },
        tessra::kTipDeclareKnown);
    m_buttons->SetMenuCallback([this](int x, int y) { ShowWindowMenu(x, y); });

    Bind(wxEVT_SIZE, &CFlashFrameWnd::OnSize, this);
    Bind(wxEVT_ACTIVATE, &CFlashFrameWnd::OnActivate, this);
    for (const UINT command : kCommands) {
        const int id = static_cast<int>(ToPlatformCommandId(command));
        Bind(wxEVT_MENU, &CFlashFrameWnd::OnToolCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &CFlashFrameWnd::OnUpdateTool, this, id);
    }
    // The first layout is done directly instead of waiting for a size event.
    m_splitter->SetSize(client);
    m_splitter->RecalcLayout();
    UpdateTitle();
}

// OnUpdateTool sets a check mark only for commands named here, so a new toggle command needs an
// entry both here and in IsCommandChecked.
bool CFlashFrameWnd::IsCheckCommand(UINT command) const
{
    return command == tessra::kTestEditEntry;
}

void CFlashFrameWnd::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_created) return;
    // The frame's client area lies below the toolbar already.
    const wxSize client = GetClientSize();
    // Only the minimum is carried over from the old row info; the height read into current is
    // replaced by one worked out from the new client height.
    int current = 0;
    int minimum = 0;
    m_splitter->GetRowInfo(0, current, minimum);
    m_splitter->SetRowInfo(0, tessra::UpperRowHeight(client.y), minimum);
    m_splitter->SetSize(client);
    m_splitter->RecalcLayout();
}

void CFlashFrameWnd::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive() || !IsShown()) return;
    // Coming back by keyboard or from another program starts the card over; a click into the
    // window does not.
    const wxMouseState mouse = wxGetMouseState();
    // A mouse button held down at this moment counts as a click too, whatever reason the event
    // gives.
    const bool byClick = event.GetActivationReason() == wxActivateEvent::Reason_Mouse || mouse.LeftIsDown() ||
                         mouse.RightIsDown() || mouse.MiddleIsDown();
    if (byClick) return;
    // In edit mode this returns at once, so switching to another program and back keeps the
    // unsaved texts.
    RestartSession();
    m_attributes->InvalidateFields();
}

// ---- the run ----

void CFlashFrameWnd::ApplyAttributeFonts()
{
    // Without a file the fields keep the fonts they have. Otherwise the font at index i belongs to
    // attribute i.
    const CStackFile* file = GetFileOptions();
    if (file == nullptr) return;
    std::array<std::shared_ptr<const tessra::Font>, CAttributesFormView::kFieldCount> fonts;
    for (int i = 0; i < CAttributesFormView::kFieldCount; ++i) fonts[static_cast<std::size_t>(i)] = tessra::MakeAttributeFont(*file, i);
    m_attributes->SetFieldFonts(fonts);
}

// Fonts and size modes are both set before LayoutFields, so that one layout takes account of them
// together. The test order goes to the session, which is why this runs before the session starts.
void CFlashFrameWnd::ApplyFileSettings()
{
    const CStackFile* file = GetFileOptions();
    if (file == nullptr) return;
    m_session.ReadTestOrder(*file);
    ApplyAttributeFonts();
    for (int i = 0; i < CAttributesFormView::kFieldCount; ++i) m_attributes->SetFieldSizeMode(i, file->GetTestAutoSize(i));
    m_attributes->LayoutFields();
}

// Does nothing in edit mode, since clearing the fields would lose the typed texts, nor before the
// panes exist.
void CFlashFrameWnd::RestartSession()
{
    if (m_editMode || !m_created) return;
    m_session.SetSource(GetEntrySource());
    ApplyFileSettings();
    m_attributes->ClearFieldTexts();
    m_attributes->SetFieldsReadOnly(true);
    // The sample shows a colour only while a card is on show.
    m_attributes->SetInfoText(nullptr, 0xFFFFFF);
    // Starting after the fields are cleared keeps whatever the session shows from now on. The
    // title and the button states are read from the session and therefore follow.
    m_session.Start();
    UpdateTitle();
    m_buttons->UpdateButtonStates();
    m_buttons->FocusButtons();
}

bool CFlashFrameWnd::RevealNextAttribute()
{
    return m_session.RevealNextAttribute();
}

bool CFlashFrameWnd::NextCard()
{
    return m_session.NextCard();
}

bool CFlashFrameWnd::MoveCardLeft()
{
    return m_session.MoveCardLeft();
}

bool CFlashFrameWnd::MoveCardRight()
{
    return m_session.MoveCardRight();
}

void CFlashFrameWnd::UpdateTitle()
{
    SetTitle(tessra::ModelTextToWx(m_session.GetTitle()));
}

void CFlashFrameWnd::ClearFields()
{
    m_attributes->ClearFieldTexts();
}

void CFlashFrameWnd::ShowEntryState(CStackEntry* entry)
{
    // Without a source there is no colour to ask for, so the entry gets the same value that
    // RestartSession passes when no card is on show.
    const CEntrySource* source = GetEntrySource();
    m_attributes->SetInfoText(entry, source != nullptr ? source->GetEntryColor(entry) : 0xFFFFFF);
}

void CFlashFrameWnd::ShowAttribute(CStackEntry* entry, int attribute)
{
    m_attributes->RefreshField(entry, attribute);
}

void CFlashFrameWnd::RunEnded()
{
    // The run is over: the window closes and the main window comes back with the board redrawn.
    if (IsShown()) Close();
}

void CFlashFrameWnd::DetachSource()
{
    // Edits of an entry whose source goes are dropped: the entry may go with it.
    if (m_editMode) {
        // Edit mode is undone by hand here. LeaveEditMode would end in RestartSession, which
        // fetches the source again and starts a new run.
        m_editMode = false;
        m_buttons->Enable(true);
        m_attributes->SetFieldsReadOnly(true);
    }
    m_session.SetSource(nullptr);
}

// ---- commands ----

void CFlashFrameWnd::ShowQuickInfo()
{
    tessra::ShowMessage(tessra::TestQuickInfoText(), tessra::kTestQuickInfoCaption, tessra::PromptIcon::Information);
}

void CFlashFrameWnd::OnFileOptions()
{
    // When the options report no change to apply, the run goes on untouched. Otherwise it starts
    // over, because test order, fonts and size modes are read in RestartSession.
    if (!RunFileOptions(tessra::kTestOptionsPage)) return;
    if (CStackFile* file = GetFileOptions()) file->RefreshAll(true);
    RestartSession();
}

std::array<std::string, CTestSession::kAttributeCount> CFlashFrameWnd::FieldTexts() const
{
    std::array<std::string, CTestSession::kAttributeCount> texts;
    for (int i = 0; i < CTestSession::kAttributeCount; ++i) m_attributes->GetFieldText(i, texts[static_cast<std::size_t>(i)]);
    return texts;
}

void CFlashFrameWnd::EnterEditMode()
{
    // Editing needs a current card, whose entry stays the target until the mode ends: the disabled
    // buttons cannot move on to another card.
    CStackEntry* entry = m_session.GetCurrent();
    if (entry == nullptr || m_editMode) return;
    // The fonts as the file sets them, not fitted to the texts.
    ApplyAttributeFonts();
    for (int i = 0; i < CAttributesFormView::kFieldCount; ++i) m_attributes->SetFieldSizeMode(i, tessra::kSizeModeKeepFont);
    // Fills the fields from the whole entry, so that attributes not yet revealed in the test can
    // be corrected too.
    m_attributes->RefreshFields(entry);
    m_buttons->Enable(false);
    m_editMode = true;
    m_attributes->SetFieldsReadOnly(false);
    m_attributes->GetField(0)->SetFocus();
}

bool CFlashFrameWnd::IsEditModified() const
{
    const CStackEntry* entry = m_session.GetCurrent();
    return m_editMode && entry != nullptr && DiffersFromEntry(*entry, FieldTexts());
}

// Ends edit mode and starts the run over. With keep false the entry is not touched, and the
// restart clears the typed texts from the fields.
void CFlashFrameWnd::LeaveEditMode(bool keep)
{
    if (!m_editMode) return;
    CStackEntry* entry = m_session.GetCurrent();
    // The texts are read here, before RestartSession empties the fields. The source is marked as
    // modified only if ApplyEditedAttributes returns true.
    if (keep && entry != nullptr && ApplyEditedAttributes(*entry, FieldTexts())) {
        if (CEntrySource* source = GetEntrySource()) source->SetModified();
    }
    m_buttons->Enable(true);
    // Must be cleared before RestartSession, which returns at once while it is set.
    m_editMode = false;
    m_attributes->SetFieldsReadOnly(true);
    RestartSession();
}

void CFlashFrameWnd::OnEditEntry()
{
    if (m_editMode) LeaveEditMode(true);
    else EnterEditMode();
}

// Outside edit mode the window may close at once. Otherwise the helper's result decides, and it
// receives LeaveEditMode as a callback to end the mode with or without the texts.
bool CFlashFrameWnd::PrepareClose(bool shuttingDown)
{
    if (!m_editMode) return true;
    return LeaveEditModeForClose(IsEditModified(), shuttingDown, [this](bool keep) { LeaveEditMode(keep); });
}

bool CFlashFrameWnd::IsCommandEnabled(UINT command) const
{
    switch (command) {
    case tessra::kTestQuickInfo: return !m_editMode;
    case tessra::kTestOptions: return !m_editMode && HasFileOptionsHandler() && GetFileOptions() != nullptr;
    // Stays enabled during editing, even without a current entry, because the same command also
    // ends the mode.
    case tessra::kTestEditEntry: return m_editMode || m_session.GetCurrent() != nullptr;
    case tessra::cmd::kToggleToolBar: return true;
    default: return false;
    }
}

bool CFlashFrameWnd::IsCommandChecked(UINT command) const
{
    return command == tessra::kTestEditEntry && m_editMode;
}

bool CFlashFrameWnd::RunCommand(UINT command)
{
    // The state is checked again here, so that a direct call obeys the same rules as the toolbar.
    if (!IsCommandEnabled(command)) return false;
    switch (command) {
    case tessra::kTestQuickInfo: ShowQuickInfo(); return true;
    case tessra::kTestOptions: OnFileOptions(); return true;
    case tessra::kTestEditEntry: OnEditEntry(); return true;
    case tessra::cmd::kToggleToolBar: OnToggleToolBar(); return true;
    default: return false;
    }
}

void CFlashFrameWnd::OnToolCommand(wxCommandEvent& event)
{
    RunCommand(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId())));
}

void CFlashFrameWnd::OnUpdateTool(wxUpdateUIEvent& event)
{
    const UINT command = tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
    event.Enable(IsCommandEnabled(command));
    if (IsCheckCommand(command)) event.Check(IsCommandChecked(command));
}

void CFlashFrameWnd::FillWindowMenu(CContextMenu<CFlashFrameWnd>& menu)
{
    menu.SetTitle("");
    menu.m_toolbarId = tessra::kTestToolbar;
    menu.AddItem("TestDialog Instructions...", &CFlashFrameWnd::ShowQuickInfo, true, tessra::kTestQuickInfo);
    // Menu items name their methods directly and bypass RunCommand, so the enabled state must be
    // passed along: OnFileOptions does not check for edit mode itself.
    menu.AddItem("TestDialog Options...", &CFlashFrameWnd::OnFileOptions, IsCommandEnabled(tessra::kTestOptions),
                 tessra::kTestOptions);
    menu.AddSeparator("");
    menu.AddItem("Toggle ToolBar", &CFlashFrameWnd::OnToggleToolBar, true, tessra::cmd::kToggleToolBar);
}

void CFlashFrameWnd::ShowWindowMenu(int screenX, int screenY)
{
    CContextMenu<CFlashFrameWnd> menu(this);
    FillWindowMenu(menu);
    menu.TrackAndDispatch(screenX, screenY);
}
