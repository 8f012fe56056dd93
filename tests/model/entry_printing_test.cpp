/*
 * Checks how stack entries are printed as flashcards or as a list, by recording what is drawn on a
 * fake surface or sent to a fake host. Some tests call CEntryPrinter for one item at a time,
 * others let CEntryPrintJob split the entries with Paginate and then draw single pages, and others
 * run the whole path through PrintEntries, including its error messages. Coordinates are tenths of
 * a millimetre, with y falling below 0 towards the bottom of the page. Fonts, clock, print host
 * and wait cursor are process-wide, so what a test installs is taken back at its end.
 */
#include "model/entry_print_job.h"
#include "model/entry_printer.h"

#include "base/clock.h"
#include "model/general_font.h"
#include "model/wait_cursor.h"
#include "tests/model/fake_print_surface.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tessra::LogFont;
using tessra::test::FakePrintHost;
using tessra::test::FakePrintSurface;
using tessra::test::RecordedText;

constexpr PrintSize kA4{2100, 2970};
constexpr PrintSize kA4Landscape{2970, 2100};
constexpr tessra::Seconds kMarch5At0907 = 1772698020;  // 2026-03-05 09:07 CET

LogFont MakeFont(int charset, const char* face)
{
    LogFont font;
    font.height = -16;
    font.charset = static_cast<unsigned char>(charset);
    font.faceName = face;
    return font;
}

// Sets the printer's static fonts and the clock before each test and clears them afterwards,
// together with the general font source and the wait cursor callbacks that single tests install.
// Owns the entries, while m_pointers is the list handed to the code under test.
class EntryPrintingTest : public testing::Test {
protected:
    EntryPrintingTest()
    {
        tessra::InstallClock(std::make_shared<tessra::FixedClock>(kMarch5At0907));
        LogFont general = MakeFont(tessra::kShiftJisCharset, "MS Gothic");
        general.height = 140;
        CEntryPrinter::SetGeneralLogFont(general);
        const LogFont japanese = MakeFont(tessra::kShiftJisCharset, "MS Gothic");
        const LogFont western = MakeFont(tessra::kAnsiCharset, "Arial");
        // The first two attributes get a Japanese font and the third a Western one. The fourth
        // gets none, so comments are printed in the general font set above.
        CEntryPrinter::SetPrintFonts(&japanese, &japanese, &western, nullptr);
    }
    ~EntryPrintingTest() override
    {
        tessra::InstallClock(nullptr);
        InstallGeneralFontSource({});
        CWaitCursor::Install({}, {});
        CEntryPrinter::ReleasePrintFonts();
    }

    // Entries "sensei" (kanji), its reading, "teacher N" and a comment when given.
    void AddEntries(int count, const std::string& comment = {})
    {
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_unique<CStackEntry>();
            entry->SetAttr1("\x90\xE6\x90\xB6");
            entry->SetAttr2("\x82\xB9\x82\xF1\x82\xB9\x82\xA2");
            entry->SetAttr3("teacher " + std::to_string(i));
            entry->SetAttr4(comment);
            // The pointer is taken before the move, which leaves entry empty. It stays valid when
            // m_entries grows, since only the unique_ptr objects are moved and not the entries
            // they own.
            m_pointers.push_back(entry.get());
            m_entries.push_back(std::move(entry));
        }
    }

    std::vector<std::unique_ptr<CStackEntry>> m_entries;
    std::vector<CStackEntry*> m_pointers;
};

// Since y runs from 0 down to -height, the top of a rectangle is its larger y value. Rectangles
// with swapped edges are refused too, so a caller has to put the ends of a line in order first.
bool OnPage(const PrintRect& rect, PrintSize page)
{
    return rect.left >= 0 && rect.right <= page.width && rect.top <= 0 && rect.bottom >= -page.height &&
           rect.left <= rect.right && rect.bottom <= rect.top;
}

// ---- flashcards -----------------------------------------------------------------------------------

TEST_F(EntryPrintingTest, CardsPerPageFollowThePageAndNothingLeavesIt)
{
    struct Case {
        const char* name;
        PrintSize paper;
        int cardsPerPage;
        bool scaled;
    };
    // Cards are 500 by 700 and repeat every 560 across and 760 down, starting at 100. On upright
    // A4 a fourth column would end at 100 + 3 x 560 + 500 = 2280, past 2100, and a fourth row at
    // 3080, past 2970, which leaves 3 x 3 cards. The two strips are narrower or shorter than one
    // card at its place and are therefore scaled.
    const Case cases[] = {
        {"A4 portrait", kA4, 9, false},
        {"A4 landscape", kA4Landscape, 8, false},  // 4 columns and 2 rows: no fifth card off the page
        {"A5", {1480, 2100}, 4, false},
        {"A7, narrower than the card pitch", {740, 1050}, 1, false},
        {"a narrow strip", {400, 3000}, 6, true},
        {"a short strip", {2100, 500}, 6, true},
    };
    AddEntries(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEntryPrintJob job(m_pointers, kPrintAsFlashcards, {}, {}, kMarch5At0907);
        FakePrintSurface surface(c.paper);
        const int pages = job.Paginate(surface);
        // Rounds up: 20 cards at 9 a page need 3 pages, at 8 also 3, at 6 they need 4. The end
        // entry is the index after the last one of the page, so for page 1 it equals the number of
        // cards.
        EXPECT_EQ(pages, (20 + c.cardsPerPage - 1) / c.cardsPerPage);
        EXPECT_EQ(job.GetEndEntry(1), static_cast<std::size_t>(c.cardsPerPage));

        surface.Clear();
        job.PrintPage(surface, 1);
        EXPECT_EQ(surface.frames.size(), static_cast<std::size_t>(c.cardsPerPage));
        EXPECT_EQ(surface.GetScale() < 1.0, c.scaled);
        // Taken from the surface after the page is drawn, when its scale has been set, rather than
        // from the paper size of the case.
        const PrintSize page = surface.GetPageSize();
        for (const auto& frame : surface.frames) EXPECT_TRUE(OnPage(frame.rect, page));
        for (const RecordedText& text : surface.texts) EXPECT_TRUE(OnPage(text.rect, page)) << text.text;
        for (const auto& line : surface.lines) {
            EXPECT_TRUE(OnPage({std::min(line.x1, line.x2), std::max(line.y1, line.y2), std::max(line.x1, line.x2),
                                std::min(line.y1, line.y2)},
                               page));
        }
    }
}

TEST_F(EntryPrintingTest, CardOnA4HasItsPlaceMarksTextsAndFooter)
{
    AddEntries(1, "a comment that cards leave out");
    FakePrintSurface surface(kA4);
    for (int index = 0; index < 8; ++index) {
        // A positive result says that another card may follow on this page, 0 that this card was
        // the last one, and kItemDoesNotFit that the card itself has no place. With nine cards on
        // A4 these are the indices 0 to 7, then 8, then 9.
        EXPECT_GT(CEntryPrinter::PrintPage(*m_pointers[0], surface, kPrintAsFlashcards, index), 0) << index;
    }
    EXPECT_EQ(CEntryPrinter::PrintPage(*m_pointers[0], surface, kPrintAsFlashcards, 8), 0);
    EXPECT_EQ(CEntryPrinter::PrintPage(*m_pointers[0], surface, kPrintAsFlashcards, 9), CEntryPrinter::kItemDoesNotFit);
    // Index 4 is the second card of the second row: left 100 + 560 = 660, top -(100 + 760) = -860,
    // with 500 and 700 added for the other edges.
    EXPECT_EQ(surface.frames[4].rect, (PrintRect{660, -860, 1160, -1560}));
    EXPECT_EQ(surface.frames[4].pen, (PrintPen{PrintPenStyle::Solid, 3}));

    surface.Clear();
    CEntryPrinter::PrintPage(*m_pointers[0], surface, kPrintAsFlashcards, 0);
    ASSERT_EQ(surface.frames.size(), 1u);
    EXPECT_EQ(surface.frames[0].rect, (PrintRect{100, -100, 600, -800}));
    // Eight cut-mark lines at the corners of the frame 3 mm outside the card; the marks of the
    // top-left corner end at the page's edges.
    int cutMarks = 0, dotted = 0;
    // The dotted lines run from 130 to 570, which is the card from 100 to 600 less 30 on either
    // side. Lines of another style are counted as cut marks.
    for (const auto& line : surface.lines) {
        if (line.pen.style == PrintPenStyle::Dotted) {
            ++dotted;
            EXPECT_EQ(line.x1, 130);
            EXPECT_EQ(line.x2, 570);
        } else {
            ++cutMarks;
        }
    }
    EXPECT_EQ(cutMarks, 8);
    EXPECT_EQ(dotted, 2);
    // The outer frame has its corner at 70, -70. The marks reach 100 inwards, to 170 and -170, but
    // only 70 outwards, where the page ends at 0.
    EXPECT_EQ(surface.lines[0].x1, 0);
    EXPECT_EQ(surface.lines[0].x2, 170);
    EXPECT_EQ(surface.lines[0].y1, -70);
    EXPECT_EQ(surface.lines[1].y1, -170);
    EXPECT_EQ(surface.lines[1].y2, 0);

    // Three attributes in 5, 5 and 4 mm, then the footer in 2 mm; the comment is not printed.
    ASSERT_EQ(surface.texts.size(), 4u);
    // The texts are recorded in the order of the attributes, with the footer last. The inner box
    // runs from 130 to 570 and from -130 to -770, so each of its three bands is 640 / 3 = 213
    // high. The first text, 100 by 50, is centred in its band at left 350 - 50 = 300 and top -(130
    // + 81) = -211.
    EXPECT_EQ(surface.texts[0].text, m_pointers[0]->GetAttr1());
    EXPECT_EQ(surface.texts[0].font.height, 50);
    EXPECT_EQ(surface.texts[0].font.faceName, "MS Gothic");
    EXPECT_EQ(surface.texts[1].font.height, 50);
    EXPECT_EQ(surface.texts[2].text, "teacher 0");
    EXPECT_EQ(surface.texts[2].font.height, 40);
    EXPECT_EQ(surface.texts[3].text, CEntryPrinter::kCardFooter);
    EXPECT_EQ(surface.texts[3].font.height, 20);
    // The text blocks are centred in their bands: the kanji (2 characters of 50) in the top band.
    EXPECT_EQ(surface.texts[0].rect, (PrintRect{300, -211, 400, -261}));
    EXPECT_FALSE(surface.texts[0].centered);  // Shift-JIS: the block is centred, its lines start left
    EXPECT_TRUE(surface.texts[2].centered);   // ANSI: each line centred
}

TEST_F(EntryPrintingTest, TooTallCardTextIsDrawnInItsBandFromTheTop)
{
    AddEntries(1);
    m_pointers[0]->SetAttr3("one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                            "fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two");
    FakePrintSurface surface(kA4);
    // With bands of 213 the third one starts at -(130 + 2 x 213) = -556 and ends at -769. A text
    // too tall for it gets exactly this rectangle, so it cannot run into the footer or off the
    // card.
    CEntryPrinter::PrintPage(*m_pointers[0], surface, kPrintAsFlashcards, 0);
    // The third band of the card: from the inner box's top (-130) two bands down.
    EXPECT_EQ(surface.texts[2].rect, (PrintRect{130, -556, 570, -769}));
}

// ---- list -----------------------------------------------------------------------------------------

TEST_F(EntryPrintingTest, ListPagesCarryHeadingAndTitleAndContinue)
{
    AddEntries(80, "comment");
    CEntryPrintJob job(m_pointers, kPrintAsList, "Complete stack listing", "Lesson 1 - Level 2", kMarch5At0907);
    FakePrintSurface surface(kA4);
    const int pages = job.Paginate(surface);
    ASSERT_GE(pages, 2);
    // Pages are half-open ranges of entries: the end of one is the start of the next, and the end
    // of the last is the number of entries. Nothing is skipped or printed twice.
    EXPECT_EQ(job.GetFirstEntry(2), job.GetEndEntry(1));
    EXPECT_EQ(job.GetEndEntry(pages), 80u);

    std::size_t printed = 0;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        surface.Clear();
        job.PrintPage(surface, page);
        ASSERT_FALSE(surface.texts.empty());
        EXPECT_EQ(surface.texts[0].text, "Complete stack listing" + std::string(15, ' ') + "5.3.2026  09:07  Page " +
                                             std::to_string(page));
        EXPECT_EQ(surface.texts[0].rect.top, -150);  // 11 mm down and one line more
        const std::size_t headingRows = page == 1 ? 2 : 1;
        if (page == 1) {
            EXPECT_EQ(surface.texts[1].text, "Lesson 1 - Level 2");
        }
        // Every entry has a comment here, so it gives four texts, one a column. What remains after
        // the heading rows, divided by 4, is the number of entries on the page.
        printed += (surface.texts.size() - headingRows) / 4;
        // A solid rule under every heading row; rows above the bottom margin.
        int rules = 0;
        for (const auto& line : surface.lines) {
            if (line.pen.style == PrintPenStyle::Solid) ++rules;
            EXPECT_GE(line.y1, -(2970 - 100));
        }
        EXPECT_EQ(static_cast<std::size_t>(rules), headingRows);
    }
    EXPECT_EQ(printed, 80u);
}

TEST_F(EntryPrintingTest, TitleTakesItemOneAndTheFirstEntryItemTwo)
{
    AddEntries(1, "c");
    FakePrintSurface surface(kA4);
    // With fonts of 40 each heading row takes 40 + 2 x 40 besides the 10 per item.
    CEntryPrinter::PrintPage(CStackEntry(nullptr, 1), surface, kPrintAsList, 0);
    CEntryPrinter::PrintPage(CStackEntry(nullptr, 1), surface, kPrintAsList, 1);
    CEntryPrinter::PrintPage(*m_pointers[0], surface, kPrintAsList, 2);
    ASSERT_EQ(surface.texts.size(), 6u);
    // Item 1 starts below the top margin of 110, one gap of 10 and one heading row of 120, and its
    // text lies 40 further down: 280. The entry is item 2 and has no such extra space: 110 + 20 +
    // 240 = 370.
    EXPECT_EQ(surface.texts[1].rect.top, -(110 + 10 + 120 + 40));
    EXPECT_EQ(surface.texts[2].rect.top, -(110 + 20 + 120 + 120));
}

TEST_F(EntryPrintingTest, EmptyCommentGivesTheTranslationTheLastTwoColumns)
{
    AddEntries(1);
    AddEntries(1, "with comment");
    FakePrintSurface surface(kA4);
    CEntryPrinter::PrintPage(*m_pointers[0], surface, kPrintAsList, 0);
    ASSERT_EQ(surface.texts.size(), 3u);
    // The list runs from 100 to 2000, so each of its four columns is 475 wide. Without a comment
    // the third text starts at 1050 and reaches the right edge at 2000; with one it ends 47 before
    // the fourth column, at 1478.
    EXPECT_EQ(surface.texts[2].rect.left, 100 + 2 * 475);
    EXPECT_EQ(surface.texts[2].rect.right, 2000);

    surface.Clear();
    CEntryPrinter::PrintPage(*m_pointers[1], surface, kPrintAsList, 0);
    ASSERT_EQ(surface.texts.size(), 4u);
    EXPECT_EQ(surface.texts[2].rect.right, 100 + 3 * 475 - 47);
    EXPECT_EQ(surface.texts[3].rect.left, 100 + 3 * 475);
    EXPECT_EQ(surface.texts[3].font.height, 40);  // the comment in the general font
    EXPECT_EQ(surface.texts[3].font.faceName, "MS Gothic");
}

TEST_F(EntryPrintingTest, TallRowsMoveToTheNextPageInsteadOfPassingTheBottom)
{
    struct Case {
        const char* name;
        PrintSize paper;
        int commentLines;
        int pages;
    };
    // Each "line" ends with a break, so 30 of them make 31 lines, the last one empty. At 40 a line
    // that is 1240, and only two such rows fit above the A4 bottom margin at 2870, so 7 entries
    // take 4 pages. With 46 lines a row needs 1840, more than the whole A6 height of 1480, and
    // still gets a page of its own.
    const Case cases[] = {
        {"rows of 31 lines on A4: two a page", kA4, 30, 4},
        {"rows taller than an A6 page: one a page, cut at the margin", {1050, 1480}, 45, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string comment;
        for (int i = 0; i < c.commentLines; ++i) comment += "line\r\n";
        // Only the list of pointers is emptied; m_entries keeps the entries of the previous case
        // alive until the test ends.
        m_pointers.clear();
        AddEntries(7, comment);
        CEntryPrintJob job(m_pointers, kPrintAsList, "Listing", {}, kMarch5At0907);
        FakePrintSurface surface(c.paper);
        const int pages = job.Paginate(surface);
        EXPECT_EQ(pages, c.pages);
        std::size_t printed = 0;
        for (int page = 1; page <= pages; ++page) {
            surface.Clear();
            job.PrintPage(surface, page);
            printed += (surface.texts.size() - 1) / 4;
            for (const auto& line : surface.lines) EXPECT_GE(line.y1, -(c.paper.height - 100)) << "page " << page;
            for (const RecordedText& text : surface.texts) {
                EXPECT_GE(text.rect.bottom, -(c.paper.height - 100)) << "page " << page;
            }
        }
        EXPECT_EQ(printed, 7u);
    }
}

TEST_F(EntryPrintingTest, HeadingTextFormat)
{
    EXPECT_EQ(CEntryPrintJob::FormatHeading("Complete stack listing", kMarch5At0907, 3),
              "Complete stack listing               5.3.2026  09:07  Page 3");
    // Day and month are written without a leading zero, the hour with two digits. An empty title
    // still leaves the 15 blanks in front of the date.
    EXPECT_EQ(CEntryPrintJob::FormatHeading("", 1767258000, 12), std::string(15, ' ') + "1.1.2026  10:00  Page 12");
}

TEST_F(EntryPrintingTest, UnknownModeDrawsNothing)
{
    AddEntries(1);
    FakePrintSurface surface(kA4);
    EXPECT_EQ(CEntryPrinter::PrintPage(*m_pointers[0], surface, 2, 0), 0);
    EXPECT_TRUE(surface.texts.empty());
    CEntryPrintJob job(m_pointers, 2, {}, {}, kMarch5At0907);
    EXPECT_EQ(job.Paginate(surface), 0);
}

// ---- the job --------------------------------------------------------------------------------------

TEST_F(EntryPrintingTest, PrintEntriesRunsTheJobThroughTheHost)
{
    tessra::test::ScopedFakePrompter prompter;
    AddEntries(10);
    FakePrintHost host(kA4);
    // PrintEntries takes the general font from this source, so the attribute passed without a font
    // comes out in MS Mincho and not in the MS Gothic that the fixture set.
    InstallGeneralFontSource([] { return MakeFont(tessra::kShiftJisCharset, "MS Mincho"); });
    int waitCursorsShown = 0, waitCursorsEnded = 0;
    // The callbacks refer to local counters, so they must not outlive this test; the destructor of
    // the fixture removes them. The two counts together show that the cursor is ended as often as
    // it is shown.
    CWaitCursor::Install([&] { ++waitCursorsShown; }, [&] { ++waitCursorsEnded; });
    const LogFont japanese = MakeFont(tessra::kShiftJisCharset, "MS Gothic");
    PrintEntries(host, m_pointers, kPrintAsFlashcards, &japanese, &japanese, nullptr, {}, {});
    EXPECT_EQ(host.documentName, "Stack!");
    ASSERT_EQ(host.pages.size(), 2u);
    EXPECT_EQ(host.pages[1].size(), 4u);  // the tenth card: three attributes and the footer
    EXPECT_EQ(host.pages[0][2].font.faceName, "MS Mincho");  // attribute 2 without font: the general one
    EXPECT_EQ(waitCursorsShown, 1);
    EXPECT_EQ(waitCursorsEnded, 1);
    EXPECT_TRUE(prompter->messages.empty());

    // The list of the same entries: heading with the clock's time.
    host.pages.clear();
    PrintEntries(host, m_pointers, kPrintAsList, &japanese, &japanese, nullptr, "Complete stack listing", "Title");
    ASSERT_EQ(host.pages.size(), 1u);
    // The last 23 characters are the date, the time and the page number. No time is passed to
    // PrintEntries, so these digits can only come from the installed clock.
    EXPECT_EQ(host.pages[0][0].text.substr(host.pages[0][0].text.size() - 23), "5.3.2026  09:07  Page 1");
    EXPECT_EQ(host.pages[0][1].text, "Title");
}

TEST_F(EntryPrintingTest, PrintErrorsAreShownAndCancelIsQuiet)
{
    struct Case {
        PrintOutcome outcome;
        const char* message;
    };
    // A null message marks an outcome that must not open a box: success, and a cancel, which the
    // user already knows about. The other four share the caption and icon and differ only in the
    // text.
    const Case cases[] = {
        {PrintOutcome::Printed, nullptr},
        {PrintOutcome::Cancelled, nullptr},
        {PrintOutcome::NoDevice, "device context on default printer error"},
        {PrintOutcome::StartDocFailed, "StartDoc() failed."},
        {PrintOutcome::StartPageFailed, "StartPage() failed."},
        {PrintOutcome::EndPageFailed, "EndPage() failed."},
    };
    AddEntries(3);
    for (const Case& c : cases) {
        tessra::test::ScopedFakePrompter prompter;
        FakePrintHost host(kA4, c.outcome);
        PrintEntries(host, m_pointers, kPrintAsList, nullptr, nullptr, nullptr, "Listing", {});
        if (!c.message) {
            EXPECT_TRUE(prompter->messages.empty());
            continue;
        }
        ASSERT_EQ(prompter->messages.size(), 1u) << c.message;
        EXPECT_EQ(prompter->messages[0].text, c.message);
        EXPECT_EQ(prompter->messages[0].caption, "printting Stack! Error 5");
        EXPECT_EQ(prompter->messages[0].icon, tessra::PromptIcon::Error);
    }
}

TEST_F(EntryPrintingTest, ProcessPrintHostIsUsedOnceInstalled)
{
    AddEntries(2);
    {
        tessra::test::ScopedFakePrompter prompter;
        PrintEntries(PrintHost(), m_pointers, kPrintAsList, nullptr, nullptr, nullptr, "Listing", {});
        ASSERT_EQ(prompter->messages.size(), 1u);  // no printer installed
        EXPECT_EQ(prompter->messages[0].text, "device context on default printer error");
    }
    // Held by a shared_ptr so that the recorded pages can still be read after the host is
    // uninstalled. Uninstalling it matters to other tests too, since the first half of this one
    // expects that no printer is there.
    auto host = std::make_shared<FakePrintHost>(kA4);
    InstallPrintHost(host);
    PrintEntries(PrintHost(), m_pointers, kPrintAsList, nullptr, nullptr, nullptr, "Listing", {});
    InstallPrintHost(nullptr);
    EXPECT_EQ(host->pages.size(), 1u);
}

TEST_F(EntryPrintingTest, PageWithoutAreaIsRefusedAndEmptyListAsksNothing)
{
    AddEntries(3);
    for (const PrintSize paper : {PrintSize{0, 0}, PrintSize{2100, 0}, PrintSize{-5, 2970}}) {
        for (const int mode : {kPrintAsFlashcards, kPrintAsList}) {
            tessra::test::ScopedFakePrompter prompter;
            FakePrintHost host(paper);
            PrintEntries(host, m_pointers, mode, nullptr, nullptr, nullptr, {}, {});
            EXPECT_TRUE(host.pages.empty());
            ASSERT_EQ(prompter->messages.size(), 1u);
            EXPECT_EQ(prompter->messages[0].text, "The page is too small to print on.");
        }
    }

    tessra::test::ScopedFakePrompter prompter;
    FakePrintHost host(kA4);
    PrintEntries(host, {}, kPrintAsList, nullptr, nullptr, nullptr, "Listing", {});
    // A list holding only a null pointer counts as empty: the host is not even called, so no print
    // dialog or message can come up.
    PrintEntries(host, {nullptr}, kPrintAsList, nullptr, nullptr, nullptr, "Listing", {});
    EXPECT_EQ(host.printCalls, 0);
    EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(EntryPrintingTest, JobKeepsItsEntriesAndFonts)
{
    AddEntries(2);
    CEntryPrintJob job(m_pointers, kPrintAsFlashcards, {}, {}, kMarch5At0907);
    m_entries.clear();  // the job holds copies
    const LogFont other = MakeFont(tessra::kAnsiCharset, "Courier New");
    // Both the entries and the static fonts are changed between creating the job and using it.
    // From here on m_pointers points to freed entries, so the job can only succeed with the copies
    // it made when it was created.
    CEntryPrinter::SetPrintFonts(&other, &other, &other, &other);
    FakePrintSurface surface(kA4);
    ASSERT_EQ(job.Paginate(surface), 1);
    job.PrintPage(surface, 1);
    ASSERT_FALSE(surface.texts.empty());
    EXPECT_EQ(surface.texts[0].text, "\x90\xE6\x90\xB6");
    EXPECT_EQ(surface.texts[0].font.faceName, "MS Gothic");
}

// ---- fonts and lines ------------------------------------------------------------------------------

TEST_F(EntryPrintingTest, PrintFontFallsBackToTheGeneralFont)
{
    LogFont zeroHeight = MakeFont(tessra::kAnsiCharset, "Arial");
    // A font of height 0 counts as no font, so attribute 0 falls back to the general font, whose
    // height of 30 is then raised to 50.
    zeroHeight.height = 0;
    LogFont small = MakeFont(tessra::kShiftJisCharset, "MS Gothic");
    small.height = 30;
    CEntryPrinter::SetGeneralLogFont(small);
    CEntryPrinter::SetPrintFont(0, &zeroHeight);
    EXPECT_EQ(CEntryPrinter::GetPrintFont(0).faceName, "MS Gothic");
    EXPECT_EQ(CEntryPrinter::GetPrintFont(0).height, 50);  // raised to the smallest size
    CEntryPrinter::SetPrintFont(7, &zeroHeight);             // ignored
    CEntryPrinter::SetPrintFont(-1, nullptr);
    // The footer keeps its height of 20, below the smallest size for attributes. The two calls
    // with indices 7 and -1 must leave no trace.
    EXPECT_EQ(CEntryPrinter::GetFooterFont().height, 20);
    CEntryPrinter::ReleasePrintFonts();
    EXPECT_EQ(CEntryPrinter::GetPrintFont(0), LogFont{});
}

}  // namespace
