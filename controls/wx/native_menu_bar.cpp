/*
 * Builds native wxMenu and wxMenuBar objects from the program's own menu handles, item by item in
 * position order. The bar builder hands each popup to the menu builder, which calls itself for
 * sub-menus. Command ids are converted when the items are made, and the function that marks the
 * default item converts its command the same way to find the item again. That function works on a
 * finished menu, whose GTK widgets exist.
 */
#include "controls/wx/native_menu_bar.h"

#include "controls/command_ids.h"
#include "controls/menu_text.h"
#include "controls/wx/menu_wx_convert.h"

#include <gtk/gtk.h>
#include <wx/menu.h>

#include <algorithm>

namespace tessra {
namespace {

// The native text: the label without the blanks that aligned it, a TAB, the accelerator.
wxString NativeText(const std::wstring& text)
{
    const MenuTextParts parts = SplitMenuText(text);
    std::wstring label = parts.label;
    while (!label.empty() && label.back() == L' ') label.pop_back();
    // wxWidgets reads what follows the TAB as the accelerator: the label "Open  " with "Ctrl+O"
    // becomes "Open", TAB, "Ctrl+O".
    if (!parts.accelerator.empty()) label += L"\t" + parts.accelerator;
    return wxString(label);
}

}  // namespace

wxMenu* BuildNativeMenu(MenuHandle popup, const std::vector<UINT>& checkCommands)
{
    auto* menu = new wxMenu;
    const int count = GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        const UINT state = GetMenuState(popup, static_cast<UINT>(position), MF_BYPOSITION);
        const CMenuItemData* data = CDrawnMenu::ItemDataAt(popup, position);
        const std::wstring text = data ? data->GetWideText() : GetMenuString(popup, static_cast<UINT>(position), MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            menu->AppendSeparator();
            continue;
        }
        if (const MenuHandle subMenu = GetSubMenu(popup, position)) {
            wxMenuItem* item = menu->AppendSubMenu(BuildNativeMenu(subMenu, checkCommands), NativeText(text));
            item->Enable(!(state & (MF_GRAYED | MF_DISABLED)));
            continue;
        }
        const UINT command = GetMenuItemID(popup, position);
        const bool checkable = std::find(checkCommands.begin(), checkCommands.end(), command) != checkCommands.end();
        auto* item = new wxMenuItem(menu, static_cast<int>(ToPlatformCommandId(command)), NativeText(text), wxString(),
                                    checkable ? wxITEM_CHECK : wxITEM_NORMAL);
        // A check item gets no image, and an item without an image source, a list or an image at
        // its index stays plain.
        if (!checkable && data && data->m_imageSource != -1 && data->m_imageList) {
            if (const PixelImage* image = data->m_imageList->Get(data->m_imageIndex)) item->SetBitmap(ToWxBitmap(*image));
        }
        // The order matters in wxGTK: the bitmap must be set before the item is appended, while
        // Check needs the GTK widget that appending creates.
        menu->Append(item);
        item->Enable(!(state & (MF_GRAYED | MF_DISABLED)));
        if (checkable) item->Check(state & MF_CHECKED);
    }
    return menu;
}

wxMenuBar* BuildNativeMenuBar(const CDrawnMenu& menu, const std::vector<UINT>& checkCommands)
{
    auto* bar = new wxMenuBar;
    const MenuHandle handle = menu.GetSafeHmenu();
    const int count = GetMenuItemCount(handle);
    for (int position = 0; position < count; ++position) {
        const MenuHandle popup = GetSubMenu(handle, position);
        // Skipped entries close up the bar: with a plain command at position 1, the popup at
        // position 2 becomes native menu 1.
        if (!popup) continue;  // the bar shows menus only
        bar->Append(BuildNativeMenu(popup, checkCommands), NativeText(GetMenuString(handle, static_cast<UINT>(position), MF_BYPOSITION)));
    }
    return bar;
}

void EnableNativeMenuImages()
{
    if (GtkSettings* settings = gtk_settings_get_default()) g_object_set(settings, "gtk-menu-images", TRUE, nullptr);
}

}  // namespace tessra

namespace tessra {

void SetNativeMenuDefaultItem(wxMenu* menu, UINT command)
{
    wxMenuItem* item = menu != nullptr ? menu->FindItem(static_cast<int>(ToPlatformCommandId(command))) : nullptr;
    GtkWidget* widget = item != nullptr ? item->GetMenuItem() : nullptr;
    GtkWidget* label = widget != nullptr ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    // Reached with null for a null menu or a command it lacks; the item then keeps its normal
    // look, as it does when its child is not a label.
    if (label == nullptr || !GTK_IS_LABEL(label)) return;
    // The item's text as GTK markup: "&" marks the mnemonic ("_" in GTK), "&&" is a plain "&".
    const std::string text = item->GetItemLabel().utf8_string();
    // For example, "R&un a_b && c" becomes "<b>R_un a__b &amp; c</b>".
    std::string markup = "<b>";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Going byte by byte is enough for UTF-8, because the bytes of a multi-byte character
        // never equal an ASCII character.
        const char c = text[i];
        if (c == '&' && i + 1 < text.size() && text[i + 1] == '&') {
            markup += "&amp;";
            ++i;
        } else if (c == '&') {
            markup += '_';
        } else if (c == '_') {
            markup += "__";
        } else if (c == '<') {
            markup += "&lt;";
        } else if (c == '>') {
            markup += "&gt;";
        } else {
            markup += c;
        }
    }
    markup += "</b>";
    gtk_label_set_markup_with_mnemonic(GTK_LABEL(label), markup.c_str());
}

}  // namespace tessra
