/*
 * Passes command ids through ToPlatformCommandId and FromPlatformCommandId and requires a
 * lossless, collision-free mapping into the smaller range that wx accepts.
 */
#include "controls/command_ids.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tessra {
namespace {

TEST(CommandIds, EveryCommandGetsADistinctIdThatWxCanCarryAndBack)
{
    std::vector<UINT> commands = {cmd::kFileNew, cmd::kFileSaveAs, cmd::kAppExit, cmd::kViewStatusBar, cmd::kSelectKanji,
                                  cmd::kDictionary, cmd::kOfficeXpMenus, cmd::kToolbarJpn, cmd::kMatch, cmd::kClearText,
                                  cmd::kSelectAll, 59392, 48003, 46001, 40001, 40099, 32936, 32771, 1001, 1, 2};
    for (UINT id = 1; id <= 30; ++id) commands.push_back(id);  // a context menu's own ids
    for (const UINT command : commands) {
        const UINT platform = ToPlatformCommandId(command);
        EXPECT_LT(platform, 0x7FFFu) << command;
        // wx reserves 4999 to 5999 for its stock ids; commands 1 and 2 are excused because they
        // map to stock ids, 1 to 5100 for example.
        if (command > 2) {
            EXPECT_TRUE(platform < 4999 || platform > 5999) << command;
        }
        EXPECT_EQ(FromPlatformCommandId(platform), command) << command;
    }
    std::set<UINT> platformIds;
    for (const UINT command : std::set<UINT>(commands.begin(), commands.end())) platformIds.insert(ToPlatformCommandId(command));
    // The list repeats 1 and 2, so both sides count sets; equal sizes mean that no two commands
    // share a platform id.
    EXPECT_EQ(platformIds.size(), std::set<UINT>(commands.begin(), commands.end()).size());
    EXPECT_EQ(ToPlatformCommandId(1), 5100u);  // OK and Cancel become wx's own
    EXPECT_EQ(ToPlatformCommandId(1168), 1168u);
}

}  // namespace
}  // namespace tessra
