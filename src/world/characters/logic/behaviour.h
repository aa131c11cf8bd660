#pragma once

#include "engine/base/callback.h"

#include <span>

namespace tillside {

class PointView;

// The points that a behaviour starts with: none, where it stands, or the two ends of its route.
using Route = std::span<PointView* const>;

// What drives a character or a vehicle. It is pooled, and keeps whatever state Reinitialize doesn't set.
template <class TView, class TKind>
class Behaviour : public virtual Object {
public:
    using View = TView;
    using Kind = TKind;

    View& GetView() const { return *_view; }
    Kind GetBehaviourType() const { return _behaviourType; }

    // Its life, in this order.
    virtual void Reinitialize(View& view, Kind type) {
        _view = &view;
        _behaviourType = type;
    }
    virtual void InitSceneObjects() {}
    virtual void Init(Route) {}
    virtual void RunNextStep() {}
    virtual void Tick(float /*deltaTime*/) {}
    virtual void DeSpawnBehaviour() {}

protected:
    View* _view = nullptr;
    Kind _behaviourType{};
};

} // namespace tillside
