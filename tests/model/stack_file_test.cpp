/*
 * Exercises CStackFile without a real window or document: the file holds lessons, each lesson
 * holds stacks by level, and the stacks hold entries. A fixture connects one file to a fake host
 * and a fake board view, and the tests then check both the file's answers and what reached the
 * fakes, such as modified calls and view updates. Lessons are owned by the file, while the tests
 * keep plain pointers to them to check identity and order. The search cursor and the colour mode
 * live in the file too, so the order of calls within a test matters.
 */
#include "model/stack_file.h"

#include "base/clock.h"
#include "model/color_mode.h"
#include "model/entry_filter.h"
#include "model/general_font.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "tests/support/fake_board_view.h"
#include "tests/support/fake_document_host.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class StackFileTest : public testing::Test {
protected:
    StackFileTest()
    {
        m_file.SetDocument(&m_host);
        m_file.SetBoardView(&m_view);
    }

    // Ownership passes to m_file, so the returned pointer is valid only until that lesson is
    // removed. CompleteStacks comes first because the tests use the result of FindStack without a
    // null check.
    CLessonRow* Add(const std::string& name)
    {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName(name, false);
        lesson->CompleteStacks();
        return m_file.AddLesson(std::move(lesson));
    }

    std::vector<std::string> Names() const
    {
        std::list<std::string> names;
        m_file.GetLessonNames(names);
        return {names.begin(), names.end()};
    }

    // The entry is a bare allocation that no test deletes; each caller passes it straight to
    // AddEntry.
    static CStackEntry* Entry(const std::string& text)
    {
        auto* entry = new CStackEntry();
        entry->SetAttr1(text);
        return entry;
    }

    tessra::test::ScopedFakePrompter m_prompter;
    tessra::test::FakeDocumentHost m_host;
    tessra::test::FakeBoardView m_view;
    // Declared last and so destroyed first, while the host and view whose addresses it was given
    // still exist.
    CStackFile m_file;
};

TEST_F(StackFileTest, NewFileDefaults)
{
    EXPECT_EQ(m_file.GetVersion(), "#Tessra file format v2.0");
    EXPECT_EQ(m_file.GetColorModeId(), 101);
    EXPECT_EQ(m_file.GetTestOrder(0), 1);
    EXPECT_EQ(m_file.GetTestOrder(3), 1);
    EXPECT_EQ(m_file.GetLocalStackSize(), 10);
    EXPECT_EQ(m_file.GetLocalStackFontAutoSize(), 1);
    EXPECT_EQ(m_file.GetMatchListSize(), 10);
    EXPECT_EQ(m_file.GetUnknownAction(), 0);
    EXPECT_EQ(m_file.GetAttrName(2), "Translation");
    // An attribute without a font of its own still hands out a usable record, the general font, so
    // callers need no null check.
    for (int i = 0; i < CStackFile::kAttributeCount; ++i) {
        EXPECT_FALSE(m_file.HasAttrFont(i));
        EXPECT_EQ(m_file.GetAttrLogFontPtr(i)->faceName, "MS Gothic");
        EXPECT_EQ(m_file.GetAttrFont(i), GeneralFont());
    }
    // With no entries, these are the answers of the age and value queries for an empty file.
    EXPECT_EQ(m_file.GetNewestAge(), 9999);
    EXPECT_EQ(m_file.GetOldestAge(), -1);
    EXPECT_EQ(m_file.GetValueExtreme(true), -9999);
    EXPECT_EQ(m_file.GetPathName(), "/home/user/Words.tsq");
}

TEST_F(StackFileTest, AttributeFontsOfTheirOwn)
{
    auto fonts = std::array<tessra::LogFont, CStackFile::kAttributeCount>{};
    // Starts from the fonts in force, so index 2 is the one record that differs when the whole
    // array is set.
    for (int i = 0; i < CStackFile::kAttributeCount; ++i) m_file.GetAttrLogFont(fonts[static_cast<std::size_t>(i)], i);
    fonts[2].height = -12;
    m_file.SetAttrFonts(fonts);
    EXPECT_TRUE(m_file.HasAttrFont(2));
    EXPECT_EQ(m_file.GetAttrFont(2).height, -12);
    EXPECT_EQ(m_file.GetAttrFont(1), GeneralFont());

    // The language support installs the configured general font.
    InstallGeneralFontSource([] {
        tessra::LogFont font = DefaultGeneralFont();
        font.faceName = "IPAGothic";
        return font;
    });
    // Attribute 1 was in the array passed to SetAttrFonts, but it equalled the general font and so
    // keeps following it when the source changes.
    EXPECT_EQ(m_file.GetAttrFont(1).faceName, "IPAGothic");
    // The font source is not part of the fixture and would outlive this test; NewFileDefaults
    // relies on the default face.
    InstallGeneralFontSource(nullptr);
    EXPECT_EQ(m_file.GetAttrFont(1).faceName, "MS Gothic");
}

TEST_F(StackFileTest, UniqueNamesAndSortedInsert)
{
    EXPECT_EQ(m_file.MakeUniqueLessonName(), "New");
    Add("New");
    Add("New 1");
    // The lowest free name is taken: "New" and "New 1" exist, so "New 2" comes next, and removing
    // "New" makes the bare name free again although "New 1" remains.
    EXPECT_EQ(m_file.MakeUniqueLessonName(), "New 2");
    m_file.RemoveLesson(m_file.FindLesson("New"));
    EXPECT_EQ(m_file.MakeUniqueLessonName(), "New");

    CStackFile sorted;
    auto insert = [&sorted](const std::string& name) {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName(name, false);
        return sorted.InsertLessonSorted(std::move(lesson));
    };
    insert("b");
    insert("a");
    insert("c");
    // An equal name goes behind the one already there: a, b, c becomes a, b, b, c with the new
    // lesson at index 2.
    CLessonRow* second = insert("b");
    std::list<std::string> names;
    sorted.GetLessonNames(names);
    EXPECT_EQ(names, (std::list<std::string>{"a", "b", "b", "c"}));
    EXPECT_EQ(std::next(sorted.GetLessons().begin(), 2)->get(), second);
    EXPECT_EQ(second->GetDocument(), &sorted);

    // A double-byte name sorts by its characters: the half-width katakana 0xB1 comes before the
    // full-width "a" 0x8281, although its byte is the larger one.
    CStackFile kana;
    // The full-width name goes in first, so the test passes only if the second insert places its
    // lesson in front.
    for (const char* name : {"\x82\x81", "\xB1"}) {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName(name, false);
        kana.InsertLessonSorted(std::move(lesson));
    }
    EXPECT_EQ(kana.GetLessons().front()->GetName(), "\xB1");
}

TEST_F(StackFileTest, MovingLessons)
{
    CLessonRow* a = Add("a");
    CLessonRow* b = Add("b");
    CLessonRow* c = Add("c");
    m_file.MoveLessonUp(a);
    m_file.MoveLessonDown(c);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
    // Neither the three additions nor a move past either end marks the document as modified.
    EXPECT_EQ(m_host.modifiedCalls, 0);
    EXPECT_EQ(m_host.viewUpdates, 0);

    m_file.MoveLessonDown(a);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a", "c"}));
    m_file.MoveLessonUp(c);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_TRUE(m_host.modified);
    EXPECT_EQ(m_host.viewUpdates, 2);
    EXPECT_TRUE(m_file.IsFirstLesson(b));
    EXPECT_TRUE(m_file.IsLastLesson(a));
    // At either end the neighbour is the lesson itself, not null; true asks for the following
    // lesson, false for the preceding one.
    EXPECT_EQ(m_file.GetNeighbourLesson(b, false), b);
    EXPECT_EQ(m_file.GetNeighbourLesson(b, true), c);
    EXPECT_EQ(m_file.GetNeighbourLesson(a, true), a);

    // Two lessons of one name: the one asked for moves.
    c->SetName("a", false);
    // The order is b, c, a with c also named "a". A search by name would move c to the front;
    // moving by identity gives b, a, c.
    m_file.MoveLessonUp(a);
    EXPECT_EQ(m_file.GetLessons().begin()->get(), b);
    EXPECT_EQ(std::next(m_file.GetLessons().begin())->get(), a);

    CStackFile empty;
    EXPECT_FALSE(empty.IsFirstLesson(nullptr));
    EXPECT_FALSE(empty.IsLastLesson(nullptr));
}

TEST_F(StackFileTest, FindWalksLessonsAndStartsOver)
{
    CLessonRow* first = Add("one");
    CLessonRow* second = Add("two");
    first->FindStack(2)->AddEntry(Entry("cat"), 1);
    second->FindStack(4)->AddEntry(Entry("catalogue"), 1);

    const CEntryFilter cat("cat", kShiftJisColumns);
    std::vector<std::string> found;
    // The cursor is kept in the file: each call goes one match further, and the false that ends
    // the loop also makes the next call begin at the first lesson.
    while (m_file.FindNextEntry(cat)) {
        std::string location;
        m_file.GetFoundLocation(location);
        // Appends to the string instead of replacing it, so "one (2)" from the location, lesson
        // name and level, is followed directly by the entry's text.
        m_file.GetFoundEntryText(location, kShiftJisColumns);
        found.push_back(location);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"one (2)cat  -  ", "two (4)catalogue  -  "}));
    EXPECT_TRUE(m_file.FindNextEntry(cat));  // starts over

    // Removing the lesson under the cursor leaves a cursor that starts over.
    m_file.RemoveLesson(first);
    // The cursor stood on "cat" in the removed lesson, so the restarted search can find only
    // "catalogue".
    EXPECT_TRUE(m_file.FindNextEntry(cat));
    std::string text;
    m_file.GetFoundEntryText(text, kShiftJisColumns);
    EXPECT_EQ(text, "catalogue  -  ");
}

TEST_F(StackFileTest, ColorModeChangesAndRemovingForeignLessons)
{
    // Choosing the mode already in force returns false and leaves the legend alone.
    EXPECT_FALSE(m_file.SetColorMode(101, true));
    EXPECT_EQ(m_view.Count("legend"), 0);
    EXPECT_TRUE(m_file.SetColorMode(104, false));
    EXPECT_EQ(m_file.GetColorModeId(), 104);
    EXPECT_EQ(m_view.Count("legend"), 1);
    // An id that is refused throws before the current mode is changed, so 104 stays in force.
    EXPECT_THROW(m_file.SetColorMode(106, false), std::logic_error);
    EXPECT_EQ(m_file.GetColorModeId(), 104);

    // A lesson that the file does not hold is neither removed nor deleted.
    CLessonRow foreign;
    // The lesson is on the stack, so deleting it here would be undefined behaviour.
    m_file.RemoveLesson(&foreign);
    EXPECT_EQ(m_view.Count("focus legend"), 1);
}

TEST_F(StackFileTest, RefreshUpdatesLessonsAndStacks)
{
    CLessonRow* lesson = Add("one");
    lesson->FindStack(1)->AddEntry(Entry("a"), 1);
    lesson->FindStack(1)->AddEntry(Entry("b"), 1);
    lesson->FindStack(3)->AddEntry(Entry("c"), 1);
    // Drops what the setup sent to the view, so the counts below come from RefreshAll alone.
    m_view.events.clear();
    m_file.RefreshAll(true);
    // Only levels 1 and 3 hold entries, yet five updates arrive: empty stacks are refreshed too.
    EXPECT_EQ(m_view.Count("fill"), 5);
    EXPECT_EQ(m_view.Count("bands"), 5);
    EXPECT_EQ(m_view.Count("legend"), 1);
    // Stack 1 holds two of the lesson's three entries; the caption counts all three.
    EXPECT_DOUBLE_EQ(lesson->FindStack(1)->GetFillState(), 2.0 / 3);
    EXPECT_EQ(lesson->FindStack(1)->GetFillColor(), m_file.GetColorModes().GetColorMode(101)->GetColor(CColorMode::kColOld));
    EXPECT_EQ(lesson->GetCaption(), "one (3)");
    EXPECT_EQ(m_file.GetEntryCount(), 3);
}

}  // namespace
