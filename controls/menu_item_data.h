#pragma once
// CMenuItemData: what an owner-drawn menu item shows: its text, its image and its flags. The item
// list of the menu that holds the item owns it; the item carries its address as owner-draw data.

#include "controls/menu_types.h"
#include "controls/pixel_image.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CMenuItemData {
public:
    // The text: "&" marks the mnemonic, a TAB separates the label from the accelerator.
    void SetText(std::string_view ansi);                // from ANSI text
    void SetWideText(const std::wstring* wide);         // null clears the text
    void SetWideText(std::wstring_view wide);
    std::string GetText() const;                        // ANSI; empty without text
    const std::wstring& GetWideText() const;            // empty without text
    bool HasText() const { return m_text.has_value(); }

    int m_imageIndex = -1;   // the item's image in m_imageList; -1 = no image
    int m_imageSource = -1;  // toolbar the list was filled from; 0 = a copied image; -1 = no image
    UINT m_flags = 0;        // the item's menu flags, MF_OWNERDRAW included
    UINT m_commandId = 0;    // command id; for a popup item its sub-menu's handle
    int m_claimed = 0;       // used while the item list is rebuilt
    std::unique_ptr<tessra::ImageList> m_imageList;

private:
    std::optional<std::wstring> m_text;
};
