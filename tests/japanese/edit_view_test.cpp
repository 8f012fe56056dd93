/*
 * Checks, in plain line numbers and without a window, which line stands first in view.
 * FirstLineShowing moves the view just as far as the wanted line needs, and ClampFirstLine keeps
 * it between 0 and the last full page.
 */
#include "japanese/edit_view.h"

#include <gtest/gtest.h>

namespace {

// Twenty lines in a page of four: the last full page starts at line 16.
TEST(EditViewTest, TheViewFollowsALineAndKeepsItsPageFull)
{
    struct Case {
        const char* name;
        int line;
        int first;
        int lineCount;
        int perPage;
        int expected;
    };
    const Case cases[] = {
        {"a line in view leaves the view", 5, 3, 20, 4, 3},
        {"the line below the page brings it to the bottom", 7, 3, 20, 4, 4},
        {"a line far below", 19, 0, 20, 4, 16},
        {"the line above the page brings it to the top", 1, 3, 20, 4, 1},
        {"a view past the last full page comes back to it", 19, 19, 20, 4, 16},
        {"a text that fits starts at its first line", 2, 3, 3, 4, 0},
        {"a page lower than a line holds one", 6, 0, 20, 0, 6},
        {"an empty text", 0, 0, 1, 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstLineShowing(c.line, c.first, c.lineCount, c.perPage), c.expected) << c.name;
    }
    EXPECT_EQ(ClampFirstLine(-2, 20, 4), 0);
    EXPECT_EQ(ClampFirstLine(17, 20, 4), 16);
    EXPECT_EQ(ClampFirstLine(5, 20, 4), 5);
}

}  // namespace
