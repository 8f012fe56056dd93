#pragma once
// CSizingDialogBar: a pane of the main frame's dock manager that hosts a tool dialog, so that a
// tool window can live docked at an edge of the frame instead of as a free window. wxAUI gives the
// caption with its close and float buttons, the sizing edge and the floating frame. Where the
// dialog's controls leave a docked bar bare, the bar answers the mouse as its caption does: a press
// and a move drag the bar off (the manager drives the drag), a double click floats it; a double
// click on the caption (the manager sees it) floats it too.
//
// A dialog is a top-level window and cannot be docked itself: the bar takes over the dialog's
// controls and sizer while it lives and hands them back when it dies. Command and update events of
// the controls still reach the dialog's handlers first, so the dialog works as before; the dialog
// window itself stays hidden. The dialog belongs to the caller and must outlive the bar.

#include <wx/aui/framemanager.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include <memory>
#include <optional>

class CDockManager;

class CSizingDialogBar : public wxPanel {
public:
    static constexpr int kMinDockedSize = 32;
    // Room the docked bar adds to the dialog's size across its dock edge: the sizing edge and the
    // border.
    static constexpr int kEdgeWidth = 6;
    static constexpr int kBorderWidth = 3;

    CSizingDialogBar();
    ~CSizingDialogBar() override;

    // Makes the bar a pane of the manager's frame, docked at dockDirection (wxAUI_DOCK_TOP ...),
    // with the title as its caption, and moves the dialog's contents into it. The pane starts as
    // large as the dialog, the edge and border added across the dock edge. False when the bar's
    // window cannot be made or the dialog is missing.
    bool Create(CDockManager& manager, wxDialog* dialog, const wxString& title, int dockDirection);

    wxDialog* GetDialog() const { return m_dialog; }
    wxAuiPaneInfo& GetPane() const;
    // The dock side (wxAUI_DOCK_TOP, LEFT, RIGHT, BOTTOM); wxAUI_DOCK_NONE while floating.
    int GetDockSide() const;
    bool IsFloating() const { return GetPane().IsFloating(); }

    // Lays the dialog's controls out in the bar, never in less room than they need together
    // (controls/wx/least_layout_room.h).
    bool Layout() override;

    // The close button's work: hides the bar.
    void HideBar();
    void ShowBar();
    // The float button's work: floats a docked bar, docks a floating one where it was.
    void ToggleDocking();

private:
    class DialogForwarder;

    // A press on the bare docked bar and a move with the button held: the drag of the caption.
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    // A double click on the bare bar: a docked bar floats.
    void OnDoubleClick(wxMouseEvent& event);
    // The dialog's death: the bar keeps the controls and forgets the dialog.
    void OnDialogDestroy(wxWindowDestroyEvent& event);
    // Stops listening to the dialog and forwarding to it.
    void ForgetDialog();
    void ReturnContents();

    CDockManager* m_manager = nullptr;
    wxDialog* m_dialog = nullptr;
    // Where the button went down on the bare docked bar, in screen coordinates, while it is held
    // and no drag has started.
    std::optional<wxPoint> m_pressedAt;
    std::unique_ptr<DialogForwarder> m_forwarder;
};
