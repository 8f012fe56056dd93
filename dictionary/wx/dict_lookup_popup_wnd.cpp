#include "dictionary/wx/dict_lookup_popup_wnd.h"

#include "controls/wx/owned_window.h"
#include "dictionary/edict_file.h"
#include "dictionary/kanjidic_file.h"
#include "dictionary/popup_lookup.h"
#include "japanese/wx/edit_strategy.h"
#include "japanese/wx/jpn_edit.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/owner_drawn_list_box.h"

#include <wx/eventfilter.h>
#include <wx/sizer.h>

#include <functional>

namespace {

// While it lives, a plain Escape that reaches a window of the program goes to `take` first, which
// answers whether it took the key.
class EscapeWatch : public wxEventFilter {
public:
    explicit EscapeWatch(std::function<bool(wxWindow& where)> take) : m_take(std::move(take)) { wxEvtHandler::AddFilter(this); }
    ~EscapeWatch() override { wxEvtHandler::RemoveFilter(this); }
    EscapeWatch(const EscapeWatch&) = delete;
    EscapeWatch& operator=(const EscapeWatch&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_CHAR_HOOK) return Event_Skip;
        const auto& key = static_cast<const wxKeyEvent&>(event);
        auto* where = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (key.GetKeyCode() != WXK_ESCAPE || key.GetModifiers() != wxMOD_NONE || where == nullptr) return Event_Skip;
        return m_take(*where) ? Event_Processed : Event_Skip;
    }

private:
    std::function<bool(wxWindow& where)> m_take;
};

}  // namespace

CDictLookupPopupWnd::CDictLookupPopupWnd()
    : wxFrame(nullptr, kTemplateId, wxString(), wxDefaultPosition, wxSize(300, 130),
              wxBORDER_SIMPLE | wxRESIZE_BORDER | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | wxSTAY_ON_TOP)
{
    m_list = new COwnerDrawListBox(this, kListId, wxDefaultPosition, wxDefaultSize, wxLB_SINGLE | wxLB_ALWAYS_SB | wxBORDER_SIMPLE);
    m_list->ApplyFont(GetLanguageSupport()->GetGeneralFont());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_list, 1, wxEXPAND);
    SetSizer(sizer);
    SetExtraStyle(GetExtraStyle() | wxWS_EX_TRANSIENT);
    // A modal window would take the keys and clicks of a window in its own window group. The popup
    // has no owner for the window manager: wx would put a window owned by a modal dialog back into
    // the dialog's group, grabbing the dialog's input for it until the dialog ends.
    tessra::UseOwnWindowGroup(*this);

    // Lookups run without a visible "Please wait..." window; Stop still works.
    GetProcessEdictFile().SetShowProgress(false);
    GetProcessKanjidicFile().SetShowProgress(false);

    Bind(wxEVT_CHAR_HOOK, &CDictLookupPopupWnd::OnCharHook, this);
    Bind(wxEVT_ACTIVATE, &CDictLookupPopupWnd::OnActivate, this);
    Bind(wxEVT_IDLE, &CDictLookupPopupWnd::OnIdle, this);
    Bind(wxEVT_SHOW, &CDictLookupPopupWnd::OnShow, this);
    // Closed by the desktop (Alt+F4): hidden like Escape, also during a lookup, which then ends.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (event.CanVeto()) OnCancel();
        else Destroy();
    });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
    SetInstance(this);
}

CDictLookupPopupWnd::~CDictLookupPopupWnd()
{
    if (GetInstance() == this) SetInstance(nullptr);
}

void CDictLookupPopupWnd::ShowTopmostAt(wxWindow& field, const wxRect& screenRect)
{
    // A lookup runs (another field asked while it let events run): it keeps the popup, its field
    // and its text, and the process-wide readers it works with.
    if (m_busy) return;
    m_field = &field;
    SetSize(screenRect);
    m_open = true;
}

void CDictLookupPopupWnd::SetTargetEdit(CJpnEdit* edit)
{
    if (edit == nullptr) {
        // The field went, also during its lookup (which then ends): nothing is inserted anywhere.
        m_target = nullptr;
        Conceal();
        return;
    }
    if (!m_busy) m_target = edit;
}

bool CDictLookupPopupWnd::IsOpenFor(const CJpnEdit* edit) const
{
    return edit != nullptr && edit == m_target && m_open;
}

void CDictLookupPopupWnd::ShowBusy()
{
    if (!m_open || IsShown() || !FieldShows()) return;
    ShowWithoutActivating();
    Refresh();
    Update();
}

void CDictLookupPopupWnd::TakeKeyboard()
{
    Show();
    Raise();
    m_list->SetFocus();
    Refresh();
    Update();
}

void CDictLookupPopupWnd::Conceal()
{
    m_open = false;
    Hide();
    // A search that runs ends at its next look at its progress (a dictionary without the text
    // would be read to its end otherwise).
    if (m_busy) GetProcessEdictFile().CloseProgress();
}

void CDictLookupPopupWnd::OnShow(wxShowEvent& event)
{
    // wx takes the late news that the window appeared (of a show that a hide followed at once) for
    // a show of its own: the popup that went meanwhile stays hidden.
    if (event.IsShown() && !m_open) Hide();
    event.Skip();
}

bool CDictLookupPopupWnd::FieldShows() const
{
    return m_field && m_field->IsShownOnScreen();
}

void CDictLookupPopupWnd::SetText(const std::string& text)
{
    if (m_busy) return;
    m_text = text;
    m_list->ResetContent();
}

int CDictLookupPopupWnd::DoLookup()
{
    if (m_busy) return m_list->GetCount();
    m_busy = true;
    // The popup shows while it looks up, and the field keeps the keyboard until a line comes: a
    // popup that took the focus and went again empty would take it from the field for a moment, as
    // the desktop sees it (an edit in a cell ends then). Escape in the field meanwhile closes the
    // popup, as in the popup, and ends the lookup.
    ShowBusy();
    const EscapeWatch escape([this](wxWindow& where) {
        if (!m_open || !m_field || wxGetTopLevelParent(&where) != wxGetTopLevelParent(m_field.get())) return false;
        OnCancel();
        return true;
    });
    PopupLookupSink sink;
    sink.addLine = [this](const std::string& line) {
        // The list keeps its lines sorted.
        int at = 0;
        while (at < m_list->GetCount() && m_list->GetString(at) < line) ++at;
        m_list->InsertString(at, line);
        if (m_open && m_list->GetCount() == 1) TakeKeyboard();
    };
    // Hidden meanwhile (Escape, a choice), or the field's window closed: the lookup ends.
    sink.stillWanted = [this] { return m_open && FieldShows(); };
    const int count = RunPopupLookup(m_text, GetProcessKanjidicFile(), GetProcessEdictFile(), sink);
    m_busy = false;
    // Nothing found (the popup never had the keyboard), or the field went: the popup closes, and
    // the field that shows keeps the focus.
    if (m_list->GetCount() == 0 || !FieldShows()) Dismiss();
    else if (m_list->GetSelection() == wxNOT_FOUND) m_list->SetSelection(0);
    return count;
}

void CDictLookupPopupWnd::Dismiss()
{
    Conceal();
    // A field that no longer shows is left alone: raising its window would bring a closed one back.
    if (!FieldShows()) return;
    if (wxWindow* top = wxGetTopLevelParent(m_field.get())) top->Raise();
    m_field->SetFocus();
}

void CDictLookupPopupWnd::OnOK()
{
    const int selection = m_list->GetSelection();
    const bool insert = selection != wxNOT_FOUND && m_target != nullptr && FieldShows();
    const std::string text = insert ? PopupChoiceText(m_list->GetString(selection)) : std::string();
    Dismiss();
    if (insert) m_target->ReplaceSel(text);
}

void CDictLookupPopupWnd::OnCancel()
{
    Dismiss();
}

void CDictLookupPopupWnd::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: OnOK(); break;
    case WXK_ESCAPE: OnCancel(); break;
    default: event.Skip(); break;
    }
}

void CDictLookupPopupWnd::OnIdle(wxIdleEvent& event)
{
    // The field's window closed, or the field went, while the popup showed: it goes too.
    if (m_open && !FieldShows()) Conceal();
    event.Skip();
}

void CDictLookupPopupWnd::OnActivate(wxActivateEvent& event)
{
    // Clicking elsewhere hides the idle popup; during a lookup it stays.
    if (!event.GetActive() && !m_busy && m_open) Conceal();
    event.Skip();
}
