/*
 * Keeps delayed calls in one list that Tick counts down, plus a single separate call that
 * ForceTick counts down. Both go through Advance, which fires a call when its time is up. Firing
 * and cancelling only empty an entry; Tick removes the empty ones after its pass, so indexes hold
 * while calls change the list.
 */
#include "core/state/invoke_system.h"

#include "engine/base/app_state.h"
#include "engine/base/log.h"

#include <algorithm>
#include <variant>

namespace tillside {

namespace {

// An entry that has fired or was cancelled loses its callback, and leaves the list after the pass.
struct Entry {
    InvokeCallback Method;
    std::variant<Frames, Seconds> Left = Frames(0);

    // True when the time is up.
    bool CountDown(float deltaTime) {
        // Half a second at 0.2 per tick leaves 0.3, then 0.1, then less than 0, so the call fires
        // on the third tick.
        if (auto* seconds = std::get_if<Seconds>(&Left))
            return (seconds->Value -= deltaTime) <= 0;
        // Frames(1) reaches 0 at its first countdown. Frames(0) falls to -1 and fires at that same
        // moment.
        return --std::get<Frames>(Left).Count <= 0;
    }
};

struct Schedule {
    std::vector<Entry> Entries;
    Entry External;
};

void AddInvoke(Entry entry, bool checkExisting) {
    if (!checkExisting || !InvokeSystem::IsExisting(entry.Method))
        AppState<Schedule>().Entries.push_back(std::move(entry));
}

// The call may schedule others, which moves or replaces `entry`.
void Advance(Entry& entry, float deltaTime) {
    if (!entry.Method || !entry.CountDown(deltaTime))
        return;
    try {
        // The entry is emptied before the call runs, so the call does not find itself waiting
        // through IsExisting and may schedule itself again with `checkExisting`. The callback
        // lives on as a temporary until it returns, even if the list moves.
        std::exchange(entry.Method, {}).CallInPlace();
    } catch (const std::exception& failure) {
        LogError("A delayed call failed: {}", failure.what());
    }
}

} // namespace

void InvokeSystem::StartInvoke(InvokeCallback method, Seconds delay, bool checkExisting) {
    AddInvoke({std::move(method), delay}, checkExisting);
}

void InvokeSystem::StartInvoke(InvokeCallback method, Frames delay, bool checkExisting) {
    AddInvoke({std::move(method), delay}, checkExisting);
}

void InvokeSystem::NextFrame(InvokeCallback method, bool checkExisting) {
    StartInvoke(std::move(method), Frames(1), checkExisting);
}

bool InvokeSystem::IsExisting(const InvokeCallback& method) {
    return std::ranges::any_of(AppState<Schedule>().Entries, [&](const Entry& entry) {
        return entry.Method && entry.Method.GetOwner() == method.GetOwner();
    });
}

void InvokeSystem::CancelInvoke(const InvokeCallback& method, bool all) {
    // Only the list is searched; the external call cannot be cancelled here.
    for (Entry& entry : AppState<Schedule>().Entries) {
        if (!entry.Method.HasSameTarget(method))
            continue;
        entry.Method = {};
        if (!all)
            return;
    }
}

void InvokeSystem::Clear() {
    // When a call does this during Tick, the size drops to 0 and the pass ends.
    AppState<Schedule>().Entries.clear();
}

void InvokeSystem::StartExternalInvoke(InvokeCallback method, Frames delay) {
    AppState<Schedule>().External = {std::move(method), delay};
}

void InvokeSystem::Tick(float deltaTime) {
    std::vector<Entry>& entries = AppState<Schedule>().Entries;
    // By index, since the calls may add to the list or empty it.
    for (size_t index = 0; index < entries.size(); ++index)
        Advance(entries[index], deltaTime);
    std::erase_if(entries, [](const Entry& entry) { return !entry.Method; });
}

void InvokeSystem::ForceTick() {
    // The time passed does not matter, as the external call is counted in frames. With none
    // waiting, Advance returns at once.
    Advance(AppState<Schedule>().External, 0);
}

} // namespace tillside
