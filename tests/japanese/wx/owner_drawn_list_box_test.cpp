// The owner-drawn list box: item texts and colours, the selected item's highlight and inverted
// colour, disabled grey, item heights after a font change, the exact-text search, and what a real
// right click selects before the context menu.

#include "japanese/wx/owner_drawn_list_box.h"
#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <vector>

namespace {

// Exercises a list box in a real, shown frame, since colours, row heights and clicks depend on the
// system's settings and on a window that exists. The fixture gives each of its tests a fresh frame
// and an empty list, which the tests fill and then query through the list's own getters. The
// right-click test stands outside the fixture because it needs a list for each selection style.
// There, simulated clicks go through the event loop, and the context menu handler records the
// list's state at the moment the menu is asked for.
class OwnerDrawnListBoxTest : public ::testing::Test {
protected:
    OwnerDrawnListBoxTest()
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("List"), wxDefaultPosition, wxSize(300, 300));
        list = new COwnerDrawListBox(frame, wxID_ANY, wxPoint(0, 0), wxSize(280, 260));
        frame->Show();
    }
    // The list is the frame's child and goes with it, so it must not be deleted separately.
    ~OwnerDrawnListBoxTest() override { frame->Destroy(); }

    wxFrame* frame;
    COwnerDrawListBox* list;
};

wxColour Rgb(int r, int g, int b)
{
    return wxColour(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b));
}

}  // namespace

TEST_F(OwnerDrawnListBoxTest, ItemsKeepTheirTextsAndSelectionAcrossInsertAndDelete)
{
    list->AddString("one");
    list->AddString("three");
    EXPECT_EQ(list->InsertString(1, "two"), 1);
    // The selection follows the item, not the index: "three" is selected at 2 and, once "one" is
    // deleted, is still selected at 1.
    list->SetSelection(2);
    list->DeleteString(0);
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetString(0), "two");
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(list->GetItemCount(), 2u);

    // The search ignores case, includes the start index, doesn't wrap round and needs the whole
    // text: "two" is item 0, so a search from 1 misses it, and "tw" matches nothing.
    EXPECT_EQ(list->FindStringExact(0, "TWO"), 0);
    EXPECT_EQ(list->FindStringExact(1, "two"), -1);
    EXPECT_EQ(list->FindStringExact(0, "tw"), -1);
    list->ResetContent();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
}

TEST_F(OwnerDrawnListBoxTest, ColouredItemsInvertWhenSelectedAndGreyWhenDisabled)
{
    list->AddString("red");
    list->AddString("plain");
    // The item data holds the colour with red in the lowest byte, so 0x0000FF is (255, 0, 0).
    list->SetItemData(0, 0x0000FF);  // red
    EXPECT_EQ(list->GetItemColors(0).text, Rgb(255, 0, 0));

    list->SetSelection(0);
    list->SetHighlightColor(0x3CA046);
    const auto selected = list->GetItemColors(0);
    // Each channel is taken from 255: (255, 0, 0) becomes (0, 255, 255).
    EXPECT_EQ(selected.text, Rgb(0, 255, 255));
    // The same byte order: 0x46 is red 70, 0xA0 green 160 and 0x3C blue 60.
    EXPECT_EQ(selected.background, Rgb(70, 160, 60));

    // Zero brings back the system's highlight colour rather than black.
    list->SetHighlightColor(0);
    EXPECT_EQ(list->GetItemColors(0).background, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(list->GetItemColors(1).text, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));

    // Grey replaces even item 0's own red, but the selected item keeps the highlight text colour
    // while the list is disabled.
    list->Enable(false);
    list->SetSelection(1);
    EXPECT_EQ(list->GetItemColors(0).text, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    EXPECT_EQ(list->GetItemColors(1).text, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
}

TEST_F(OwnerDrawnListBoxTest, ItemsAreAsHighAsTheFontPlusTheExtraHeight)
{
    for (const char* text : {"a", "b", "c"}) list->AddString(text);
    list->SetFontHeight(30);
    wxClientDC dc(list);
    // The height must be measured with the font the list draws with; the DC's default could give
    // another.
    dc.SetFont(list->GetDrawFont()->GetWxFont());
    EXPECT_EQ(list->GetItemHeight(), dc.GetCharHeight() + list->GetExtraItemHeight());
    EXPECT_EQ(list->GetExtraItemHeight(), 2);
    EXPECT_EQ(list->GetDrawFont()->GetLogFont().height, 30);
    const int tall = list->GetItemHeight();
    list->SetFontHeight(12);
    EXPECT_LT(list->GetItemHeight(), tall);
    EXPECT_EQ(list->GetItemRect(2).height, list->GetItemHeight());
}

// As the study windows' and the kanji information window's menus see the lists when they open:
// a right click on an item outside the selection selects only it, with the notification a left
// click sends; inside a selection of several the selection stays and the item becomes current.
TEST(OwnerDrawnListBoxRightClickTest, SelectsTheClickedItemBeforeTheMenu)
{
    for (const long style : {0L, static_cast<long>(wxLB_MULTIPLE)}) {
        SCOPED_TRACE(style == 0 ? "single selection" : "several selectable");
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("List"), wxPoint(40, 40), wxSize(300, 300));
        auto* list = new COwnerDrawListBox(frame, wxID_ANY, wxPoint(0, 0), wxSize(280, 260), style);
        for (const char* text : {"zero", "one", "two", "three"}) list->AddString(text);
        frame->Show();
        ASSERT_TRUE(tessra::test::WaitUntil([frame] { return frame->IsShownOnScreen(); }));
        struct Seen {
            std::vector<int> selected;
            int current;
            int notifications;
        };
        int notifications = 0;
        // The menu handler copies this running count, so each record shows how many notifications
        // came before that menu.
        list->Bind(wxEVT_LISTBOX, [&notifications](wxCommandEvent&) { ++notifications; });
        std::vector<Seen> menus;
        list->Bind(wxEVT_CONTEXT_MENU, [&](wxContextMenuEvent&) {
            Seen seen{{}, -1, notifications};
            for (int i = 0; i < list->GetCount(); ++i) {
                if (list->IsSelected(static_cast<size_t>(i))) seen.selected.push_back(i);
                if (list->IsCurrent(static_cast<size_t>(i))) seen.current = i;
            }
            menus.push_back(seen);
        });
        const auto rightClick = [list](int item) {
            wxUIActionSimulator simulator;
            const wxRect rect = list->GetItemRect(static_cast<size_t>(item));
            // The simulator takes screen coordinates; half the row's height keeps the click clear
            // of the neighbouring items.
            simulator.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
            tessra::test::Settle();
            simulator.MouseClick(wxMOUSE_BTN_RIGHT);
            tessra::test::Settle();
        };
        // Item 2 is right-clicked twice in a row; the short time keeps the pair from counting as a
        // double click.
        const tessra::test::ScopedDoubleClickTime singleClicks(1);

        // Selecting from code sends no notification, so the count of 1 below comes from the click
        // alone.
        list->SetSelection(0);
        rightClick(2);
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus[0].selected, std::vector<int>{2});
        EXPECT_EQ(menus[0].current, 2);
        EXPECT_EQ(menus[0].notifications, 1) << "the owner hears of the new selection before the menu";

        rightClick(2);
        ASSERT_EQ(menus.size(), 2u);
        EXPECT_EQ(menus[1].selected, std::vector<int>{2});
        EXPECT_EQ(menus[1].notifications, 1) << "the selected item: nothing changed";

        if (style == wxLB_MULTIPLE) {
            // Select adds to the selection: item 2 is still selected from the click before, which
            // gives 1, 2 and 3.
            list->Select(1);
            list->Select(3);
            rightClick(3);
            ASSERT_EQ(menus.size(), 3u);
            EXPECT_EQ(menus[2].selected, (std::vector<int>{1, 2, 3}));
            EXPECT_EQ(menus[2].current, 3);
            EXPECT_EQ(menus[2].notifications, 1);
            rightClick(0);
            ASSERT_EQ(menus.size(), 4u);
            EXPECT_EQ(menus[3].selected, std::vector<int>{0});
            EXPECT_EQ(menus[3].notifications, 2);
        }
        frame->Destroy();
        // Destroy only schedules the deletion; settling lets the old frame go before the next pass
        // opens one at the same place.
        tessra::test::Settle();
    }
}
