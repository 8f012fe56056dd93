// The search of the find dialog: which entries a filter lists, with their place, in batches, and
// that a search left unfinished does not spoil the next one; in documents whose attributes have
// Western and Japanese fonts, the filter and the listed texts in the code page of each attribute's
// font, as the finder takes them from the document.

#include "study/entry_finder.h"

#include "base/code_page.h"
#include "japanese/code_page_helpers.h"
#include "tests/study/study_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace tessra;
using namespace tessra::test;

namespace {

std::vector<std::string> FindAll(CEntryFinder& finder, const std::string& filter)
{
    finder.Start(filter);
    std::vector<FoundEntry> found;
    while (finder.Collect(found, std::chrono::seconds(10))) {
    }
    std::vector<std::string> lines;
    for (const FoundEntry& entry : found) lines.push_back(entry.location + " | " + entry.text);
    return lines;
}

class EntryFinderTest : public StudyTest {
protected:
    EntryFinderTest()
    {
        doc.AddLesson("Verbs");
        doc.AddLesson("Nouns");
        AddWord(doc.Stack(0, 1), "taberu");
        AddWord(doc.Stack(0, 3), "nomu")->SetAttr2("");
        AddWord(doc.Stack(1, 5), "mizu")->SetAttr4("drink");
    }
    StudyDocument doc;
};

}  // namespace

TEST_F(EntryFinderTest, FilterRule)
{
    CEntryFinder finder(doc.file);
    struct Case {
        std::string filter;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {"Verbs (1) | taberu (taberu-r)  -  taberu-m", "Verbs (3) | nomu  -  nomu-m", "Nouns (5) | mizu (mizu-r)  -  mizu-m"}},
        {"-m", {"Verbs (1) | taberu (taberu-r)  -  taberu-m", "Verbs (3) | nomu  -  nomu-m", "Nouns (5) | mizu (mizu-r)  -  mizu-m"}},
        {"nomu", {"Verbs (3) | nomu  -  nomu-m"}},
        {"drink", {}},  // only in the comment
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(FindAll(finder, c.filter), c.lines);
        EXPECT_EQ(FindAll(finder, c.filter), c.lines);  // the same again
    }
}

TEST_F(EntryFinderTest, ABatchEndsWhenItsTimeIsSpentAndAnAbandonedSearchRestarts)
{
    for (int i = 0; i < 300; ++i) AddWord(doc.Stack(1, 2), "w" + std::to_string(i));
    CEntryFinder finder(doc.file);
    finder.Start("");
    std::vector<FoundEntry> found;
    EXPECT_TRUE(finder.Collect(found, std::chrono::seconds(0)));
    EXPECT_GE(found.size(), 1u);
    EXPECT_LT(found.size(), 303u);
    // A new search in the middle of the old one starts at the first lesson.
    EXPECT_EQ(FindAll(finder, "taberu"), (std::vector<std::string>{"Verbs (1) | taberu (taberu-r)  -  taberu-m"}));
    {
        CEntryFinder abandoned(doc.file);
        abandoned.Start("w");
        abandoned.Collect(found, std::chrono::seconds(0));
    }
    EXPECT_EQ(FindAll(finder, "taberu").size(), 1u);
}

namespace {

std::string Sjis(const char* utf8)
{
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

// Verbs: 食べる (たべる) with the translation "to eat, café, naïve ½ €" in a Western font, and
// ｽｰﾌﾟ (すーぷ), "soup", in the Japanese font of the other attributes.
class WesternTranslationTest : public StudyTest {
protected:
    WesternTranslationTest()
    {
        SetSystemLanguageId(kLangEnglishUs);
        LogFont western;
        western.height = -16;
        western.faceName = "DejaVu Sans";
        doc.file.SetAttrFonts({LogFont{}, LogFont{}, western, LogFont{}});
        doc.AddLesson("Verbs");
        auto* eat = new CStackEntry();
        eat->SetAttr1(Sjis("食べる"));
        eat->SetAttr2(Sjis("たべる"));
        eat->SetAttr3(Utf8ToCodePage(kCodePageWestern, "to eat, café, naïve ½ €"));
        doc.Stack(0, 1)->AddEntry(eat, 0);
        auto* soup = new CStackEntry();
        soup->SetAttr1(Sjis("ｽｰﾌﾟ"));
        soup->SetAttr2(Sjis("すーぷ"));
        soup->SetAttr3("soup");
        doc.Stack(0, 2)->AddEntry(soup, 0);
    }
    ~WesternTranslationTest() override { SetSystemLanguageId(0); }

    StudyDocument doc;
};

}  // namespace

TEST_F(WesternTranslationTest, EachAttributeIsSearchedAndListedInItsOwnCodePage)
{
    ASSERT_EQ(doc.file.GetAttrCodePage(2), kCodePageWestern);
    ASSERT_EQ(doc.file.GetAttrCodePage(0), kCodePageShiftJis);
    const std::string eat = "Verbs (1) | 食べる (たべる)  -  to eat, café, naïve ½ €";
    const std::string soup = "Verbs (2) | ｽｰﾌﾟ (すーぷ)  -  soup";
    CEntryFinder finder(doc.file);
    const struct {
        const char* filter;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {eat, soup}},
        {"é", {eat}},
        {"naïve ½ €", {eat}},
        {"ve", {eat}},  // after ï, whose byte is a lead byte in Shift-JIS
        {"食べ", {eat}},
        {"たべる", {eat}},
        {"ｽ", {soup}},  // not ½, whose Western byte is the Shift-JIS byte of ｽ
        {"½", {eat}},
        {"É", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(FindAll(finder, c.filter), c.lines);
    }
}

namespace {

constexpr const char* kWesternText = "fir, café, naïve ½ €";

// Documents whose attributes have Japanese fonts and at most one Western font.
class AttributeFontsTest : public StudyTest {
protected:
    AttributeFontsTest() { SetSystemLanguageId(kLangEnglishUs); }
    ~AttributeFontsTest() override { SetSystemLanguageId(0); }

    // A document of one entry, in lesson "L", grade 1, whose searched attributes are タク, たく and
    // the Western text, the latter in the attribute with the Western font and the others in
    // Japanese fonts (in that order); the comment is searched nowhere. westernFont -1: every font
    // is Japanese, and the translation holds the Western text's bytes.
    static std::unique_ptr<StudyDocument> Make(int westernFont)
    {
        auto doc = std::make_unique<StudyDocument>();
        LogFont japanese;
        japanese.height = -16;
        japanese.charset = kShiftJisCharset;
        japanese.faceName = "MS Gothic";
        LogFont western;
        western.height = -16;
        western.faceName = "DejaVu Sans";
        std::array<LogFont, 4> fonts = {japanese, japanese, japanese, japanese};
        std::vector<std::string> texts = {Sjis("タク"), Sjis("たく")};
        const std::string westernBytes = Utf8ToCodePage(kCodePageWestern, kWesternText);
        if (westernFont < 0) {
            texts.push_back(westernBytes);
        } else {
            fonts[static_cast<std::size_t>(westernFont)] = western;
            texts.insert(texts.begin() + westernFont, westernBytes);
        }
        doc->file.SetAttrFonts(fonts);
        doc->AddLesson("L");
        auto* entry = new CStackEntry();
        entry->SetAttr1(texts[0]);
        entry->SetAttr2(texts[1]);
        entry->SetAttr3(texts[2]);
        entry->SetAttr4("only in the comment");
        doc->Stack(0, 1)->AddEntry(entry, 0);
        return doc;
    }
};

struct FilterCase {
    const char* filter;
    bool found;
};

}  // namespace

// Whichever searched attribute has the Western font, the filter finds its accented letters there
// and the Japanese ones in the others, each on whole characters, and the row reads each attribute
// from its own code page.
TEST_F(AttributeFontsTest, EachAttributeIsSearchedAndListedInTheCodePageOfItsFont)
{
    const std::string listed[] = {
        "L (1) | fir, café, naïve ½ € (タク)  -  たく",
        "L (1) | タク (fir, café, naïve ½ €)  -  たく",
        "L (1) | タク (たく)  -  fir, café, naïve ½ €",
    };
    const FilterCase cases[] = {
        {"", true},
        {"ir", true},
        {"café", true},
        {"é", true},
        {"ve", true},  // after ï, whose byte is a lead byte in Shift-JIS
        {"½ €", true},
        {"タク", true},
        {"ク", true},
        {"たく", true},
        {"Fir", false},
        {"comment", false},  // the comment is not searched
        {"N", false},        // the second byte of ク
        {"^", false},        // the second byte of タ
        {"ｽ", false},        // the Shift-JIS reading of ½'s byte
        {"É", false},
        {"\U0001F600", false},  // in no code page of the document
    };
    for (int westernFont = 0; westernFont < 3; ++westernFont) {
        SCOPED_TRACE("the Western font on attribute " + std::to_string(westernFont));
        const std::unique_ptr<StudyDocument> doc = Make(westernFont);
        CEntryFinder finder(doc->file);
        for (const FilterCase& c : cases) {
            SCOPED_TRACE(c.filter);
            EXPECT_EQ(FindAll(finder, c.filter),
                      c.found ? std::vector<std::string>{listed[westernFont]} : std::vector<std::string>{});
        }
    }
}

// With Japanese fonts only, the translation's bytes are read as Shift-JIS as well: no é is in
// them, and the byte of ½ is ｽ.
TEST_F(AttributeFontsTest, JapaneseFontsReadEveryAttributeAsShiftJis)
{
    const std::unique_ptr<StudyDocument> doc = Make(-1);
    CEntryFinder finder(doc->file);
    const FilterCase cases[] = {
        {"", true}, {"ir", true}, {"タク", true}, {"たく", true}, {"ｽ", true}, {"é", false}, {"café", false}, {"N", false},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(FindAll(finder, c.filter).size(), c.found ? 1u : 0u);
    }
}
