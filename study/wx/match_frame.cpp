/*
 * Shows the three columns of a CMatchSession as lists and feeds clicks, buttons, menus and toolbar
 * commands into it. The session holds the state: a handler changes it, and ShowColumns then
 * rebuilds the lists from it and updates the buttons. The handlers that take out a match go on
 * through AfterTakeOut, which also renews the title and closes the window once the session is
 * over. OnCreateClient must run before the views are used; m_created guards entry points that need
 * them.
 */
#include "study/wx/match_frame.h"

#include "base/prompter.h"
#include "controls/command_ids.h"
#include "controls/context_menu.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "model/stack_file.h"
#include "study/entry_source.h"
#include "study/form_layout.h"
#include "study/study_strings.h"
#include "study/wx/buttons_form_view.h"
#include "study/wx/localstack_form_view.h"
#include "study/wx/lock_splitter.h"
#include "study/wx/study_text.h"

#include <wx/toolbar.h>

namespace {

using tessra::ToPlatformCommandId;

// Each command here is bound to OnToolCommand and OnUpdateTool; a new one also needs its case in
// IsCommandEnabled and RunCommand, or it stays disabled.
constexpr UINT kCommands[] = {tessra::kMatchQuickInfo, tessra::kMatchOptions, tessra::kMatchConsider1,
                              tessra::kMatchConsider2, tessra::kMatchConsider3, tessra::cmd::kToggleToolBar};

}  // namespace

CMatchFrameWnd::CMatchFrameWnd() : CStackToolFrameWnd(tessra::kMatchToolbar) {}

CMatchFrameWnd::~CMatchFrameWnd()
{
    m_session.SetSource(nullptr);
    ForgetInstance(this);
}

void CMatchFrameWnd::OnCreateClient()
{
    const wxSize client = GetClientSize();
    // Two splitters are nested: the outer one puts the columns above the button row, the inner one
    // sets the three lists side by side. Each pane is made as a child of the splitter that places
    // it.
    m_outer = new CLockSplitterWnd();
    m_outer->CreateStatic(this, 2, 1);
    m_buttons = new CButtonsFormView(m_outer, wxSize(client.x, tessra::kButtonRowHeight));
    RouteKeysTo(m_buttons);
    m_inner = new CLockSplitterWnd();
    m_inner->CreateStatic(m_outer, 1, 3);
    for (int c = 0; c < 3; ++c) {
        auto* view = new CLocalstackFormView(m_inner, wxSize(client.x / 3, 100));
        view->ShowChoiceButtons(false);
        m_inner->SetPane(0, c, view);
        // For a width of 500 the first two columns get 166 and the last the 160 left beside two
        // dividers of 4. OnSize does not set these again, so widths the user drags are kept and
        // the last column takes up a change of width.
        m_inner->SetColumnInfo(c, client.x / 3, 0);
        m_views[static_cast<std::size_t>(c)] = view;
        view->SetSelectionCallback([this, c, view] { PickItem(c, view->GetList()->GetSelection()); });
        view->SetDoubleClickCallback([] {});
        view->SetContextMenuCallback([this, c](int x, int y) {
            m_menuColumn = c;
            CContextMenu<CMatchFrameWnd> menu(this);
            FillItemMenu(menu, c);
            menu.TrackAndDispatch(x, y);
        });
    }
    m_outer->SetPane(0, 0, m_inner);
    m_outer->SetPane(1, 0, m_buttons);
    m_outer->SetRowInfo(0, tessra::UpperRowHeight(client.y), 0);
    // Locked, since OnSize works out this row's height anew and would undo a drag.
    m_outer->SetLocked(true);
    m_created = true;

    // Each button brings its own condition: any match can be put back or declared unknown, only a
    // first-attempt match can be declared known, and shuffling is open at all times.
    m_buttons->AddButton(
        CButtonsFormView::kPutBack, [this] { OnPutBack(); }, [this] { return m_session.IsMatch(); },
        tessra::kTipPutBack);
    m_buttons->AddButton(
        CButtonsFormView::kMore, [this] { OnShuffle(); }, [] { return true; }, tessra::kTipShuffleColumns);
    m_buttons->AddButton(
        CButtonsFormView::kPutLeft, [this] { OnDeclareUnknown(); }, [this] { return m_session.IsMatch(); },
        tessra::kTipDeclareUnknown);
    m_buttons->AddButton(
        CButtonsFormView::kPutRight, [this] { OnDeclareKnown(); }, [this] { return m_session.IsFirstAttemptMatch(); },
        tessra::kTipDeclareKnown);
    m_buttons->SetMenuCallback([this](int x, int y) {
        CContextMenu<CMatchFrameWnd> menu(this);
        FillWindowMenu(menu);
        menu.TrackAndDispatch(x, y);
    });

    Bind(wxEVT_SIZE, &CMatchFrameWnd::OnSize, this);
    for (const UINT command : kCommands) {
        const int id = static_cast<int>(ToPlatformCommandId(command));
        // The ids are mapped to platform ids here and mapped back in the two handlers.
        Bind(wxEVT_MENU, &CMatchFrameWnd::OnToolCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &CMatchFrameWnd::OnUpdateTool, this, id);
    }
    m_outer->SetSize(client);
    // The outer splitter goes first, because its layout gives the inner one the size it divides.
    m_outer->RecalcLayout();
    m_inner->RecalcLayout();
}

bool CMatchFrameWnd::IsCheckCommand(UINT command) const
{
    return command == tessra::kMatchConsider1 || command == tessra::kMatchConsider2 ||
           command == tessra::kMatchConsider3;
}

void CMatchFrameWnd::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_created) return;
    const wxSize client = GetClientSize();
    int current = 0;
    int minimum = 0;
    // The minimum is read only to be handed back unchanged, as SetRowInfo sets both values.
    m_outer->GetRowInfo(0, current, minimum);
    m_outer->SetRowInfo(0, tessra::UpperRowHeight(client.y), minimum);
    m_outer->SetSize(client);
    m_outer->RecalcLayout();
    m_inner->RecalcLayout();
}

COLORREF CMatchFrameWnd::GetHighlightColor() const
{
    switch (m_session.GetHighlight()) {
    case CMatchSession::Highlight::kFirstAttempt: return kFirstAttemptColor;
    case CMatchSession::Highlight::kMatch: return kMatchColor;
    case CMatchSession::Highlight::kNoMatch: return kNoMatchColor;
    default: return 0;
    }
}

void CMatchFrameWnd::ShowColumns()
{
    const COLORREF highlight = GetHighlightColor();
    for (int c = 0; c < 3; ++c) {
        const CMatchColumn& column = m_session.Column(c);
        CLocalstackFormView* view = m_views[static_cast<std::size_t>(c)];
        COwnerDrawListBox* list = view->GetList();
        list->ResetContent();
        for (const CMatchItem& item : column.items) {
            // Rows follow the order of the session's items, because PickItem passes a row number
            // on as the item index.
            const int k = list->AddString(item.text);
            if (item.marked) list->SetItemData(k, kSeenColor);
        }
        list->SetSelection(column.selection >= 0 ? column.selection : wxNOT_FOUND);
        list->SetHighlightColor(highlight);
        list->Enable(column.considered);
        // Comes after the rows are in, as the font height depends on their number.
        view->FitFont(0, 0);
        list->Refresh();
    }
    if (m_buttons != nullptr) m_buttons->UpdateButtonStates();
}

// Must run before ShowColumns, whose FitFont then adapts the new font's height to the list.
// Without a file the lists keep their fonts.
void CMatchFrameWnd::ApplyFonts()
{
    const CStackFile* file = GetFileOptions();
    if (file == nullptr) return;
    for (int c = 0; c < 3; ++c) m_views[static_cast<std::size_t>(c)]->GetList()->SetFont(tessra::MakeAttributeFont(*file, c));
}

void CMatchFrameWnd::RestartSession()
{
    if (!m_created) return;
    m_session.SetSource(GetEntrySource());
    const CStackFile* file = GetFileOptions();
    // Without a file the session restarts with a list size of 0.
    m_session.Restart(file != nullptr ? file->GetMatchListSize() : 0);
    ApplyFonts();
    ShowColumns();
    UpdateTitle();
}

void CMatchFrameWnd::UpdateTitle()
{
    SetTitle(tessra::ModelTextToWx(m_session.GetTitle()));
}

void CMatchFrameWnd::PickItem(int c, int index)
{
    m_session.Pick(c, index);
    // Once the picks form a match the next step is a button, so the keyboard focus moves there.
    if (m_session.AllColumnsSelected() && m_session.IsMatch()) m_buttons->FocusButtons();
    ShowColumns();
}

void CMatchFrameWnd::Resolve(int c)
{
    m_session.Resolve(c);
    ShowColumns();
}

void CMatchFrameWnd::AfterTakeOut()
{
    ShowColumns();
    UpdateTitle();
    // Close comes last, so that nothing here touches the window after it. A window that is not
    // shown is left as it is.
    if (m_session.IsOver() && IsShown()) Close();
}

void CMatchFrameWnd::OnDeclareKnown()
{
    // False from the session skips the update, so lists and title stay as they are; the two
    // handlers below work alike.
    if (m_session.DeclareKnown()) AfterTakeOut();
}

void CMatchFrameWnd::OnDeclareUnknown()
{
    if (m_session.DeclareUnknown()) AfterTakeOut();
}

void CMatchFrameWnd::OnPutBack()
{
    if (m_session.PutBack()) AfterTakeOut();
}

void CMatchFrameWnd::OnShuffle()
{
    m_session.ShuffleAndClear();
    ShowColumns();
}

void CMatchFrameWnd::ToggleConsidered(int c)
{
    m_session.ToggleConsidered(c);
    // The rows are not filled again; the list is enabled or disabled in place, and the buttons ask
    // the session for their conditions anew.
    m_views[static_cast<std::size_t>(c)]->GetList()->Enable(m_session.IsConsidered(c));
    m_buttons->UpdateButtonStates();
}

void CMatchFrameWnd::DetachSource()
{
    // The rows point into the source's file: none may stay on show.
    m_session.SetSource(nullptr);
    m_session.Restart(0);
    if (m_created) ShowColumns();
}

void CMatchFrameWnd::ShowQuickInfo()
{
    tessra::ShowMessage(tessra::MatchQuickInfoText(), tessra::kMatchQuickInfoCaption, tessra::PromptIcon::Information);
}

void CMatchFrameWnd::OnFileOptions()
{
    if (!RunFileOptions(tessra::kMatchOptionsPage)) return;
    CStackFile* file = GetFileOptions();
    if (file == nullptr) return;
    file->RefreshAll(true);
    // New options take effect in the running session: the list size is changed without Restart or
    // a new source. Fonts come before ShowColumns here too, so that FitFont has the last word on
    // their height.
    m_session.ChangeListSize(file->GetMatchListSize());
    ApplyFonts();
    ShowColumns();
    UpdateTitle();
}

// Options need both a handler and a file. A command not listed counts as disabled, and RunCommand
// then refuses it.
bool CMatchFrameWnd::IsCommandEnabled(UINT command) const
{
    switch (command) {
    case tessra::kMatchOptions: return HasFileOptionsHandler() && GetFileOptions() != nullptr;
    case tessra::kMatchQuickInfo:
    case tessra::kMatchConsider1:
    case tessra::kMatchConsider2:
    case tessra::kMatchConsider3:
    case tessra::cmd::kToggleToolBar: return true;
    default: return false;
    }
}

bool CMatchFrameWnd::IsCommandChecked(UINT command) const
{
    switch (command) {
    case tessra::kMatchConsider1: return m_session.IsConsidered(0);
    case tessra::kMatchConsider2: return m_session.IsConsidered(1);
    case tessra::kMatchConsider3: return m_session.IsConsidered(2);
    default: return false;
    }
}

bool CMatchFrameWnd::RunCommand(UINT command)
{
    if (!IsCommandEnabled(command)) return false;
    switch (command) {
    case tessra::kMatchQuickInfo: ShowQuickInfo(); return true;
    case tessra::kMatchOptions: OnFileOptions(); return true;
    case tessra::kMatchConsider1: ToggleConsidered(0); return true;
    case tessra::kMatchConsider2: ToggleConsidered(1); return true;
    case tessra::kMatchConsider3: ToggleConsidered(2); return true;
    case tessra::cmd::kToggleToolBar: OnToggleToolBar(); return true;
    default: return false;
    }
}

void CMatchFrameWnd::OnToolCommand(wxCommandEvent& event)
{
    RunCommand(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId())));
}

void CMatchFrameWnd::OnUpdateTool(wxUpdateUIEvent& event)
{
    const UINT command = tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
    event.Enable(IsCommandEnabled(command));
    // Only the three consider commands get a check state; the other tools are plain, and a check
    // state does not apply to them.
    if (IsCheckCommand(command)) event.Check(IsCommandChecked(command));
}

void CMatchFrameWnd::FillWindowMenu(CContextMenu<CMatchFrameWnd>& menu)
{
    menu.SetTitle("");
    menu.m_toolbarId = tessra::kMatchToolbar;
    menu.AddItem("MatchDialog Instructions...", &CMatchFrameWnd::ShowQuickInfo, true, tessra::kMatchQuickInfo);
    menu.AddItem("MatchDialog Options...", &CMatchFrameWnd::OnFileOptions, true, tessra::kMatchOptions);
    menu.AddSeparator("");
    menu.AddItem("Toggle ToolBar", &CMatchFrameWnd::OnToggleToolBar, true, tessra::cmd::kToggleToolBar);
}

void CMatchFrameWnd::FillItemMenu(CContextMenu<CMatchFrameWnd>& menu, int column)
{
    // Menu entries are methods without arguments, so the column for Resolve is passed on in this
    // field.
    m_menuColumn = column;
    menu.SetTitle("");
    menu.m_toolbarId = 199;
    // The conditions are those of the buttons in OnCreateClient and must change together with
    // them; Resolve is open at all times.
    menu.AddItem("Declare as known", &CMatchFrameWnd::OnDeclareKnown, m_session.IsFirstAttemptMatch(),
                 tessra::kEntryDeclareKnown);
    menu.AddItem("Put back", &CMatchFrameWnd::OnPutBack, m_session.IsMatch(), tessra::kEntryPutBack);
    menu.AddSeparator("");
    menu.AddItem("Resolve", &CMatchFrameWnd::ResolveMenuColumn, true, tessra::kEntryResolve);
}
