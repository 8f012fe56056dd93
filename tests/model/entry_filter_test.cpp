// The find's filter made without a text. Its rules for a text (each attribute searched in the code
// page of its font, on whole characters) are tested through the find that hands it the document's
// code pages (tests/study/entry_finder_test.cpp).

#include "model/entry_filter.h"

#include "model/stack_entry.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryFilter, TheEmptyFilterMatchesEveryEntry)
{
    CStackEntry entry;
    entry.SetAttr1("\x83\x5E\x83\x4E");  // タク
    entry.SetAttr3("caf\xE9");
    EXPECT_TRUE(CEntryFilter().Matches(entry));
    EXPECT_TRUE(CEntryFilter().Matches(CStackEntry())) << "also one without texts";
}

}  // namespace
