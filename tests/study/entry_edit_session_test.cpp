// The entry editor's bookkeeping: which entry a row's edit or removal takes, what apply hands to
// the model (for a stack and for a working collection of selected stacks), the title, the
// clipboard, find duplicates, search and the admin commands.

#include "model/clipboard_port.h"
#include "study/entry_edit_session.h"
#include "tests/study/study_fixture.h"
#include "tests/study/entry_table_rows.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/western_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace tessra;
using namespace tessra::test;

namespace {

// Answers the target question from a queue (null: cancel) and counts the questions.
class FakeEditHost final : public IEntryEditHost {
public:
    CLevelStack* AskTargetStack(CLevelStack* initial, bool& useAsDefault) override
    {
        initials.push_back(initial);
        useAsDefault = makeDefault;
        if (targets.empty()) return nullptr;
        CLevelStack* target = targets.front();
        targets.pop_front();
        return target;
    }
    void TitleChanged() override { ++titleChanges; }

    std::deque<CLevelStack*> targets;
    std::vector<CLevelStack*> initials;
    bool makeDefault = false;
    int titleChanges = 0;
};

class EntryEditSessionTest : public StudyTest {
protected:
    EntryEditSessionTest()
    {
        doc.AddLesson("Verbs");
        doc.AddLesson("Nouns");
    }

    CLevelStack* Verbs(int level) const { return doc.Stack(0, level); }
    CLevelStack* Nouns(int level) const { return doc.Stack(1, level); }

    // A session on the stack, its rows filled.
    CEntryEditSession& Open(CLevelStack& stack)
    {
        session = std::make_unique<CEntryEditSession>(stack, rows, host);
        session->FillRows();
        return *session;
    }

    StudyDocument doc;
    EntryTableRows rows;
    FakeEditHost host;
    ScopedFakePrompter prompter;
    ScopedFakeClipboard clipboard;
    std::unique_ptr<CEntryEditSession> session;
};

// The first attributes of the stack's entries in byte order (apply puts new entries where the
// colour mode orders them).
std::vector<std::string> SortedWords(const CLevelStack* stack)
{
    std::vector<std::string> words = Words(stack);
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace

TEST_F(EntryEditSessionTest, RowsShowTheEntriesWithTheirPlace)
{
    AddWord(Verbs(2), "taberu");
    CEntryEditSession& editor = Open(*Verbs(2));
    ASSERT_EQ(rows.GetRowCount(), 1);
    const EntryRowTexts expected = {"taberu", "taberu-r", "taberu-m", "taberu-c", "3 days   \xBB" "1\xBB   \xAB" "0\xAB",
                                    "Verbs",  "2 (bad)"};
    EXPECT_EQ(rows.Texts(0), expected);
    EXPECT_EQ(rows.Entry(0), Verbs(2)->GetEntries()[0]);
    EXPECT_FALSE(editor.HasDuplicates());
}

// Of two rows with equal texts, an edit takes the first entry of the stack, and each removal the
// next entry that no edit or removal has taken yet. The two entries differ only in what the rows do
// not show (the word type), so the entries left after apply tell which one each step took.
TEST_F(EntryEditSessionTest, IdenticalRowsTakeDistinctEntries)
{
    struct Case {
        const char* name;
        void (*act)(CEntryEditSession&);
        std::vector<std::string> left;  // word type:meaning of the stack's entries after apply
    };
    const Case cases[] = {
        {"edit the second row", [](CEntryEditSession& e) { e.SetCellText(1, 2, "changed"); },
         {"first:changed", "second:m"}},
        {"remove both rows",
         [](CEntryEditSession& e) {
             e.MarkRowRemoved(0);
             e.MarkRowRemoved(1);
         },
         {}},
        {"remove the first row", [](CEntryEditSession& e) { e.MarkRowRemoved(0); }, {"second:m"}},
        {"edit the second row, then remove the first",
         [](CEntryEditSession& e) {
             e.SetCellText(1, 2, "changed");
             e.MarkRowRemoved(0);
         },
         {"first:changed"}},
        {"edit a row, then remove it",
         [](CEntryEditSession& e) {
             e.SetCellText(0, 2, "changed");
             e.MarkRowRemoved(0);
         },
         {"second:m"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDocument fresh;
        CLevelStack* stack = fresh.AddLesson("Verbs")->FindStack(1);
        for (const char* type : {"first", "second"}) {
            CStackEntry* entry = AddWord(stack, "same");
            entry->SetAttr3("m");
            entry->SetWordType(type);
        }
        EntryTableRows table;
        FakeEditHost editHost;
        CEntryEditSession editor(*stack, table, editHost);
        editor.FillRows();
        EXPECT_TRUE(editor.HasDuplicates());
        c.act(editor);
        editor.Apply();
        std::vector<std::string> left;
        for (const CStackEntry* entry : stack->GetEntries()) left.push_back(entry->GetWordType() + ":" + entry->GetAttr3());
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(EntryEditSessionTest, RemovingAnInsertedRowLeavesNothing)
{
    AddWord(Verbs(2), "a");
    CEntryEditSession& editor = Open(*Verbs(2));
    const int row = editor.InsertEntry();
    ASSERT_EQ(row, 1);
    EXPECT_EQ(rows.Text(1, 5), "Verbs");
    EXPECT_FALSE(editor.IsModified());  // an insert alone changes nothing yet
    EXPECT_TRUE(editor.SetCellText(row, 0, "new"));
    rows.Select({row});
    editor.RemoveSelected();
    EXPECT_EQ(rows.GetRowCount(), 1);
    editor.Apply();
    EXPECT_EQ(Words(Verbs(2)), (std::vector<std::string>{"a"}));
}

// Removing a selection spread over the list: two identical rows, an edited row beside one of them
// and a new row go at once; the rows between keep their order and their entries, nothing stays
// selected, and apply takes exactly the entries of the removed rows.
TEST_F(EntryEditSessionTest, RemovingSelectedRowsTakesExactlyTheirEntries)
{
    for (const char* word : {"a", "same", "b", "same", "c", "d"}) AddWord(Verbs(2), word);
    CEntryEditSession& editor = Open(*Verbs(2));
    const std::vector<CStackEntry*> entries = Verbs(2)->GetEntries();
    editor.SetCellText(4, 0, "C");
    const int row = editor.InsertEntry();
    editor.SetCellText(row, 0, "new");
    editor.SetModified(false);
    rows.Select({1, 3, 4, row});
    editor.RemoveSelected();

    EXPECT_EQ(rows.FirstTexts(), (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(rows.Entry(1), entries[2]);
    EXPECT_EQ(rows.Entry(2), entries[5]);
    EXPECT_TRUE(rows.Selected().empty());
    EXPECT_TRUE(editor.IsModified());
    EXPECT_EQ(Verbs(2)->GetEntryCount(), 6);  // nothing left the model yet

    editor.Apply();
    EXPECT_EQ(SortedWords(Verbs(2)), (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(doc.file.GetEntryCount(), 3);
    // The rows left still find their entries: an edit changes "d" itself.
    editor.SetCellText(2, 0, "D");
    editor.Apply();
    EXPECT_EQ(entries[5]->GetAttr1(), "D");
}

TEST_F(EntryEditSessionTest, NothingReachesTheModelBeforeApply)
{
    CStackEntry* a = AddWord(Verbs(2), "a");
    AddWord(Verbs(2), "b");
    CEntryEditSession& editor = Open(*Verbs(2));
    EXPECT_EQ(editor.MakeTitle("Verbs, Level 2"), "Edit: Verbs, Level 2 [2 entries]");
    // Editing a cell to the text it already shows changes nothing.
    EXPECT_FALSE(editor.SetCellText(0, 0, "a"));
    EXPECT_FALSE(editor.IsModified());
    EXPECT_FALSE(editor.HasPendingChanges());

    editor.SetCellText(0, 0, "A");
    rows.Select({1});
    editor.RemoveSelected();
    editor.InsertEntry();
    EXPECT_EQ(editor.MakeTitle("T"), "Edit: T [2 entries] *");
    EXPECT_EQ(Words(Verbs(2)), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(doc.host.modified);

    editor.Apply();
    EXPECT_EQ(editor.MakeTitle("T"), "Edit: T [2 entries]");
    EXPECT_EQ(SortedWords(Verbs(2)), (std::vector<std::string>{"", "A"}));
    EXPECT_EQ(a->GetAttr1(), "A");
    EXPECT_TRUE(doc.host.modified);
}

// The copy's date travels exactly, not rounded to whole days through the test-state text.
TEST_F(EntryEditSessionTest, ApplyKeepsTheDateOfAnEditedEntry)
{
    CStackEntry* a = AddWord(Verbs(2), "a");
    a->SetRefreshDate(kStudyNow - 3 * kSecondsPerDay - 5000);
    CEntryEditSession& editor = Open(*Verbs(2));
    editor.SetCellText(0, 1, "reading");
    editor.Apply();
    EXPECT_EQ(a->GetRefreshDate(), kStudyNow - 3 * kSecondsPerDay - 5000);
    EXPECT_EQ(a->GetAttr2(), "reading");
}

// A later apply ("Save file", then more edits) starts from what the first one left.
TEST_F(EntryEditSessionTest, EditsAfterAnApplyStartAfresh)
{
    AddWord(Verbs(2), "a");
    AddWord(Verbs(2), "b");
    CEntryEditSession& editor = Open(*Verbs(2));
    rows.Select({0});
    editor.RemoveSelected();
    const int row = editor.InsertEntry();
    editor.SetCellText(row, 0, "n");
    editor.Apply();
    ASSERT_EQ(rows.FirstTexts(), (std::vector<std::string>{"b", "n"}));
    editor.SetCellText(1, 0, "n2");
    editor.SetCellText(0, 0, "b2");
    editor.Apply();
    EXPECT_EQ(SortedWords(Verbs(2)), (std::vector<std::string>{"b2", "n2"}));
}

// "Edit selected stacks": the editor works on a working collection of entries owned by the file's
// stacks; new entries go to the stack the user picks.
TEST_F(EntryEditSessionTest, WorkingCollectionAppliesToTheOwningStacks)
{
    AddWord(Verbs(1), "v");
    AddWord(Nouns(3), "n");
    CLevelStack collection(CLevelStack::Kind::WorkingCollection);
    collection.SetLesson(doc.file.GetLessons().front().get());
    for (CLevelStack* stack : {Verbs(1), Nouns(3)}) {
        for (CStackEntry* entry : stack->GetEntries()) collection.AddEntry(entry, 1);
    }
    CEntryEditSession& editor = Open(collection);
    EXPECT_EQ(rows.Text(1, 5), "Nouns");
    EXPECT_EQ(rows.Text(1, 6), "3 (neutral)");

    // Cancelled target question: no row.
    EXPECT_EQ(editor.InsertEntry(), -1);
    EXPECT_EQ(rows.GetRowCount(), 2);
    host.targets = {Nouns(4)};
    const int row = editor.InsertEntry();
    ASSERT_EQ(row, 2);
    EXPECT_EQ(rows.Text(2, 6), "4 (good)");
    editor.SetCellText(row, 0, "added");
    rows.Select({0});
    editor.RemoveSelected();
    editor.Apply();

    EXPECT_TRUE(Words(Verbs(1)).empty());
    EXPECT_EQ(Words(Nouns(4)), (std::vector<std::string>{"added"}));
    EXPECT_EQ(Words(&collection), (std::vector<std::string>{"n", "added"}));
    EXPECT_EQ(editor.MakeTitle("Edit selected stacks"), "Edit: Edit selected stacks [2 entries]");

    // After the apply, an edit of the new row changes the entry in Nouns 4 and makes no second one.
    editor.SetCellText(1, 0, "added2");
    editor.Apply();
    EXPECT_EQ(Words(Nouns(4)), (std::vector<std::string>{"added2"}));
    EXPECT_EQ(doc.file.GetEntryCount(), 2);
    collection.TakeEntries();
}

TEST_F(EntryEditSessionTest, PasteAsksForTheTargetPerLineUnlessDefault)
{
    CLevelStack collection(CLevelStack::Kind::WorkingCollection);
    collection.SetLesson(doc.file.GetLessons().front().get());
    const std::string text = "a\tar\tam\tac\t0\t0\t0\r\nb\tbr\tbm\tbc\t2\t1\t1\r\n\r\nc\tcr\tcm\tcc\t0\t0\t0\r\n";
    struct Case {
        const char* name;
        bool makeDefault;
        std::deque<CLevelStack*> targets;
        int questions;
        std::vector<std::string> pasted;
    };
    const Case cases[] = {
        {"target per line", false, {Verbs(1), Nouns(2), Verbs(1)}, 3, {"a", "b", "c"}},
        {"default stack", true, {Verbs(1)}, 1, {"a", "b", "c"}},
        {"cancel at the second line", false, {Verbs(1)}, 2, {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryTableRows table;
        FakeEditHost editHost;
        editHost.targets = c.targets;
        editHost.makeDefault = c.makeDefault;
        CEntryEditSession editor(collection, table, editHost);
        clipboard->stackText = text;
        editor.Paste();
        EXPECT_EQ(static_cast<int>(editHost.initials.size()), c.questions);
        EXPECT_EQ(table.FirstTexts(), c.pasted);
        EXPECT_EQ(editor.IsModified(), !c.pasted.empty());
        // Nothing reaches the model until apply.
        EXPECT_TRUE(Words(Verbs(1)).empty());
    }
}

TEST_F(EntryEditSessionTest, PasteRefusesForeignTextWhole)
{
    AddWord(Verbs(2), "a");
    CEntryEditSession& editor = Open(*Verbs(2));
    clipboard->stackText = "b\tbr\tbm\tbc\t0\t0\t0\r\njust some text\r\n";
    editor.Paste();
    EXPECT_EQ(rows.GetRowCount(), 1);
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "The clipboard does not hold entries of a stack. Nothing was pasted.");
    EXPECT_FALSE(editor.HasPendingChanges());
}

// Entries copied from a document whose meaning column is Western, pasted into the editor of a
// stack whose columns are all Japanese: each attribute comes in the code page of its column here,
// what that one cannot hold is left out, and the learner is told once, after the paste.
TEST_F(EntryEditSessionTest, PasteTakesTheCodePagesOfTheEditedStacksColumns)
{
    const ScopedEnglishSystem english;
    CEntryEditSession& editor = Open(*Verbs(2));
    clipboard->stackText = "\x82\xA2\x82\xCA\tinu\tdog na\xEFve\t\t0\t0\t0\r\nneko\tneko\tcat\t\t0\t0\t0\r\n";
    clipboard->columns = {kCodePageShiftJis, kCodePageShiftJis, kCodePageWestern, kCodePageShiftJis};
    clipboard->columnsGiven = true;
    editor.Paste();
    ASSERT_EQ(rows.GetRowCount(), 2);
    EXPECT_EQ(rows.Text(0, 0), "\x82\xA2\x82\xCA");
    EXPECT_EQ(rows.Text(0, 2), "dog nave");
    EXPECT_EQ(rows.Text(1, 2), "cat");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "1 entry lost characters that a field's code page cannot hold (they were left out).");
}

TEST_F(EntryEditSessionTest, CopyAndCutGoThroughTheClipboard)
{
    AddWord(Verbs(2), "a");
    AddWord(Verbs(2), "b");
    CEntryEditSession& editor = Open(*Verbs(2));
    editor.SetCellText(1, 2, "edited");
    rows.Select({1});
    EXPECT_TRUE(editor.CopySelected());
    // The row's texts travel, as edited.
    EXPECT_EQ(clipboard->stackText, "b\tb-r\tedited\tb-c\t3\t1\t0\r\n");

    clipboard->failSet = true;
    editor.CutSelected();
    EXPECT_EQ(rows.GetRowCount(), 2);
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "Copy failed!");

    clipboard->failSet = false;
    editor.CutSelected();
    EXPECT_EQ(rows.FirstTexts(), (std::vector<std::string>{"a"}));
    editor.Apply();
    EXPECT_EQ(Words(Verbs(2)), (std::vector<std::string>{"a"}));
}

TEST_F(EntryEditSessionTest, FindDuplicatesStepsThroughThePairs)
{
    for (const char* word : {"x", "b", "a", "x", "b", "c"}) AddWord(Verbs(2), word);
    CEntryEditSession& editor = Open(*Verbs(2));
    EXPECT_TRUE(editor.HasDuplicates());
    editor.FindDuplicates();  // sorted: a b b c x x
    EXPECT_EQ(rows.FirstTexts(), (std::vector<std::string>{"a", "b", "b", "c", "x", "x"}));
    EXPECT_EQ(rows.Selected(), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(rows.GetFocusedRow(), 1);
    editor.FindDuplicates();
    EXPECT_EQ(rows.GetFocusedRow(), 4);
    editor.FindDuplicates();
    EXPECT_EQ(rows.GetFocusedRow(), 1);
    EXPECT_TRUE(prompter->messages.empty());

    // Without duplicates left, the flag clears while the rows stay sorted by the first column.
    editor.SetCellText(2, 0, "b2");
    editor.SetCellText(5, 0, "x2");
    editor.UpdateDuplicates();
    EXPECT_FALSE(editor.HasDuplicates());
    editor.FindDuplicates();
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "No duplicates found.");
    EXPECT_EQ(prompter->messages[0].caption, "Find duplicates");
}

TEST_F(EntryEditSessionTest, SearchFromTheCurrentCellOrFromTop)
{
    for (const char* word : {"cat", "dog", "catfish"}) AddWord(Verbs(2), word);
    CEntryEditSession& editor = Open(*Verbs(2));
    struct Step {
        bool fromTop;
        int row;     // focused before
        int column;  // current before
        int foundRow;
        int foundColumn;
        bool found;
    };
    // "cat" stands in column 0 and in the readings and meanings of rows 0 and 2.
    const Step steps[] = {
        {true, 1, 2, 0, 0, true},    // from top: the first cell
        {false, 0, 0, 0, 1, true},   // on in the same row: "cat-r"
        {false, 0, 3, 2, 0, true},   // past the row's last attribute: the next row
        {false, 2, 3, 2, 3, false},  // nothing below: the focus stays, from top is set
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.row * 10 + step.column);
        rows.focused = step.row;
        rows.currentColumn = step.column;
        bool fromTop = step.fromTop;
        EXPECT_EQ(editor.Search("cat", fromTop), step.found);
        EXPECT_EQ(fromTop, !step.found);
        EXPECT_EQ(rows.GetFocusedRow(), step.foundRow);
        EXPECT_EQ(rows.GetCurrentColumn(), step.foundColumn);
    }
    // An empty search text finds nothing and changes nothing.
    bool fromTop = false;
    EXPECT_FALSE(editor.Search("", fromTop));
    EXPECT_FALSE(fromTop);
}

// A search text in ASCII never matches the trail byte of a double-byte character.
TEST_F(EntryEditSessionTest, SearchMatchesWholeCharacters)
{
    AddWord(Verbs(2), "\x83\x41");  // katakana "a": trail byte 'A'
    CEntryEditSession& editor = Open(*Verbs(2));
    bool fromTop = true;
    EXPECT_FALSE(editor.Search("A", fromTop));
    fromTop = true;
    EXPECT_TRUE(editor.Search("\x83\x41", fromTop));
}

TEST_F(EntryEditSessionTest, AdminCommandsChangeOnlyTheCopies)
{
    CStackEntry* a = AddWord(Verbs(2), "a", 2);
    AddWord(Verbs(2), "b", 1);
    a->SetSuccesses(4);
    struct Case {
        const char* name;
        void (CEntryEditSession::*command)();
        std::string testState;
    };
    const Case cases[] = {
        {"reset counters", &CEntryEditSession::ResetTestCounters, "3 days   \xBB" "0\xBB   \xAB" "0\xAB"},
        {"today", &CEntryEditSession::SetToTodaysDate, "0 days   \xBB" "4\xBB   \xAB" "2\xAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryTableRows table;
        FakeEditHost editHost;
        CEntryEditSession editor(*Verbs(2), table, editHost);
        editor.FillRows();
        const int row = table.FirstTexts()[0] == "a" ? 0 : 1;
        table.Select({row});
        (editor.*c.command)();
        EXPECT_EQ(table.Text(row, 4), c.testState);
        EXPECT_TRUE(editor.IsModified());
        EXPECT_EQ(a->GetSuccesses(), 4);
        EXPECT_EQ(a->GetAgeDays(), 3);
    }
    EntryTableRows table;
    FakeEditHost editHost;
    CEntryEditSession editor(*Verbs(2), table, editHost);
    editor.FillRows();
    table.Select({0, 1});
    editor.ResetTestCounters();
    editor.Apply();
    EXPECT_EQ(a->GetSuccesses(), 0);
    EXPECT_EQ(a->GetFailures(), 0);
    EXPECT_EQ(a->GetAgeDays(), 3);
}
