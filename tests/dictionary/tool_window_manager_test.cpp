/*
 * Follows dictionary entries on their way from a tool window to a stack. AddEntriesToStack puts
 * them on the clipboard as text and then calls the virtual AddToStack with the sender's rectangle;
 * the base class answers that call with a message and false. The tests also cover the check for
 * exactly one selected stack and the rectangle the zoom ends at. The fixture replaces prompter and
 * clipboard with fakes, so messages and copied text can be read back.
 */
#include "dictionary/tool_window_manager.h"

#include "dictionary/add_to_stack.h"
#include "model/board_selection.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/fake_prompter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using tessra::Rect;

// A manager whose document side only records the request.
class RecordingManager final : public CToolWindowManager {
public:
    bool AddToStack(const Rect& from) override
    {
        requests.push_back(from);
        return true;
    }
    // One rectangle for each call, so the size also shows when no call was made.
    std::vector<Rect> requests;
};

class ToolWindowManagerTest : public testing::Test {
protected:
    // The selection is shared by the whole process; without a reset on both sides, stacks selected
    // in one test would count in another.
    ToolWindowManagerTest() { CBoardSelection::Instance().Reset(); }
    ~ToolWindowManagerTest() override { CBoardSelection::Instance().Reset(); }

    tessra::test::ScopedFakePrompter m_prompter;
    tessra::test::ScopedFakeClipboard m_clipboard;
};

TEST_F(ToolWindowManagerTest, TheBaseHasNoDocumentSide)
{
    CToolWindowManager manager;
    std::vector<std::unique_ptr<CStackEntry>> entries;
    entries.push_back(std::make_unique<CStackEntry>());
    EXPECT_FALSE(manager.GenerateList(std::move(entries)));
    EXPECT_FALSE(manager.AddToStack({0, 0, 10, 10}));
    ASSERT_EQ(m_prompter->messages.size(), 2u);
    for (const tessra::PromptRequest& message : m_prompter->messages) {
        EXPECT_EQ(message.text, "This feature is not supported here.");
        EXPECT_EQ(message.caption, "Not available");
    }
}

TEST_F(ToolWindowManagerTest, OnlyOneSelectedStackTakesEntries)
{
    CStackFile file;
    auto row = std::make_unique<CLessonRow>();
    row->CompleteStacks();
    // row is given up here, so the test goes on through the returned pointer, which it uses only
    // while file is alive.
    CLessonRow* lesson = file.AddLesson(std::move(row));
    struct Case {
        std::vector<int> levels;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        {{}, false, "No stack selected!"},
        {{3}, true, nullptr},
        {{2, 4}, false, "More than one stack selected!"},
    };
    for (const Case& c : cases) {
        // Selections and messages would pile up over the cases: {2, 4} would be judged with level
        // 3 still selected.
        CBoardSelection::Instance().ClearSelection();
        m_prompter->messages.clear();
        // The last case can report more than one stack only if selecting 4 with false leaves 2
        // selected.
        for (int level : c.levels) lesson->SelectStack(level, false);
        EXPECT_EQ(tessra::CheckOneStackSelected(), c.accepted);
        if (c.message == nullptr) {
            EXPECT_TRUE(m_prompter->messages.empty());
        } else {
            ASSERT_EQ(m_prompter->messages.size(), 1u);
            EXPECT_EQ(m_prompter->messages[0].text, c.message);
            EXPECT_EQ(m_prompter->messages[0].caption, "Add to stack");
        }
    }
}

TEST_F(ToolWindowManagerTest, EntriesTravelOverTheClipboardOrNotAtAll)
{
    CStackEntry first;
    first.SetAttr1("\x90\x85");  // 水
    first.SetAttr3("water");
    CStackEntry second;
    second.SetAttr1("\x89\xCE");  // 火
    second.SetAttr3("fire");
    const Rect from{40, 50, 340, 250};

    RecordingManager manager;
    EXPECT_TRUE(manager.AddEntriesToStack({&first, &second}, from));
    EXPECT_EQ(manager.requests, std::vector<Rect>{from});
    // Looks for the words alone, leaving the layout of the clipboard text open.
    ASSERT_TRUE(m_clipboard->stackText.has_value());
    EXPECT_NE(m_clipboard->stackText->find("water"), std::string::npos);
    EXPECT_NE(m_clipboard->stackText->find("fire"), std::string::npos);

    // A refused clipboard still holds what it held before: nothing may be pasted from it.
    m_clipboard->failSet = true;
    EXPECT_FALSE(manager.AddEntriesToStack({&first}, from));
    // Still the one request from the first call: after a failed copy AddToStack isn't reached. The
    // single message below belongs to the failure, as the successful call gave none.
    EXPECT_EQ(manager.requests.size(), 1u);
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].caption, "Add to stack");
}

TEST(AddToStackTarget, AStackOffTheWorkAreaSendsTheZoomToItsCorner)
{
    const Rect area{0, 0, 1280, 994};
    struct Case {
        Rect button, target;
    };
    // A button that crosses an edge is replaced by the 10 by 10 square in the bottom right corner:
    // 1280 - 10 = 1270 and 994 - 10 = 984. The third button crosses because 1030 > 994, the fourth
    // because 1330 > 1280.
    const Case cases[] = {
        {{100, 200, 180, 240}, {100, 200, 180, 240}},      // on screen
        {{1200, 954, 1280, 994}, {1200, 954, 1280, 994}},  // touching the edges is still on screen
        {{100, 990, 180, 1030}, {1270, 984, 1280, 994}},   // below the work area
        {{1250, 200, 1330, 240}, {1270, 984, 1280, 994}},  // right of it
    };
    for (const Case& c : cases) EXPECT_EQ(tessra::AddToStackTarget(c.button, area), c.target);
    // A work area that does not start at the origin keeps its own corner.
    EXPECT_EQ(tessra::AddToStackTarget({0, 0, 50, 900}, {0, 30, 1280, 860}), (Rect{1270, 850, 1280, 860}));
}

}  // namespace
