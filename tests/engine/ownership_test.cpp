/*
 * Checks the object, event and task rules that the engine's lifetimes rest on. Listeners and
 * waiters derive from Object, so handles, events and coroutines can tell when one has been
 * destroyed. The task tests drive a chain by hand: a TaskSource gives out the innermost task,
 * Waiter's coroutines wait on it, and completing or failing the source moves the chain. An
 * AppStates object must be alive while AppState or the tasks are used, so the fixture and the last
 * test each create one first.
 */
#include "engine/base/app_state.h"
#include "engine/base/error.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/base/task.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using testing::ElementsAre;

struct Listener : Object {
    void Hear(int value) { Heard.push_back(value); }
    void Count() { ++Calls; }

    std::vector<int> Heard;
    int Calls = 0;
};

TEST(Handle, GoesEmptyWithItsObjectEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const Handle<Listener> handle = first.get();
    EXPECT_EQ(handle, first.get());
    first.reset();
    // Made right after the first listener is freed, so it may take over what that one left behind;
    // the handle must still not mistake it for its own.
    const Listener second;
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Count(), Error);
}

TEST(Event, AListenerAddedTwiceIsRemovedOnceAtATime) {
    Event<int> event;
    Listener listener;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Count);
    event(1);
    // Takes out one of the two Hear entries and leaves Count alone, so the second call adds a
    // single 2 while Calls still reaches 2.
    event.Remove(&listener, &Listener::Hear);
    event(2);
    EXPECT_THAT(listener.Heard, ElementsAre(1, 1, 2));
    EXPECT_EQ(listener.Calls, 2);
}

TEST(Event, SurvivesWhateverItsListenersDo) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener meddler;
    Listener last;
    // Runs first and, in the middle of the call, adds a listener, destroys the next one and then
    // destroys the event itself. The call must still reach the last listener, skip the dead one,
    // and leave the newly added Hear uncalled.
    event->Add(&meddler, [&] {
        event->Add(&meddler, &Listener::Hear);
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::Hear);
    event->Add(&last, &Listener::Hear);
    (*event)(7);
    EXPECT_TRUE(meddler.Heard.empty());
    EXPECT_THAT(last.Heard, ElementsAre(7));
}

struct Waiter : Object {
    Task<int> Double(Task<int> input, std::vector<std::string>* trail) {
        // Lives in the coroutine's frame, so "left" is written both on a normal return and when a
        // suspended frame is destroyed; "resumed" is written only if the wait ended with a value.
        const ScopeExit leave([trail] { trail->push_back("left"); });
        const int value = co_await input;
        trail->push_back("resumed");
        co_return value * 2;
    }

    Task<> DestroySelf(std::unique_ptr<Waiter>* self, Task<int> next, bool* resumed) {
        // Destroys the object whose method is running. The parameters live in the coroutine's
        // frame, so next can still be awaited, but the line after the wait must not run.
        self->reset();
        co_await next;
        *resumed = true;
    }
};

class Tasks : public testing::Test {
protected:
    AppStates application;
    TaskSource<int> reply;
    std::vector<std::string> trail;
};

TEST_F(Tasks, AResultTravelsUpAChainAndAReadyOneContinuesInline) {
    Waiter waiter;
    const Task<int> outer = waiter.Double(waiter.Double(reply.GetTask(), &trail), &trail);
    EXPECT_FALSE(outer.IsDone());
    reply.Complete(3);
    // A second completion changes nothing: 3 is doubled to 6 and then to 12. Had 100 counted, the
    // result would be 400.
    reply.Complete(100);
    EXPECT_EQ(outer.GetResult(), 12);
    EXPECT_EQ(waiter.Double(outer, &trail).GetResult(), 24);
}

TEST_F(Tasks, ALateReplyFindsNobodyAndThoseWhoWaitedAreUnwound) {
    Waiter survivor;
    auto level = std::make_unique<Waiter>();
    const Task<int> outer = survivor.Double(level->Double(reply.GetTask(), &trail), &trail);
    level.reset();
    reply.Complete(3);
    // Both frames are unwound without resuming: the inner one lost its owner, and the outer one,
    // whose owner survives, waited on a result that can no longer come.
    EXPECT_THAT(trail, ElementsAre("left", "left"));
    EXPECT_FALSE(outer.IsDone());
}

TEST_F(Tasks, ACoroutineThatDestroysItsOwnerStopsAtItsNextWait) {
    auto waiter = std::make_unique<Waiter>();
    bool resumed = false;
    waiter->DestroySelf(&waiter, reply.GetTask(), &resumed);
    reply.Complete(1);
    EXPECT_FALSE(resumed);
}

TEST_F(Tasks, AFailureThatNobodyAwaitsIsLoggedOnce) {
    std::vector<std::string> logged;
    const LogCapture capture([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    Waiter waiter;
    // The outer task is dropped at once. The failure passes from the inner task, which is awaited,
    // to the outer one, which isn't, and only there is it logged.
    waiter.Double(waiter.Double(reply.GetTask(), &trail), &trail);
    reply.Fail(std::make_exception_ptr(Error("no line")));
    EXPECT_THAT(logged, ElementsAre("A task failed: no line"));
}

TEST(AppState, StartsAfreshWithEachApplication) {
    for (int run = 0; run < 2; ++run) {
        const AppStates application;
        // A count kept over from the first run would make this 2 in the second.
        EXPECT_EQ(++AppState<Listener>().Calls, 1);
    }
}

} // namespace
} // namespace tillside
