#pragma once

#include "core/lifecycle/lifecycle.h"
#include "economy/formulas/math.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class Boost;
class GameBalanceConfigs;
class IBoostSystem;
class IItemsFactory;
struct InventoryItemConfig;
struct ItemConfig;
struct LevelTables;
struct ProgressionConfig;

// The formulas of the main game. Where they use float and where double shows in the prices that players see.
class MathSystem final : public IMath, public IMathReworked, public IInitGameLogic {
public:
    MathSystem();

    // Throws Error for `Soft` and `Exp` above level 0 when they have no progression row.
    double GetValue(GameParamType type, int level, float value = 0, int targetParam1 = 0,
                    float targetParam2 = 0) const override;
    void SetMathLogic(bool isNewLogic) override { _isNewLogic = isNewLogic; }

    // To two significant digits, but no finer than whole numbers; a half goes to the even neighbour. Always finite.
    static double GetRoundedValue(double value);

    void InitGameLogic() override;

private:
    struct EquipmentLevel {
        int Level = 1;
        float Progress = 0;
    };

    const ProgressionConfig* FindProgression(GameParamType type) const;
    double GetProgressionValue(GameParamType type, int level, float value) const;
    double GetSoft(int level, float value, int sourceId) const;

    double GetItemPrice(int level, float value, int itemId, float k) const;
    double GetItemIncome(int level, float value, int itemId, float k) const;
    // The factor per level: `k`, or else the room's own. 0 means that the older formula applies.
    float GetGrowth(int itemId, float k, float ItemConfig::* column) const;
    float GetItemMultiplier(int itemId) const;
    float GetOverallMultiplier() const;
    float GetItemStarsBoost(int itemId) const;
    float GetCycleDelay(float seconds, int itemId) const;
    int GetItemCardLevel(int itemId) const;

    const InventoryItemConfig* FindEquipment(int id) const;
    EquipmentLevel GetEquipmentLevel(int id, float exp) const;
    float GetEquipmentBoost(int id, int level, float value) const;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelTables> _tables{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<IItemsFactory> _items{this};
    std::vector<Boost*> _softBoosts;
    std::vector<Boost*> _cycleBoosts;
    const Boost* _inventoryBoost = nullptr;
    const Boost* _secondaryBoost = nullptr;
    const Boost* _allItemsBoost = nullptr;
    bool _isNewLogic = false;
};

} // namespace tillside
