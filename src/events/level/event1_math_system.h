#pragma once

#include "core/lifecycle/lifecycle.h"
#include "economy/formulas/math.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class Boost;
class IBoostSystem;
class IItemsFactory;
struct LevelTables;
struct ProgressionConfig;

// The formulas of an event's level, from its own tables. They count in single precision and round to two leading
// digits of a value that is first cut to a 32-bit integer; the store's boosts multiply the income.
class Event1MathSystem : public IMath, public IInitGameLogic {
public:
    Event1MathSystem();

    // Throws Error for `Soft` and `Exp` above level 0 when the asset has no progression row for them.
    double GetValue(GameParamType type, int level, float value = 0, int targetParam1 = 0,
                    float targetParam2 = 0) const override;

    // Two leading digits, of the value cut to a 32-bit integer, so that from 2^31 on the step stays 100,000,000.
    // A half goes to the even neighbour.
    static float GetRoundedValue(double value);

    void InitGameLogic() override;

private:
    const ProgressionConfig* FindProgression(GameParamType type) const;
    float GetProgressionValue(GameParamType type, int level, float value) const;
    double GetSoft(int level, float value, int sourceId) const;
    float GetCycleDelay(float seconds, int itemId) const;
    float GetMaxOfflineTime() const;
    float GetItemStarsBoost(int itemId) const;
    double GetItemPrice(int level, float value, int itemId, float k) const;
    double GetItemIncome(int level, float value, int itemId, float k) const;
    float GetStarGrowth(int itemId, int level) const;
    float GetItemMultiplier(int itemId) const;
    float GetOverallMultiplier() const;
    float GetStoreMultiplier() const;

    Inject<LevelTables> _tables{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<IItemsFactory> _itemsFactory{this};
    std::vector<Boost*> _softBoosts;
    std::vector<Boost*> _cycleBoosts;
    std::vector<Boost*> _offlineTimeBoosts;
    const Boost* _inventBoost = nullptr;
    const Boost* _secondaryBoost = nullptr;
    const Boost* _allItemBoost = nullptr;
};

// The second template's formulas are the first's, over its own asset.
class Event2MathSystem final : public Event1MathSystem {};

} // namespace tillside
