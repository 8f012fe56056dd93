/*
 * Stores menu templates, toolbars and bitmaps in one process-wide registry, each kind in its own
 * map. Registering moves the resource in and replaces an earlier one of the same key; finding
 * hands out a pointer into the registry, or null. Numeric menu ids are turned into names first, so
 * both forms share one map.
 */
#include "controls/menu_resources.h"

#include <map>
#include <utility>

namespace tessra {
namespace {

struct Registry {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, MenuTemplate, std::less<>> menus;
    std::map<UINT, ToolbarResource> toolbars;
    std::map<UINT, PixelImage> bitmaps;
};

Registry& Resources()
{
    static Registry registry;
    return registry;
}

}  // namespace

ToolbarResource MakeToolbar(int imageWidth, int imageHeight, std::initializer_list<UINT> commands)
{
    ToolbarResource toolbar;
    toolbar.imageWidth = imageWidth;
    toolbar.imageHeight = imageHeight;
    int image = 0;
    // Separators use up no image: commands 10, 0, 20 get images 0, 0 and 1.
    for (const UINT command : commands) toolbar.buttons.push_back({command, command ? image++ : 0});
    return toolbar;
}

std::string ResourceName(UINT id)
{
    // Only the low word counts: 0x10064 gives "#100", the same name as 100.
    return "#" + std::to_string(id & 0xFFFFu);
}

void RegisterMenuTemplate(std::string_view name, MenuTemplate menuTemplate)
{
    Resources().menus[std::string(name)] = std::move(menuTemplate);
}

void RegisterMenuTemplate(UINT id, MenuTemplate menuTemplate)
{
    RegisterMenuTemplate(ResourceName(id), std::move(menuTemplate));
}

const MenuTemplate* FindMenuTemplate(std::string_view name)
{
    const auto it = Resources().menus.find(name);
    return it == Resources().menus.end() ? nullptr : &it->second;
}

void RegisterToolbar(UINT id, ToolbarResource toolbar)
{
    Resources().toolbars[id] = std::move(toolbar);
}

const ToolbarResource* FindToolbar(UINT id)
{
    const auto it = Resources().toolbars.find(id);
    return it == Resources().toolbars.end() ? nullptr : &it->second;
}

void RegisterBitmap(UINT id, PixelImage bitmap)
{
    Resources().bitmaps[id] = std::move(bitmap);
}

const PixelImage* FindBitmap(UINT id)
{
    const auto it = Resources().bitmaps.find(id);
    return it == Resources().bitmaps.end() ? nullptr : &it->second;
}

void ClearMenuResources()
{
    // Pointers handed out by the find functions dangle after this.
    Resources() = Registry();
}

}  // namespace tessra
