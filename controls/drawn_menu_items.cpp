// CDrawnMenu: toolbar images, keeping the item data in step with the menu, keyboard shortcuts.

#include "controls/drawn_menu.h"

#include "controls/menu_resources.h"
#include "controls/menu_text.h"

#include <algorithm>

using namespace tessra;

namespace {

// Every place of a command in the menu tree, depth first in item order.
void CollectCommand(MenuHandle menu, UINT command, std::vector<MenuItemPlace>& places, int depth)
{
    const int count = GetMenuItemCount(menu);
    // Bounds the recursion: the root is depth 0, and menus below depth 64 are not searched.
    if (depth > 64) return;
    for (int position = 0; position < count; ++position) {
        // An item that opens a submenu is searched through and not compared itself, so only plain
        // items are collected.
        if (const MenuHandle subMenu = GetSubMenu(menu, position)) {
            CollectCommand(subMenu, command, places, depth + 1);
        } else if (GetMenuItemID(menu, position) == command) {
            places.push_back({menu, position});
        }
    }
}

}  // namespace

bool CDrawnMenu::GetToolbarImageIndex(UINT command, UINT toolbarId, int& imageIndex) const
{
    const ToolbarResource* toolbar = FindToolbar(toolbarId);
    if (!toolbar) return false;
    for (const ToolbarButton& button : toolbar->buttons) {
        if (button.command != command) continue;
        // imageIndex is written only for a positive image number. The function still returns true
        // otherwise, so the caller should set a value beforehand.
        if (button.image > 0) imageIndex = button.image;
        return true;
    }
    return false;
}

bool CDrawnMenu::AddBitmapToImageList(ImageList& list, UINT bitmapId) const
{
    const PixelImage* bitmap = FindBitmap(bitmapId);
    return bitmap && list.AddStrip(*bitmap) >= 0;
}

bool CDrawnMenu::LoadToolbar(UINT toolbarId)
{
    const ToolbarResource* toolbar = FindToolbar(toolbarId);
    if (!toolbar) return false;
    // This list lives only during the call. ModifyOwnerDrawItem copies the wanted image into each
    // item's own list, so nothing keeps a pointer to it afterwards.
    ImageList images(m_imageWidth, m_imageHeight);
    // The bitmap is looked up under the same ID as the toolbar.
    if (!AddBitmapToImageList(images, toolbarId)) return false;
    for (std::size_t position = 0; position < toolbar->buttons.size(); ++position) {
        const ToolbarButton& button = toolbar->buttons[position];
        if (button.command == 0) continue;
        if (GetMenuState(m_hMenu, button.command, 0) == kMenuItemNotFound) continue;
        // Without a positive image number the button's place in the toolbar serves as the index,
        // and skipped buttons count too: a button at position 3 with image 0 takes image 3.
        const int index = button.image > 0 ? button.image : static_cast<int>(position);
        ModifyOwnerDrawItem(nullptr, button.command, &images, index);
    }
    return true;
}

bool CDrawnMenu::LoadToolbars(const UINT* toolbarIds, int count)
{
    bool all = true;
    for (int i = 0; i < count; ++i) {
        // A failure is remembered but does not stop the loop, so the remaining toolbars still
        // load.
        if (!LoadToolbar(toolbarIds[i])) all = false;
    }
    return all;
}

// Updates every collected place of the command, because one command can appear several times in
// the tree. A null text keeps the current text, whereas a null source takes the image away.
void CDrawnMenu::ModifyOwnerDrawItem(const std::wstring* text, UINT command, const ImageList* source, int imageIndex)
{
    std::vector<MenuItemPlace> places;
    CollectCommand(m_hMenu, command, places, 0);
    for (const MenuItemPlace& place : places) {
        CMenuItemData* data = ItemDataAt(place.menu, place.position);
        if (!data) continue;
        if (text) data->SetWideText(*text);
        if (source) {
            // The item's own list holds just the one copied image, so its index is 0 whatever
            // imageIndex was in the source. The image source only has to differ from -1 for the
            // drawing code to show an image.
            data->m_imageIndex = 0;
            data->m_imageSource = 0;
            CopyImageToList(source, imageIndex, data->m_imageList);
        } else {
            data->m_imageIndex = -1;
            data->m_imageSource = -1;
        }
        // The stored flags go without MF_BYPOSITION, which is added again for the call. Addressing
        // by position reaches this very item even when the command occurs more than once.
        data->m_flags = (data->m_flags & ~MF_BYPOSITION) | MF_OWNERDRAW;
        tessra::ModifyMenu(place.menu, static_cast<UINT>(place.position), data->m_flags | MF_BYPOSITION, command, std::wstring(), data);
    }
}

void CDrawnMenu::CopyImageToList(const ImageList* source, int index, std::unique_ptr<ImageList>& target)
{
    if (!source) return;
    // The old list is replaced even when the source has no image at the index; the target is then
    // a new list with nothing added.
    target = std::make_unique<ImageList>(source->Width(), source->Height());
    if (const PixelImage* image = source->Get(index)) target->Add(*image);
}

// The menu gets a raw pointer while m_items owns the data. The pointer stays good when the vector
// grows, since only the unique_ptr moves. The flags must include MF_BYPOSITION, because a position
// is passed.
CMenuItemData* CDrawnMenu::AttachItemData(int position, const std::wstring& text, UINT flags, UINT id)
{
    auto data = std::make_unique<CMenuItemData>();
    data->SetWideText(text);
    data->m_flags = flags;
    data->m_commandId = id;
    CMenuItemData* raw = data.get();
    tessra::ModifyMenu(m_hMenu, static_cast<UINT>(position), flags, id, std::wstring(), raw);
    m_items.push_back(std::move(data));  // claimed below, then kept in position order
    return raw;
}

// Walks the menu and pairs each item with existing data by submenu handle or command ID, creating
// data where none fits. The list ends in menu order with one entry per item, which
// FindKeyboardShortcut relies on when it indexes m_items by position.
void CDrawnMenu::RebuildItemList()
{
    for (const auto& data : m_items) data->m_claimed = 0;
    // Skipping claimed entries lets items with equal IDs keep separate data: of two separators,
    // both with ID 0, the first takes the first entry and the second the next one.
    auto unclaimed = [this](auto&& matches) -> CMenuItemData* {
        for (const auto& data : m_items) {
            if (!data->m_claimed && matches(*data)) return data.get();
        }
        return nullptr;
    };

    std::vector<CMenuItemData*> order;
    const int count = GetMenuItemCount(m_hMenu);
    for (int position = 0; position < count; ++position) {
        const auto item = static_cast<UINT>(position);
        const UINT state = GetMenuState(m_hMenu, item, MF_BYPOSITION);
        const std::wstring text = GetMenuString(m_hMenu, item, MF_BYPOSITION);
        CMenuItemData* data = nullptr;
        if (state & MF_POPUP) {
            const MenuHandle subMenu = GetSubMenu(m_hMenu, position);
            data = unclaimed([subMenu](const CMenuItemData& d) { return d.m_commandId == subMenu; });
            // For a submenu the high byte of the state is its item count, not flags, so only the
            // low byte is kept: 0x0310, a submenu of three items, becomes 0x10.
            if (!data) data = AttachItemData(position, text, (state & 0xFF) | MF_BYPOSITION | MF_POPUP | MF_OWNERDRAW, subMenu);
            else if (!text.empty()) data->SetWideText(text);
        } else if (state & MF_SEPARATOR) {
            data = unclaimed([](const CMenuItemData& d) { return d.m_commandId == 0; });
            if (data) tessra::ModifyMenu(m_hMenu, item, MF_BYPOSITION | MF_SEPARATOR | MF_OWNERDRAW, 0, std::wstring(), data);
            else data = AttachItemData(position, std::wstring(), state | MF_BYPOSITION | MF_SEPARATOR | MF_OWNERDRAW, 0);
        } else {
            const UINT id = GetMenuItemID(m_hMenu, position);
            data = unclaimed([id](const CMenuItemData& d) { return d.m_commandId == id; });
            if (!data) {
                data = AttachItemData(position, text, state | MF_BYPOSITION | MF_OWNERDRAW, id);
            } else {
                data->m_flags = state | MF_BYPOSITION | MF_OWNERDRAW;
                // Items are written to the menu with an empty string, so an empty text here must
                // not overwrite the one kept in the data.
                if (!text.empty()) data->SetWideText(text);
                tessra::ModifyMenu(m_hMenu, item, data->m_flags, id, std::wstring(), data);
            }
        }
        data->m_claimed = 1;
        order.push_back(data);
    }

    std::vector<std::unique_ptr<CMenuItemData>> rebuilt;
    rebuilt.reserve(order.size());
    for (CMenuItemData* data : order) {
        // The search finds its entry each time: order holds only pointers owned by m_items, and
        // the claim mark keeps any from appearing twice. Entries already moved are null and no
        // longer match.
        const auto it = std::find_if(m_items.begin(), m_items.end(), [data](const auto& owned) { return owned.get() == data; });
        rebuilt.push_back(std::move(*it));
    }
    m_items = std::move(rebuilt);  // the data nobody claimed goes with the old list
}

long CDrawnMenu::FindKeyboardShortcut(UINT character, UINT flags, CMenu* menu)
{
    auto* drawn = dynamic_cast<CDrawnMenu*>(menu);
    if (!drawn || !(flags & MF_POPUP)) return 0;
    const int count = GetMenuItemCount(drawn->m_hMenu);
    // Items added or removed since the last rebuild show up as a different count, and the list is
    // brought into step before positions are used.
    if (count != static_cast<int>(drawn->m_items.size())) drawn->RebuildItemList();
    const std::string key = AnsiLower(std::string("&") + static_cast<char>(character & 0xFF));
    for (int position = 0; position < count && position < static_cast<int>(drawn->m_items.size()); ++position) {
        const std::string text = AnsiLower(drawn->m_items[static_cast<std::size_t>(position)]->GetText());
        // The first match wins. The low word carries the position and the high word MNC_EXECUTE,
        // which is 2, so position 3 returns 0x20003.
        if (text.find(key) != std::string::npos) return static_cast<long>(static_cast<UINT>(position) | (MNC_EXECUTE << 16));
    }
    return 0;
}
