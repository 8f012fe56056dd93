/*
 * Drives a menu by keys, characters and pointer without a window, then checks how popups are
 * measured and placed. MenuNavigator keeps a stack of open levels, the deepest last, each with its
 * menu and a highlighted position, -1 for none. A call answers Continue until a command is chosen
 * or the menu is dismissed, and GetChosenCommand() then gives the id. Positions count separators
 * too, so in the fixture's menu Print is 4 and Copy is 6.
 */
#include "controls/drawn_menu.h"
#include "controls/menu_navigator.h"
#include "controls/popup_menu_view.h"
#include "tests/controls/menu_test_support.h"

#include <gtest/gtest.h>

namespace tessra {
namespace {

using Outcome = MenuNavigator::Outcome;
using test::ScopedMenuPlatform;

// Title (disabled), separator, Learn, Test (grayed), Print > {as list, as flashcards}, separator,
// Copy.
struct PopupFixture {
    ScopedMenuPlatform platform;
    CDrawnMenu popup;
    MenuHandle print = 0;

    PopupFixture()
    {
        popup.CreatePopupMenu();
        popup.AppendMenu(MF_DISABLED, 9, "[Title]");
        popup.AppendMenu(MF_SEPARATOR, 0, "");
        popup.AppendMenu(0, 10, "&Learn");
        popup.AppendMenu(MF_GRAYED, 11, "&Test");
        CDrawnMenu* sub = CDrawnMenu::NewSubMenu();
        sub->CreatePopupMenu();
        sub->AppendMenu(0, 20, "as &list");
        sub->AppendMenu(0, 21, "as &flashcards");
        print = sub->GetSafeHmenu();
        popup.AppendMenu(MF_POPUP, print, "&Print");
        popup.AppendMenu(MF_SEPARATOR, 0, "");
        popup.AppendMenu(0, 12, "&Copy");
    }
};

TEST(MenuNavigator, ArrowsSkipSeparatorsAndWrap)
{
    PopupFixture f;
    MenuNavigator nav(f.popup.GetSafeHmenu());
    // Positions 1 and 5 are separators and are passed over, while the disabled title (0) and the
    // grayed Test (3) can still be highlighted. The last Down wraps from 6 to 0.
    const int downs[] = {0, 2, 3, 4, 6, 0};
    for (int expected : downs) {
        nav.Key(MenuKey::Down);
        EXPECT_EQ(nav.GetLevels().back().highlighted, expected);
    }
    nav.Key(MenuKey::Up);
    EXPECT_EQ(nav.GetLevels().back().highlighted, 6);
    nav.Key(MenuKey::Home);
    EXPECT_EQ(nav.GetLevels().back().highlighted, 0);
    EXPECT_EQ(nav.Key(MenuKey::Enter), Outcome::Continue);  // the disabled title is not chosen
    nav.Key(MenuKey::End);
    EXPECT_EQ(nav.Key(MenuKey::Enter), Outcome::Chosen);
    EXPECT_EQ(nav.GetChosenCommand(), 12u);
}

TEST(MenuNavigator, SubMenusOpenAndCloseByKeys)
{
    PopupFixture f;
    MenuNavigator nav(f.popup.GetSafeHmenu());
    for (int i = 0; i < 4; ++i) nav.Key(MenuKey::Down);  // Print
    nav.Key(MenuKey::Right);
    ASSERT_EQ(nav.GetLevels().size(), 2u);
    EXPECT_EQ(nav.GetLevels()[1].menu, f.print);
    // Opened by key, a sub-menu highlights its first item at once; opened by the pointer, as
    // tested further down, it starts with none.
    EXPECT_EQ(nav.GetLevels()[1].highlighted, 0);
    nav.Key(MenuKey::Left);
    EXPECT_EQ(nav.GetLevels().size(), 1u);
    nav.Key(MenuKey::Enter);
    EXPECT_EQ(nav.GetLevels().size(), 2u);
    EXPECT_EQ(nav.Key(MenuKey::Escape), Outcome::Continue);
    EXPECT_EQ(nav.GetLevels().size(), 1u);
    // Escape closes one level at a time and dismisses the menu only from the outermost.
    EXPECT_EQ(nav.Key(MenuKey::Escape), Outcome::Dismissed);
}

TEST(MenuNavigator, MnemonicsChooseCommandsOpenSubMenusAndSkipGrayedItems)
{
    PopupFixture f;
    MenuNavigator nav(f.popup.GetSafeHmenu());
    EXPECT_EQ(nav.Character('t'), Outcome::Continue);  // Test is grayed
    EXPECT_EQ(nav.GetLevels().back().highlighted, 3);
    EXPECT_EQ(nav.Character('P'), Outcome::Continue);
    ASSERT_EQ(nav.GetLevels().size(), 2u);
    // The letter is matched in the deepest open level, here the Print sub-menu.
    EXPECT_EQ(nav.Character('f'), Outcome::Chosen);
    EXPECT_EQ(nav.GetChosenCommand(), 21u);

    MenuNavigator other(f.popup.GetSafeHmenu());
    EXPECT_EQ(other.Character('l'), Outcome::Chosen);
    EXPECT_EQ(other.GetChosenCommand(), 10u);
}

TEST(MenuNavigator, PointerHighlightsOpensAndChooses)
{
    PopupFixture f;
    MenuNavigator nav(f.popup.GetSafeHmenu());
    nav.Hover(0, 4);
    ASSERT_EQ(nav.GetLevels().size(), 2u);
    EXPECT_EQ(nav.GetLevels()[1].highlighted, -1);
    nav.Hover(1, 1);
    EXPECT_EQ(nav.GetLevels()[1].highlighted, 1);
    nav.Hover(0, 1);  // a separator: nothing highlighted, the sub-menu closes
    EXPECT_EQ(nav.GetLevels().size(), 1u);
    EXPECT_EQ(nav.GetLevels()[0].highlighted, -1);
    EXPECT_EQ(nav.Click(0, 3), Outcome::Continue);  // grayed
    EXPECT_EQ(nav.Click(0, 4), Outcome::Continue);  // opens the sub-menu
    EXPECT_EQ(nav.Click(1, 0), Outcome::Chosen);
    EXPECT_EQ(nav.GetChosenCommand(), 20u);

    MenuNavigator away(f.popup.GetSafeHmenu());
    EXPECT_EQ(away.ClickOutside(), Outcome::Dismissed);
}

TEST(PopupMenuView, StacksMeasuredItemsInsideTheFrame)
{
    PopupFixture f;
    PopupMenuView view(f.popup.GetSafeHmenu());
    // Widest text "[Title]" / "&Learn": 7 characters, 49 + 33 pixels, plus the check-mark room.
    const int width = 49 + 33 + PopupMenuView::kExtraItemWidth;
    EXPECT_EQ(view.GetItemRect(0), (Rect{3, 3, 3 + width, 22}));
    EXPECT_EQ(view.GetItemRect(1), (Rect{3, 22, 3 + width, 31}));
    // Five items of 19 and two separators of 9 make 113, and the frame adds 3 on each side: 119
    // high, and 6 wider than the items.
    EXPECT_EQ(view.GetSize(), (MenuSize{width + 6, 3 + 5 * 19 + 2 * 9 + 3}));
    EXPECT_EQ(view.HitTest(10, 25), 1);
    // x = 1 falls on the frame, which belongs to no item.
    EXPECT_EQ(view.HitTest(1, 25), -1);
}

TEST(PopupMenuView, PopupsStayOnTheScreen)
{
    const Rect screen{0, 0, 800, 600};
    EXPECT_EQ(PlacePopup(100, 100, {200, 150}, screen), (Rect{100, 100, 300, 250}));
    // A popup that does not fit flips to the other side of the point instead of sliding to the
    // screen's edge: 700 + 200 passes 800, so it spans 500 to 700.
    EXPECT_EQ(PlacePopup(700, 500, {200, 150}, screen), (Rect{500, 350, 700, 500}));
    EXPECT_EQ(PlaceSubMenu({100, 100, 300, 250}, {103, 140, 297, 159}, {150, 100}, screen), (Rect{297, 137, 447, 237}));
    // The sub-menu starts 3 above its item, level with the frame. With no room on the right it
    // ends at the item's left edge, 603 - 150 = 453; downwards it slides, from 537 up to 500, to
    // end at 600.
    EXPECT_EQ(PlaceSubMenu({600, 100, 780, 250}, {603, 540, 777, 559}, {150, 100}, screen), (Rect{453, 500, 603, 600}));
}

}  // namespace
}  // namespace tessra
