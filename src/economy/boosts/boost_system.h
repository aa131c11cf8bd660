#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "economy/boosts/boost.h"
#include "engine/container/inject.h"

#include <memory>
#include <vector>

namespace tillside {

struct LevelTables;
struct SaveKeys;

// The boosts of the level, one for each row of its table.
class IBoostSystem : public virtual Object {
public:
    Event<Boost&> PlayEvent;

    // In table order. A search gives the first that fits, or null.
    virtual const std::vector<std::unique_ptr<Boost>>& GetBoosts() const = 0;
    Boost* GetBoost(BoostSourceType sourceType, int sourceId) const;
    Boost* GetBoostById(int boostId) const;
    std::vector<Boost*> GetBoostsByParam(GameParamType targetParam) const;

    // Does nothing for null.
    virtual void PlayBoost(Boost* boost) = 0;
    // Plays the boost if its stack is empty, and then makes the stack this high.
    void SetStack(Boost& boost, int counter);
    // A boost that runs out loses its whole stack.
    virtual void Advance(float seconds) = 0;
};

// Runs the boosts, and carries them through restarts and into the next location.
class BoostSystem final : public IBoostSystem,
                          public IInitGameLogic,
                          public ILoadSystem,
                          public ITickableSystem,
                          public IResetGameLogic {
public:
    BoostSystem();

    const std::vector<std::unique_ptr<Boost>>& GetBoosts() const override { return _boosts; }
    void PlayBoost(Boost* boost) override;
    void Advance(float seconds) override;

    // Both raise PlayEvent, if there is such a boost.
    void RunBoost(BoostSourceType sourceType, int sourceId) { PlayBoost(GetBoost(sourceType, sourceId)); }
    void SetTarget(int boostId, int targetId);

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void Tick(float deltaTime) override { Advance(deltaTime); }
    void ResetGameLogic() override;

private:
    Inject<LevelTables> _tables{this};
    Inject<SaveKeys> _keys{this};
    std::vector<std::unique_ptr<Boost>> _boosts;
    // Those that run out, in the same order: the rest are never advanced, and most are of the rest.
    std::vector<Boost*> _timed;
};

} // namespace tillside
