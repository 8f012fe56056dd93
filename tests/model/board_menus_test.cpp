// The context menus of a stack, of the board selection, of a lesson and of the file, and the
// lesson commands behind the lesson menu.

#include "controls/context_menu.h"
#include "tests/controls/menu_test_support.h"
#include "tests/model/command_fixture.h"

namespace tessra::test {
namespace {

// One line per item: text (without its trailing blanks), sub-menu, id and state.
template <class T>
std::vector<std::string> Lines(const CContextMenu<T>& menu)
{
    std::vector<std::string> lines;
    for (const CContextMenuItem& item : menu.GetItems()) {
        if (item.IsSeparator()) {
            // A separator keeps the name of its sub-menu but gets no slash, so one at the top
            // level reads just "----".
            lines.push_back(item.GetSubmenu() + "----");
            continue;
        }
        std::string text = item.GetText();
        // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        std::string line = (item.GetSubmenu().empty() ? "" : item.GetSubmenu() + "/") + text + " " +
                           std::to_string(item.GetCommandId());
        if (item.GetFlags() & MF_GRAYED) line += " grayed";
        if (item.GetFlags() & MF_CHECKED) line += " checked";
        lines.push_back(line);
    }
    return lines;
}

class BoardMenuTest : public CommandTest {
protected:
    // Lesson 0 is there before each test body runs, so m_doc.Stack(0, level) can be used at once.
    BoardMenuTest() { m_doc.AddLesson("Verbs"); }

    Document m_doc;
    // Stands in for the user at the menu: answer is the command id taken as chosen, and tracked
    // counts the menus shown.
    ScopedMenuPlatform m_platform;
};

TEST_F(BoardMenuTest, StackMenu)
{
    CLevelStack* stack = m_doc.Stack(0, 2);
    CContextMenu<CLevelStack> empty(stack);
    stack->FillContextMenu(empty);
    EXPECT_EQ(empty.GetTitle(), "[0 Entries]");
    EXPECT_EQ(empty.m_toolbarId, 146u);
    // With no entries, the commands that need some are grayed, while editing, inserting and
    // importing stay open because they can fill the stack.
    EXPECT_EQ(Lines(empty), (std::vector<std::string>{
                                "Learn this stack 32774 grayed", "Test this stack 32775 grayed",
                                "Match this stack 32830 grayed", "Edit this stack 32779",
                                "Insert from Dictionary 32932", "Shuffle 32804 grayed", "----", "Cut 32785 grayed",
                                "Copy 32787 grayed", "Paste 32786 grayed", "----", "Import entries from file... 32802",
                                "Export entries to file... 32803 grayed", "Print/as list 32920 grayed",
                                "Print/as flashcards 32919 grayed", "----", "Admin/Set to oldest date 32921 grayed",
                                "Admin/Set to today's date 40099 grayed", "Admin/Reset test counters 40098 grayed",
                                "Admin/Show statistics 32930 grayed"}));

    for (int i = 0; i < 12; ++i) AddWord(stack, "w" + std::to_string(i));
    // Paste was grayed in the list above, and the loop below accepts no grayed item, so the
    // clipboard needs a stack text as well as the stack its entries.
    m_clipboard->stackText = "";
    CContextMenu<CLevelStack> full(stack);
    stack->FillContextMenu(full);
    EXPECT_EQ(full.GetTitle(), "[12 Entries]");
    for (const std::string& line : Lines(full)) EXPECT_EQ(line.find("grayed"), std::string::npos) << line;

    // The chosen item runs on the stack.
    m_platform->answer = 32930;
    // 32930 is "Admin/Show statistics"; the caption of its message names lesson and level, which
    // proves that the command reached Stack(0, 2).
    stack->ShowContextMenu(10, 20);
    EXPECT_EQ(m_platform->tracked, 1);
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].caption, "Verbs, Level 2");
}

TEST_F(BoardMenuTest, SelectionMenu)
{
    m_doc.AddLesson("Nouns");
    m_doc.Stack(0, 1)->GetCell().Select();
    // Both lessons now have their level-1 stack selected, which selects the level-1 header too;
    // the title still has to say 2, as it counts stacks only.
    m_doc.Stack(1, 1)->GetCell().Select();
    CContextMenu<CStackFile> empty(&m_doc.file);
    m_doc.file.FillStackMenu(empty);
    EXPECT_EQ(empty.GetTitle(), "[0 Entries in 2 stacks]");
    // Unlike the menu of one empty stack, this one leaves Learn, Test and Match enabled without
    // entries and grays Edit. Export also has an id of its own here, 32931 instead of 32803.
    EXPECT_EQ(Lines(empty), (std::vector<std::string>{
                                "Learn selection 32774", "Test selection 32775", "Match selection 32830",
                                "Edit selection 32779 grayed", "Shuffle selection 32804 grayed", "----",
                                "Cut 32785 grayed", "Copy 32787 grayed", "Paste 32786 grayed", "----",
                                "Export entries to file... 32931 grayed", "Print/as list 32920 grayed",
                                "Print/as flashcards 32919 grayed", "----", "Admin/Set to oldest date 32921 grayed",
                                "Admin/Set to today's date 40099 grayed", "Admin/Reset test counters 40098 grayed",
                                "Admin/Show statistics 32930 grayed"}));

    // Only one of the two selected stacks gets entries; the empty one still counts in "[3 Entries
    // in 2 stacks]".
    for (int i = 0; i < 3; ++i) AddWord(m_doc.Stack(0, 1), "w" + std::to_string(i));
    CContextMenu<CStackFile> full(&m_doc.file);
    m_doc.file.FillStackMenu(full);
    EXPECT_EQ(full.GetTitle(), "[3 Entries in 2 stacks]");
    EXPECT_EQ(full.m_toolbarId, 146u);
    for (const std::string& line : Lines(full)) {
        // Comparing the two conditions checks both directions: Paste must be grayed, as the
        // clipboard has no stack text yet, and no other line may be.
        EXPECT_EQ(line.find("grayed") != std::string::npos, line.starts_with("Paste")) << line;
    }

    m_platform->answer = 32785;  // Cut
    // Besides building the menu, this call shows it and runs the answer, so the cut has already
    // happened when it returns.
    m_doc.file.BuildStackMenu(0, 0);
    EXPECT_EQ(m_doc.Stack(0, 1)->GetEntryCount(), 0);
    EXPECT_TRUE(m_clipboard->stackText.has_value());
}

TEST_F(BoardMenuTest, LessonAndFileMenus)
{
    CLessonRow* verbs = m_doc.file.GetLessons().front().get();
    CContextMenu<CLessonRow> single(verbs);
    verbs->FillContextMenu(single);
    EXPECT_EQ(single.GetTitle(), "[Verbs]");
    EXPECT_EQ(single.m_toolbarId, 115u);
    // A sole lesson can move neither up nor down. Its Admin items are grayed for lack of entries,
    // but Test, Learn and Match are not.
    EXPECT_EQ(Lines(single), (std::vector<std::string>{
                                 "Rename 32933", "Move up 41006 grayed", "Move down 41007 grayed", "Remove 41008",
                                 "----", "Test selection 41001", "Learn selection 41002", "Match selection 41003",
                                 "Edit selection 44001", "----", "Admin/Set to oldest date 32921 grayed",
                                 "Admin/Set to today's date 40099 grayed", "Admin/Reset test counters 40098 grayed",
                                 "Admin/Show statistics 32930 grayed"}));
    CLessonRow* nouns = m_doc.AddLesson("Nouns");
    // One entry at any level of the lesson is enough to enable the Admin items; index 13 below is
    // the last of them.
    AddWord(m_doc.Stack(0, 3), "w");
    CContextMenu<CLessonRow> first(verbs);
    verbs->FillContextMenu(first);
    EXPECT_EQ(Lines(first)[1], "Move up 41006 grayed");
    EXPECT_EQ(Lines(first)[2], "Move down 41007");
    EXPECT_EQ(Lines(first)[13], "Admin/Show statistics 32930");
    m_platform->answer = 41006;  // Move up, on the second lesson
    nouns->ShowContextMenu(0, 0);
    // The lesson object itself stays the same and only its place in the list changes, so the
    // pointers taken earlier can be compared.
    EXPECT_EQ(m_doc.file.GetLessons().front().get(), nouns);
    // Adding lessons and words through the fixture does not set this flag, so it comes from the
    // move.
    EXPECT_TRUE(m_doc.host.modified);

    CContextMenu<CStackFile> file(&m_doc.file);
    m_doc.file.FillFileMenu(file);
    EXPECT_EQ(file.GetTitle(), "");
    EXPECT_EQ(file.m_toolbarId, 115u);
    // Ids 41001 to 41003 and 44001 also occur in the lesson menu, so an id alone does not tell
    // whether a lesson or the whole file is meant.
    EXPECT_EQ(Lines(file), (std::vector<std::string>{
                               "Test all stacks 41001", "Learn all stacks 41002", "Match all stacks 41003", "----",
                               "ColorMode/RepeatAdvisor 41012", "ColorMode/RefreshDate 41009",
                               "ColorMode/SuccessRatio 41010", "ColorMode/FailureCount 41011 checked",
                               "ColorMode/SuccessCount 41013", "----", "Edit all stacks 44001", "File options 41004"}));
    m_platform->answer = 41009;
    m_doc.file.ShowFileMenu(0, 0);
    // The color mode has its own numbering: command 41009 (RefreshDate) sets mode 101.
    EXPECT_EQ(m_doc.file.GetColorModeId(), 101);

    // m_doc holds a word by now, so the grayed state needs a second document without entries. Edit
    // stays enabled even there.
    Document bare;
    bare.AddLesson("Empty");
    CContextMenu<CStackFile> none(&bare.file);
    bare.file.FillFileMenu(none);
    EXPECT_EQ(Lines(none)[0], "Test all stacks 41001 grayed");
    EXPECT_EQ(Lines(none)[2], "Match all stacks 41003 grayed");
    EXPECT_EQ(Lines(none)[10], "Edit all stacks 44001");
}

TEST_F(BoardMenuTest, RenameRefusesTheNameOfAnotherLesson)
{
    CLessonRow* verbs = m_doc.file.GetLessons().front().get();
    m_doc.AddLesson("Nouns");

    m_prompter->QueueText("Nouns");
    // The refused name makes Rename ask again; nullopt is the cancelled second prompt, which ends
    // it with name and modified flag untouched.
    m_prompter->QueueText(std::nullopt);
    verbs->Rename();
    EXPECT_EQ(verbs->GetName(), "Verbs");
    EXPECT_FALSE(m_doc.host.modified);
    ASSERT_EQ(m_prompter->textRequests.size(), 2u);
    for (const TextRequest& request : m_prompter->textRequests) {
        // The second prompt offers the current name again, not the refused one.
        EXPECT_EQ(request.text, "Verbs");
        EXPECT_EQ(request.caption, "Waiting for input...");
    }
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text,
              "There is already a lesson in the current file with the name Nouns.\nPlease choose a different name.");
    EXPECT_EQ(m_prompter->messages[0].caption, "Error");
    EXPECT_EQ(m_prompter->messages[0].icon, PromptIcon::Warning);

    // A lesson's own name is no duplicate, and entering it still marks the document as modified.
    // The bytes 0x1C and 0x1D each become a blank. The literal is split after \x1C because the "b"
    // would otherwise be read as another hex digit.
    const struct {
        std::string entered;
        std::string name;
    } accepted[] = {{"Verbs", "Verbs"}, {"Godan verbs", "Godan verbs"}, {"a\x1C" "b\x1D", "a b "}};
    for (const auto& c : accepted) {
        // Without this reset, the flag left by the previous case would hide a rename that fails to
        // set it.
        m_doc.host.modified = false;
        m_prompter->QueueText(c.entered);
        verbs->Rename();
        EXPECT_EQ(verbs->GetName(), c.name);
        EXPECT_TRUE(m_doc.host.modified);
    }
    // The last case leaves the name "a b " with its trailing blank, so two blanks stand before the
    // entry count.
    EXPECT_EQ(verbs->GetCaption(), "a b  (0)");
}

}  // namespace
}  // namespace tessra::test
