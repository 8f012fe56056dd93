/*
 * Checks that the program's menus, toolbars, bitmaps, icon and strings agree with each other. The
 * fixture registers the resources before each of its tests and clears the menu resources
 * afterwards; a test then loads a menu by its id, lets toolbars give their images to the items
 * with the same commands, and walks the item tree to see the result. The icon and string tests run
 * outside the fixture.
 */
#include "resources/program_resources.h"

#include "controls/command_ids.h"
#include "controls/drawn_menu.h"
#include "controls/menu_resources.h"
#include "resources/program_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessra {
namespace {

class ProgramResources : public testing::Test {
protected:
    void SetUp() override { RegisterProgramResources(); }
    void TearDown() override { ClearMenuResources(); }
};

std::vector<std::wstring> TopLevel(const CDrawnMenu& menu)
{
    std::vector<std::wstring> names;
    // Read by position, because the entries of a menu bar are popups without a command of their
    // own; the & of the mnemonic stays in the text.
    for (int i = 0; i < GetMenuItemCount(menu.GetSafeHmenu()); ++i) names.push_back(GetMenuString(menu.GetSafeHmenu(), static_cast<UINT>(i), MF_BYPOSITION));
    return names;
}

// Every command item of a popup tree: (command, has an image).
void CollectCommands(MenuHandle menu, std::vector<std::pair<UINT, bool>>& out)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // Popups are tested first, as they have no real command id. Items with id 0, such as
        // separators, are dropped.
        if (const MenuHandle sub = GetSubMenu(menu, i)) {
            CollectCommands(sub, out);
        } else if (const UINT id = GetMenuItemID(menu, i); id != 0) {
            const CMenuItemData* data = CDrawnMenu::ItemDataAt(menu, i);
            // An item counts as having an image only if its own list holds exactly one; the
            // earlier conditions keep null pointers from being followed.
            out.emplace_back(id, data && data->m_imageSource != -1 && data->m_imageList && data->m_imageList->Count() == 1);
        }
    }
}

TEST_F(ProgramResources, MainMenusLoadAndTakeTheImagesOfTheirToolbars)
{
    CDrawnMenu document;
    ASSERT_TRUE(document.LoadMenu(res::kMenuDocument));
    EXPECT_EQ(TopLevel(document), (std::vector<std::wstring>{L"&File", L"&Lesson", L"&Stack", L"&JpnTools", L"&Options", L"&Window", L"&Help"}));
    const UINT documentToolbars[] = {res::kToolbarSelectedStack, res::kToolbarSelectedFile, res::kToolbarFiles, res::kToolbarJpn};
    EXPECT_TRUE(document.LoadToolbars(documentToolbars, 4));

    CDrawnMenu standard;
    ASSERT_TRUE(standard.LoadMenu(res::kMenuDefault));
    EXPECT_EQ(TopLevel(standard), (std::vector<std::wstring>{L"&File", L"&JpnTools", L"&Options", L"&Window", L"&Help"}));
    EXPECT_TRUE(standard.LoadToolbar(res::kToolbarFiles));
    const UINT defaultToolbars[] = {res::kToolbarSelectedStack, res::kToolbarSelectedFile, res::kToolbarJpn};
    EXPECT_TRUE(standard.LoadToolbars(defaultToolbars, 3));

    for (const CDrawnMenu* menu : {&document, &standard}) {
        std::vector<std::pair<UINT, bool>> commands;
        CollectCommands(menu->GetSafeHmenu(), commands);
        // Only commands found in both a toolbar and this menu are checked. A button without a menu
        // item matches nothing and passes, and so does a separator, since no collected command is
        // 0.
        for (const UINT toolbarId : {res::kToolbarFiles, res::kToolbarSelectedFile, res::kToolbarSelectedStack, res::kToolbarJpn}) {
            for (const ToolbarButton& button : FindToolbar(toolbarId)->buttons) {
                for (const auto& [command, hasImage] : commands) {
                    if (command == button.command) {
                        EXPECT_TRUE(hasImage) << command;
                    }
                }
            }
        }
        for (const auto& [command, hasImage] : commands) {
            const UINT platform = ToPlatformCommandId(command);
            // Ids 4998 and 6000 pass, while 4999 to 5999 and everything from 32767 up fail. A
            // negative id would wrap to a huge UINT and fail as well.
            EXPECT_TRUE(platform < 0x7FFF && (platform < 4999 || platform > 5999)) << command;
        }
    }
}

TEST_F(ProgramResources, ToolbarBitmapsHoldOneImagePerButton)
{
    for (const UINT toolbarId : {res::kToolbarFiles, res::kToolbarSelectedFile, res::kToolbarSelectedStack, res::kToolbarJpn,
                                 res::kToolbarTextpad}) {
        const ToolbarResource* toolbar = FindToolbar(toolbarId);
        const PixelImage* bitmap = FindBitmap(toolbarId);
        ASSERT_TRUE(toolbar && bitmap) << toolbarId;
        int buttons = 0;
        // Separators have command 0 and take no place in the bitmap: three buttons and a separator
        // at a width of 16 need 48 pixels, not 64.
        for (const ToolbarButton& button : toolbar->buttons) buttons += button.command != 0;
        EXPECT_EQ(bitmap->width, buttons * toolbar->imageWidth) << toolbarId;
        EXPECT_EQ(bitmap->height, toolbar->imageHeight) << toolbarId;
    }
    EXPECT_EQ(FindToolbar(res::kToolbarJpn)->imageHeight, 16);
    EXPECT_EQ(FindToolbar(res::kToolbarTextpad)->imageHeight, 16);
}

TEST_F(ProgramResources, TrayMenuDefaultsToPastingIntoTheDictionary)
{
    CDrawnMenu tray;
    ASSERT_TRUE(tray.LoadMenu(res::kMenuTray));
    const MenuHandle popup = GetSubMenu(tray.GetSafeHmenu(), 0);
    ASSERT_EQ(GetMenuItemCount(popup), 3);
    EXPECT_EQ(GetMenuItemID(popup, 2), cmd::kPasteToDictionary);
    std::string text;
    // Here the item is looked up by its command from the menu bar, although it sits inside the
    // popup.
    EXPECT_TRUE(tray.GetItemText(cmd::kPasteToDictionary, text, 0));
    EXPECT_EQ(text, "Paste -> &Dictionary");
}

TEST(ProgramIcon, EverySizeShowsTheThreeCardsOnATransparentGround)
{
    for (const int size : res::kIconSizes) {
        const PixelImage icon = TessraIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(icon.At(0, 0), kTransparentPixel) << size;
        EXPECT_EQ(icon.At(size - 1, 0), kTransparentPixel) << size;
        // The colours are compared exactly, so even the smallest size needs at least one unblended
        // pixel of each card.
        for (const COLORREF band : {Rgb(200, 60, 60), Rgb(230, 170, 50), Rgb(70, 150, 90)}) {
            EXPECT_NE(std::find(icon.pixels.begin(), icon.pixels.end(), band), icon.pixels.end()) << size;
        }
    }
}

TEST(StringTable, PromptAndTooltip)
{
    // One string carries both texts, the prompt before the line break and the tooltip after it.
    // Without a break there is only a prompt, and an id without a string gives null, not an empty
    // text.
    EXPECT_STREQ(LoadResourceString(cmd::kFileNew), "Create a new document\nNew");
    EXPECT_STREQ(LoadResourceString(cmd::kAutoImport), "Import a lesson from a file.");
    EXPECT_EQ(LoadResourceString(cmd::kAppAbout), nullptr);
}

}  // namespace
}  // namespace tessra
