/*
 * Computes the numbers that depend on levels and boosts, with GetValue choosing the formula by
 * type. InitGameLogic must run first, because the formulas read the boosts that it stores. Soft,
 * experience and grown room prices are rounded to two leading digits, and income is rounded down
 * to a whole number. The flag _isNewLogic decides, through GetGrowth, whether a room's price and
 * income follow a growth factor or the older formulas.
 */
#include "economy/formulas/math_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/tools/find.h"
#include "economy/boosts/boost_system.h"
#include "economy/formulas/level_formulas.h"
#include "economy/ports/level_rooms.h"
#include "engine/base/error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tillside {

namespace {

constexpr double Largest = std::numeric_limits<double>::max();
constexpr int SignificantDigits = 2;
constexpr float Percent = 100;

double Finite(double value) {
    return std::isfinite(value) ? value : Largest;
}

// Of the whole part, written out in full; a minus sign counts.
int CountCharacters(double value) {
    return static_cast<int>(fmt::format("{:.0f}", std::floor(value)).size());
}

} // namespace

MathSystem::MathSystem() = default;

double MathSystem::GetValue(GameParamType type, int level, float value, int targetParam1, float targetParam2) const {
    using enum GameParamType;
    switch (type) {
    // Level 0 is cut off here, since the progression would raise K1 to the power -1.
    case Soft: return level == 0 ? 0 : GetSoft(level, value, targetParam1);
    case Exp: return level == 0 ? 0 : GetProgressionValue(Exp, level, value);
    case ItemPrice: return GetItemPrice(level, value, targetParam1, targetParam2);
    case ItemIncome: return GetItemIncome(level, value, targetParam1, targetParam2);
    case CycleDelay: return GetCycleDelay(value, targetParam1);
    case ItemStarsBoostValue: return GetItemStarsBoost(targetParam1);
    // This one is given the room's id in place of a level.
    case ItemCardLevel: return GetItemCardLevel(level);
    case CharacterCardUpgradeCards:
        return NextCardUpgrade(_tables->CharacterCardUpgradeConfigs, targetParam1, level).Cards;
    case CharacterCardUpgradePrice:
        return NextCardUpgrade(_tables->CharacterCardUpgradeConfigs, targetParam1, level).Price;
    // For these two, `value` is the equipment's total experience and not a base value.
    case InventoryItemLevel: return GetEquipmentLevel(targetParam1, value).Level;
    case InventoryItemExpProgress: return GetEquipmentLevel(targetParam1, value).Progress;
    case InventoryItemSoftBoost: return GetEquipmentBoost(targetParam1, level, value);
    default: return 0;
    }
}

double MathSystem::GetRoundedValue(double value) {
    value = Finite(value);
    // 12345 has five characters, so the step is 1000 and the result 12000. Two characters or fewer
    // give a step of 1, which rounds to a whole number.
    const double step = std::pow(10.0, std::max(CountCharacters(value) - SignificantDigits, 0));
    // Rounding up near the largest double can overflow, hence the second Finite.
    return Finite(step * std::nearbyint(value / step));
}

void MathSystem::InitGameLogic() {
    // The boosts are held by pointer, so later changes of their stacks count without another
    // lookup.
    _softBoosts = _boosts->GetBoostsByParam(GameParamType::Soft);
    _cycleBoosts = _boosts->GetBoostsByParam(GameParamType::CycleDelay);
    _inventoryBoost = _boosts->GetBoostById(BoostIds::Equipment);
    _secondaryBoost = _boosts->GetBoostById(BoostIds::OverallSoft);
    _allItemsBoost = _boosts->GetBoostById(BoostIds::AllItems);
}

const ProgressionConfig* MathSystem::FindProgression(GameParamType type) const {
    return FindBy(_tables->Progressions, &ProgressionConfig::ParamType, type);
}

// Each level multiplies the one before by K1 and adds K2.
double MathSystem::GetProgressionValue(GameParamType type, int level, float value) const {
    const ProgressionConfig* row = FindProgression(type);
    if (!row)
        throw Error("The table Progressions has no row for {}", EnumName(type));
    return GetRoundedValue(ProgressionBase(*row, level, value));
}

double MathSystem::GetSoft(int level, float value, int sourceId) const {
    auto soft = static_cast<float>(GetProgressionValue(GameParamType::Soft, level, value));
    // A room's own boosts multiply in turn, so 2 and 3 make 6, while global ones are summed before
    // they are applied.
    ForEachStacked(
        _softBoosts, [&](const BoostConfig& boost) { return IsOwnedBy(boost, sourceId); },
        [&](const Boost& boost) { soft *= boost.GetBoostValue(); });
    // Up to 1 the sum is a share to add, and above it a factor.
    if (const float global = SumOf(_softBoosts, IsGlobal); global > 0)
        soft *= global > 1 ? global : 1 + global;
    return GetRoundedValue(soft);
}

double MathSystem::GetItemPrice(int level, float value, int itemId, float k) const {
    const ProgressionConfig* row = FindProgression(GameParamType::ItemPrice);
    if (!row || level == 0)
        return value;
    // The growth formula leaves level 1 at the base price: 100 with a growth of 1.5 costs 337.5 at
    // level 4, rounded to 340. The older one below raises K1 to the level itself and adds K2 once.
    if (const float growth = GetGrowth(itemId, k, &ItemConfig::UpgradePriceK); growth != 0)
        return GetRoundedValue(Power(growth, level - 1) * value);
    return GetRoundedValue(Power(row->K1, level) * value + row->K2);
}

double MathSystem::GetItemIncome(int level, float value, int itemId, float k) const {
    const float growth = GetGrowth(itemId, k, &ItemConfig::IncomeK);
    // Without growth, income rises in a line with the level, so 10 gives 50 at level 5, and level
    // 0 counts as 1.
    const float levelFactor = growth != 0 ? Power(growth, level - 1) : static_cast<float>(level != 0 ? level : 1);
    const double base = levelFactor * value;
    return Finite(std::floor(base * GetItemMultiplier(itemId) * GetOverallMultiplier()));
}

float MathSystem::GetGrowth(int itemId, float k, float ItemConfig::* column) const {
    // Zero tells the callers to use their older formula.
    if (!_isNewLogic)
        return 0;
    // A growth passed in wins over the table, which is asked only when `k` is 0 and the id is
    // positive.
    const ItemConfig* row = k == 0 && itemId > 0 ? _items->GetItemConfig(itemId) : nullptr;
    return row ? row->*column : k;
}

// The room's own boosts add up to one factor.
float MathSystem::GetItemMultiplier(int itemId) const {
    // Card boosts are left out because they are summed separately below; counting them in both
    // sums would double them.
    float upgrades = SumOf(_softBoosts, [&](const BoostConfig& boost) {
        return IsOwnedBy(boost, itemId) && boost.BoostSourceType != BoostSourceType::ItemCardBoost;
    });
    if (_allItemsBoost)
        upgrades += _allItemsBoost->GetConfig().K * static_cast<float>(_allItemsBoost->GetCounter());
    const float card = SumOf(_softBoosts, [&](const BoostConfig& boost) {
        return boost.BoostSourceType == BoostSourceType::ItemCardBoost && boost.SourceId == itemId;
    });
    // The sum is the factor itself and not an addition to 1: boosts of 2 and 3 multiply by 5.
    // Without boosts the factor is 1, or the income would vanish.
    return upgrades + card > 0 ? upgrades + card : 1;
}

// The store's boosts are written in percent, and the others as fractions.
float MathSystem::GetOverallMultiplier() const {
    const float characters = SumOf(_softBoosts, [](const BoostConfig& boost) {
        return boost.BoostSourceType == BoostSourceType::CharacterCardBoost;
    });
    const float store = SumOf(_softBoosts, [](const BoostConfig& boost) {
        return boost.BoostSourceType == BoostSourceType::Store && boost.Global;
    });
    // Shares are added up before they apply: 0.2 from equipment, 0.1 from characters and 50 from
    // the store make 80 percent, a factor of 1.8.
    const float percent =
        ValueOrZero(_inventoryBoost) * Percent + ValueOrZero(_secondaryBoost) * Percent + characters * Percent + store;
    return 1 + percent / Percent;
}

float MathSystem::GetItemStarsBoost(int itemId) const {
    return SumOf(_softBoosts, [&](const BoostConfig& boost) {
        return boost.BoostSourceType == BoostSourceType::TargetItemBoost && IsOwnedBy(boost, itemId);
    });
}

float MathSystem::GetCycleDelay(float seconds, int itemId) const {
    // Captured by reference, so both passes shorten the same time: 60 seconds with boosts of 2 and
    // 3 become 30 and then 10.
    const auto speedUp = [&](const Boost& boost) { seconds /= boost.GetBoostValue(); };
    ForEachStacked(_cycleBoosts, [&](const BoostConfig& boost) { return IsOwnedBy(boost, itemId); }, speedUp);
    ForEachStacked(_cycleBoosts, IsGlobal, speedUp);
    return seconds;
}

int MathSystem::GetItemCardLevel(int itemId) const {
    const Boost* boost = _boosts->GetBoost(BoostSourceType::ItemCardBoost, itemId);
    return boost ? boost->GetCounter() : 0;
}

const InventoryItemConfig* MathSystem::FindEquipment(int id) const {
    return FindBy(_balance->MainGame().InventoryItems, &InventoryItemConfig::Id, id);
}

MathSystem::EquipmentLevel MathSystem::GetEquipmentLevel(int id, float exp) const {
    const ProgressionConfig* progression = FindProgression(GameParamType::InventoryItemExp);
    const InventoryItemConfig* row = FindEquipment(id);
    if (!progression || !row)
        return {};

    int level = 1;
    float needed = row->ExpValue;
    // Each level uses up its own share of the experience. With ExpValue 100, K1 2 and a high
    // MaxLevel, 350 pays 100 and 200, which leaves level 3 with 50 of the next 400, a progress of
    // 0.125.
    for (; exp >= needed && level < row->MaxLevel; ++level) {
        exp -= needed;
        needed *= progression->K1;
    }
    // Zero experience is answered apart, which avoids 0 / 0 when `needed` is 0. At the highest
    // level the surplus is kept, so progress can pass 1.
    return {.Level = level, .Progress = exp == 0 ? 0 : exp / needed};
}

float MathSystem::GetEquipmentBoost(int id, int level, float value) const {
    const InventoryItemConfig* row = FindEquipment(id);
    // Level 1 gives the base value, and each further level adds BoostK: 0.1 with a BoostK of 0.05
    // is 0.2 at level 3. An unknown id or a level below 1 also gives the base value.
    return row && level > 0 ? row->BoostK * static_cast<float>(level - 1) + value : value;
}

} // namespace tillside
