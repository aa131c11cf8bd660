/*
 * Keeps the running sets of application state in a list whose last entry is current, and owns each
 * set's states by slot.
 */
#include "engine/base/app_state.h"

#include "engine/base/error.h"

namespace tillside {
namespace {

// The last one is current.
std::vector<AppStates*> running;

} // namespace

AppStates::AppStates() {
    running.push_back(this);
    _current = this;
}

AppStates::~AppStates() {
    // Destructors of the states reach static services through the current set, which must be this
    // one.
    MakeCurrent();
    Expire();
    // A state's destructor may still use, or even create, another state.
    while (!_inCreationOrder.empty()) {
        // Taken off the list before it is destroyed at the end of the pass, so a state created
        // meanwhile is appended and destroyed in turn.
        const auto [slot, state] = std::move(_inCreationOrder.back());
        _inCreationOrder.pop_back();
        _bySlot[slot] = nullptr;
    }
    std::erase(running, this);
    _current = running.empty() ? nullptr : running.back();
}

void AppStates::ThrowNoneRunning() {
    throw Error("A static service was used while no application is running");
}

void AppStates::MakeCurrent() {
    std::erase(running, this);
    running.push_back(this);
    _current = this;
}

size_t AppStates::NextSlot() {
    static size_t next = 0;
    if (next == MostSlots)
        throw Error("More than {} kinds of application state", MostSlots);
    return next++;
}

void* AppStates::Add(size_t slot, std::shared_ptr<void> state) {
    _bySlot[slot] = state.get();
    _inCreationOrder.emplace_back(slot, std::move(state));
    return _bySlot[slot];
}

} // namespace tillside
