#pragma once
// The long tasks that let the program's events run while they work (a dictionary scan, a kanji
// fill, the lookup popup's search, the setup's cache fill and index build): each asks its progress
// window now and then whether to stop, and the window's pump dispatches the events that wait, the
// one nested event loop of the program. An event handled there must leave alone what the task
// stands on, the windows, readers and dialogs below it on the stack. So the pump marks the time it
// runs (TaskPumpScope), and a request that would take those away (the end of the program) does not
// act at once: it asks the running tasks to stop (RequestTaskStop: from then on every progress pump
// answers "stopped" without letting an event run) and acts once they have returned.

namespace tessra {

// Held by a progress pump while the events run; pumps inside pumps nest.
class TaskPumpScope {
public:
    TaskPumpScope();
    ~TaskPumpScope();
    TaskPumpScope(const TaskPumpScope&) = delete;
    TaskPumpScope& operator=(const TaskPumpScope&) = delete;
};

// True while an event is handled inside a task's pump.
bool IsTaskPumping();

// Asks the running tasks, and every task that starts before the request is withdrawn, to stop.
void RequestTaskStop();
void WithdrawTaskStop();
bool IsTaskStopRequested();

}  // namespace tessra
