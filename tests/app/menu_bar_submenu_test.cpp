// The sub-menus of the menu bar as the learner uses them with the mouse: an entry that opens a
// sub-menu (Stack › Print, Window › Toolbars) can be pointed at and opens it; the items inside
// follow their own rules.

#include "model/print_host.h"
#include "model/wx/pdf_print.h"
#include "tests/app/app_fixture.h"
#include "tests/support/gtk_dialogs.h"
#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <gtk/gtk.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <filesystem>

namespace tessra::test {
namespace {

bool IsOpen(const wxMenu* menu)
{
    return menu != nullptr && gtk_widget_get_mapped(menu->m_menu);
}

// A click with the real mouse into the middle of a GTK widget (a menu title or item).
void ClickWidget(GtkWidget* widget)
{
    ClickGtkWidget(widget);
    Settle();
}

void PointAt(GtkWidget* widget)
{
    // From the item's left part towards its middle, as a hand moves, so that GTK sees the pointer
    // enter the item.
    const wxRect rect = GtkWidgetScreenRect(widget);
    const int middle = rect.GetTop() + rect.GetHeight() / 2;
    wxUIActionSimulator mouse;
    mouse.MouseMove(rect.GetLeft() + 8, middle);
    mouse.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, middle);
    Settle();
}

class MenuBarSubmenuTest : public AppTest {
protected:
    wxMenu* BarMenu(const wxString& title)
    {
        wxMenuBar* bar = Frame()->GetMenuBar();
        const int index = bar->FindMenu(title);
        EXPECT_NE(index, wxNOT_FOUND) << title;
        return index == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(index));
    }

    static wxMenuItem* SubmenuEntry(wxMenu* menu, const wxString& label)
    {
        for (wxMenuItem* item : menu->GetMenuItems()) {
            if (item->GetSubMenu() != nullptr && item->GetItemLabelText() == label) return item;
        }
        ADD_FAILURE() << "no sub-menu " << label;
        return nullptr;
    }

    static wxMenuItem* Item(wxMenu* menu, UINT command)
    {
        wxMenuItem* item = menu->FindItem(static_cast<int>(ToPlatformCommandId(command)));
        EXPECT_NE(item, nullptr) << command;
        return item;
    }

    // The user clicks the menu title, points at the sub-menu's entry and clicks the item in it.
    // False when a step could not be taken.
    bool ChooseFromSubmenu(const wxString& title, const wxString& submenu, UINT command)
    {
        wxMenu* menu = BarMenu(title);
        if (menu == nullptr) return false;
        ClickWidget(menu->m_owner);
        if (!WaitUntil([menu] { return IsOpen(menu); })) {
            ADD_FAILURE() << title << " did not open";
            return false;
        }
        wxMenuItem* entry = SubmenuEntry(menu, submenu);
        if (entry == nullptr) return false;
        EXPECT_TRUE(entry->IsEnabled()) << submenu;
        EXPECT_TRUE(gtk_widget_is_sensitive(entry->GetMenuItem())) << submenu;
        PointAt(entry->GetMenuItem());
        if (!WaitUntil([entry] { return IsOpen(entry->GetSubMenu()); })) {
            ADD_FAILURE() << submenu << " did not open";
            return false;
        }
        wxMenuItem* item = Item(entry->GetSubMenu(), command);
        if (item == nullptr) return false;
        EXPECT_TRUE(item->IsEnabled());
        ClickWidget(item->GetMenuItem());
        return WaitUntil([menu] { return !IsOpen(menu); });
    }
};

TEST_F(MenuBarSubmenuTest, PrintAndToolbarsOpenAndTheirItemsRun)
{
    ASSERT_TRUE(Start(kDemoDocument));
    // A stack of the demo that holds two cards is the one selected.
    ASSERT_NE(SelectStackHolding(2), nullptr);

    const std::string pdf = File("stack.pdf");
    InstallPrintHost(std::make_shared<CPdfPrintHost>(pdf, kPaperA4Portrait));
    EXPECT_TRUE(ChooseFromSubmenu(wxS("Stack"), wxS("Print"), cmd::kPrintAsList));
    EXPECT_TRUE(WaitUntil([&pdf] { return std::filesystem::exists(pdf); })) << "Stack › Print › as list printed nothing";
    InstallPrintHost(nullptr);

    wxAuiToolBar* jpn = Frame()->GetToolbar(cmd::kToolbarJpn);
    ASSERT_TRUE(jpn->IsShown());
    EXPECT_TRUE(ChooseFromSubmenu(wxS("Window"), wxS("Toolbars"), cmd::kToolbarJpn));
    EXPECT_TRUE(WaitUntil([jpn] { return !jpn->IsShown(); })) << "Window › Toolbars › JpnTools left the toolbar";
}

}  // namespace
}  // namespace tessra::test
