#include "controls/wx/menu_tracker.h"

#include "base/wx/wx_rect.h"
#include "controls/drawn_menu.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/evtloop.h>

namespace tessra {
namespace {

CMenuTracker* g_active = nullptr;

Rect ScreenOf(const wxPoint& point)
{
    const int index = wxDisplay::GetFromPoint(point);
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetGeometry();
    return {area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1};
}

}  // namespace

int CMenuTracker::KeyFilter::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN) {
        const auto& key = static_cast<wxKeyEvent&>(event);
        const wxChar character = key.GetUnicodeKey();
        m_tracker.HandleKey(key.GetKeyCode(), character == WXK_NONE ? 0 : static_cast<int>(character));
        return Event_Processed;
    }
    if (type == wxEVT_CHAR || type == wxEVT_KEY_UP) return Event_Processed;  // the menu has the keyboard
    return Event_Skip;
}

CMenuTracker::CMenuTracker(MenuHandle menu, wxWindow* owner) : m_navigator(menu), m_owner(owner), m_filter(*this)
{
}

CMenuTracker::~CMenuTracker()
{
    for (CMenuPopupWindow* window : m_windows) delete window;
    for (CMenuPopupWindow* window : m_closed) delete window;
}

CMenuTracker* CMenuTracker::GetActive()
{
    return g_active;
}

UINT CMenuTracker::Track(MenuHandle menu, UINT /*flags*/, const wxPoint& screenPoint, wxWindow* owner)
{
    if (!owner) owner = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!owner || !IsMenuHandle(menu) || GetMenuItemCount(menu) <= 0 || g_active) return 0;
    CMenuTracker tracker(menu, owner);
    return tracker.Run(screenPoint);
}

UINT CMenuTracker::Run(const wxPoint& screenPoint)
{
    m_point = screenPoint;
    m_openedAt = wxGetMousePosition();
    g_active = this;
    wxEvtHandler::AddFilter(&m_filter);
    SyncWindows();
    // The keyboard stays with the window that has it; the filter takes its keys. (Focusing the
    // popup would send the keys nowhere: a popup window never gets the keyboard focus.)
    CMenuPopupWindow* root = m_windows.front();
    root->CaptureMouse();

    wxGUIEventLoop loop;
    m_loop = &loop;
    if (!m_done) loop.Run();
    m_loop = nullptr;

    if (root->HasCapture()) root->ReleaseMouse();
    wxEvtHandler::RemoveFilter(&m_filter);
    for (CMenuPopupWindow* window : m_windows) window->Hide();
    g_active = nullptr;
    const bool chosen = m_navigator.GetChosenCommand() != 0 && m_done;
    return chosen ? m_navigator.GetChosenCommand() : 0;
}

bool CMenuTracker::HandleKey(int keyCode, int character)
{
    if (m_done) return false;
    MenuNavigator::Outcome outcome = MenuNavigator::Outcome::Continue;
    switch (keyCode) {
    case WXK_UP:
    case WXK_NUMPAD_UP: outcome = m_navigator.Key(MenuKey::Up); break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: outcome = m_navigator.Key(MenuKey::Down); break;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: outcome = m_navigator.Key(MenuKey::Left); break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: outcome = m_navigator.Key(MenuKey::Right); break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME: outcome = m_navigator.Key(MenuKey::Home); break;
    case WXK_END:
    case WXK_NUMPAD_END: outcome = m_navigator.Key(MenuKey::End); break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: outcome = m_navigator.Key(MenuKey::Enter); break;
    case WXK_ESCAPE: outcome = m_navigator.Key(MenuKey::Escape); break;
    default:
        // Characters of the Western code page reach the mnemonic search as their byte.
        if (character <= ' ' || character > 0xFF) return false;
        outcome = m_navigator.Character(static_cast<UINT>(character));
        break;
    }
    Apply(outcome);
    return true;
}

void CMenuTracker::Cancel()
{
    m_done = true;
    if (m_loop && m_loop->IsRunning()) m_loop->Exit();
}

void CMenuTracker::Apply(MenuNavigator::Outcome outcome)
{
    if (outcome == MenuNavigator::Outcome::Continue) {
        SyncWindows();
        return;
    }
    m_done = true;
    for (CMenuPopupWindow* window : m_windows) window->Hide();
    if (m_loop && m_loop->IsRunning()) m_loop->Exit();
}

CMenuPopupWindow* CMenuTracker::OpenLevel(std::size_t level)
{
    const MenuHandle menu = m_navigator.GetLevels()[level].menu;
    if (CDrawnMenu::IsMenu(menu)) CDrawnMenu::UpdateMenu(CMenu::FromHandlePermanent(menu));
    auto* window = new CMenuPopupWindow(m_owner, menu);
    const MenuSize size = window->GetView().GetSize();
    Rect place;
    if (level == 0) {
        place = PlacePopup(m_point.x, m_point.y, size, ScreenOf(m_point));
    } else {
        CMenuPopupWindow* parent = m_windows[level - 1];
        const int item = m_navigator.GetLevels()[level - 1].highlighted;
        const wxRect itemRect = parent->GetItemScreenRect(item);
        place = PlaceSubMenu(FromWxRect(parent->GetScreenRect()), FromWxRect(itemRect), size, ScreenOf(itemRect.GetTopLeft()));
    }
    window->SetSize(place.left, place.top, size.cx, size.cy);
    // The second press of a quick pair comes as a double click (GTK sends no plain press then).
    for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN,
                             wxEVT_RIGHT_DCLICK, wxEVT_RIGHT_UP, wxEVT_LEAVE_WINDOW}) {
        window->Bind(type, &CMenuTracker::OnMouse, this);
    }
    window->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CMenuTracker::OnCaptureLost, this);
    window->Show();
    return window;
}

void CMenuTracker::SyncWindows()
{
    const auto& levels = m_navigator.GetLevels();
    std::size_t keep = 0;
    while (keep < m_windows.size() && keep < levels.size() && m_windows[keep]->GetMenu() == levels[keep].menu) ++keep;
    // Windows of closed levels are only hidden now: an event of theirs may still be running.
    for (std::size_t i = keep; i < m_windows.size(); ++i) {
        m_windows[i]->Hide();
        m_closed.push_back(m_windows[i]);
    }
    m_windows.resize(keep);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i >= m_windows.size()) m_windows.push_back(OpenLevel(i));
        m_windows[i]->SetHighlighted(levels[i].highlighted);
    }
}

void CMenuTracker::OnMouse(wxMouseEvent& event)
{
    if (m_done) return;
    // Where the pointer is. The event's own position will not do: while the button that opened
    // the menu is held, its events come relative to the window it was pressed in, and a release
    // read as if over the menu would choose whatever item lies at that offset.
    const wxPoint screen = wxGetMousePosition();
    int level = -1;
    int position = -1;
    for (std::size_t i = m_windows.size(); i-- > 0;) {
        if (m_windows[i]->GetScreenRect().Contains(screen)) {
            level = static_cast<int>(i);
            const wxPoint local = m_windows[i]->ScreenToClient(screen);
            position = m_windows[i]->GetView().HitTest(local.x, local.y);
            break;
        }
    }
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION || type == wxEVT_LEAVE_WINDOW) {
        if (screen != m_openedAt) m_releaseChooses = true;
        Apply(m_navigator.Hover(level, position));
    } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_LEFT_DCLICK ||
               type == wxEVT_RIGHT_DCLICK) {
        m_releaseChooses = true;
        if (level < 0) Apply(m_navigator.ClickOutside());
    } else if (level >= 0 && m_releaseChooses) {
        // The release of the click that opened the menu, where it opened, leaves it open.
        Apply(m_navigator.Click(level, position));
    }
}

void CMenuTracker::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    if (!m_done) Apply(m_navigator.ClickOutside());
}

}  // namespace tessra
