#pragma once
// The program's menu templates, toolbar button lists and toolbar bitmaps, registered by resource
// id (the program registers its own at start-up; tests register small ones). A numeric id is also
// reachable by the name "#id".

#include "controls/menu_types.h"
#include "controls/pixel_image.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tessra {

// One item of a menu template, in template order: a popup item (MF_POPUP) is followed by its
// items; MF_END marks the last item of a level. A popup item's id is not used.
struct MenuTemplateItem {
    UINT flags = 0;
    UINT id = 0;
    std::wstring text;
};
using MenuTemplate = std::vector<MenuTemplateItem>;

// A toolbar button: its command (0 = separator) and its image number in the toolbar's bitmap.
struct ToolbarButton {
    UINT command = 0;
    int image = 0;
};
struct ToolbarResource {
    int imageWidth = 16;
    int imageHeight = 15;
    std::vector<ToolbarButton> buttons;
};
// A toolbar whose buttons take the images of its bitmap in order; 0 is a separator.
ToolbarResource MakeToolbar(int imageWidth, int imageHeight, std::initializer_list<UINT> commands);

std::string ResourceName(UINT id);  // "#" and the low 16 bits of the id

void RegisterMenuTemplate(std::string_view name, MenuTemplate menuTemplate);
void RegisterMenuTemplate(UINT id, MenuTemplate menuTemplate);
const MenuTemplate* FindMenuTemplate(std::string_view name);

void RegisterToolbar(UINT id, ToolbarResource toolbar);
const ToolbarResource* FindToolbar(UINT id);

// A toolbar's bitmap: its images side by side; transparent pixels show the menu beneath.
void RegisterBitmap(UINT id, PixelImage bitmap);
const PixelImage* FindBitmap(UINT id);

// Forgets every registered resource.
void ClearMenuResources();

}  // namespace tessra
