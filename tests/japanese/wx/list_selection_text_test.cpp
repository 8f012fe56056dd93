// The owner-drawn list box's selection as the tool windows take it.

#include "japanese/wx/list_selection_text.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

// Checks the text read from a list box's selection: empty while nothing is selected, otherwise the
// item's text, from which the true flag takes the first dot and leaves later ones.
TEST(ListSelectionText, TheSelectedItemWithAndWithoutItsFirstDot)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("List"));
    auto* list = new COwnerDrawListBox(frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100));
    for (const char* text : {"1.2.5", "abc"}) list->AddString(text);
    // Adding strings selects nothing, so both calls start from an empty selection.
    EXPECT_EQ(GetSelectedItemText(*list, true), "");
    EXPECT_EQ(GetSelectedItemsText(*list, true), "");
    list->SetSelection(0);
    EXPECT_EQ(GetSelectedItemText(*list, true), "12.5");
    EXPECT_EQ(GetSelectedItemText(*list, false), "1.2.5");
    EXPECT_EQ(GetSelectedItemsText(*list, true), "12.5") << "one item at a time";
    frame->Destroy();
}
