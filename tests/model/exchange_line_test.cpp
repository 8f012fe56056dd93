/*
 * Checks how a CStackEntry is written to and read from exchange lines, and how stack text becomes
 * UTF-8. The static escape and field helpers are tested first with byte tables. The fixture then
 * fixes the clock and sends entries through ExportLine and ImportLine by way of string streams,
 * first with the neutral language services and, where a test installs it, with a fake port that
 * handles EUC-JP and dictionary lines. Clock and port are global state, so the fixture's
 * destructor resets both after each test. Many byte strings are chosen because a Shift-JIS second
 * byte can equal an ASCII delimiter.
 */
#include "model/stack_entry.h"
#include "model/exchange_text.h"

#include "base/clock.h"
#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "japanese/language_port.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Clocks in central Europe went forward that morning, so three times 86400 seconds earlier is
// 11:00 local time, not 12:00. Ages here are plain multiples of 86400 seconds.
constexpr tessra::Seconds kNow = 1711879200;  // 2024-03-31 12:00 CEST

// Language services whose EUC formats (export 2 to 4, import 2 and 3) hold EUC-JP lines and write
// dictionary lines as "kanji [reading] /meaning/".
class FakeLanguagePort : public ILanguagePort {
public:
    // Formats 1 and 5 get 0 here; LineLayouts checks that a format 1 line stays in Shift-JIS even
    // with this port installed.
    int ExportCodePage(int format) override { return format >= 2 && format <= 4 ? tessra::kCodePageEucJp : 0; }
    int ImportCodePage(int format) override { return format == 2 || format == 3 ? tessra::kCodePageEucJp : 0; }
    std::string MakeEdictEntry(const std::string& kanji, const std::string& reading, const std::string& meaning) override
    {
        return kanji + " [" + reading + "] /" + meaning + "/";
    }
    void SplitEdictEntry(const std::string& line, std::string& kanji, std::string& reading, std::string& meaning) override
    {
        SplitEdictEntryInCodePage(line, tessra::kCodePageShiftJis, kanji, reading, meaning);
    }
    // Expects a complete line without its line end. "a [b] /m/" has '[' at 2, ']' at 4 and the
    // first slash at 6, which gives "a", "b" and "m". Delimiters are searched for by code page so
    // that half of a double-byte character is not taken for one.
    void SplitEdictEntryInCodePage(const std::string& line, int cp, std::string& kanji, std::string& reading,
                                   std::string& meaning) override
    {
        // The first field ends at the first blank, so a test entry whose first attribute contains
        // a blank would not survive the dictionary round trip.
        kanji = line.substr(0, tessra::FindSingleByte(cp, line, ' '));
        const std::size_t open = tessra::FindSingleByte(cp, line, '[');
        const std::size_t close = tessra::FindSingleByte(cp, line, ']', open + 1);
        reading = line.substr(open + 1, close - open - 1);
        const std::size_t first = tessra::FindSingleByte(cp, line, '/', close);
        // The 2 takes off the opening slash and the closing one: for "a [b] /m/" the length is 9 -
        // 6 - 2 = 1. A CR left at the end would shift this and keep the closing slash in the
        // meaning.
        meaning = line.substr(first + 1, line.size() - first - 2);
    }
};

class ExchangeLineTest : public testing::Test {
protected:
    ExchangeLineTest()
    {
        tessra::InstallClock(std::make_shared<tessra::FixedClock>(kNow));
    }
    // Tests that install FakeLanguagePort do not remove it themselves; without this reset, later
    // tests that expect the neutral services would find the fake one.
    ~ExchangeLineTest() override
    {
        tessra::InstallClock(nullptr);
        InstallLanguagePort(nullptr);
    }

    // Every attribute is non-empty and the date and counts are non-zero, so a test can tell an
    // import that clears a field from one that leaves it alone.
    static CStackEntry MakeEntry()
    {
        CStackEntry entry;
        entry.SetAttr1("\x83\x5E\x83\x4E\x83\x56\x81\x5B");        // katakana "takushii": second bytes ^ N V [
        entry.SetAttr2("\x82\xBD\x82\xAD\x82\xB5\x81\x5B\r\n\x83\x5E");  // a line break and "ta" behind it
        entry.SetAttr3("taxi\r\n^cab\nhire");                    // a lone LF, as a hand-written document has
        entry.SetAttr4("\x83\x5E\r\n");                               // "ta" and a line break: 0x5E before "^^"
        // A whole number of days before the fixed clock: the exchange line carries the age in
        // days, so a part of a day could not come back exactly.
        entry.SetRefreshDate(kNow - 3 * 86400);
        entry.SetSuccesses(4);
        entry.SetFailures(1);
        return entry;
    }

    static std::string Export(const CStackEntry& entry, int type)
    {
        std::ostringstream out;
        entry.ExportLine(out, type);
        return out.str();
    }

    // Reads one line only; tests that need several lines from the same text keep their own stream.
    static bool Import(CStackEntry& entry, const std::string& text, int type)
    {
        std::istringstream in(text);
        return entry.ImportLine(in, type);
    }
};

TEST(ExchangeEscapeTest, NewlineEscape)
{
    // CR LF becomes "^^", a lone LF becomes 0x1D and a caret, and a lone CR stays. In "a^\r\nb"
    // the short form would give "a^^^b", which reads back as "a\r\n^b", so the CR is kept and only
    // the LF is escaped.
    const struct {
        std::string text;
        std::string escaped;
    } escapes[] = {
        {"a\r\nb", "a^^b"},
        {"a\rb\nc", "a\rb\x1D^c"},
        {"\r\r\n\n", "\r^^\x1D^"},
        {"\n\r\n^", "\x1D^^^^"},
        {"\x83\x5E\r\n", "\x83\x5E^^"},
        // Where "^^" would not be read as a line break: after a caret, after a lead byte alone.
        {"a^\r\nb", "a^\r\x1D^b"},
        {"\x83\r\n", "\x83\r\x1D^"},
    };
    for (const auto& c : escapes) EXPECT_EQ(CStackEntry::EscapeNewlines(c.text), c.escaped);

    // Pairs are taken from left to right, so "x^^^" is a line break and then a caret. A 0x5E that
    // is the second byte of a character does not count as a caret.
    const struct {
        std::string text;
        std::string unescaped;
    } unescapes[] = {
        {"a^^b", "a\r\nb"},
        {"x^^^", "x\r\n^"},
        {"^^^^", "\r\n\r\n"},
        {"\x83\x5E^", "\x83\x5E^"},          // "ta" and a caret: no line break
        {"\x83\x5E^^", "\x83\x5E\r\n"},
        {"\x83\x5E\x83\x5E", "\x83\x5E\x83\x5E"},
        {"a\x1D^b", "a\nb"},
        {"^\x1D^^", "^\n^"},
        {"\x1D^^^^", "\n\r\n^"},
        {"\x83\x5E\x1D^", "\x83\x5E\n"},
        {"a^\x1D", "a^\x1D"},  // no escape: left for the separator rule
    };
    for (const auto& c : unescapes) EXPECT_EQ(CStackEntry::UnescapeNewlines(c.text), c.unescaped);

    // Every line break comes back as the bytes it was, with a caret or a lead byte beside it too.
    for (const std::string text :
         {"\n", "a\nb\n", "^\n", "\n^", "\r\n\n\r", "\r\n\x83\x5E\n^", "\x83\n", "^\r\n", "\x83\r\n^", "\n^\r\n"}) {
        const std::string escaped = CStackEntry::EscapeNewlines(text);
        // ImportLine reads up to an LF, so one left inside a field would cut the entry in two.
        EXPECT_EQ(escaped.find('\n'), std::string::npos) << escaped;
        EXPECT_EQ(CStackEntry::UnescapeNewlines(escaped), text) << escaped;
    }
}

TEST(ExchangeEscapeTest, TakeField)
{
    const struct {
        std::string line;
        std::string field;
        std::string rest;
    } cases[] = {
        {"", "", ""},
        {"\n", "", "\n"},
        {"\r", "", "\r"},
        {"\r\n", "", "\r\n"},
        {"a\tb\tc", "a", "b\tc"},
        {"\tb", "", "b"},
        {"last", "last", ""},
        {"x\r", "x\r", ""},
        {"\x83\x09", "\x83", ""},  // a TAB is never the second byte of a character
    };
    for (const auto& c : cases) {
        // TakeField removes the field and its TAB from its argument, so each case works on a copy
        // and the remainder is checked after the call.
        std::string line = c.line;
        EXPECT_EQ(CStackEntry::TakeField(line), c.field);
        EXPECT_EQ(line, c.rest);
    }
}

TEST_F(ExchangeLineTest, LineLayouts)
{
    CStackEntry entry;
    entry.SetAttr1("a\r\nb");
    entry.SetAttr2("\x82\xA0");  // あ
    entry.SetAttr3("m");
    EXPECT_EQ(Export(entry, 1), "a^^b\t\x82\xA0\tm\t\r\n");
    entry.SetSuccesses(-2);
    EXPECT_EQ(Export(entry, 5), "a^^b\t\x82\xA0\tm\t\t0\t-2\t0\r\n");
    // Even without a dictionary entry the line end is written, and it is a lone LF, unlike the CR
    // LF of types 1, 2 and 5.
    EXPECT_EQ(Export(entry, 4), "\n");  // the neutral services make no dictionary lines

    InstallLanguagePort(std::make_shared<FakeLanguagePort>());
    EXPECT_EQ(Export(entry, 2), "a^^b\t\xA4\xA2\tm\t\r\n");
    EXPECT_EQ(Export(entry, 4), "a^^b [\xA4\xA2] /m/\n");
    EXPECT_EQ(Export(entry, 1), "a^^b\t\x82\xA0\tm\t\r\n");
}

TEST_F(ExchangeLineTest, EveryTypeRoundTrips)
{
    InstallLanguagePort(std::make_shared<FakeLanguagePort>());
    const CStackEntry original = MakeEntry();
    const struct {
        int exportType;
        int importType;
    } pairs[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.exportType);
        CStackEntry imported;
        imported.SetAttr4("kept");
        // Read back as the clipboard or a file read without conversion would give it, CR included.
        std::istringstream in(Export(original, pair.exportType) + Export(original, pair.exportType));
        for (int line = 0; line < 2; ++line) {
            ASSERT_TRUE(imported.ImportLine(in, pair.importType));
            EXPECT_EQ(imported.GetAttr1(), original.GetAttr1());
            EXPECT_EQ(imported.GetAttr2(), original.GetAttr2());
            EXPECT_EQ(imported.GetAttr3(), original.GetAttr3());
            // A dictionary line has room for three attributes only, so the fourth keeps the value
            // it had before the import.
            EXPECT_EQ(imported.GetAttr4(), pair.exportType == 4 ? "kept" : original.GetAttr4());
        }
        if (pair.importType == 4) {
            EXPECT_EQ(imported.GetAgeDays(), 3);
            EXPECT_EQ(imported.GetRefreshDate(), kNow - 3 * 86400);
            EXPECT_EQ(imported.GetSuccesses(), 4);
            EXPECT_EQ(imported.GetFailures(), 1);
        }
        EXPECT_FALSE(imported.ImportLine(in, pair.importType));  // end of the text
    }
}

TEST_F(ExchangeLineTest, NeverTestedEntryArrivesDatedNow)
{
    CStackEntry original = MakeEntry();
    // Date 0 is exported as age 0 and comes back as the current time, so it does not round-trip.
    // Counted as a real date it would be 19813 days old.
    original.SetRefreshDate(0);
    CStackEntry imported;
    ASSERT_TRUE(Import(imported, Export(original, 5), 4));
    EXPECT_EQ(imported.GetRefreshDate(), kNow);
}

TEST_F(ExchangeLineTest, BlankLinesChangeNothing)
{
    for (const std::string& text : {std::string(), std::string("\n"), std::string(" \t \r\n"), std::string("\t\t\t")}) {
        for (int type : {1, 2, 3, 4}) {
            CStackEntry entry = MakeEntry();
            EXPECT_FALSE(Import(entry, text, type));
            EXPECT_EQ(entry.GetAttr1(), MakeEntry().GetAttr1());
            // The entry is dated three days back, so an import that took the missing numbers as 0
            // would show up here as kNow.
            EXPECT_EQ(entry.GetRefreshDate(), MakeEntry().GetRefreshDate());
        }
    }
}

TEST_F(ExchangeLineTest, ShortLongAndDamagedLines)
{
    // Attributes missing from a short line are emptied, not kept, and surplus fields are ignored.
    // A 0x1D with no caret behind it is a plain separator and turns into a blank. The literal is
    // split after \x1C because the b would otherwise be read as another hex digit.
    const struct {
        const char* name;
        std::string line;
        int type;
        std::string attributes[4];
    } cases[] = {
        {"two fields", "a\tb\r\n", 1, {"a", "b", "", ""}},
        {"six fields", "a\tb\tc\td\te\tf\n", 1, {"a", "b", "c", "d"}},
        {"empty comment behind CR", "a\tb\tc\t\r\n", 1, {"a", "b", "c", ""}},
        {"only the line's CR is dropped", "a\tb\tc\td\r\r\n", 1, {"a", "b", "c", "d\r"}},
        {"separators become blanks", "a\x1C" "b\tc\x1D\t\x1E\td", 1, {"a b", "c ", " ", "d"}},
        {"no numbers", "a\tb\tc\td\r\n", 4, {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStackEntry entry = MakeEntry();
        ASSERT_TRUE(Import(entry, c.line, c.type));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(entry.GetAttribute(i), c.attributes[i]) << i;
    }

    // Number fields that hold no decimal number count as 0.
    for (const std::string& numbers : {std::string(""), std::string("\tx\t\t"), std::string("\t 7d\t+2\t99999999999")}) {
        SCOPED_TRACE(numbers);
        CStackEntry entry = MakeEntry();
        ASSERT_TRUE(Import(entry, "a\tb\tc\td" + numbers + "\r\n", 4));
        // Only the last string contains a 7. There " 7d" counts as 7 and "+2" as 2, while
        // 99999999999 is beyond a 32-bit int and counts as 0.
        const bool partly = numbers.find('7') != std::string::npos;
        EXPECT_EQ(entry.GetRefreshDate(), kNow - (partly ? 7 * 86400 : 0));
        EXPECT_EQ(entry.GetSuccesses(), partly ? 2 : 0);
        EXPECT_EQ(entry.GetFailures(), 0);
    }
}

TEST_F(ExchangeLineTest, NeutralServicesMakeNoDictionaryEntries)
{
    CStackEntry entry = MakeEntry();
    // The import succeeds although nothing could be split: a non-blank line still counts as read,
    // and the three dictionary attributes end up empty.
    ASSERT_TRUE(Import(entry, "\x8E\xD4 [\x82\xAD\x82\xE9\x82\xDC] /car/\n", 3));
    EXPECT_EQ(entry.GetAttr1(), "");
    EXPECT_EQ(entry.GetAttr2(), "");
    EXPECT_EQ(entry.GetAttr3(), "");
    EXPECT_EQ(entry.GetAttr4(), MakeEntry().GetAttr4());
}

TEST_F(ExchangeLineTest, UnknownTypesAreReported)
{
    tessra::test::ScopedFakePrompter prompter;
    const CStackEntry entry = MakeEntry();
    // The values just outside the valid range of 1 to 5; not even a line end is written.
    for (int type : {0, 6}) EXPECT_EQ(Export(entry, type), "");
    ASSERT_EQ(prompter->messages.size(), 2u);
    for (const auto& message : prompter->messages) {
        EXPECT_EQ(message.text, "Export type not yet implemented");
        EXPECT_EQ(message.caption, "Under construction");
    }

    prompter->messages.clear();
    std::istringstream in("a\tb\nc\td\n");
    CStackEntry imported;
    EXPECT_FALSE(imported.ImportLine(in, 5));
    EXPECT_FALSE(imported.ImportLine(in, 0));
    EXPECT_EQ(imported.GetAttr1(), "");
    // Type 1 is valid, so false here means the stream is at its end: a rejected type still uses up
    // its line. The message count below stays at 2 because this call reports nothing.
    EXPECT_FALSE(imported.ImportLine(in, 1));  // both lines were consumed
    ASSERT_EQ(prompter->messages.size(), 2u);
    for (const auto& message : prompter->messages) {
        EXPECT_EQ(message.text, "Not implemented");
        EXPECT_EQ(message.caption, "Under construction");
    }
}

}  // namespace

namespace {

// The plain text of stack exchange text for other programs: each attribute read in the code page
// of its column (a Western column holds CP1252 bytes, many of which are Shift-JIS lead bytes).
TEST(StackTextToUtf8Test, EachAttributeInTheCodePageOfItsColumn)
{
    // In Shift-JIS, 0xE9 is a lead byte and would take the H of "G\xE9H" as its second byte; as
    // CP1252 it is é and the H survives.
    const ColumnCodePages columns = {tessra::kCodePageShiftJis, tessra::kCodePageShiftJis, tessra::kCodePageWestern,
                                     tessra::kCodePageShiftJis};
    struct Case {
        const char* name;
        std::string text;
        std::string utf8;
    };
    // CR LF comes out as LF, and text without a line end gets none. The numbers behind the fourth
    // column pass through unchanged.
    const Case cases[] = {
        {"e acute", "\x93\xFA\t\x82\xC9\tG\xE9H\tc\t0\t1\t2\r\n",
         "\xE6\x97\xA5\t\xE3\x81\xAB\tG\xC3\xA9H\tc\t0\t1\t2\n"},
        {"CP1252 above 0x7F", "a\tb\t\x80\x8A\x9F\xFC\xE0\t\x83\x5E\t0\t0\t0\r\n",
         "a\tb\t\xE2\x82\xAC\xC5\xA0\xC5\xB8\xC3\xBC\xC3\xA0\t\xE3\x82\xBF\t0\t0\t0\n"},  // €ŠŸüà, タ
        {"every line starts at the first column", "x\ty\t\xE9\tz\t0\t0\t0\r\n\x93\xFA\t\t\xE9\t\t0\t0\t0\r\n",
         "x\ty\t\xC3\xA9\tz\t0\t0\t0\n\xE6\x97\xA5\t\t\xC3\xA9\t\t0\t0\t0\n"},
        {"no line end", "a\t\t\xE9", "a\t\t\xC3\xA9"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StackTextToUtf8(c.text, columns), c.utf8) << c.name;
    // With Shift-JIS in every column the same bytes 0xE9 0x48 are one character, so the result
    // must equal converting the whole text at once, apart from the dropped CR.
    EXPECT_EQ(StackTextToUtf8("G\xE9H\t0\r\n", kShiftJisColumns),
              tessra::CodePageToUtf8(tessra::kCodePageShiftJis, "G\xE9H\t0\n"));
}

}  // namespace
