#pragma once

#include "engine/container/container.h"
#include "engine/container/pool.h"

namespace tillside {

// Where the behaviours of one kind come from. Their base class names the types `View` and `Kind`.
template <class Behaviour>
class IBehaviourPool : public virtual Object {
public:
    virtual Behaviour::Kind GetBehaviourType() const = 0;
    virtual Behaviour& SpawnBehaviour(Behaviour::View& view) = 0;
    virtual void DeSpawn(Behaviour& behaviour) = 0;
};

// Offers a Pool<Concrete> under the kind `Concrete::Type`.
template <class Concrete>
class BehaviourPool final : public IBehaviourPool<typename Concrete::Family> {
public:
    using Behaviour = Concrete::Family;

    static void Bind(Container& scope, int initialSize) {
        scope.BindSelf<Pool<Concrete>>(initialSize);
        scope.Bind<BehaviourPool>();
    }

    Behaviour::Kind GetBehaviourType() const override { return Concrete::Type; }

    Behaviour& SpawnBehaviour(Behaviour::View& view) override {
        Behaviour& behaviour = _pool->Spawn();
        behaviour.Reinitialize(view, Concrete::Type);
        return behaviour;
    }

    void DeSpawn(Behaviour& behaviour) override { _pool->Despawn(static_cast<Concrete&>(behaviour)); }

private:
    Inject<Pool<Concrete>> _pool{this};
};

} // namespace tillside
