#pragma once

#include "engine/base/callback.h"

#include <memory>
#include <vector>

namespace tillside {

// A list of listeners, called in the order in which they were added. A listener leaves by itself when its owner dies.
//
// A raise calls those that were listening when it began: changes made meanwhile count from the next raise, and the
// sender may be destroyed by a listener.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // `function` is a method of `owner` or a lambda. Adding it twice has it called twice.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }
    void Add(Listener listener) { Edit().push_back(std::move(listener)); }

    // Takes back the latest Add of this method, if there was one.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        const Listener wanted(owner, method);
        List& listeners = Edit();
        for (auto at = listeners.end(); at != listeners.begin();) {
            if ((--at)->HasSameTarget(wanted)) {
                listeners.erase(at);
                return;
            }
        }
    }
    void RemoveAll(const Object* owner) {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.GetOwner() == owner->GetLifetime(); });
    }
    void Clear() { _listeners.reset(); }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const List> listeners = _listeners) {
            for (const Listener& listener : *listeners)
                listener.CallInPlace(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    // The list to change: a copy when a raise is walking the present one.
    List& Edit() {
        if (!_listeners)
            _listeners = std::make_shared<List>();
        else if (_listeners.use_count() > 1)
            _listeners = std::make_shared<List>(*_listeners);
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener; });
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};

} // namespace tillside
