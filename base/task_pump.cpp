#include "base/task_pump.h"

namespace tessra {
namespace {

// The one user-interface thread reads and writes both.
int g_pumpDepth = 0;
bool g_stopRequested = false;

}  // namespace

TaskPumpScope::TaskPumpScope()
{
    ++g_pumpDepth;
}

TaskPumpScope::~TaskPumpScope()
{
    --g_pumpDepth;
}

bool IsTaskPumping()
{
    return g_pumpDepth > 0;
}

void RequestTaskStop()
{
    g_stopRequested = true;
}

void WithdrawTaskStop()
{
    g_stopRequested = false;
}

bool IsTaskStopRequested()
{
    return g_stopRequested;
}

}  // namespace tessra
