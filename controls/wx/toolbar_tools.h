#pragma once
// The buttons of a registered toolbar resource, ready for a toolbar window: each button's platform
// command id, its picture from the toolbar's bitmap, and its status-bar prompt and tooltip from the
// string table.

#include "controls/menu_types.h"

#include <wx/bitmap.h>
#include <wx/string.h>

#include <optional>
#include <vector>

namespace tessra {

// The string of a command in the string table ("prompt\ntooltip"), or null.
using CommandStringLookup = const char* (*)(UINT command);

struct ToolbarTool {
    int id = 0;  // the platform command id; 0 for a separator
    wxBitmap bitmap;
    wxString prompt;
    wxString tooltip;

    bool IsSeparator() const { return id == 0; }
};

struct ToolbarTools {
    wxSize imageSize;
    std::vector<ToolbarTool> tools;
};

// The buttons of toolbar resource toolbarResourceId (0: resourceId) with the images of bitmap
// resourceId; nothing when either resource is missing.
std::optional<ToolbarTools> LoadToolbarTools(UINT resourceId, UINT toolbarResourceId = 0,
                                             CommandStringLookup strings = nullptr);

}  // namespace tessra
