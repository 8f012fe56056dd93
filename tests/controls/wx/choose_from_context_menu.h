#pragma once
// Plays the user's part inside a context menu, which runs a loop of its own: once the menu shows,
// the pointer moves onto the item of the command, and once the item is highlighted it clicks it.
// A menu without the item, or one that does not highlight it within five seconds, fails the test
// and is dismissed.

#include "controls/system_menu.h"
#include "controls/wx/menu_tracker.h"
#include "tests/support/shown_window.h"

#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace tessra::test {

class ChooseFromContextMenu : public wxTimer {
public:
    explicit ChooseFromContextMenu(UINT command) : m_command(command) { Start(50); }
    void Notify() override
    {
        CMenuTracker* tracker = CMenuTracker::GetActive();
        if (tracker == nullptr || tracker->GetWindows().empty() || !IsMapped(*tracker->GetWindows().front())) return;
        CMenuPopupWindow* popup = tracker->GetWindows().front();
        int position = 0;
        while (position < GetMenuItemCount(popup->GetMenu()) && GetMenuItemID(popup->GetMenu(), position) != m_command) {
            ++position;
        }
        if (position == GetMenuItemCount(popup->GetMenu())) {
            GiveUp(*tracker, "the menu has no item of the command");
            return;
        }
        const wxRect item = popup->GetItemScreenRect(position);
        wxUIActionSimulator simulator;
        if (m_movedAt == 0) {
            simulator.MouseMove(item.GetPosition() + wxPoint(item.width / 2, item.height / 2));
            m_movedAt = wxGetLocalTimeMillis();
        } else if (popup->GetHighlighted() == position) {
            simulator.MouseClick();
            m_clicked = true;
            Stop();
        } else if (wxGetLocalTimeMillis() - m_movedAt > 5000) {
            GiveUp(*tracker, "the pointer over the item did not highlight it");
        }
    }
    // The pointer clicked the item.
    bool Clicked() const { return m_clicked; }

private:
    void GiveUp(CMenuTracker& tracker, const char* why)
    {
        ADD_FAILURE() << why << " (command " << m_command << ")";
        Stop();
        tracker.Cancel();
    }

    UINT m_command;
    wxLongLong m_movedAt = 0;
    bool m_clicked = false;
};

}  // namespace tessra::test
