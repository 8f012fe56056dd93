// The owner-drawn list box: item texts and colours, the selected item's highlight and inverted
// colour, disabled grey, item heights after a font change, and the exact-text search.

#include "japanese/wx/owner_drawn_list_box.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/settings.h>

namespace {

class OwnerDrawnListBoxTest : public ::testing::Test {
protected:
    OwnerDrawnListBoxTest()
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("List"), wxDefaultPosition, wxSize(300, 300));
        list = new COwnerDrawListBox(frame, wxID_ANY, wxPoint(0, 0), wxSize(280, 260));
        frame->Show();
    }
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
    list->SetSelection(2);
    list->DeleteString(0);
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetString(0), "two");
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(list->GetItemCount(), 2u);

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
    list->SetItemData(0, 0x0000FF);  // red
    EXPECT_EQ(list->GetItemColors(0).text, Rgb(255, 0, 0));

    list->SetSelection(0);
    list->SetHighlightColor(0x3CA046);
    const auto selected = list->GetItemColors(0);
    EXPECT_EQ(selected.text, Rgb(0, 255, 255));
    EXPECT_EQ(selected.background, Rgb(70, 160, 60));

    list->SetHighlightColor(0);
    EXPECT_EQ(list->GetItemColors(0).background, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(list->GetItemColors(1).text, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));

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
    dc.SetFont(list->GetDrawFont()->GetWxFont());
    EXPECT_EQ(list->GetItemHeight(), dc.GetCharHeight() + list->GetExtraItemHeight());
    EXPECT_EQ(list->GetExtraItemHeight(), 2);
    EXPECT_EQ(list->GetDrawFont()->GetLogFont().height, 30);
    const int tall = list->GetItemHeight();
    list->SetFontHeight(12);
    EXPECT_LT(list->GetItemHeight(), tall);
    EXPECT_EQ(list->GetItemRect(2).height, list->GetItemHeight());
}
