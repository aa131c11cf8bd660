#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/log.h"
#include "world/characters/logic/behaviour_pool.h"
#include "world/characters/logic/logic.h"

namespace tillside {

// Gives views their behaviours, ticks them, and takes them back. Characters have one such system, vehicles another.
template <class Behaviour>
class LogicSystem : public IInitGameLogic, public ITickableSystem, public IResetGameLogic {
public:
    using View = Behaviour::View;
    using Kind = Behaviour::Kind;
    using Behaviours = std::vector<Behaviour*>;

    // A view's current behaviour, and its last of a kind. Null when it has none.
    Behaviour* GetBehavior(const View& view) const {
        const Logic<Behaviour>* logic = FindLogic(view);
        return logic ? logic->GetLastBehaviour() : nullptr;
    }
    Behaviour* GetBehavior(const View& view, Kind type) const {
        const Logic<Behaviour>* logic = FindLogic(view);
        return logic ? logic->GetBehaviour(type) : nullptr;
    }

    // Every behaviour of a kind, current or not.
    Behaviours GetBehaviors(Kind type) const {
        Behaviours found;
        for (const Logic<Behaviour>* logic : _logics)
            std::ranges::copy(logic->GetBehaviours(type), std::back_inserter(found));
        return found;
    }

    // Current behaviours: those of some views, those of a kind, and the first of a kind.
    Behaviours GetBehaviors(std::span<View* const> views) const {
        return SelectCurrent([views](const Logic<Behaviour>& logic) {
            return std::find(views.begin(), views.end(), logic.GetView()) != views.end();
        });
    }
    Behaviours GetLogics(Kind type) const {
        return SelectCurrent(
            [type](const Logic<Behaviour>& logic) { return logic.GetLastBehaviour()->GetBehaviourType() == type; });
    }
    Behaviour* GetLogic(Kind type) const {
        const Behaviours found = GetLogics(type);
        return found.empty() ? nullptr : found.front();
    }

    // These return one of a view's behaviours to its pool.
    void RemoveLastBehaviour(const View& view) { RemoveBehaviour(view, GetBehavior(view)); }
    void TryRemoveBehaviour(const View& view, Kind type) { RemoveBehaviour(view, GetBehavior(view, type)); }

    void InitGameLogic() override { _behaviourPools = _container->ResolveAll<IBehaviourPool<Behaviour>>(); }
    void ResetGameLogic() override { _logics.clear(); }

    // A logic that leaves during its own tick makes the next one miss this frame.
    void Tick(float deltaTime) override {
        for (size_t index = 0; index < _logics.size(); ++index)
            _logics[index]->Tick(deltaTime);
    }

protected:
    // Both are null for a kind without a pool, and the second also for a view without a logic.
    Behaviour* AddLogic(View& view, Kind type, Route route) {
        if (!RequirePool(type))
            return nullptr;
        Logic<Behaviour>& logic = _pool->Spawn();
        logic.Reinitialize(view);
        _logics.push_back(&logic);
        return AddBehaviour(view, type, route);
    }

    Behaviour* AddBehaviour(View& view, Kind type, Route route = {}) {
        Logic<Behaviour>* logic = FindLogic(view);
        IBehaviourPool<Behaviour>* pool = RequirePool(type);
        if (!logic || !pool)
            return nullptr;
        Behaviour& behaviour = pool->SpawnBehaviour(view);
        behaviour.InitSceneObjects();
        logic->AddBehaviour(behaviour);
        logic->InitLastBehaviour(route);
        logic->Start();
        return &behaviour;
    }

    void RemoveLogic(const View& view) {
        Logic<Behaviour>* logic = FindLogic(view);
        if (!logic)
            return;
        // All of them, or the next view to get this logic would inherit the rest.
        while (logic->GetLastBehaviour())
            RemoveLastBehaviour(view);
        _pool->Despawn(*logic);
        std::erase(_logics, logic);
    }

private:
    Logic<Behaviour>* FindLogic(const View& view) const {
        const auto found = std::ranges::find(_logics, &view, &Logic<Behaviour>::GetView);
        return found == _logics.end() ? nullptr : *found;
    }

    IBehaviourPool<Behaviour>* RequirePool(Kind type) const {
        const auto found = std::ranges::find(_behaviourPools, type, &IBehaviourPool<Behaviour>::GetBehaviourType);
        if (found != _behaviourPools.end())
            return *found;
        LogError("The level has no pool for the behaviour {}", EnumName(type));
        return nullptr;
    }

    Behaviours SelectCurrent(auto accepts) const {
        Behaviours found;
        for (const Logic<Behaviour>* logic : _logics) {
            if (logic->GetLastBehaviour() && accepts(*logic))
                found.push_back(logic->GetLastBehaviour());
        }
        return found;
    }

    void RemoveBehaviour(const View& view, Behaviour* behaviour) {
        if (!behaviour)
            return;
        FindLogic(view)->RemoveBehaviour(*behaviour);
        behaviour->DeSpawnBehaviour();
        RequirePool(behaviour->GetBehaviourType())->DeSpawn(*behaviour);
    }

    Inject<Container> _container{this};
    Inject<Pool<Logic<Behaviour>>> _pool{this};
    std::vector<Logic<Behaviour>*> _logics;
    std::vector<IBehaviourPool<Behaviour>*> _behaviourPools;
};

} // namespace tillside
