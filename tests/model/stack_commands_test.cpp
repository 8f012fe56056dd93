// The commands of stacks, lessons and the board selection: statistics, shuffle, study hand-offs,
// administration, colour modes and printing.

#include "base/random.h"
#include "model/color_mode_parameter.h"
#include "model/color_modes.h"
#include "model/document_host.h"
#include "model/print_host.h"
#include "tests/model/command_fixture.h"
#include "tests/model/fake_print_surface.h"

#include <algorithm>
#include <set>

namespace tessra::test {
namespace {

// Each test starts from a document with two lessons that hold no words yet. Index 0 is Verbs and
// index 1 is Nouns, so Stack(0, 3) is level 3 of Verbs. The expected captions and headings depend
// on the order of these AddLesson calls.
class StackCommandTest : public CommandTest {
protected:
    StackCommandTest()
    {
        m_doc.AddLesson("Verbs");
        m_doc.AddLesson("Nouns");
    }

    Document m_doc;
};

TEST_F(StackCommandTest, StatisticsTexts)
{
    CLevelStack* stack = m_doc.Stack(0, 3);
    CLessonRow* verbs = m_doc.file.GetLessons().front().get();
    // Hands back the text and caption of the one message the last command showed and empties the
    // list, so each command is checked on its own. A command that shows no message, or two,
    // already fails the size check here.
    const auto shown = [this] {
        EXPECT_EQ(m_prompter->messages.size(), 1u);
        // back() must not be called on an empty vector, so a missing message becomes a default
        // request and the test goes on to report the mismatch.
        const PromptRequest request = m_prompter->messages.empty() ? PromptRequest{} : m_prompter->messages.back();
        m_prompter->messages.clear();
        return std::make_pair(request.text, request.caption);
    };

    stack->ShowStatistics();
    EXPECT_EQ(shown(), std::make_pair(std::string("No entries."), std::string("Very interesting information...")));
    verbs->ShowStatistics();
    EXPECT_EQ(shown(), std::make_pair(std::string("Empty lesson."), std::string("Verbs")));
    // This cell stays selected for the rest of the test, which is why its entry turns up again in
    // the selection statistics further down.
    stack->GetCell().Select();
    m_doc.file.ShowStatistics();
    EXPECT_EQ(shown(), std::make_pair(std::string("No entries."), std::string("Statistics of selected stacks")));

    // 1 of 20 entries: the fill state reads 05 percent.
    AddWord(stack, "five", 0, 5);
    // The ages run from 40 to 58 days. With "five" in level 3 the lesson now has 20 entries, so
    // level 3 holds 1/20 = 5% and level 1 holds 19/20 = 95%.
    for (int i = 0; i < 19; ++i) AddWord(m_doc.Stack(0, 1), "w" + std::to_string(i), 0, 40 + i);
    stack->ShowStatistics();
    EXPECT_EQ(shown(), std::make_pair(std::string("FillState:\t05%\nEntries:\t1\nNewest:\t28.02.2026 (5 days)\n"
                                                  "Oldest:\t28.02.2026 (5 days)\n"),
                                      std::string("Verbs, Level 3")));
    m_doc.Stack(0, 1)->ShowStatistics();
    EXPECT_EQ(shown().first, "FillState:\t95%\nEntries:\t19\nNewest:\t24.01.2026 (40 days)\n"
                             "Oldest:\t06.01.2026 (58 days)\n");
    // The lesson's text has no fill state. Its dates span all its stacks: the newest comes from
    // level 3 and the oldest from level 1.
    verbs->ShowStatistics();
    EXPECT_EQ(shown(), std::make_pair(std::string("Entries:\t20\nNewest:\t28.02.2026 (5 days)\n"
                                                  "Oldest:\t06.01.2026 (58 days)\n"),
                                      std::string("Verbs")));
    // Two cells in different lessons are now selected, so the statistics combine "five" (5 days
    // old) with "today" (0 days old).
    m_doc.Stack(1, 2)->GetCell().Select();
    AddWord(m_doc.Stack(1, 2), "today", 0, 0);
    m_doc.file.ShowStatistics();
    EXPECT_EQ(shown(), std::make_pair(std::string("Entries:\t2\nNewest:\t05.03.2026 (0 days)\n"
                                                  "Oldest:\t28.02.2026 (5 days)\n"),
                                      std::string("Statistics of selected stacks")));

    // All the entries of the lesson: 100 percent; a third: 3 significant digits.
    CLevelStack* nouns = m_doc.Stack(1, 2);
    nouns->ShowStatistics();
    EXPECT_TRUE(shown().first.starts_with("FillState:\t100%\n"));
    AddWord(m_doc.Stack(1, 4), "x");
    AddWord(m_doc.Stack(1, 4), "y");
    // The fill state is measured against the stack's own lesson: one of three Nouns entries gives
    // 33.3%, although the file as a whole holds 23 entries.
    nouns->ShowStatistics();
    EXPECT_TRUE(shown().first.starts_with("FillState:\t33.3%\n"));
}

TEST_F(StackCommandTest, ShuffleIsASeededPermutationThatKeepsTheOrderByValue)
{
    CLevelStack* stack = m_doc.Stack(0, 2);
    std::vector<CStackEntry*> original;
    // Builds three groups of equal failures: four entries with 7, six with 3 and two with 0.
    // Shuffling may change the order inside a group but must not mix the groups.
    for (int i = 0; i < 12; ++i) original.push_back(AddWord(stack, "w" + std::to_string(i), i < 4 ? 7 : i < 10 ? 3 : 0));
    std::vector<std::vector<std::string>> orders;
    // Seed 1 comes twice so that the first and third runs can be compared for repeatability, while
    // seed 2 has to give another order.
    for (const std::uint32_t seed : {1u, 2u, 1u}) {
        SeedRandomSource(seed);
        stack->Shuffle();
        std::vector<CStackEntry*> now = stack->GetEntries();
        std::vector<CStackEntry*> sortedNow = now;
        std::vector<CStackEntry*> sortedOriginal = original;
        // Sorting the pointers by address makes the comparison independent of the order. An entry
        // that was lost, doubled or replaced by a copy would show up as a difference.
        std::sort(sortedNow.begin(), sortedNow.end());
        std::sort(sortedOriginal.begin(), sortedOriginal.end());
        EXPECT_EQ(sortedNow, sortedOriginal);  // the same entries, each once
        // The failure counts must never rise from one entry to the next, so the entries with 7
        // failures stay in front.
        for (std::size_t i = 1; i < now.size(); ++i) EXPECT_GE(now[i - 1]->GetFailures(), now[i]->GetFailures());
        orders.push_back(Words(stack));
        // Back to the first order, so that each seed starts from the same place.
        for (CStackEntry* entry : stack->TakeEntries()) (void)entry;
        // The same entry objects go back in, so the pointers in original have to outlive
        // TakeEntries.
        for (CStackEntry* entry : original) stack->AddEntry(entry, 1);
    }
    InstallRandomSource(nullptr);
    EXPECT_EQ(orders[0], orders[2]);
    EXPECT_NE(orders[0], orders[1]);
    // The last pass of the loop has put the first order back, so Words(stack) gives the unshuffled
    // list here.
    EXPECT_NE(orders[0], Words(stack));
    EXPECT_TRUE(m_doc.host.modified);
}

TEST_F(StackCommandTest, StudyWindowsAndTheEditorGetTheirStacks)
{
    CLevelStack* low = m_doc.Stack(0, 2);
    CLevelStack* high = m_doc.Stack(0, 3);
    low->LearnOrTest();  // empty: nothing
    EXPECT_TRUE(m_study->calls.empty());
    AddWord(low, "a");
    AddWord(high, "b");
    CStackEntry* c = AddWord(m_doc.Stack(1, 5), "c");
    // The same command opens different windows depending on the level: level 2 is learned, level 3
    // is tested.
    low->LearnOrTest();
    high->LearnOrTest();
    low->Match();
    m_doc.file.OpenLearn();
    m_doc.file.GetLessons().front()->TestSelection();
    ASSERT_EQ(m_study->calls.size(), 5u);
    EXPECT_EQ(m_study->calls[0].what, "learn stack");
    EXPECT_EQ(m_study->calls[0].stack, low);
    EXPECT_EQ(m_study->calls[1].what, "test stack");
    EXPECT_EQ(m_study->calls[1].stack, high);
    EXPECT_EQ(m_study->calls[2].what, "match stack");
    EXPECT_EQ(m_study->calls[3].what, "learn selection");
    EXPECT_EQ(m_study->calls[3].file, &m_doc.file);
    EXPECT_EQ(m_study->calls[4].what, "test selection");

    // The selection's editor sees the entries of the selected stacks, which stay where they are.
    m_study->calls.clear();
    high->GetCell().Select();
    m_doc.Stack(1, 5)->GetCell().Select();
    std::vector<std::string> seen;
    // Runs while EditSelection has its stack open. That stack is not one of the file's own, and c
    // must still name its level 5 stack as owner, so collecting the entries for the editor may not
    // move them or change their owner.
    m_study->whileEditing = [&seen, c](CLevelStack& edited) {
        EXPECT_FALSE(edited.IsFileStack());
        for (const CStackEntry* entry : edited.GetEntries()) seen.push_back(entry->GetAttr1());
        EXPECT_EQ(c->GetOwner()->GetLevel(), 5);
    };
    m_doc.file.EditSelection();
    ASSERT_EQ(m_study->calls.size(), 1u);
    EXPECT_EQ(m_study->calls[0].title, "Edit selected stacks");
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Words(high), std::vector<std::string>{"b"});
    EXPECT_EQ(Words(m_doc.Stack(1, 5)), std::vector<std::string>{"c"});

    // "All stacks" selects every stack of the file first.
    m_study->calls.clear();
    // The callback refers to the local variable seen, so it is removed before further commands run
    // and before the test body ends.
    m_study->whileEditing = nullptr;
    m_doc.file.TestAll();
    std::vector<CLevelStack*> selected;
    m_doc.file.GetSelectedStacks(selected);
    // Two lessons with five levels each make ten stacks. Only two of them were selected before
    // TestAll.
    EXPECT_EQ(selected.size(), 10u);
    ASSERT_EQ(m_study->calls.size(), 1u);
    EXPECT_EQ(m_study->calls[0].what, "test selection");
}

TEST_F(StackCommandTest, AdministrativeCommandsChangeEveryEntryAndMarkTheFile)
{
    CLevelStack* stack = m_doc.Stack(0, 4);
    AddWord(stack, "a", 3, 2);
    AddWord(stack, "b", 1, 9);
    // The age is read from the colour mode itself, so the expected date follows that mode's
    // setting instead of a number fixed here.
    const auto* refreshDate =
        dynamic_cast<const CColorModeRefreshDate*>(m_doc.file.GetColorModes().GetColorMode(CColorModeRefreshDate::kId));
    const int oldest = refreshDate->GetOldestAge();

    // Both entries get the same date, whatever their age was before (2 and 9 days).
    stack->SetToOldestDate();
    for (const CStackEntry* entry : stack->GetEntries()) EXPECT_EQ(entry->GetRefreshDate(), kNow - oldest * kSecondsPerDay);
    EXPECT_TRUE(m_doc.host.modified);
    // The flag is cleared between the commands; otherwise the first one would hide that a later
    // one fails to mark the file.
    m_doc.host.modified = false;
    stack->GetCell().Select();
    m_doc.file.SetToTodaysDateSelection();
    for (const CStackEntry* entry : stack->GetEntries()) EXPECT_EQ(entry->GetRefreshDate(), kNow);
    EXPECT_TRUE(m_doc.host.modified);
    m_doc.host.modified = false;
    // The command is given to the lesson, yet it must reach the entries in its level 4 stack,
    // which start with 3 and 1 failures.
    m_doc.file.GetLessons().front()->ResetTestCounters();
    for (const CStackEntry* entry : stack->GetEntries()) {
        EXPECT_EQ(entry->GetSuccesses(), 0);
        EXPECT_EQ(entry->GetFailures(), 0);
    }
    EXPECT_TRUE(m_doc.host.modified);
}

TEST_F(StackCommandTest, ColourModeCommandsAndFileOptions)
{
    m_doc.file.SelectSuccessRatio();
    EXPECT_EQ(m_doc.file.GetColorModeId(), 102);
    EXPECT_TRUE(m_doc.host.modified);
    m_doc.host.modified = false;
    m_doc.file.SelectSuccessRatio();  // already selected: nothing changes
    EXPECT_FALSE(m_doc.host.modified);
    m_doc.file.SelectRepeatAdvisor();
    EXPECT_EQ(m_doc.file.GetColorModeId(), 104);

    // Both commands reach the host as posted command ids, and the host must receive them in the
    // order of the calls.
    m_doc.file.OpenFileOptions();
    m_doc.file.GetLessons().back()->RemoveCommand();
    EXPECT_EQ(m_doc.host.postedCommands, (std::vector<int>{kCommandFileOptions, kCommandRemoveLesson}));
}

TEST_F(StackCommandTest, PrintCommandsPassHeadingsAndTitles)
{
    auto host = std::make_shared<FakePrintHost>(PrintSize{2100, 2970});
    InstallPrintHost(host);
    AddWord(m_doc.Stack(0, 2), "a");
    AddWord(m_doc.Stack(1, 3), "b");
    // Joins the texts of all recorded pages into one list and clears the pages, so the next print
    // job is looked at alone.
    const auto texts = [&host] {
        std::vector<std::string> all;
        for (const auto& page : host->pages) {
            for (const RecordedText& text : page) all.push_back(text.text);
        }
        host->pages.clear();
        return all;
    };
    const auto contains = [](const std::vector<std::string>& all, const std::string& start) {
        return std::any_of(all.begin(), all.end(), [&start](const std::string& t) { return t.starts_with(start); });
    };

    m_doc.Stack(0, 2)->PrintAsList();
    std::vector<std::string> list = texts();
    // The print heading writes the date without leading zeros, 5.3.2026, while the statistics
    // write 05.03.2026.
    EXPECT_TRUE(contains(list, "Complete stack listing               5.3.2026"));
    EXPECT_TRUE(contains(list, "/home/user/Words.tsq, Verbs, Level 2"));

    // Nouns is selected before Verbs, the reverse of the lesson order. Only this makes the later
    // check able to tell selection order from lesson order.
    m_doc.Stack(1, 3)->GetCell().Select();
    m_doc.Stack(0, 2)->GetCell().Select();
    m_doc.file.PrintSelectionAsList();
    list = texts();
    EXPECT_TRUE(contains(list, "complete listing of several stacks"));
    const auto nouns = std::find(list.begin(), list.end(), "/home/user/Words.tsq, Nouns, Level 3");
    const auto verbs = std::find(list.begin(), list.end(), "/home/user/Words.tsq, Verbs, Level 2");
    EXPECT_LT(nouns, verbs);  // a heading row per stack, in selection order

    m_doc.file.PrintSelectionAsFlashcards();
    const std::vector<std::string> cards = texts();
    // Flashcards carry the words but not the path headings that a list prints for its stacks.
    EXPECT_FALSE(contains(cards, "/home/user"));
    EXPECT_TRUE(contains(cards, "a"));
    EXPECT_TRUE(contains(cards, "b"));
    InstallPrintHost(nullptr);
}

}  // namespace
}  // namespace tessra::test
