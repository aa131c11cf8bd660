/*
 * Keeps an ordered list of behaviours for one view and passes steps and ticks to them in the order
 * they were added. The list holds bare pointers: adding and removing here neither creates nor
 * frees a behaviour, so the caller returns it to its pool.
 */
#pragma once

#include "world/characters/logic/behaviour.h"

#include <algorithm>
#include <vector>

namespace tillside {

// The behaviours of one character or vehicle. The last is its current one.
template <class Behaviour>
class Logic {
public:
    using View = Behaviour::View;

    void Reinitialize(View& view) { _view = &view; }
    const View* GetView() const { return _view; }

    // Null when there is none.
    Behaviour* GetLastBehaviour() const { return _behaviours.empty() ? nullptr : _behaviours.back(); }
    // Searches from the back, so of two behaviours of one kind the later one is found.
    Behaviour* GetBehaviour(Behaviour::Kind type) const {
        const auto last = std::find_if(_behaviours.rbegin(), _behaviours.rend(),
                                       [type](const Behaviour* each) { return each->GetBehaviourType() == type; });
        return last == _behaviours.rend() ? nullptr : *last;
    }

    std::vector<Behaviour*> GetBehaviours(Behaviour::Kind type) const {
        std::vector<Behaviour*> found = _behaviours;
        std::erase_if(found, [type](const Behaviour* each) { return each->GetBehaviourType() != type; });
        return found;
    }

    void AddBehaviour(Behaviour& behaviour) { _behaviours.push_back(&behaviour); }
    void RemoveBehaviour(Behaviour& behaviour) { std::erase(_behaviours, &behaviour); }

    // Needs at least one behaviour, since back() of an empty vector is undefined.
    void InitLastBehaviour(Route route = {}) { _behaviours.back()->Init(route); }
    // By index, since a behaviour may remove itself meanwhile.
    void Start() {
        for (size_t index = 0; index < _behaviours.size(); ++index)
            _behaviours[index]->RunNextStep();
    }
    void Tick(float deltaTime) {
        // The size is read anew on each pass, so a behaviour added meanwhile is ticked in the same
        // frame.
        for (size_t index = 0; index < _behaviours.size(); ++index)
            _behaviours[index]->Tick(deltaTime);
    }

private:
    View* _view = nullptr;
    std::vector<Behaviour*> _behaviours;
};

} // namespace tillside
