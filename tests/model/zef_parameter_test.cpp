/*
 * The tests fix the text form in which values and named items are written to a stream and read
 * back, and the rules of the parameters that hold such items. Quotes are escaped by string
 * replacement, the decorator puts the result between single quotes, and the item stream translates
 * between an id and its quoted name. Most tests share one small item table. Failure has two forms:
 * a stream that ends too early makes a read return false, while an unknown item or a missing
 * opening quote throws std::logic_error with an exact text.
 */
#include "model/zef_parameter.h"

#include "model/stream_format_saver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

// The class passes itself to its base as the template argument, which lets the base reach Rows()
// without a virtual call. The name of item 3 contains a quote so that writing it needs an escape,
// and no item has id 0, the value that an unset parameter reports.
class FruitKinds : public ZefItemKind<FruitKinds> {
public:
    static const std::vector<ZefItemRow>& Rows()
    {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid. Error texts expected below list these names, so a new row changes them too.
        static const std::vector<ZefItemRow> rows = {{1, "Apple"}, {2, "Pear"}, {3, "Plum's"}};
        return rows;
    }
};

using Fruit = ZefItemStream<FruitKinds>;
using FruitParameter = ZefItemParameter<FruitKinds>;

// Turns the outcome into a string, so one comparison checks both that the call threw and what it
// said. Classes derived from std::logic_error, such as std::out_of_range, are caught too; other
// exceptions pass through and fail the test.
template <class Call>
std::string LogicErrorOf(Call call)
{
    try {
        call();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "<no error>";
}

std::string Written(const Fruit& item)
{
    std::ostringstream out;
    item.Write(out);
    return out.str();
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceWithoutOverlapOrRescan)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    };
    // In "aaa" the match at 0 is replaced and the search goes on at 2, where a single "a" is left,
    // hence "ba". An empty pattern leaves the text as it is.
    const Case cases[] = {
        {"a&sq;&sq;b", "&sq;", "'", "a''b"},
        {"a''b", "'", "&sq;", "a&sq;&sq;b"},
        {"ab&sq;", "&sq;", "'", "ab'"},   // pattern at the very end
        {"aaa", "aa", "b", "ba"},         // no overlapping matches
        {"aXa", "a", "aa", "aaXaa"},      // replaced text is not searched again
        {"abc", "", "x", "abc"},          // empty pattern
        {"abc", "z", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, std::string(c.pattern), std::string(c.replacement)), c.expected) << c.text;
    EXPECT_EQ(ReplaceAll("It's", '\'', kZefSingleQuoteEscape), "It&sq;s");
    EXPECT_EQ(ReplaceAll("It&sq;s", kZefSingleQuoteEscape, '\''), "It's");
}

TEST(StreamFormatSaverTest, RestoresFlagsAndPrecision)
{
    std::ostringstream out;
    out.setf(std::ios_base::hex, std::ios_base::basefield);
    out.setf(std::ios_base::showbase);
    out.precision(9);
    // Taken after the stream has left its defaults, so a saver that merely reset the stream, for
    // example to precision 6, would fail.
    const auto flags = out.flags();
    {
        CStreamFormatSaver saver(out);
        out.setf(std::ios_base::fixed, std::ios_base::floatfield);
        out.setf(std::ios_base::dec, std::ios_base::basefield);
        out.precision(2);
        out << 1.0 / 3;
        // Shows that the new settings did take effect inside the block; the saver puts the old
        // ones back when the block ends.
        EXPECT_EQ(out.str(), "0.33");
    }
    EXPECT_EQ(out.flags(), flags);
    EXPECT_EQ(out.precision(), 9);
}

TEST(ZefItemKindTest, UnknownIdOrNameThrowsTheLibraryMessages)
{
    EXPECT_EQ(FruitKinds::NameOfId(2), "Pear");
    EXPECT_EQ(FruitKinds::IdOfName("Plum's"), 3);
    EXPECT_EQ(LogicErrorOf([] { FruitKinds::NameOfId(9); }),
              "No item with this id: 9\nRegistered items are:\nApple\nPear\nPlum's\n");
    // Names are matched with their case: "apple" is unknown although "Apple" is registered.
    EXPECT_EQ(LogicErrorOf([] { FruitKinds::IdOfName("apple"); }), "no item with this name: apple");
    EXPECT_EQ(LogicErrorOf([] { Fruit item(-4); }),
              "No item with this id: -4\nRegistered items are:\nApple\nPear\nPlum's\n");
}

TEST(ZefValueDecoratorTest, QuotesAndEscapesSingleQuotes)
{
    struct Case {
        std::string value;
        std::string written;
    };
    // The comment marks / ; # need no escape inside quotes. A value of two quotes shows that
    // neighbouring quotes are escaped one by one.
    const Case cases[] = {{"It's", "'It&sq;s'"}, {"", "''"}, {"a/;#b", "'a/;#b'"}, {"''", "'&sq;&sq;'"}};
    for (const Case& c : cases) {
        std::ostringstream out;
        ZefValueDecorator::Write(out, c.value);
        EXPECT_EQ(out.str(), c.written);
        std::istringstream in(out.str());
        // A value that is not empty beforehand shows that reading '' really clears it.
        std::string read = "old";
        EXPECT_TRUE(ZefValueDecorator::Read(in, read));
        EXPECT_EQ(read, c.value);
    }

    // A typed "&sq;" is written as it stands and comes back as a quote.
    std::ostringstream out;
    ZefValueDecorator::Write(out, "&sq;");
    EXPECT_EQ(out.str(), "'&sq;'");
    std::istringstream in(out.str());
    std::string read;
    ZefValueDecorator::Read(in, read);
    EXPECT_EQ(read, "'");
}

TEST(ZefValueDecoratorTest, SkipsCommentLinesInFrontOfAValue)
{
    // A comment starts with //, ; or #, may be indented and runs to the end of its line. The
    // quotes in the second comment must not be taken for a value, and the marks inside the quoted
    // value must not start a comment.
    std::istringstream in("// first comment\n  ; second 'quoted'\n#third\n\n  'keep // ; # inside' 'next'");
    std::string value;
    ASSERT_TRUE(ZefValueDecorator::Read(in, value));
    EXPECT_EQ(value, "keep // ; # inside");
    ASSERT_TRUE(ZefValueDecorator::Read(in, value));
    EXPECT_EQ(value, "next");

    std::istringstream onlyComments("  # nothing but a comment\n");
    SkipComments(onlyComments);
    EXPECT_TRUE(onlyComments.eof());
}

TEST(ZefValueDecoratorTest, MissingDelimiterThrowsWithTheRestOfTheLine)
{
    // Comments and indentation are skipped first, so the error text starts at "Hello" and stops
    // before the next line. The value keeps its old content.
    std::istringstream in("  ; comment\n  Hello 'world'\nnext line");
    std::string value = "old";
    EXPECT_EQ(LogicErrorOf([&] { ZefValueDecorator::Read(in, value); }),
              "ZefValueDecorator: A delimiter (') must start the following text:\n<Hello 'world'>");
    EXPECT_EQ(value, "old");
}

TEST(ZefValueDecoratorTest, StreamThatEndsEarlyFailsAndKeepsTheValue)
{
    // None of these texts holds a complete value, which is an ordinary end of input and not an
    // error. The last one shows that the value may be replaced only once the closing quote has
    // been found.
    for (const char* text : {"", "   \n", "# comment only", "'no closing quote"}) {
        std::istringstream in(text);
        std::string value = "old";
        EXPECT_FALSE(ZefValueDecorator::Read(in, value)) << text;
        EXPECT_EQ(value, "old") << text;
    }
}

TEST(ZefItemStreamTest, WritesAndReadsWithAndWithoutOwnLabel)
{
    Fruit item(1);
    EXPECT_EQ(item.GetLabel(), "Apple");
    EXPECT_EQ(Written(item), "'Apple'");
    EXPECT_EQ(Written(Fruit(3)), "'Plum&sq;s'");

    // A comma after the name announces an own label. 'Pear' is followed by a blank, a line break
    // and the next quote, so it has none, and 'Plum&sq;s' takes 'Damson'.
    std::istringstream in("'Pear' \n'Plum&sq;s', 'Damson' 'Apple'");
    ASSERT_TRUE(item.Read(in));
    EXPECT_EQ(item.GetId(), 2);
    EXPECT_EQ(item.GetLabel(), "Pear");
    EXPECT_EQ(Written(item), "'Pear'");

    ASSERT_TRUE(item.Read(in));
    EXPECT_EQ(item.GetId(), 3);
    EXPECT_EQ(item.GetLabel(), "Damson");
    EXPECT_EQ(Written(item), "'Plum&sq;s', 'Damson'");

    ASSERT_TRUE(item.Read(in));
    EXPECT_EQ(item.GetId(), 1);
    // The label must follow the new item and not stay "Damson" from the read before.
    EXPECT_EQ(item.GetLabel(), "Apple");
    EXPECT_FALSE(in.fail());  // the last item at the end of the stream reads cleanly

    std::istringstream unknown("'Quince'");
    EXPECT_EQ(LogicErrorOf([&] { item.Read(unknown); }), "no item with this name: Quince");
    EXPECT_EQ(item.GetId(), 1);
}

TEST(ZefParameterTest, NonWritableParameterIgnoresSetValueAndValidatesNothing)
{
    FruitParameter parameter(false, true);
    parameter.AddItems({1, 2});
    EXPECT_FALSE(parameter.IsWritable());
    EXPECT_TRUE(parameter.GetUserFlag());
    parameter.SetValue(3);  // absent and not writable: no error, no change
    parameter.Assign(2);
    // Assign(2) was ignored as well, although item 2 is offered; being writable is decided before
    // the value is looked at.
    EXPECT_EQ(parameter.GetValue(), 0);

    parameter.SetWritable(true).SetUserFlag(false);
    parameter.Assign(2);
    EXPECT_EQ(parameter.GetValue(), 2);
    EXPECT_FALSE(parameter.GetUserFlag());

    // A plain parameter has no item list to check against, so a negative number is accepted.
    ZefParameter plain(true, false);
    plain.SetValue(-17);
    EXPECT_EQ(plain.GetValue(), -17);
}

TEST(ZefItemParameterTest, SelectsOnlyOfferedItems)
{
    FruitParameter parameter(true, false);
    parameter.AddItems({3, 1});
    parameter.SetValue(1);

    // Two different failures: item 2 is registered but not offered here, while 7 is no registered
    // id and brings the message of the item table.
    EXPECT_EQ(LogicErrorOf([&] { parameter.SetValue(2); }),
              "ZefItemParameter - Attempt to select item absent in parameter: Pear");
    EXPECT_EQ(LogicErrorOf([&] { parameter.SetValue(7); }),
              "No item with this id: 7\nRegistered items are:\nApple\nPear\nPlum's\n");
    EXPECT_EQ(parameter.GetValue(), 1);

    // A registered name that is not offered gives false, where SetValue throws; a name that is not
    // registered throws in both the stream and the parameter.
    EXPECT_FALSE(parameter.SelectByName("Pear"));
    EXPECT_EQ(parameter.GetValue(), 1);
    EXPECT_EQ(LogicErrorOf([&] { parameter.SelectByName("Quince"); }), "no item with this name: Quince");
    EXPECT_TRUE(parameter.SelectByName("Plum's"));
    EXPECT_EQ(parameter.GetValue(), 3);

    FruitParameter copy = parameter;
    ASSERT_EQ(copy.GetItems().size(), 2u);
    // The items keep the order in which they were added, 3 before 1, and are not sorted by id.
    EXPECT_EQ(copy.GetItems()[0].GetId(), 3);
    EXPECT_EQ(copy.GetItems()[1].GetId(), 1);
    EXPECT_EQ(copy.GetValue(), 3);
    EXPECT_TRUE(copy.IsWritable());
    EXPECT_FALSE(copy.GetUserFlag());
}

}  // namespace
