#pragma once

#include "engine/base/object.h"

#include <array>
#include <memory>
#include <vector>

namespace tillside {

// Holds the state behind the static services of one running application, so that all of it goes when the application
// does. The newest AppStates is the current one.
class AppStates final : public Object {
public:
    AppStates();
    ~AppStates() override;

    // Asked for by every static service, many times a frame.
    static AppStates& Current() {
        if (!_current)
            ThrowNoneRunning();
        return *_current;
    }
    // For a process that runs two applications in turns.
    void MakeCurrent();

    template <class T>
    T& Get() {
        static const size_t slot = NextSlot();
        if (void* state = _bySlot[slot]) [[likely]]
            return *static_cast<T*>(state);
        return Make<T>(slot);
    }

private:
    // More than the kinds of state that the game has, so that a look-up needs no bounds.
    static constexpr size_t MostSlots = 256;

    [[noreturn]] static void ThrowNoneRunning();
    // Throws Error past MostSlots.
    static size_t NextSlot();
    // Apart from Get, so that a look-up of what exists is a few instructions.
    template <class T>
    [[gnu::noinline]] T& Make(size_t slot) {
        return *static_cast<T*>(Add(slot, std::make_shared<T>()));
    }
    void* Add(size_t slot, std::shared_ptr<void> state);

    std::array<void*, MostSlots> _bySlot{};
    std::vector<std::pair<size_t, std::shared_ptr<void>>> _inCreationOrder;
    // The last of those that run.
    static inline AppStates* _current = nullptr;
};

// The running application's one T, made on first use.
template <class T>
T& AppState() {
    return AppStates::Current().Get<T>();
}

} // namespace tillside
