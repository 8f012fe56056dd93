/*
 * Moves a dialog's controls and sizer into a dockable panel on Create and back again in the
 * destructor. In between, a handler pushed onto the panel offers command events to the dialog, and
 * mouse handlers turn presses, moves and double clicks on the bare panel into requests to the dock
 * manager. A non-null m_dialog means that the two are linked; the link is cut once, by whichever
 * of them dies first. The pane functions go through m_manager, so they need a successful Create
 * before them.
 */
#include "controls/wx/sizing_dialog_bar.h"

#include "controls/wx/dock_manager.h"
#include "controls/wx/least_layout_room.h"

#include <wx/sizer.h>

#include <vector>

// Sits on top of the bar's handler chain and gives command events (buttons, menus, tools and
// update events) to the hosted dialog first; what the dialog leaves goes on as usual.
class CSizingDialogBar::DialogForwarder : public wxEvtHandler {
public:
    explicit DialogForwarder(wxDialog* dialog) : m_dialog(dialog) {}

protected:
    bool TryBefore(wxEvent& event) override
    {
        // ProcessEventLocally tries the dialog's own handlers without passing the event up to
        // parents or the application, so an event the dialog leaves travels on from the bar just
        // once.
        if (event.IsCommandEvent() && m_dialog->GetEventHandler()->ProcessEventLocally(event)) return true;
        return wxEvtHandler::TryBefore(event);
    }

private:
    wxDialog* m_dialog;
};

namespace {

// Moves a window's controls and sizer to another window.
void MoveContents(wxWindow& from, wxWindow& to)
{
    // A copy, because Reparent takes each child out of the list being walked.
    const std::vector<wxWindow*> children(from.GetChildren().begin(), from.GetChildren().end());
    for (wxWindow* child : children) {
        if (!child->IsTopLevel()) child->Reparent(&to);
    }
    wxSizer* sizer = from.GetSizer();
    // False detaches the sizer without deleting it, so that the other window can take it over.
    from.SetSizer(nullptr, false);
    to.SetSizer(sizer, true);
}

}  // namespace

CSizingDialogBar::CSizingDialogBar() = default;

CSizingDialogBar::~CSizingDialogBar()
{
    // Must happen here: the base destructor deletes whatever children the bar still has.
    ReturnContents();
}

bool CSizingDialogBar::Create(CDockManager& manager, wxDialog* dialog, const wxString& title, int dockDirection)
{
    wxWindow* frame = manager.GetManagedWindow();
    if (dialog == nullptr || frame == nullptr) return false;
    if (!wxPanel::Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("SizingDialogBar"))) {
        return false;
    }
    // Set only once the panel exists, so after a failed Create m_dialog is still null and the
    // destructor has nothing to return.
    m_manager = &manager;
    m_dialog = dialog;

    const wxSize size = dialog->GetClientSize();
    dialog->Hide();
    MoveContents(*dialog, *this);
    // Without a sizer nothing tells how much room the controls need, so the dialog's client size
    // becomes the minimum.
    if (GetSizer() == nullptr) SetMinSize(size);
    m_forwarder = std::make_unique<DialogForwarder>(dialog);
    PushEventHandler(m_forwarder.get());
    // A dialog that dies first takes nothing back and gets no more events; a bar that dies first
    // stops listening (ReturnContents).
    dialog->Bind(wxEVT_DESTROY, &CSizingDialogBar::OnDialogDestroy, this);
    Bind(wxEVT_LEFT_DOWN, &CSizingDialogBar::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CSizingDialogBar::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CSizingDialogBar::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CSizingDialogBar::OnDoubleClick, this);

    const int extra = kEdgeWidth + kBorderWidth;
    const bool horizontal = dockDirection == wxAUI_DOCK_TOP || dockDirection == wxAUI_DOCK_BOTTOM;
    // With 6 + 3 = 9 extra, a 300 x 100 dialog asks for 300 x 109 at the top or bottom and 309 x
    // 100 at the left or right.
    const wxSize docked = horizontal ? wxSize(size.x, size.y + extra) : wxSize(size.x + extra, size.y);
    // Closing the pane only hides it, since DestroyOnClose is false, so ShowBar can bring the same
    // bar back.
    manager.AddPane(this, wxAuiPaneInfo()
                              .Name(wxString::Format(wxS("dialogbar%d"), dialog->GetId()))
                              .Caption(title)
                              .Direction(dockDirection)
                              .Layer(1)
                              .BestSize(docked)
                              .MinSize(wxSize(kMinDockedSize, kMinDockedSize))
                              .FloatingSize(dialog->GetSize())
                              .CloseButton(true)
                              .PinButton(true)
                              .DestroyOnClose(false));
    manager.Update();
    return true;
}

bool CSizingDialogBar::Layout()
{
    KeepLayoutRoomAtLeastMinimum(*this);
    return wxPanel::Layout();
}

void CSizingDialogBar::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    if (!IsFloating()) m_pressedAt = ClientToScreen(event.GetPosition());
}

void CSizingDialogBar::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!m_pressedAt) return;
    if (!event.LeftIsDown()) {
        m_pressedAt.reset();  // the release went elsewhere
        return;
    }
    // While the manager answers false the press stays recorded, and the next move asks again from
    // the same starting point.
    if (m_manager->DragFromBody(*this, *m_pressedAt, ClientToScreen(event.GetPosition()))) m_pressedAt.reset();
}

void CSizingDialogBar::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    m_pressedAt.reset();
}

void CSizingDialogBar::OnDoubleClick(wxMouseEvent& event)
{
    if (IsFloating()) {
        event.Skip();
        return;
    }
    ToggleDocking();
}

void CSizingDialogBar::OnDialogDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != m_dialog) return;  // one of the dialog's own child windows
    ForgetDialog();
}

void CSizingDialogBar::ForgetDialog()
{
    m_dialog->Unbind(wxEVT_DESTROY, &CSizingDialogBar::OnDialogDestroy, this);
    if (m_forwarder) {
        // Popped without deletion, because m_forwarder owns the handler, and before the reset, so
        // that the chain never holds a deleted one. The pop takes the topmost handler, so a
        // handler pushed later must be gone by now.
        PopEventHandler(false);
        m_forwarder.reset();
    }
    m_dialog = nullptr;
}

void CSizingDialogBar::ReturnContents()
{
    if (m_dialog == nullptr) return;
    // Kept in a local, because ForgetDialog sets m_dialog to null before the contents move.
    wxDialog* dialog = m_dialog;
    ForgetDialog();
    MoveContents(*this, *dialog);
}

wxAuiPaneInfo& CSizingDialogBar::GetPane() const
{
    return m_manager->GetPane(const_cast<CSizingDialogBar*>(this));
}

int CSizingDialogBar::GetDockSide() const
{
    const wxAuiPaneInfo& pane = GetPane();
    return pane.IsFloating() ? wxAUI_DOCK_NONE : pane.dock_direction;
}

void CSizingDialogBar::HideBar()
{
    // Changes to the pane info take effect on screen only with the manager's Update.
    GetPane().Hide();
    m_manager->Update();
}

void CSizingDialogBar::ShowBar()
{
    GetPane().Show();
    m_manager->Update();
}

void CSizingDialogBar::ToggleDocking()
{
    wxAuiPaneInfo& pane = GetPane();
    if (pane.IsFloating()) {
        pane.Dock();
    } else {
        pane.Float();
    }
    m_manager->Update();
}
