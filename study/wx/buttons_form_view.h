#pragma once
// CButtonsFormView: the pane of the four arrow buttons through which the user gives the verdicts:
// "put back" above, "more" in the middle, "<--- put left" and "put right --->" beside it. The
// window hands every key to HandleKey before any of its controls sees it, so the arrow keys press
// the buttons wherever the focus is (Left "put left", Right "put right", Up "put back", Down
// "more"), and Space never clicks a button that happens to hold the focus. The window plugs in what
// each button does and when it may be used; during idle the buttons are enabled accordingly, and
// the focus never stays on a button that has just been disabled. A "?" button for the window menu
// exists but stays hidden.

#include "controls/menu_types.h"

#include <wx/eventfilter.h>
#include <wx/panel.h>

#include <array>
#include <functional>

class CArrowBitmapButton;

class CButtonsFormView : public wxPanel {
public:
    enum Slot { kPutBack = 0, kMore = 1, kPutLeft = 2, kPutRight = 3, kSlotCount = 4 };
    // Control ids.
    static constexpr int kHelpId = 1014;
    static constexpr int kPutBackId = 1012;
    static constexpr int kMoreId = 1013;
    static constexpr int kPutRightId = 1010;
    static constexpr int kPutLeftId = 1011;

    using ClickCallback = std::function<void()>;
    using EnableCallback = std::function<bool()>;
    using MenuCallback = std::function<void(int screenX, int screenY)>;

    CButtonsFormView(wxWindow* parent, const wxSize& size);
    ~CButtonsFormView() override;

    // The slot's click and enable callbacks; a tip id other than 0 gives the button that tip.
    void AddButton(int slot, ClickCallback click, EnableCallback enable, UINT tipId);
    // Replaces the tip of the slot's button (0 changes nothing).
    void UpdateButtonTip(int slot, UINT tipId);
    // Called with the screen position of the "?" button's lower-left corner.
    void SetMenuCallback(MenuCallback callback) { m_menuCallback = std::move(callback); }

    // Each slot with an enable callback is enabled exactly when the callback agrees and the pane
    // is enabled (done during idle).
    void UpdateButtonStates();
    // What a click on the slot's button does.
    void ClickSlot(int slot);

    CArrowBitmapButton* GetButton(int slot) const { return m_buttons[static_cast<std::size_t>(slot)]; }
    CArrowBitmapButton* GetHelpButton() const { return m_help; }
    // Gives the keyboard focus to the "more" button, or to the pane itself while "more" is disabled.
    void FocusButtons();
    // A key pressed anywhere in the window: true when the pane used it up. Arrow keys (without
    // modifiers) click their button when it is enabled, once per press: holding the key down
    // clicks no further card until it is released. Space is used up and does nothing. While the
    // pane is disabled (edit mode) every key goes to its control.
    bool HandleKey(const wxKeyEvent& event);

private:
    void OnSize(wxSizeEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    void PlaceCentred(CArrowBitmapButton* button, int x, int y);
    // The focus leaves a button of the pane that can no longer be used, and comes back to the
    // pane when the control that held it went away.
    void KeepFocusUsable();

    // Sees the release of the arrow key that is held, wherever the focus is (a key release goes
    // to the focused control only, and the key-press hook of the window sees presses only). A
    // release that went to no window of the program (the window closed on the press) is taken as
    // seen when a window of the program is activated or deactivated with the key up.
    class CKeyReleaseWatch : public wxEventFilter {
    public:
        int FilterEvent(wxEvent& event) override;
        int heldKey = 0;
    };

    std::array<CArrowBitmapButton*, kSlotCount> m_buttons{};
    CKeyReleaseWatch m_keyRelease;
    CArrowBitmapButton* m_help = nullptr;
    std::array<ClickCallback, kSlotCount> m_click;
    std::array<EnableCallback, kSlotCount> m_enable;
    MenuCallback m_menuCallback;
};
