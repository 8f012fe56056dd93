// The owner-drawn list box's selection as the tool windows take it.

#include "japanese/wx/list_selection_text.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

TEST(ListSelectionText, TheSelectedItemWithAndWithoutItsFirstDot)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("List"));
    auto* list = new COwnerDrawListBox(frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100));
    for (const char* text : {"1.2.5", "abc"}) list->AddString(text);
    EXPECT_EQ(GetSelectedItemText(*list, true), "");
    EXPECT_EQ(GetSelectedItemsText(*list, true), "");
    list->SetSelection(0);
    EXPECT_EQ(GetSelectedItemText(*list, true), "12.5");
    EXPECT_EQ(GetSelectedItemText(*list, false), "1.2.5");
    EXPECT_EQ(GetSelectedItemsText(*list, true), "12.5") << "one item at a time";
    frame->Destroy();
}

TEST(ListSelectionText, AListOfSeveralSelectedItemsGivesThemAllInListOrder)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("List"));
    auto* list = new COwnerDrawListBox(frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100), wxLB_MULTIPLE);
    for (const char* text : {"ku.u", "ta.beru", "ha.mu"}) list->AddString(text);
    list->Select(2);
    list->Select(0);
    EXPECT_EQ(GetSelectedItemText(*list, false), "ku.u");
    EXPECT_EQ(GetSelectedItemsText(*list, true), "kuu\r\nhamu");
    // Adding an item keeps the selection; the selected items are drawn selected.
    list->AddString("gui");
    EXPECT_EQ(GetSelectedTexts(*list), (std::vector<std::string>{"ku.u", "ha.mu"}));
    EXPECT_EQ(list->GetItemColors(2).background, list->GetItemColors(0).background);
    EXPECT_NE(list->GetItemColors(1).background, list->GetItemColors(0).background);
    list->ResetContent();
    EXPECT_TRUE(GetSelectedTexts(*list).empty());
    frame->Destroy();
}
