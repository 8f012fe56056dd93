// The entry editor's text table and entry slots: sets of texts kept once under a number, and the
// three lists of entries under each number, in the order they came.

#include "model/stack_entry.h"
#include "study/entry_slots.h"
#include "study/row_text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

EntryRowTexts Texts(const std::string& first, const std::string& second = "")
{
    EntryRowTexts texts;
    texts[0] = first;
    texts[1] = second;
    texts[6] = "2026-12-13";
    return texts;
}

TEST(RowTextTableTest, EqualTextsShareANumberAcrossGrowth)
{
    CRowTextTable table;
    std::vector<CRowTextTable::Id> ids;
    // Enough sets for the hash index to grow several times.
    for (int i = 0; i < 1000; ++i) ids.push_back(table.Intern(Texts("食べる" + std::to_string(i), "to eat")));
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(ids[static_cast<std::size_t>(i)], table.Intern(Texts("食べる" + std::to_string(i), "to eat")));
    }
    EXPECT_EQ(1000u, table.GetCount());
    EXPECT_EQ("食べる999", table.Get(ids.back(), 0));
    EXPECT_EQ("to eat", table.Get(ids.back(), 1));
    EXPECT_EQ("", table.Get(ids.back(), 2));
    EXPECT_EQ("2026-12-13", table.Get(ids.back(), 6));
    // Beyond the columns or the sets: nothing.
    EXPECT_EQ("", table.Get(ids.back(), 7));
    EXPECT_EQ("", table.Get(ids.back(), -1));
    EXPECT_EQ("", table.Get(5000, 0));
}

TEST(RowTextTableTest, AChangedColumnGivesTheNumberOfTheChangedTexts)
{
    CRowTextTable table;
    const CRowTextTable::Id eat = table.Intern(Texts("食べる", "to eat"));
    const CRowTextTable::Id drink = table.Intern(Texts("飲む", "to drink"));
    EXPECT_NE(eat, drink);
    EXPECT_EQ(drink, table.InternChanged(table.InternChanged(eat, 0, "飲む"), 1, "to drink"));
    const CRowTextTable::Id changed = table.InternChanged(eat, 1, "to have a meal");
    EXPECT_EQ("to have a meal", table.Get(changed, 1));
    EXPECT_EQ("to eat", table.Get(eat, 1));
    // A text that differs only by an empty column is another set.
    EXPECT_NE(eat, table.Intern(Texts("食べる", "")));
}

TEST(EntrySlotsTest, ListsKeepTheirOrderWhateverLeaves)
{
    CRowTextTable table;
    const CRowTextTable::Id eat = table.Intern(Texts("食べる"));
    const CRowTextTable::Id drink = table.Intern(Texts("飲む"));
    CStackEntry a, b, c;
    CEntrySlots slots;
    using List = CEntrySlots::List;
    const CEntrySlots::Slot first = slots.Add(eat, List::Stack, &a);
    const CEntrySlots::Slot second = slots.Add(eat, List::Stack, &b);
    const CEntrySlots::Slot third = slots.Add(eat, List::Stack, &c);
    EXPECT_EQ(first, slots.First(eat, List::Stack));
    EXPECT_EQ(CEntrySlots::kNone, slots.First(eat, List::Copies));
    EXPECT_EQ(CEntrySlots::kNone, slots.First(drink, List::Stack));
    EXPECT_EQ(third, slots.Find(eat, List::Stack, &c));

    // The middle one leaves; the last stays last, so an entry added later stands behind it.
    slots.Unlink(second);
    EXPECT_EQ(CEntrySlots::kNone, slots.Find(eat, List::Stack, &b));
    slots.MoveTo(second, eat, List::Stack);
    EXPECT_EQ(first, slots.First(eat, List::Stack));
    EXPECT_EQ(third, slots[first].next);
    EXPECT_EQ(second, slots[third].next);

    // The last one moves to other texts and another list; the list it left still ends right.
    slots.MoveTo(second, drink, List::Copies);
    EXPECT_EQ(second, slots.First(drink, List::Copies));
    EXPECT_EQ(CEntrySlots::kNone, slots[third].next);
    const CEntrySlots::Slot fourth = slots.Add(eat, List::Stack, &b);
    EXPECT_EQ(fourth, slots[third].next);

    // Unlinking twice or unlinking every entry leaves empty lists.
    slots.Unlink(first);
    slots.Unlink(first);
    slots.Unlink(third);
    slots.Unlink(fourth);
    EXPECT_EQ(CEntrySlots::kNone, slots.First(eat, List::Stack));
    EXPECT_EQ(CEntrySlots::List::None, slots[first].list);
}

}  // namespace
