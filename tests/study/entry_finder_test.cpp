// The search of the find dialog: which entries a filter lists, with their place, in batches, and
// that a search left unfinished does not spoil the next one; in a document whose translation has a
// Western font, the filter and the listed texts in every attribute's own code page.

#include "study/entry_finder.h"

#include "base/code_page.h"
#include "japanese/code_page_helpers.h"
#include "tests/study/study_fixture.h"

#include <gtest/gtest.h>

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
