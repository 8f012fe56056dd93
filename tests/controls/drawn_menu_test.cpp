/*
 * Drives CDrawnMenu through a scripted menu platform. The menu keeps a list of item data beside
 * the platform's own items, and each owner-drawn platform item points at its entry in that list;
 * loading, appending, toolbar images, rebuilding and destroying all have to keep the two in step.
 * Popups loaded from a template are objects of their own, found again through their handles.
 * Templates, toolbars and bitmaps are registered before the call that loads them, and the draw
 * modes are static, shared by all menus.
 */
#include "controls/drawn_menu.h"
#include "controls/menu_style.h"
#include "base/profile.h"
#include "tests/controls/menu_test_support.h"

#include <gtest/gtest.h>

namespace tessra {
namespace {

using test::MakeStrip;
using test::ScopedMenuPlatform;

// A menu bar of two popups; the File popup ends with a sub-menu, so the sub-menu's last item
// closes the sub-menu and the File popup at once.
MenuTemplate TwoPopupTemplate()
{
    // A flat list read depth first: MF_POPUP opens a level and MF_END marks the last row of a
    // level. On a popup row MF_END counts for the level the popup stands in, so it takes effect
    // once the popup's own rows are done: E&xit ends Recent and with it File, and &Help is again a
    // row of the bar.
    return {
        {MF_POPUP, 0, L"&File"},
        {0, 101, L"&New\tCtrl+N"},
        {0, 102, L"&Open...\tCtrl+O"},
        {MF_SEPARATOR, 0, L""},
        {MF_POPUP | MF_END, 0, L"&Recent"},
        {MF_END, 103, L"E&xit"},
        {MF_POPUP | MF_END, 0, L"&Help"},
        {MF_CHECKED | MF_END, 104, L"&About"},
    };
}

std::vector<std::string> Texts(const CDrawnMenu& menu)
{
    std::vector<std::string> texts;
    for (const auto& data : menu.GetItemList()) texts.push_back(data->GetText());
    return texts;
}

CDrawnMenu* SubMenuObject(const CDrawnMenu& menu, int position)
{
    // FromHandlePermanent finds only the object attached to the handle; the cast gives null when
    // that is not a CDrawnMenu.
    return dynamic_cast<CDrawnMenu*>(CMenu::FromHandlePermanent(GetSubMenu(menu.GetSafeHmenu(), position)));
}

TEST(DrawnMenu, AppendingIdZeroGivesAnOwnerDrawnSeparatorWhateverTheFlags)
{
    ScopedMenuPlatform platform;
    CDrawnMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // 0x900 is MF_SEPARATOR (0x800) with MF_OWNERDRAW (0x100), and 0xD00 adds MF_BYPOSITION
    // (0x400), the one flag among those passed here that survives for id 0.
    const struct {
        UINT flags;
        UINT expected;
    } cases[] = {{0, 0x900}, {MF_GRAYED | MF_CHECKED, 0x900}, {MF_BYPOSITION, 0xD00}, {MF_STRING | MF_BYPOSITION | MF_POPUP, 0xD00}};
    for (const auto& c : cases) {
        ASSERT_TRUE(menu.AppendMenu(c.flags, 0, "ignored"));
        EXPECT_EQ(menu.GetItemList().back()->m_flags, c.expected) << c.flags;
        EXPECT_EQ(GetMenuState(menu.GetSafeHmenu(), static_cast<UINT>(menu.GetItemList().size() - 1), MF_BYPOSITION),
                  MF_SEPARATOR | MF_OWNERDRAW);
    }
    ASSERT_TRUE(menu.AppendMenu(MF_GRAYED, 7, "Item"));
    EXPECT_EQ(menu.GetItemList().back()->m_flags, MF_GRAYED | MF_OWNERDRAW);
}

TEST(DrawnMenu, LoadsTemplateAsTextMenuBarWithOwnerDrawnRegisteredPopups)
{
    ScopedMenuPlatform platform;
    RegisterMenuTemplate(128, TwoPopupTemplate());
    CDrawnMenu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    const MenuHandle bar = menu.GetSafeHmenu();

    ASSERT_EQ(GetMenuItemCount(bar), 2);  // "&Help" is not swallowed by the closed File popup
    EXPECT_EQ(GetMenuString(bar, 0, MF_BYPOSITION), L"&File");
    EXPECT_EQ(GetMenuString(bar, 1, MF_BYPOSITION), L"&Help");
    // 0x410 is MF_POPUP with MF_BYPOSITION; without MF_OWNERDRAW the platform draws the bar's text
    // itself, and the item carries no data pointer.
    EXPECT_EQ(menu.GetItemList()[0]->m_flags, 0x410u);
    EXPECT_EQ(GetMenuItemData(bar, 0, MF_BYPOSITION), nullptr);

    const MenuHandle file = GetSubMenu(bar, 0);
    EXPECT_TRUE(CDrawnMenu::IsMenu(file));
    ASSERT_EQ(GetMenuItemCount(file), 4);
    EXPECT_TRUE(GetMenuState(file, 0, MF_BYPOSITION) & MF_OWNERDRAW);
    const MenuHandle recent = GetSubMenu(file, 3);
    EXPECT_TRUE(CDrawnMenu::IsMenu(recent));
    EXPECT_EQ(GetMenuItemID(recent, 0), 103u);
    EXPECT_EQ(GetMenuItemCount(recent), 1);
    // Flags of 0 look the item up by command id, which also searches the popups below the bar.
    EXPECT_EQ(GetMenuState(bar, 104, 0), MF_CHECKED | MF_OWNERDRAW);

    std::string text;
    EXPECT_TRUE(menu.GetItemText(103, text, 0));
    EXPECT_EQ(text, "E&xit");
    EXPECT_TRUE(menu.GetItemText(1, text, MF_BYPOSITION));
    EXPECT_EQ(text, "&Help");
    EXPECT_FALSE(menu.GetItemText(2, text, MF_BYPOSITION));
    EXPECT_FALSE(menu.GetItemText(999, text, 0));
}

TEST(DrawnMenu, MissingOrUnfinishedTemplateLoadsNothing)
{
    ScopedMenuPlatform platform;
    RegisterMenuTemplate(200, {{MF_POPUP, 0, L"&File"}, {0, 101, L"&New"}});  // the popup never ends
    CDrawnMenu menu;
    EXPECT_FALSE(menu.LoadMenu(199));
    EXPECT_FALSE(menu.LoadMenu(200));
    EXPECT_EQ(menu.GetSafeHmenu(), 0u);
    EXPECT_TRUE(menu.GetItemList().empty());
}

TEST(DrawnMenu, AlignsAcceleratorsWithBlanksAfterTheWidestLabel)
{
    // 7 pixels per character: the widest label plus one blank is "&Open... " (63 pixels).
    ScopedMenuPlatform platform;
    RegisterMenuTemplate(128, TwoPopupTemplate());
    CDrawnMenu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    // &New is 4 characters, so 5 blanks bring it to the same 9 characters, 9 * 7 = 63 pixels, with
    // the ampersand counted. The popup row and the separator have no tab and stay as they are.
    EXPECT_EQ(Texts(*SubMenuObject(menu, 0)),
              (std::vector<std::string>{"&New     \tCtrl+N", "&Open... \tCtrl+O", "", "&Recent"}));
}

TEST(DrawnMenu, ToolbarImagesReachEveryOccurrenceByImageNumberOrPosition)
{
    ScopedMenuPlatform platform;
    RegisterMenuTemplate(129, {
                                  {MF_POPUP, 0, L"&Stack"},
                                  {0, 32775, L"&Test"},
                                  {MF_END, 32787, L"Cop&y"},
                                  {MF_POPUP | MF_END, 0, L"&Other"},
                                  {0, 32787, L"Cop&y"},
                                  {MF_END, 32786, L"&Paste"},
                              });
    // Button 32786 has image number 0 at position 3: its position is its image index.
    ToolbarResource toolbar = MakeToolbar(16, 15, {32775, 0, 32787, 32786});
    toolbar.buttons[3].image = 0;
    RegisterToolbar(146, toolbar);
    RegisterBitmap(146, MakeStrip(4));
    RegisterToolbar(144, MakeToolbar(16, 15, {32772}));  // toolbar without bitmap

    CDrawnMenu menu;
    ASSERT_TRUE(menu.LoadMenu(129));
    const UINT ids[] = {144, 999, 146};
    EXPECT_FALSE(menu.LoadToolbars(ids, 3));  // the failures do not stop toolbar 146

    // Gives the colour of an item's only image, or -1 unless its list holds exactly one; image n
    // of the strip reads as colour n + 1.
    auto imageColor = [](const CMenuItemData* data) {
        return data->m_imageList && data->m_imageList->Count() == 1 ? static_cast<int>(data->m_imageList->Get(0)->At(5, 5)) : -1;
    };
    const MenuHandle stack = GetSubMenu(menu.GetSafeHmenu(), 0);
    const MenuHandle other = GetSubMenu(menu.GetSafeHmenu(), 1);
    EXPECT_EQ(imageColor(CDrawnMenu::ItemDataAt(stack, 0)), 1);  // image 0
    EXPECT_EQ(imageColor(CDrawnMenu::ItemDataAt(stack, 1)), 2);  // image number 1
    EXPECT_EQ(imageColor(CDrawnMenu::ItemDataAt(other, 0)), 2);  // the same command in the other popup
    EXPECT_EQ(imageColor(CDrawnMenu::ItemDataAt(other, 1)), 4);  // position 3
    const CMenuItemData* copy = CDrawnMenu::ItemDataAt(other, 0);
    // LoadToolbars gives the item a list of its own with one image, so source and index are 0;
    // AppendMenu with a toolbar id keeps the strip's numbering instead, as the next test shows.
    EXPECT_EQ(copy->m_imageSource, 0);
    EXPECT_EQ(copy->m_imageIndex, 0);
    EXPECT_EQ(copy->m_flags & (MF_OWNERDRAW | MF_BYPOSITION), MF_OWNERDRAW);
    EXPECT_EQ(GetMenuItemData(other, 0, MF_BYPOSITION), copy);
}

TEST(DrawnMenu, AppendedImageSourceTakesTheButtonImageOrFallsBackToNone)
{
    ScopedMenuPlatform platform;
    RegisterToolbar(146, MakeToolbar(16, 15, {32775, 0, 32787}));
    RegisterBitmap(146, MakeStrip(2));
    RegisterToolbar(150, MakeToolbar(16, 15, {32775}));  // no bitmap
    CDrawnMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(0, 32787, "Copy", 146);
    menu.AppendMenu(0, 32775, "Test", 150);
    const auto& items = menu.GetItemList();
    // The index counts in the whole strip of two images; the separator at position 1 is not
    // counted.
    EXPECT_EQ(items[0]->m_imageIndex, 1);
    EXPECT_EQ(items[0]->m_imageSource, 146);
    EXPECT_EQ(items[0]->m_imageList->Count(), 2);
    // Without a bitmap the source is reset to -1 as well, so that the item is treated as one
    // without an image.
    EXPECT_EQ(items[1]->m_imageIndex, -1);
    EXPECT_EQ(items[1]->m_imageSource, -1);
    EXPECT_EQ(items[1]->m_imageList, nullptr);
}

TEST(DrawnMenu, KeyboardShortcutTakesFirstMatchAfterRebuildingAChangedMenu)
{
    ScopedMenuPlatform platform;
    CDrawnMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(0, 1, "&Learn");
    menu.AppendMenu(0, 2, "&Test");
    menu.AppendMenu(0, 3, "&Test again");
    // Other code appends a plain item that the item list does not know yet.
    AppendMenu(menu.GetSafeHmenu(), 0, 4, L"&Match");

    // The result packs the action in the high word and the position in the low word: 2 is
    // MNC_EXECUTE, and position 1 is &Test, ahead of &Test again.
    EXPECT_EQ(CDrawnMenu::FindKeyboardShortcut('t', MF_POPUP, &menu), 0x20001);
    EXPECT_EQ(CDrawnMenu::FindKeyboardShortcut('T', MF_POPUP, &menu), 0x20001);
    EXPECT_EQ(CDrawnMenu::FindKeyboardShortcut('m', MF_POPUP, &menu), 0x20003);
    EXPECT_EQ(menu.GetItemList().size(), 4u);
    EXPECT_EQ(CDrawnMenu::FindKeyboardShortcut('z', MF_POPUP, &menu), 0);
    EXPECT_EQ(CDrawnMenu::FindKeyboardShortcut('t', 0, &menu), 0);
    EXPECT_EQ(CDrawnMenu::FindKeyboardShortcut('t', MF_POPUP, nullptr), 0);
}

TEST(DrawnMenu, RebuildPairsItemDataWithItemsChangedBehindItsBack)
{
    ScopedMenuPlatform platform;
    CDrawnMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    const MenuHandle h = menu.GetSafeHmenu();
    menu.AppendMenu(0, 10, "&One");
    menu.AppendMenu(0, 0, "");
    menu.AppendMenu(0, 20, "&Two");
    CMenuItemData* two = menu.GetItemList()[2].get();

    ModifyMenu(h, 0, MF_BYPOSITION | MF_CHECKED, 10, L"&Uno");  // re-texted as a plain item
    RemoveMenu(h, 1, MF_BYPOSITION);                            // the separator is gone
    AppendMenu(h, MF_GRAYED, 30, L"&Three");                    // a new plain item
    // Old entries One, separator, Two meet the items Uno, Two, Three: the separator's entry is
    // dropped, Two moves from position 2 to 1, and the plain items become owner-drawn with text
    // taken from the platform.
    CDrawnMenu::UpdateMenu(&menu);

    ASSERT_EQ(menu.GetItemList().size(), 3u);
    EXPECT_EQ(Texts(menu), (std::vector<std::string>{"&Uno", "&Two", "&Three"}));
    EXPECT_EQ(menu.GetItemList()[1].get(), two);
    for (UINT position = 0; position < 3; ++position) {
        EXPECT_TRUE(GetMenuState(h, position, MF_BYPOSITION) & MF_OWNERDRAW) << position;
        // The platform holds a bare pointer, so an entry at the wrong position would draw another
        // item's text, and a deleted one would leave the pointer dangling.
        EXPECT_EQ(GetMenuItemData(h, position, MF_BYPOSITION), menu.GetItemList()[position].get());
    }
    EXPECT_EQ(GetMenuState(h, 0, MF_BYPOSITION), MF_CHECKED | MF_OWNERDRAW);
    EXPECT_EQ(menu.GetItemList()[2]->m_flags, MF_GRAYED | MF_BYPOSITION | MF_OWNERDRAW);
}

TEST(DrawnMenu, DestroyingDeletesSubMenusAndTwiceIsHarmless)
{
    ScopedMenuPlatform platform;
    RegisterMenuTemplate(128, TwoPopupTemplate());
    CDrawnMenu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    const MenuHandle file = GetSubMenu(menu.GetSafeHmenu(), 0);
    const MenuHandle recent = GetSubMenu(file, 3);
    ASSERT_NE(CMenu::FromHandlePermanent(recent), nullptr);

    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_FALSE(IsMenuHandle(file));
    EXPECT_FALSE(IsMenuHandle(recent));
    EXPECT_FALSE(CDrawnMenu::IsMenu(file));
    EXPECT_FALSE(CDrawnMenu::IsMenu(recent));
    EXPECT_EQ(CMenu::FromHandlePermanent(recent), nullptr);
    EXPECT_TRUE(menu.GetItemList().empty());
    // The first call gave up the handle, so the second finds nothing to destroy and returns false.
    EXPECT_FALSE(menu.DestroyMenu());
}

TEST(DrawnMenu, MeasuresSeparatorsAndTextItems)
{
    ScopedMenuPlatform platform;
    CDrawnMenu menu;
    CMenuItemData separator;
    separator.m_flags = MF_SEPARATOR | MF_OWNERDRAW;
    CMenuItemData item;
    item.SetText("&Learn");  // 6 characters: 42 pixels
    // A separator takes half the line height, rounded down: 19 / 2 = 9 and 21 / 2 = 10. An item
    // takes the line height but at least 19, so 16 gives 19.
    const struct {
        int lineHeight;
        UINT separatorHeight;
        UINT itemHeight;
    } cases[] = {{19, 9, 19}, {21, 10, 21}, {16, 8, 19}};
    for (const auto& c : cases) {
        platform->lineHeight = c.lineHeight;
        MenuMeasureItemInfo a{0, &separator, 99, 99};
        menu.MeasureItem(a);
        EXPECT_EQ(a.itemWidth, 0u);
        EXPECT_EQ(a.itemHeight, c.separatorHeight);
        MenuMeasureItemInfo b{1, &item, 0, 0};
        menu.MeasureItem(b);
        EXPECT_EQ(b.itemWidth, 42u + 33u);
        EXPECT_EQ(b.itemHeight, c.itemHeight);
    }
}

TEST(DrawnMenu, StyleSettingFollowsColoursProfileAndCommand)
{
    ScopedMenuPlatform platform;
    // The first mode is for the classic look and the second for the new look; GetMenuDrawMode
    // picks by whether the menu and face colours are equal.
    CDrawnMenu::SetMenuDrawModes(0, 1);
    EXPECT_EQ(CDrawnMenu::GetMenuDrawMode(), 0);  // menu colour equals the face colour
    platform->colors[COLOR_MENU] = Rgb(255, 255, 255);
    EXPECT_EQ(CDrawnMenu::GetMenuDrawMode(), 1);

    auto profile = std::make_shared<MemoryProfile>();
    InstallProfile(profile);
    profile->WriteProfileInt("Options", "XP_MENUS", 0);
    LoadMenuStyle();
    EXPECT_EQ(CDrawnMenu::GetClassicLookDrawMode(), 0);
    EXPECT_EQ(CDrawnMenu::GetNewLookDrawMode(), 0);
    EXPECT_FALSE(IsMenuStyleChecked());
    EXPECT_EQ(ToggleMenuStyle(), 1);
    // Read back with other capitals: section and key names ignore case, and the toggle has already
    // stored its value.
    EXPECT_EQ(profile->GetProfileInt("options", "xp_menus", -1), 1);
    EXPECT_TRUE(IsMenuStyleChecked());
    EXPECT_EQ(ToggleMenuStyle(), 0);
    EXPECT_EQ(profile->GetProfileInt("Options", "XP_MENUS", -1), 0);

    InstallProfile(nullptr);
    // The last toggle left mode 0, so the 1 below comes from this load; COLOR_MENU is still white,
    // which selects the new look's mode.
    LoadMenuStyle();  // no value stored: the XP style
    EXPECT_EQ(CDrawnMenu::GetMenuDrawMode(), 1);
}

}  // namespace
}  // namespace tessra
