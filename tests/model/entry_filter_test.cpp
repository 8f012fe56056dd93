// The find's filter: a text as typed (UTF-8) that the entry, its reading or its translation holds,
// each searched in the code page of its column and on whole characters.

#include "model/entry_filter.h"

#include "model/stack_entry.h"

#include <gtest/gtest.h>

namespace {

using tessra::kCodePageShiftJis;
using tessra::kCodePageWestern;

constexpr ColumnCodePages kWesternTranslation = {kCodePageShiftJis, kCodePageShiftJis, kCodePageWestern,
                                                 kCodePageShiftJis};

TEST(EntryFilter, EachAttributeIsSearchedInItsOwnCodePage)
{
    CStackEntry entry;
    entry.SetAttr1("\x83\x5E\x83\x4E");               // タク, whose second bytes are '^' and 'N'
    entry.SetAttr2("\x82\xBD\x82\xAD");               // たく
    entry.SetAttr3("fir, caf\xE9, na\xEFve \xBD \x80");  // in CP1252: "fir, café, naïve ½ €"
    entry.SetAttr4("only in the comment");
    const struct {
        const char* filter;
        const ColumnCodePages& codePages;
        bool matches;
    } cases[] = {
        {"", kShiftJisColumns, true},
        {"ir", kShiftJisColumns, true},
        {"\u30AF", kShiftJisColumns, true},  // ク
        {"\u305F\u304F", kShiftJisColumns, true},  // たく
        {"Fir", kShiftJisColumns, false},
        {"comment", kShiftJisColumns, false},  // the comment is not searched
        {"N", kShiftJisColumns, false},        // only the second byte of a character
        {"^", kShiftJisColumns, false},
        {"", kWesternTranslation, true},
        {"caf\u00E9", kWesternTranslation, true},
        {"\u00E9", kWesternTranslation, true},
        {"ve", kWesternTranslation, true},  // after ï, which Shift-JIS would take for a lead byte
        {"\u00BD \u20AC", kWesternTranslation, true},
        {"\u30BF\u30AF", kWesternTranslation, true},  // the Japanese entry still
        {"\uFF7D", kWesternTranslation, false},  // ｽ, the Shift-JIS reading of ½'s byte
        {"\u00E9", kShiftJisColumns, false},      // a Japanese translation holds no é
        {"\u00C9", kWesternTranslation, false},
        {"\U0001F600", kWesternTranslation, false},  // in no code page of the document
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CEntryFilter(c.filter, c.codePages).Matches(entry), c.matches) << c.filter;
    }
    EXPECT_TRUE(CEntryFilter().Matches(entry)) << "the empty filter matches every entry";
}

}  // namespace
