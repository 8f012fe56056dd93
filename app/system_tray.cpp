#include "app/system_tray.h"

#include "app/main_frame.h"
#include "controls/command_ids.h"
#include "controls/double_click.h"
#include "controls/drawn_menu.h"
#include "controls/system_menu.h"
#include "controls/wx/native_menu_bar.h"

#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/taskbar.h>

#include <chrono>
#include <cstdint>

// The icon as wx shows it: its menu and its double click go back to the tray object. GTK's tray
// icon reports every single left click as an activation (which wx passes on as a double click),
// so the double click is told from the presses themselves: from when the user made them, which GTK
// tells while it reports a press, not from when the program got to them. A press that GTK reports
// without its time is timed by the program's clock.
class CSystemTray::Icon final : public wxTaskBarIcon {
public:
    explicit Icon(CSystemTray& tray) : m_tray(tray)
    {
        Bind(wxEVT_TASKBAR_LEFT_DOWN, &Icon::OnLeftDown, this);
        Bind(wxEVT_MENU, [](wxCommandEvent& event) {
            CSystemTray::RunCommand(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId())));
        });
    }

protected:
    wxMenu* CreatePopupMenu() override
    {
        if (CMainFrame* frame = TheMainFrame()) frame->Raise();
        return m_tray.CreatePopupMenu();
    }

private:
    void OnLeftDown(wxTaskBarIconEvent&)
    {
        tessra::PressTime press;
        if (const guint32 pressed = gtk_get_current_event_time(); pressed != GDK_CURRENT_TIME) press.event = pressed;
        press.clock = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
        int interval = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
        if (interval <= 0) interval = kDefaultDoubleClickMs;
        if (m_presses.Press(press, interval)) m_tray.OnDoubleClick();
    }

    static constexpr int kDefaultDoubleClickMs = 500;
    CSystemTray& m_tray;
    tessra::DoubleClickDetector m_presses;
};

CSystemTray::CSystemTray() = default;

CSystemTray::~CSystemTray()
{
    RemoveIcon();
}

bool CSystemTray::Create(const std::string& tooltip, const wxIcon& icon, UINT menuId)
{
    m_menuId = menuId;
    if (!wxTaskBarIcon::IsAvailable()) return false;
    m_icon = std::make_unique<Icon>(*this);
    m_enabled = m_icon->SetIcon(wxBitmapBundle(icon), wxString::FromUTF8(tooltip));
    if (!m_enabled) m_icon.reset();
    return m_enabled;
}

void CSystemTray::SetMenuDefaultItem(UINT item, bool byPosition)
{
    m_defaultItem = item;
    m_defaultByPosition = byPosition;
}

void CSystemTray::RemoveIcon()
{
    if (m_icon) m_icon->RemoveIcon();
    m_icon.reset();
    m_enabled = false;
}

wxMenu* CSystemTray::CreatePopupMenu() const
{
    CDrawnMenu menu;
    if (!menu.LoadMenu(m_menuId)) return nullptr;
    const tessra::MenuHandle popup = tessra::GetSubMenu(menu.GetSafeHmenu(), 0);
    if (popup == 0) return nullptr;
    wxMenu* native = tessra::BuildNativeMenu(popup);
    tessra::SetNativeMenuDefaultItem(native, GetDefaultCommand());
    return native;
}

UINT CSystemTray::GetDefaultCommand() const
{
    if (!m_defaultByPosition) return m_defaultItem;
    CDrawnMenu menu;
    if (!menu.LoadMenu(m_menuId)) return 0;
    const tessra::MenuHandle popup = tessra::GetSubMenu(menu.GetSafeHmenu(), 0);
    const UINT command = tessra::GetMenuItemID(popup, static_cast<int>(m_defaultItem));
    return command == tessra::kMenuItemNotFound ? 0 : command;
}

void CSystemTray::OnDoubleClick()
{
    const UINT command = GetDefaultCommand();
    if (command == 0) return;
    if (CMainFrame* frame = TheMainFrame()) frame->Raise();
    RunCommand(command);
}

void CSystemTray::RunCommand(UINT command)
{
    if (CMainFrame* frame = TheMainFrame()) frame->ExecuteCommand(command);
}
