#include "controls/command_ids.h"

namespace tessra {
namespace {

struct Mapping {
    UINT command;
    UINT platformId;
};

// The one table of moved command ids. 1 and 2 are the dialog buttons OK and Cancel, which the
// dialogs give wxWidgets' own OK and Cancel ids (5100 and 5101).
constexpr Mapping kMoved[] = {
    {1, 5100},
    {2, 5101},
    {cmd::kClearText, 6098},  // also "Toggle ToolBar"
    {cmd::kSelectAll, 6099},
};

// The commands from 32771 up (32771 to 59437) move down by a fixed distance into 6100 to 32766, a
// block that no command and no menu-reachable id of the program uses.
constexpr UINT kHighFirst = 32771;
constexpr UINT kHighShift = 32771 - 6100;
constexpr UINT kHighLast = 32766 + kHighShift;

}  // namespace

UINT ToPlatformCommandId(UINT command)
{
    for (const Mapping& m : kMoved) {
        if (m.command == command) return m.platformId;
    }
    if (command >= kHighFirst && command <= kHighLast) return command - kHighShift;
    return command;
}

UINT FromPlatformCommandId(UINT platformId)
{
    for (const Mapping& m : kMoved) {
        if (m.platformId == platformId) return m.command;
    }
    if (platformId >= kHighFirst - kHighShift && platformId <= kHighLast - kHighShift) return platformId + kHighShift;
    return platformId;
}

}  // namespace tessra
