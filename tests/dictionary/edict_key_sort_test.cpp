// The key order of the index and the sort that makes it: keys ordered by the first
// kEdictKeyOrderBytes bytes of their texts as the search compares them, the index of a small
// dictionary as it always was, work bounded by the keys on any text, and a stop that the sort sees
// within a few thousand steps wherever it is.

#include "dictionary/edict_key_sort.h"

#include "dictionary/edict_index.h"
#include "dictionary/edict_index_builder.h"
#include "tests/dictionary/dictionary_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tessra::test::Euc;

// The words of the index that the builder makes of a text: 1-based offsets of the keys in key order.
std::vector<std::uint32_t> IndexWords(std::string_view text)
{
    const std::string index = MakeEdictIndex(text, EdictFileStamp{});
    std::vector<std::uint32_t> words;
    for (std::size_t at = kEdictIndexHeaderSize; at + 4 <= index.size(); at += 4) {
        std::uint32_t word = 0;
        for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<unsigned char>(index[at + byte]);
        words.push_back(word);
    }
    return words;
}

// The keys of a text (0-based offsets), in text order.
std::vector<std::uint32_t> KeysOf(std::string_view text)
{
    std::vector<std::uint32_t> keys = IndexWords(text);
    for (std::uint32_t& key : keys) --key;
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The key order as the index file states it: a key's text runs to its line feed (included) or to a
// zero byte or the end of the text; the first kEdictKeyOrderBytes bytes of two texts are compared
// by CompareKey, as the search compares a term with them; keys of equal texts keep offset order.
std::vector<std::uint32_t> InKeyOrder(std::string_view text, std::vector<std::uint32_t> keys)
{
    const auto keyText = [text](std::uint32_t key) {
        const std::string_view rest = text.substr(key);
        const std::size_t lineFeed = rest.find('\n');
        return rest.substr(0, std::min(lineFeed == std::string_view::npos ? rest.size() : lineFeed + 1, kEdictKeyOrderBytes));
    };
    std::stable_sort(keys.begin(), keys.end(), [&](std::uint32_t a, std::uint32_t b) { return CompareKey(keyText(a), keyText(b)) < 0; });
    return keys;
}

// `count` repetitions of the EDICT line 食べる [たべる] /to eat/ with a blank for its line end.
std::string OneLine(std::size_t bytes)
{
    const std::string word = Euc("食べる [たべる] /to eat/ ");
    std::string text;
    while (text.size() + word.size() <= bytes) text += word;
    return text;
}

// Lines of three kana each (headword and reading), about 20,000 keys.
std::string KanaLines()
{
    const char* const kana[] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ", "ん", "ア", "カ", "サ"};
    std::string text;
    for (int i = 0; i < 14 * 14 * 14 * 1; ++i) {
        const std::string word = std::string(kana[i % 14]) + kana[i / 14 % 14] + kana[i / 196 % 14];
        text += word + " [" + word + "] /word " + std::to_string(i % 300) + "/\n";
    }
    return Euc(text);
}

// Texts of random pieces, many of them several times, so that keys share runs of bytes: lead bytes
// 0xA5 and 0xA4, EUC's three-byte characters (0x8F) that shift where a character starts, letters
// in both cases, CR LF and LF, zero bytes, and lines of every length.
std::string RandomText(unsigned seed, std::size_t bytes)
{
    std::mt19937 random(seed);
    const unsigned char alphabet[] = {0xA4, 0xA5, 0xA2, 0xAB, 0xB0, 0x8F, 0x8E, 'A', 'a', 'b', 'B', ' ', '/', '\r', '\n', 0};
    std::vector<std::string> pieces;
    for (int i = 0; i < 12; ++i) {
        std::string piece(1 + random() % 60, '\0');
        for (char& byte : piece) byte = static_cast<char>(alphabet[random() % sizeof alphabet]);
        pieces.push_back(piece);
    }
    std::string text;
    while (text.size() < bytes) text += pieces[random() % pieces.size()];
    return text;
}

// Lines that are variants of one random line, a byte changed here and there: keys share long runs
// of bytes (in lines longer than kEdictKeyOrderBytes also more than the order looks at), and where
// two texts part, the bytes are 0xA4 or 0xA5 (hiragana or katakana as a lead byte, themselves as a
// trail byte) or a letter in either case, at every distance from the key, with the letters among
// them shifting where characters start.
std::string VariantLines(unsigned seed, std::size_t lineLength, std::size_t bytes)
{
    std::mt19937 random(seed);
    const unsigned char alphabet[] = {0xA4, 0xA5, 0xA4, 0xA5, 0xA4, 0xA5, 'a', 'A'};
    std::string line(lineLength, '\0');
    for (char& byte : line) byte = static_cast<char>(alphabet[random() % sizeof alphabet]);
    std::string text;
    while (text.size() < bytes) {
        std::string variant = line;
        for (unsigned changes = random() % 3; changes > 0; --changes) variant[random() % lineLength] = static_cast<char>(alphabet[random() % sizeof alphabet]);
        text += variant + (random() % 4 == 0 ? "\r\n" : "\n");
    }
    return text;
}

// Keys sort by the first kEdictKeyOrderBytes bytes of their texts, folded as the search folds a
// term and a key (letters without case, katakana as hiragana, the lead-byte state counted from the
// key's first byte), equal texts in offset order: the order the search's binary search and its
// ranks of the hits rely on.
TEST(EdictKeyOrder, KeysSortByTheFoldedFirstBytesOfTheirTexts)
{
    std::string shared;
    while (shared.size() < kEdictKeyOrderBytes + 500) shared += Euc("かキくケこ") + "Ab";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"kana, katakana and letters", Euc("カキ [かき] /Oyster/\nかき [カキ] /oyster/\nかぎ [カギ] /key/\nカキ [かき] /OYSTER/\n")},
        {"repeated lines, CR LF and a last line without its line end",
         Euc("水 [みず] /water/\r\n水 [みず] /water/\n水 [みず] /water/\r\n水 [みず] /water/")},
        {"a zero byte in a line", Euc("あい") + std::string(1, '\0') + Euc("う [あい] /a/\nあい") + std::string(1, '\0') + Euc("え [あい] /b/\n")},
        {"lines that share more bytes than the order looks at",
         Euc("一 [いち] /") + shared + "zz/\n" + Euc("二 [に] /") + shared + "aa/\n" + Euc("三 [さん] /") + shared.substr(0, 1000) + "/\n"},
        {"one long line of a repeated word", OneLine(16 << 10)},
        {"random pieces", RandomText(1, 40000)},
        {"variants of a line", VariantLines(2, 200, 40000)},
        {"variants of a long line", VariantLines(3, kEdictKeyOrderBytes + 600, 60000)},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint32_t> keys = KeysOf(c.text);
        ASSERT_FALSE(keys.empty()) << c.what;
        const std::vector<std::uint32_t> expected = InKeyOrder(c.text, keys);
        std::vector<std::uint32_t> words = IndexWords(c.text);
        for (std::uint32_t& word : words) --word;
        EXPECT_TRUE(words == expected) << c.what;
    }
}

// The index of a small dictionary of kana, katakana, full-width and half-width letters, a repeated
// line, a CR LF line, a three-byte character and a last line without its line end: its words as
// the builder has always written them.
TEST(EdictKeyOrder, TheIndexOfASmallDictionaryIsAsItWas)
{
    const std::string text = Euc("カキ [かき] /(n) oyster/Oyster/\n"
                                 "かき [カキ] /(n) persimmon/\n"
                                 "柿 [かき] /(n) persimmon/\n"
                                 "かき [カキ] /(n) persimmon/\n"
                                 "ＡＢＣ [エービーシー] /ABC/\n"
                                 "ｶｷ [かき] /half-width/\n"
                                 "かき [かき] /CR LF line/\r\n") +
                             "\x8F\xB0\xA1\xA5\xAB [x] /SS3/\n" + Euc("最後 [さいご] /the last line/");
    ASSERT_EQ(text.size(), 238u);
    const std::vector<std::uint32_t> words = {143, 145, 194, 133, 129, 125, 115, 117, 119, 218, 123, 197, 1,   33,
                                              87,  168, 7,   39,  65,  93,  174, 149, 3,   35,  89,  170, 9,   41,
                                              67,  95,  176, 151, 220, 216, 131, 127, 61,  212, 210};
    EXPECT_EQ(IndexWords(text), words);
}

// A pace that counts the steps it hears of and answers "stop" once they reach the number given.
class CountingPace final : public IEdictSortPace {
public:
    explicit CountingPace(std::size_t stopAt = std::numeric_limits<std::size_t>::max()) : m_stopAt(stopAt) {}
    bool Worked(std::size_t more, double share) override
    {
        steps += more;
        mostAtOnce = std::max(mostAtOnce, more);
        shareGrows = shareGrows && share >= lastShare && share <= 1.0;
        lastShare = share;
        return steps >= m_stopAt;
    }

    std::size_t steps = 0;
    std::size_t mostAtOnce = 0;  // the most steps between two questions
    bool shareGrows = true;
    double lastShare = 0.0;

private:
    std::size_t m_stopAt;
};

// A dictionary that is one long line of a repeated word, whose keys share thousands of bytes: the
// sort takes a few steps per key and merge level and at most kEdictKeyOrderBytes bytes per key in
// all (a comparison that ran to the end of the line each time took minutes for 256 KB). A
// dictionary whose lines all come four times takes about four times the steps of one copy.
TEST(EdictKeySort, TheWorkIsBoundedByTheKeysOnAnyText)
{
    for (const std::size_t bytes : {std::size_t{64} << 10, std::size_t{256} << 10}) {
        const std::string text = OneLine(bytes);
        std::vector<std::uint32_t> keys = KeysOf(text);
        const std::size_t count = keys.size();
        CountingPace pace;
        ASSERT_TRUE(SortEdictKeys(text, keys, pace));
        EXPECT_LE(pace.steps, count * (8 + 3 * std::bit_width(count) + kEdictKeyOrderBytes)) << bytes << " bytes";
        EXPECT_TRUE(pace.shareGrows);
    }

    const std::string once = KanaLines();
    std::size_t steps[2] = {};
    for (const int copies : {1, 4}) {
        std::string text;
        for (int copy = 0; copy < copies; ++copy) text += once;
        std::vector<std::uint32_t> keys = KeysOf(text);
        CountingPace pace;
        ASSERT_TRUE(SortEdictKeys(text, keys, pace));
        steps[copies == 4] = pace.steps;
    }
    EXPECT_LE(steps[1], 5 * steps[0]) << "four copies against one";
}

// Told "stop" at any point of the sort (among the first keys or in any merge), the sort returns at
// once: within a few thousand steps.
TEST(EdictKeySort, AStopIsSeenWithinAFewThousandSteps)
{
    constexpr std::size_t kFewThousand = 8192;
    for (const std::string& text : {OneLine(64 << 10), KanaLines()}) {
        std::vector<std::uint32_t> keys = KeysOf(text);
        CountingPace whole;
        std::vector<std::uint32_t> sorted = keys;
        ASSERT_TRUE(SortEdictKeys(text, sorted, whole));
        EXPECT_LE(whole.mostAtOnce, kFewThousand);
        for (const double share : {0.01, 0.1, 0.4, 0.7, 0.95}) {
            const auto stopAt = static_cast<std::size_t>(share * static_cast<double>(whole.steps));
            CountingPace pace(stopAt);
            std::vector<std::uint32_t> stopped = keys;
            EXPECT_FALSE(SortEdictKeys(text, stopped, pace)) << share;
            EXPECT_LE(pace.steps, stopAt + kFewThousand) << share;
            EXPECT_TRUE(stopped.empty());
        }
    }
}

}  // namespace
