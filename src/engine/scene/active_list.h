#pragma once

#include "engine/base/app_state.h"
#include "engine/base/scope_exit.h"

#include <utility>
#include <vector>

namespace tillside {

// The running components of one kind, in the order in which they joined. They may join and leave during a walk; those
// that join are met by the next one.
template <class T>
class ActiveList {
public:
    static ActiveList& Current() { return AppState<ActiveList>(); }

    void Add(T& member) { _members.push_back(&member); }
    void Remove(T& member) {
        for (T*& slot : _members) {
            if (slot == &member) {
                slot = nullptr;
                _gaps = true;
            }
        }
        CloseGaps();
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        ++_walks;
        const ScopeExit leave([this] {
            --_walks;
            CloseGaps();
        });
        for (size_t index = 0, count = _members.size(); index < count; ++index) {
            if (_members[index])
                visit(*_members[index]);
        }
    }

private:
    void CloseGaps() {
        if (_walks == 0 && std::exchange(_gaps, false))
            std::erase(_members, nullptr);
    }

    std::vector<T*> _members;
    int _walks = 0;
    // Whether a member left since the list was last closed up, which most walks find it was not.
    bool _gaps = false;
};

} // namespace tillside
