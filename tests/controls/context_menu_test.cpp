/*
 * Runs CContextMenu against a scripted menu platform: items are added with a caption, a handler of
 * the owner and an id, and TrackAndDispatch builds a popup, shows it and calls the handlers of the
 * chosen id. The platform's onTrack callback sees the popup while it exists, and its answer field
 * decides which id the user picks, so both have to be set before TrackAndDispatch. Owner records
 * the calls that come back.
 */
#include "controls/context_menu.h"
#include "controls/drawn_menu.h"
#include "tests/controls/menu_test_support.h"

#include <gtest/gtest.h>

namespace tessra {
namespace {

using test::ScopedMenuPlatform;

struct Owner {
    std::vector<std::string> calls;
    void Learn() { calls.push_back("learn"); }
    void Test() { calls.push_back("test"); }
    void PrintList() { calls.push_back("list"); }
};

// What a popup looks like while it is shown: one line per item, sub-menus indented.
std::vector<std::string> Describe(MenuHandle menu, const std::string& indent = "")
{
    std::vector<std::string> lines;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        const CMenuItemData* data = CDrawnMenu::ItemDataAt(menu, i);
        std::string line = indent + (state & MF_SEPARATOR ? std::string("----") : data->GetText());
        if (state & MF_GRAYED) line += " [grayed]";
        if (state & MF_DISABLED) line += " [disabled]";
        if (state & MF_CHECKED) line += " [checked]";
        // An image source of -1 means that the item has no image.
        if (data->m_imageSource != -1) line += " [image]";
        lines.push_back(line);
        // GetSubMenu gives 0 for an item without a sub-menu, which ends the recursion.
        if (const MenuHandle sub = GetSubMenu(menu, i)) {
            for (const std::string& inner : Describe(sub, indent + "  ")) lines.push_back(inner);
        }
    }
    return lines;
}

TEST(ContextMenu, ItemsFollowTheConstructionRule)
{
    Owner owner;
    CContextMenu<Owner> menu(&owner);
    menu.AddItem("A", &Owner::Learn, true);
    menu.AddItem("B", nullptr, true);
    // An id given explicitly does not use up a number: A and B were numbered 1 and 2, and D after
    // this item still gets 3.
    menu.AddItem("C", &Owner::Test, false, 32775, true);
    menu.AddItem("D", &Owner::Test, true);
    menu.AddSeparator("");
    const auto& items = menu.GetItems();
    // The caption is stored with five blanks added, while a separator's text stays empty.
    EXPECT_EQ(items[0].GetText(), "A     ");
    EXPECT_EQ(items[0].GetCommandId(), 1u);
    EXPECT_EQ(items[0].GetFlags(), 0u);
    EXPECT_EQ(items[1].GetCommandId(), 2u);
    EXPECT_EQ(items[1].GetFlags(), MF_GRAYED);  // no handler: grayed although enabled
    EXPECT_EQ(items[2].GetCommandId(), 32775u);
    EXPECT_EQ(items[2].GetFlags(), MF_GRAYED | MF_CHECKED);
    EXPECT_EQ(items[3].GetCommandId(), 3u);
    EXPECT_TRUE(items[4].IsSeparator());
    EXPECT_EQ(items[4].GetText(), "");
}

TEST(ContextMenu, BuildsTitleSubMenusAndImages)
{
    ScopedMenuPlatform platform;
    // Only 32774 and 32775 are on the toolbar, so 32920 and 32919 below show no image.
    RegisterToolbar(146, MakeToolbar(16, 15, {32774, 32775}));
    RegisterBitmap(146, test::MakeStrip(2));
    Owner owner;
    CContextMenu<Owner> menu(&owner);
    menu.SetTitle("[12 Entries]");
    menu.m_toolbarId = 146;
    menu.AddItem("Learn selection", &Owner::Learn, true, 32774);
    menu.AddSeparator("");
    menu.AddSubmenuItem("Print", "as list", &Owner::PrintList, true, 32920);
    menu.AddSubmenuItem("Print", "as flashcards", nullptr, true, 32919);
    menu.AddSeparator("");
    menu.AddSubmenuItem("Admin", "Reset", &Owner::Test, false);
    menu.AddItem("Test selection", &Owner::Test, true, 32775, true);
    // Items naming the same sub-menu share one, placed where the first of them was added; this one
    // therefore appears under Admin, above Test selection.
    menu.AddSubmenuItem("Admin", "Show statistics", &Owner::Test, true);

    std::vector<std::string> shown;
    platform->onTrack = [&shown](MenuHandle popup) {
        shown = Describe(popup);
        EXPECT_EQ(GetMenuDefaultItem(popup), 0);
    };
    menu.TrackAndDispatch(10, 20);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "[12 Entries]           [disabled]",
                         "----",
                         "Learn selection      [image]",
                         "----",
                         "Print",
                         "  as list     ",
                         "  as flashcards      [grayed]",
                         "----",
                         "Admin",
                         "  Reset      [grayed]",
                         "  Show statistics     ",
                         "Test selection      [checked] [image]",
                     }));

    // Without a title, neither the title row nor the separator beneath it is built.
    CContextMenu<Owner> untitled(&owner);
    untitled.AddItem("Learn", &Owner::Learn, true);
    platform->onTrack = [&shown](MenuHandle popup) { shown = Describe(popup); };
    untitled.TrackAndDispatch(0, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Learn     "}));
}

TEST(ContextMenu, DispatchesToEveryItemOfTheChosenIdAndNothingWhenDismissed)
{
    ScopedMenuPlatform platform;
    Owner owner;
    CContextMenu<Owner> menu(&owner);
    // This id is used again in the More sub-menu, so one choice has to reach two handlers.
    menu.AddItem("Learn", &Owner::Learn, true, 500);
    menu.AddItem("Other", &Owner::PrintList, true);
    menu.AddSubmenuItem("More", "Test", &Owner::Test, true, 500);
    MenuHandle popup = 0;
    platform->onTrack = [&popup](MenuHandle shown) { popup = shown; };

    // 0 stands for a popup closed without a choice, so it must match no item's id; automatic
    // numbers start at 1.
    platform->answer = 0;
    menu.TrackAndDispatch(0, 0);
    EXPECT_TRUE(owner.calls.empty());

    platform->answer = 500;
    menu.TrackAndDispatch(0, 0);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"learn", "test"}));
    EXPECT_FALSE(IsMenuHandle(popup));  // the popup is gone before the handlers run
}

}  // namespace
}  // namespace tessra
