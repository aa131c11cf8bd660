#pragma once

#include "engine/base/object.h"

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
        void* state = Find(slot);
        return *static_cast<T*>(state ? state : Add(slot, std::make_shared<T>()));
    }

private:
    [[noreturn]] static void ThrowNoneRunning();
    static size_t NextSlot();
    void* Find(size_t slot) const { return slot < _bySlot.size() ? _bySlot[slot] : nullptr; }
    void* Add(size_t slot, std::shared_ptr<void> state);

    std::vector<void*> _bySlot;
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
