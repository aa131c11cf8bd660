/*
 * Links each coroutine into a list held by its owner, and passes the outcome of a task to the
 * coroutines awaiting it. Finishing resumes those waiters; destroying a coroutine before its end
 * abandons its state, which cancels them in turn.
 */
#include "engine/base/task.h"

#include "engine/base/app_state.h"
#include "engine/base/log.h"

namespace tillside {

void Coroutine::Start(std::coroutine_handle<> frame, const Object* owner) {
    _frame = frame;
    Object& holder = owner ? const_cast<Object&>(*owner) : AppStates::Current();
    if (!holder.GetLifetime().IsAlive()) {
        // The body still runs, up to its first Suspend, which destroys it.
        _cancelled = true;
        return;
    }
    _link = &holder._coroutines;
    _next = std::exchange(holder._coroutines, this);
    if (_next)
        _next->_link = &_next;
}

Coroutine::~Coroutine() {
    LeaveOwner();
    // Finisher moves the state out at the normal end, so one still here means that no result will
    // come.
    if (_state)
        _state->Abandon();
}

// The link is the address of whichever pointer leads here, the owner's or the previous
// coroutine's, so both unlink alike.
void Coroutine::LeaveOwner() {
    if (!_link)
        return;
    *_link = _next;
    if (_next)
        _next->_link = _link;
    _link = nullptr;
}

bool Coroutine::Suspend() {
    _suspended = true;
    if (!_cancelled)
        return true;
    Cancel();
    return false;
}

void Coroutine::Resume() {
    _suspended = false;
    _frame.resume();
}

void Coroutine::Cancel() {
    LeaveOwner();
    _cancelled = true;
    // A frame can't be destroyed while it runs; the mark leaves that to its next Suspend.
    if (!_suspended)
        return;
    // Handles go empty before the locals are destroyed, so nothing that their destructors finish
    // can resume this frame.
    Expire();
    _frame.destroy();
}

TaskState::~TaskState() {
    if (_failureSeen || !_failure)
        return;
    try {
        std::rethrow_exception(_failure);
    } catch (const std::exception& failure) {
        LogError("A task failed: {}", failure.what());
    }
}

void TaskState::AddWaiter(Coroutine& waiter) {
    if (_abandoned)
        waiter.Cancel();
    else
        _waiters.emplace_back(&waiter);
}

void TaskState::RethrowFailure() {
    _failureSeen = true;
    if (_failure)
        std::rethrow_exception(_failure);
}

void TaskState::Finish() {
    _done = true;
    // One waiter may destroy another as it resumes, and the other's handle then reads null.
    for (const Handle<Coroutine>& waiter : std::exchange(_waiters, {})) {
        if (waiter)
            waiter->Resume();
    }
}

void TaskState::Abandon() {
    _abandoned = true;
    for (const Handle<Coroutine>& waiter : std::exchange(_waiters, {})) {
        if (waiter)
            waiter->Cancel();
    }
}

} // namespace tillside
