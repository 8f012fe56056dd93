/*
 * Joins a registered toolbar, its bitmap strip and the command strings into a list of tools in
 * button order. The toolbar resource gives the image size by which the strip is cut, and each
 * button picks its picture by index.
 */
#include "controls/wx/toolbar_tools.h"

#include "controls/command_ids.h"
#include "controls/menu_resources.h"
#include "controls/wx/menu_wx_convert.h"

#include <string>

namespace tessra {
namespace {

// The prompt (before the newline) and the tooltip (after it) of a string-table text.
void SplitCommandString(const char* text, wxString& prompt, wxString& tooltip)
{
    if (text == nullptr) return;
    const std::string string = text;
    const std::size_t newline = string.find('\n');
    // Without a newline the whole text is the prompt and the tooltip stays empty.
    prompt = wxString::FromUTF8(string.substr(0, newline));
    if (newline != std::string::npos) tooltip = wxString::FromUTF8(string.substr(newline + 1));
}

}  // namespace

std::optional<ToolbarTools> LoadToolbarTools(UINT resourceId, UINT toolbarResourceId, CommandStringLookup strings)
{
    // Only the low 16 bits of the id are looked up; the bitmap below is sought by the full
    // resourceId.
    const ToolbarResource* toolbar = FindToolbar((toolbarResourceId != 0 ? toolbarResourceId : resourceId) & 0xFFFF);
    const PixelImage* bitmap = FindBitmap(resourceId);
    if (toolbar == nullptr || bitmap == nullptr) return std::nullopt;
    ImageList images(toolbar->imageWidth, toolbar->imageHeight);
    images.AddStrip(*bitmap);

    ToolbarTools result;
    result.imageSize = wxSize(toolbar->imageWidth, toolbar->imageHeight);
    for (const ToolbarButton& button : toolbar->buttons) {
        ToolbarTool tool;
        // A button without a command keeps the default id 0, which makes it a separator.
        if (button.command != 0) {
            tool.id = static_cast<int>(ToPlatformCommandId(button.command));
            // Looked up by the resource's own command, not by the converted platform id.
            if (strings != nullptr) SplitCommandString(strings(button.command), tool.prompt, tool.tooltip);
            const PixelImage* image = images.Get(button.image);
            tool.bitmap = image != nullptr ? ToWxBitmap(*image) : wxBitmap(toolbar->imageWidth, toolbar->imageHeight);
        }
        result.tools.push_back(std::move(tool));
    }
    return result;
}

}  // namespace tessra
