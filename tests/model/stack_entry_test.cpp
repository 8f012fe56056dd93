/*
 * Checks a single stack entry: its fields and copies, its record in the three file formats, the
 * test state text that can be both shown and parsed, its age in days and the helpers for
 * searching. The fixture replaces the program's clock with a fixed one, so ages and dates come out
 * the same on each run, and it puts back the clock and the global CurrentFormat afterwards. Many
 * tests start from one filled sample entry and compare all stored fields before and after. This is
 * how they show that a failed read or parse leaves an entry as it was.
 */
#include "model/stack_entry.h"

#include "base/clock.h"
#include "model/format_version.h"
#include "model/level_stack.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Local times in CET/CEST (the test programs run in that zone).
constexpr tessra::Seconds kJan15Noon = 1705316400;        // 2024-01-15 12:00 CET
constexpr tessra::Seconds kMar29At2359 = 1711753140;      // 2024-03-29 23:59 CET
// From here to 00:30 on the 31st is only 31 minutes, but a local midnight lies between them. The
// age tests rely on that.
constexpr tessra::Seconds kMar30At2359 = 1711839540;      // 2024-03-30 23:59 CET, the night before summer time
constexpr tessra::Seconds kMar31At0030 = 1711841400;      // 2024-03-31 00:30 CET
// Only 10.5 hours after 00:30 on the same day, because the clocks skip an hour in between.
constexpr tessra::Seconds kMar31Noon = 1711879200;        // 2024-03-31 12:00 CEST
constexpr tessra::Seconds kOct26At2359 = 1729979940;      // 2024-10-26 23:59 CEST, the night before winter time
constexpr tessra::Seconds kOct27At0030 = 1729981800;      // 2024-10-27 00:30 CEST
// Here 12.5 hours after 00:30 on the same day, because one hour is repeated.
constexpr tessra::Seconds kOct27Noon = 1730026800;        // 2024-10-27 12:00 CET

class StackEntryTest : public testing::Test {
protected:
    // m_clock is a member with an initializer, so it already exists when this body installs it.
    StackEntryTest() { tessra::InstallClock(m_clock); }
    // Clock and format are global, and some tests change CurrentFormat. Resetting them here also
    // covers a test that leaves early through a failed ASSERT, so the next test starts with
    // version 2.0 again.
    ~StackEntryTest() override
    {
        tessra::InstallClock(nullptr);
        CurrentFormat = kFormatV20;
    }

    void SetNow(tessra::Seconds now) { m_clock->Set(now); }

    // Gives every stored field a value different from that of a new entry, so that a field which
    // is lost or overwritten shows up. The first two attributes are Shift-JIS bytes, and the
    // fourth holds a line break that has to survive writing and reading.
    static CStackEntry MakeEntry()
    {
        CStackEntry entry;
        entry.SetAttr1("\x90\xE6\x90\xB6");                  // sensei in kanji
        entry.SetAttr2("\x82\xB9\x82\xF1\x82\xB9\x82\xA2");  // in hiragana
        entry.SetAttr3("teacher");
        entry.SetAttr4("line one\r\nline two");
        entry.SetRefreshDate(kJan15Noon);
        entry.SetSuccesses(5);
        entry.SetFailures(2);
        return entry;
    }

    // What the stack reader does before it lets an entry read its record.
    static bool ReadRecord(std::istream& in, CStackEntry& entry)
    {
        in >> std::ws;
        // Read expects to start at the first attribute, so the leading separator has to be
        // consumed first. At the end of the stream get() returns EOF, which also counts as no
        // record.
        if (in.get() != 0x1E) return false;
        return static_cast<bool>(entry.Read(in));
    }

    // Compares the attributes, date and counters. The id and the word type are left out because
    // copies do not take them over.
    static void ExpectSameFields(const CStackEntry& actual, const CStackEntry& expected)
    {
        for (int i = 0; i < CStackEntry::kAttributeCount; ++i) EXPECT_EQ(actual.GetAttribute(i), expected.GetAttribute(i)) << i;
        EXPECT_EQ(actual.GetRefreshDate(), expected.GetRefreshDate());
        EXPECT_EQ(actual.GetSuccesses(), expected.GetSuccesses());
        EXPECT_EQ(actual.GetFailures(), expected.GetFailures());
    }

    std::shared_ptr<tessra::FixedClock> m_clock = std::make_shared<tessra::FixedClock>(kJan15Noon);
};

TEST_F(StackEntryTest, NewEntryAndCopies)
{
    CLevelStack stack;
    stack.SetLevel(3);
    CStackEntry fresh(&stack, 7);
    EXPECT_EQ(fresh.GetId(), 7u);
    EXPECT_EQ(fresh.GetOwner(), &stack);
    EXPECT_TRUE(fresh.IsCommon());
    EXPECT_EQ(fresh.GetRefreshDate(), 0);
    EXPECT_EQ(fresh.GetSuccesses(), 0);
    EXPECT_EQ(fresh.GetFailures(), 0);
    for (int i = 0; i < CStackEntry::kAttributeCount; ++i) EXPECT_EQ(fresh.GetAttribute(i), "");

    CStackEntry fromDictionary = MakeEntry();
    fromDictionary.SetOwner(&stack);
    fromDictionary.SetCommon(false);
    fromDictionary.SetWordType("n");

    const CStackEntry copy(fromDictionary);
    CStackEntry assigned(nullptr, 1);
    assigned.SetWordType("v5");
    // The target starts with id 1 and word type "v5", the source has "n". Assignment must leave
    // neither word type behind: like the copy constructor, it ends with id 0 and an empty word
    // type, but takes over owner and common flag.
    assigned = fromDictionary;
    for (const CStackEntry* entry : {&copy, static_cast<const CStackEntry*>(&assigned)}) {
        ExpectSameFields(*entry, fromDictionary);
        EXPECT_EQ(entry->GetOwner(), &stack);
        EXPECT_FALSE(entry->IsCommon());
        EXPECT_EQ(entry->GetId(), 0u);
        EXPECT_EQ(entry->GetWordType(), "");
    }
}

TEST_F(StackEntryTest, AttributeIndexes)
{
    CStackEntry entry = MakeEntry();
    const CStackEntry before = entry;
    // Index 4 is still valid, so 5 is the first one past the end. Writing to a bad index is
    // ignored and reading from it gives an empty string.
    for (int index : {-1, 5, 100}) {
        entry.SetAttribute(index, "x");
        EXPECT_EQ(entry.GetAttribute(index), "") << index;
    }
    ExpectSameFields(entry, before);

    entry.SetAttribute(2, "pupil");
    EXPECT_EQ(entry.GetAttr3(), "pupil");
    // Index 4 is no stored text. Reading it builds the test state text, and writing to it parses
    // such a text into date and counters.
    EXPECT_EQ(entry.GetAttribute(4), entry.GetTestStateText());
    // The literal is split because a hex escape takes in all hex digits that follow: "\xBB1" would
    // be read as one oversized character.
    entry.SetAttribute(4, "3 days   \xBB" "1\xBB   \xAB" "9\xAB");
    EXPECT_EQ(entry.GetFailures(), 9);
    EXPECT_EQ(entry.GetAgeDays(), 3);
}

TEST_F(StackEntryTest, RecordLayout)
{
    CStackEntry entry;
    entry.SetAttr1("a");
    entry.SetAttr3("c");
    entry.SetRefreshDate(-5);
    entry.SetSuccesses(3);
    entry.SetFailures(1);
    std::ostringstream v20;
    entry.Write(v20);
    // A separator stands before each attribute and before the date, so an empty attribute leaves
    // two separators side by side. In version 2.0 another one follows the date, then both counts,
    // each ended by a blank.
    EXPECT_EQ(v20.str(), "\x1E" "a\x1E\x1E" "c\x1E\x1E-5\x1E" "3 1 ");

    CurrentFormat = kFormatV11;
    std::ostringstream v11;
    entry.Write(v11);
    // The older format ends after the date: a blank takes the place of the separator and there are
    // no counts.
    EXPECT_EQ(v11.str(), "\x1E" "a\x1E\x1E" "c\x1E\x1E-5 ");
}

TEST_F(StackEntryTest, RecordsReadBackInEveryVersion)
{
    CStackEntry original = MakeEntry();
    original.SetRefreshDate(4102444800);  // 2100-01-01: past the 32-bit range
    for (const char* format : {kFormatV10, kFormatV11, kFormatV20}) {
        SCOPED_TRACE(format);
        CurrentFormat = format;
        std::stringstream stream;
        original.Write(stream);
        // With a second record right behind the first, reading the first must stop exactly at its
        // end, or the second would fail.
        original.Write(stream);  // records follow each other directly

        CStackEntry first;
        CStackEntry second;
        ASSERT_TRUE(ReadRecord(stream, first));
        ASSERT_TRUE(ReadRecord(stream, second));
        CStackEntry expected = original;
        // Versions 1.0 and 1.1 do not store the counts, so entries read from them have zeros there
        // instead of 5 and 2.
        if (CurrentFormat != kFormatV20) expected.ResetCounters();
        ExpectSameFields(first, expected);
        ExpectSameFields(second, expected);
        EXPECT_EQ(first.GetAttr4(), "line one\r\nline two");
        // Once blanks are skipped nothing may remain, which shows that the second record was read
        // to its end as well.
        stream >> std::ws;
        EXPECT_TRUE(stream.eof());
    }
}

TEST_F(StackEntryTest, SeparatorInAttributeCannotBreakTheRecord)
{
    CStackEntry entry = MakeEntry();
    entry.SetAttr3("a\x1E" "b");
    std::stringstream stream;
    entry.Write(stream);
    CStackEntry read;
    ASSERT_TRUE(ReadRecord(stream, read));
    // The separator inside the attribute comes back as a blank. Written unchanged, it would split
    // "a" from "b" and push "b" into the fourth attribute and the comment into the place of the
    // date.
    EXPECT_EQ(read.GetAttr3(), "a b");
    EXPECT_EQ(read.GetAttr4(), entry.GetAttr4());
    EXPECT_EQ(read.GetFailures(), 2);
}

// The records break off or go wrong at ever later points. Read must therefore apply nothing until
// the whole record is understood: "cut in the attributes" already supplies two full attributes,
// and the last case fails only at the failure count, 2147483648, one more than a 32-bit int can
// hold.
TEST_F(StackEntryTest, DamagedRecordFailsAndChangesNothing)
{
    const struct {
        const char* name;
        std::string record;  // behind the leading separator
    } cases[] = {
        {"empty", ""},
        {"cut in the attributes", "a\x1E" "b\x1E" "c"},
        {"no date", "a\x1E" "b\x1E" "c\x1E" "d\x1E"},
        {"date not a number", "a\x1E" "b\x1E" "c\x1E" "d\x1E" "x12 "},
        {"date too large", "a\x1E" "b\x1E" "c\x1E" "d\x1E" "99999999999999999999 "},
        {"counts missing", "a\x1E" "b\x1E" "c\x1E" "d\x1E" "12\x1E"},
        {"failures not a number", "a\x1E" "b\x1E" "c\x1E" "d\x1E" "12\x1E" "3 - "},
        {"count beyond 32 bits", "a\x1E" "b\x1E" "c\x1E" "d\x1E" "12\x1E" "3 2147483648 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.record);
        CStackEntry entry = MakeEntry();
        const CStackEntry before = entry;
        // Read is called directly, without ReadRecord, as these records start behind the leading
        // separator.
        EXPECT_FALSE(entry.Read(in));
        ExpectSameFields(entry, before);
    }
}

TEST_F(StackEntryTest, TestStateTextAndTooltip)
{
    const std::string none = "Test state: < no data >";
    const struct {
        tessra::Seconds refreshDate;
        int successes;
        int failures;
        std::string text;
        std::string tooltip;
    } cases[] = {
        {0, 0, 0, "0 days   \xBB" "0\xBB   \xAB" "0\xAB", none},
        {kJan15Noon - 3600, 4, 0, "0 days   \xBB" "4\xBB   \xAB" "0\xAB",
         "Test state: 0 day   \xBB" "4\xBB   \xAB" "0\xAB"},
        {kJan15Noon - 86400, 1, 0, "1 day   \xBB" "1\xBB   \xAB" "0\xAB",
         "Test state: 1 day   \xBB" "1\xBB   \xAB" "0\xAB"},
        {kJan15Noon - 2 * 86400, 5, 1, "2 days   \xBB" "5\xBB   \xAB" "1\xAB",
         "Test state: 2 days   \xBB" "5\xBB   \xAB" "1\xAB"},
        {kJan15Noon - 9 * 86400, 0, 3, "9 days   \xBB" "0\xBB   \xAB" "3\xAB",
         "Test state: \xBB" "0\xBB   \xAB" "3\xAB"},
    };
    // The text says "day" only for 1, the tooltip for 0 as well. A refresh date of 0 means no data
    // in the tooltip, though the text still shows 0 days. At 9 days the tooltip drops the age and
    // keeps only the counts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CStackEntry entry;
        entry.SetRefreshDate(c.refreshDate);
        entry.SetSuccesses(c.successes);
        entry.SetFailures(c.failures);
        EXPECT_EQ(entry.GetTestStateText(), c.text);
        EXPECT_EQ(entry.TestStateTooltip(), c.tooltip);
    }
}

TEST_F(StackEntryTest, TestStateTextIsParsed)
{
    const struct {
        std::string text;
        int days;
        int successes;
        int failures;
    } accepted[] = {
        {"2 days   \xBB" "5\xBB   \xAB" "1\xAB", 2, 5, 1},
        {"3 day\xBB" "4\xBB\xAB" "0\xAB", 3, 4, 0},                 // compact
        {"  1 days \xBB 7 \xBB \xAB 8 \xAB trailing text", 1, 7, 8},  // blanks anywhere, text behind
        {"0day\xBB" "0\xBB\xAB" "0\xAB", 0, 0, 0},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        CStackEntry entry = MakeEntry();
        ASSERT_TRUE(entry.SetTestStateText(c.text));
        // The date is counted back from the fixed clock in whole days of 86400 seconds, so "2
        // days" gives noon on 13 January.
        EXPECT_EQ(entry.GetRefreshDate(), kJan15Noon - c.days * 86400);
        EXPECT_EQ(entry.GetSuccesses(), c.successes);
        EXPECT_EQ(entry.GetFailures(), c.failures);
    }

    const std::string rejected[] = {
        "",
        "5 days",
        "5 weeks   \xBB" "1\xBB   \xAB" "1\xAB",
        "days   \xBB" "1\xBB   \xAB" "1\xAB",
        "5 days   \xBB" "1\xBB   \xAB" "1",        // last mark missing
        "5 days   \xBB" "1\xBB   x1\xAB",          // failure mark missing: counts already read stay unapplied
        "5 days   \xBB" "1\xBB   \xAB\xAB",        // no failure count
        "5 days   \xBB" "99999999999\xBB   \xAB" "1\xAB",
    };
    // Several of these texts fail only after valid numbers have been read. "5 days" with one
    // success and a missing failure mark must not leave an age of 5 or a success count of 1
    // behind.
    for (const std::string& text : rejected) {
        SCOPED_TRACE(text);
        CStackEntry entry = MakeEntry();
        const CStackEntry before = entry;
        EXPECT_FALSE(entry.SetTestStateText(text));
        ExpectSameFields(entry, before);
        // The value -1 occurs in none of the texts, so it reveals whether the parser writes to its
        // results before it is certain of success.
        int days = -1, successes = -1, failures = -1;
        EXPECT_FALSE(CStackEntry::ParseTestState(text, days, successes, failures));
        EXPECT_EQ(days, -1);
        EXPECT_EQ(successes, -1);
        EXPECT_EQ(failures, -1);
    }
}

// The age is the difference between local calendar dates, not elapsed time divided by 86400. From
// 23:59 on 29 March to noon on 31 March only 35 hours and 1 minute pass, which division would make
// 1 day, but two midnights lie between, so the age is 2. A date of 0 gives age 0, and a date on a
// later day gives a negative age.
TEST_F(StackEntryTest, AgeInDaysCountsLocalMidnights)
{
    const struct {
        const char* name;
        tessra::Seconds now;
        tessra::Seconds refreshDate;
        int days;
    } cases[] = {
        {"never", kJan15Noon, 0, 0},
        {"a minute ago", kJan15Noon, kJan15Noon - 60, 0},
        {"later today", kJan15Noon, kJan15Noon + 3600, 0},
        {"tomorrow", kJan15Noon, kJan15Noon + 86400, -1},
        {"late yesterday, summer time begins", kMar31At0030, kMar30At2359, 1},
        {"late yesterday, noon in summer time", kMar31Noon, kMar30At2359, 1},
        {"two days over the change to summer time", kMar31Noon, kMar29At2359, 2},
        {"late yesterday, winter time begins", kOct27At0030, kOct26At2359, 1},
        {"late yesterday, noon in winter time", kOct27Noon, kOct26At2359, 1},
        {"a minute ago across midnight", kMar31At0030, kMar31At0030 - 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetNow(c.now);
        CStackEntry entry;
        entry.SetRefreshDate(c.refreshDate);
        EXPECT_EQ(entry.GetAgeDays(), c.days);
    }

    SetNow(kMar31Noon);
    CStackEntry entry;
    entry.SetAgeDays(4);
    // SetAgeDays subtracts fixed 24-hour days from the current time. Noon in summer time minus
    // four such days is 11:00 on 27 March, as winter time still applied then.
    EXPECT_EQ(entry.GetRefreshDate(), kMar31Noon - 4 * 86400);
    entry.Refresh();
    EXPECT_EQ(entry.GetRefreshDate(), kMar31Noon);
}

TEST_F(StackEntryTest, FailurePercentAndCounters)
{
    const struct {
        int successes;
        int failures;
        int percent;
    } cases[] = {{0, 0, 0}, {3, 0, 0}, {0, 2, 100}, {1, 1, 50}, {1, 2, 67}, {2, 1, 33}};
    // The share is rounded to the nearest whole number: 2 of 3 gives 67 and 1 of 3 gives 33.
    // Without any tests the result is 0, so the division by a zero total has to be avoided.
    for (const auto& c : cases) {
        CStackEntry entry;
        entry.SetSuccesses(c.successes);
        entry.SetFailures(c.failures);
        EXPECT_EQ(entry.GetFailurePercent(), c.percent) << c.successes << "/" << c.failures;
    }

    CStackEntry entry = MakeEntry();
    entry.AddSuccess();
    entry.AddFailure();
    EXPECT_EQ(entry.GetSuccesses(), 6);
    EXPECT_EQ(entry.GetFailures(), 3);
    entry.ResetCounters();
    EXPECT_EQ(entry.GetSuccesses(), 0);
    EXPECT_EQ(entry.GetFailures(), 0);
    EXPECT_EQ(entry.GetRefreshDate(), kJan15Noon);
}

TEST_F(StackEntryTest, SearchHelpers)
{
    CStackEntry entry;
    entry.SetAttr1("\x83\x5E\x83\x4E");  // katakana "taku"
    entry.SetAttr3("fir");
    entry.SetAttr4("only in the comment");

    std::string text = ">";
    entry.AppendEntryText(text, kShiftJisColumns);
    // The text is appended behind what is already there and converted to UTF-8. An empty second
    // attribute leaves out its brackets, and the comment in the fourth is not part of the text.
    EXPECT_EQ(text, ">\u30BF\u30AF  -  fir");
    entry.SetAttr2("reading");
    entry.SetAttr3("caf\xE9 \xBD");
    text.clear();
    // Each attribute from the code page of its column.
    entry.AppendEntryText(text, {tessra::kCodePageShiftJis, tessra::kCodePageWestern, tessra::kCodePageWestern,
                                 tessra::kCodePageShiftJis});
    // The result depends on the column's code page: the bytes E9 and BD are an accented e and the
    // one-half sign in the Western page, but would mean something else in Shift-JIS.
    EXPECT_EQ(text, "\u30BF\u30AF (reading)  -  caf\u00E9 \u00BD");

    CStackEntry other = entry;
    other.SetAttr4("another comment");
    other.SetSuccesses(9);
    // Neither the comment nor the counters decide whether two entries are the same, but the second
    // attribute does, and upper and lower case count as different.
    EXPECT_TRUE(entry.IsSameEntry(other));
    other.SetAttr2("Reading");
    EXPECT_FALSE(entry.IsSameEntry(other));
}

}  // namespace
