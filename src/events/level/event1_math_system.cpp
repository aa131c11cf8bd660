/*
 * Works out the numbers of an event's level, such as income, prices and delays, from the event's
 * tables and the player's boosts. InitGameLogic looks the boosts up once, and has to run before
 * formulas that use them. GetValue then sends each parameter type to its formula, where
 * targetParam1 is the id of the item or other source and targetParam2 a growth factor. Boost
 * counters and values are read anew at each call, so nothing computed is kept between calls.
 */
#include "events/level/event1_math_system.h"

#include "core/balance/level_tables.h"
#include "core/tools/find.h"
#include "economy/boosts/boost_system.h"
#include "economy/formulas/level_formulas.h"
#include "economy/ports/level_rooms.h"
#include "engine/base/error.h"
#include "engine/base/numbers.h"

#include <cmath>
#include <limits>

namespace tillside {

namespace {

constexpr float Percent = 100;
constexpr int LeadingDigits = 2;

// Each stack multiplies by the row's base value once.
float ProductOfStacks(const std::vector<Boost*>& boosts, auto accepts, bool& found) {
    // The flag is only ever raised here, so the caller must start it at false. It tells an empty
    // product, which is also 1, from boosts that were really there. A base value of 2 with a
    // counter of 3 contributes 8.
    float product = 1;
    ForEachStacked(boosts, accepts, [&](const Boost& boost) {
        found = true;
        product *= Power(boost.GetConfig().BaseValue, boost.GetCounter());
    });
    return product;
}

} // namespace

Event1MathSystem::Event1MathSystem() = default;

double Event1MathSystem::GetValue(GameParamType type, int level, float value, int targetParam1,
                                  float targetParam2) const {
    using enum GameParamType;
    switch (type) {
    case Soft: return level == 0 ? 0 : GetSoft(level, value, targetParam1);
    case Exp: return level == 0 ? 0 : GetRoundedValue(GetProgressionValue(Exp, level, value));
    case CycleDelay: return GetCycleDelay(value, targetParam1);
    case MaxOfflineTime: return GetMaxOfflineTime();
    case CharacterCardUpgradeCards:
        return NextCardUpgrade(_tables->CharacterCardUpgradeConfigs, targetParam1, level).Cards;
    case CharacterCardUpgradePrice:
        return NextCardUpgrade(_tables->CharacterCardUpgradeConfigs, targetParam1, level).Price;
    case ItemIncome: return GetItemIncome(level, value, targetParam1, targetParam2);
    case ItemPrice: return GetItemPrice(level, value, targetParam1, targetParam2);
    case ItemStarsBoostValue: return GetItemStarsBoost(targetParam1);
    // A type without a formula here yields 0 and no error.
    default: return 0;
    }
}

float Event1MathSystem::GetRoundedValue(double value) {
    const int whole = ToInt(value);
    const auto digits = static_cast<int>(fmt::format("{}", whole).size());
    // Keeps two leading digits: 12345 has five, so the step is 1000 and the result 12000. Numbers
    // of one or two digits use a step of 1 and only lose their fraction.
    const int step = digits - LeadingDigits >= 1 ? static_cast<int>(std::pow(10, digits - LeadingDigits)) : 1;
    // In the default rounding mode a half goes to the even neighbour: 12500 gives 12.5 steps and
    // ends at 12000, while 13500 ends at 14000.
    const double steps = std::nearbyint(value / step);
    return static_cast<float>(step) * static_cast<float>(steps);
}

void Event1MathSystem::InitGameLogic() {
    _softBoosts = _boosts->GetBoostsByParam(GameParamType::Soft);
    _cycleBoosts = _boosts->GetBoostsByParam(GameParamType::CycleDelay);
    _offlineTimeBoosts = _boosts->GetBoostsByParam(GameParamType::MaxOfflineTime);
    _inventBoost = _boosts->GetBoostById(BoostIds::Equipment);
    _secondaryBoost = _boosts->GetBoostById(BoostIds::OverallSoft);
    _allItemBoost = _boosts->GetBoostById(BoostIds::AllItems);
}

const ProgressionConfig* Event1MathSystem::FindProgression(GameParamType type) const {
    return FindBy(_tables->Progressions, &ProgressionConfig::ParamType, type);
}

float Event1MathSystem::GetProgressionValue(GameParamType type, int level, float value) const {
    const ProgressionConfig* row = FindProgression(type);
    // Soft and Exp can't do without their row, whereas GetItemPrice looks its row up itself and
    // falls back to the given value.
    if (!row)
        throw Error("The event's table Progressions has no row for {}", EnumName(type));
    return ProgressionBase(*row, level, value);
}

// Up to 1 the sum of the global boosts is a share to add, and above it a factor; only then is it rounded again.
double Event1MathSystem::GetSoft(int level, float value, int sourceId) const {
    float soft = GetRoundedValue(GetProgressionValue(GameParamType::Soft, level, value));
    ForEachStacked(
        _softBoosts, [&](const BoostConfig& boost) { return IsOwnedBy(boost, sourceId); },
        [&](const Boost& boost) { soft *= boost.GetBoostValue(); });
    const float global = SumOf(_softBoosts, IsGlobal);
    if (global <= 0)
        return soft;
    // From a soft of 1000, a sum of 0.5 gives 1500 and a sum of 3 gives 3000.
    return GetRoundedValue(soft * (global > 1 ? global : 1 + global));
}

float Event1MathSystem::GetCycleDelay(float seconds, int itemId) const {
    // Boosts divide the delay one after another: 10 seconds with an own boost of 2 and a global
    // one of 2.5 become 2.
    const auto speedUp = [&](const Boost& boost) { seconds /= boost.GetBoostValue(); };
    ForEachStacked(_cycleBoosts, [&](const BoostConfig& boost) { return IsOwnedBy(boost, itemId); }, speedUp);
    ForEachStacked(_cycleBoosts, IsGlobal, speedUp);
    return seconds;
}

float Event1MathSystem::GetMaxOfflineTime() const {
    // There is no base time to add to: the boosts' values alone make up the limit.
    return SumOf(_offlineTimeBoosts, [](const BoostConfig&) { return true; });
}

float Event1MathSystem::GetItemStarsBoost(int itemId) const {
    bool found = false;
    const float product = ProductOfStacks(
        _softBoosts,
        [&](const BoostConfig& boost) {
            return boost.BoostSourceType == BoostSourceType::TargetItemBoost && IsOwnedBy(boost, itemId);
        },
        found);
    // A room without star boosts answers 0, not the neutral 1 that the empty product holds.
    return found ? product : 0;
}

// The exponent of the table's growth is the level itself, and that of a room's own factor the level below it.
double Event1MathSystem::GetItemPrice(int level, float value, int itemId, float k) const {
    const ProgressionConfig* row = FindProgression(GameParamType::ItemPrice);
    // The table's row is required even when the room's own factor sets the price. At level 0 the
    // value goes back as it came, unrounded.
    if (!row || level == 0)
        return value;
    // A factor passed in wins; the room's own is looked up only when k is 0.
    if (itemId >= 1 && k == 0) {
        if (const ItemConfig* item = _itemsFactory->GetItemConfig(itemId))
            k = item->UpgradePriceK;
    }
    // For a value of 100 at level 3, a factor of 2 gives 100 * 4 = 400. Without a factor, K1 of 2
    // and K2 of 50 give 8 * 100 + 50 = 850.
    if (k != 0)
        return GetRoundedValue(value * Power(k, level - 1));
    return GetRoundedValue(Power(row->K1, level) * value + row->K2);
}

double Event1MathSystem::GetItemIncome(int level, float value, int itemId, float k) const {
    if (itemId >= 1 && k == 0)
        k = GetStarGrowth(itemId, level);
    float base = value;
    // With a factor the income grows by powers, without one in step with the level: a value of 10
    // at level 4 gives 80 for a factor of 2, and 40 for none.
    if (k != 0)
        base = value * Power(k, level - 1);
    else if (level != 0)
        base = value * static_cast<float>(level);

    const float sum = GetItemMultiplier(itemId);
    // A sum of 0 means that no multiplier applies, so the base passes unchanged instead of being
    // wiped out. A base of 80 with a sum of 1.5, an overall 1.25 and a store 2 ends at 300.
    double income = sum > 0 ? static_cast<double>(base) * sum : base;
    income = std::floor(income * GetOverallMultiplier() * GetStoreMultiplier());
    // The powers can overflow to infinity, which is held at the largest double so that callers get
    // a finite number.
    return std::isinf(income) ? std::numeric_limits<double>::max() : income;
}

// The factor of the star still to earn, or of the last star once all are earned; 0 for a room without stars.
float Event1MathSystem::GetStarGrowth(int itemId, int level) const {
    const ItemStarsConfig* last = nullptr;
    for (const ItemStarsConfig& star : _tables->ItemStars) {
        if (star.ItemId != itemId)
            continue;
        // The room's stars must be listed by rising Levels. With stars at 10 and 25, level 9 uses
        // the first one's factor, and level 10 already uses the second's.
        if (star.Levels > level)
            return star.IncomeK;
        last = &star;
    }
    return last ? last->IncomeK : 0;
}

// The room's upgrades multiply, the all-rooms boost adds its stacks, and the room's card adds its value.
float Event1MathSystem::GetItemMultiplier(int itemId) const {
    bool found = false;
    float local = ProductOfStacks(
        _softBoosts,
        [&](const BoostConfig& boost) {
            return boost.BoostSourceType != BoostSourceType::ItemCardBoost && IsOwnedBy(boost, itemId);
        },
        found);
    // The empty product is 1, and left in place it would be added to the sums below as if the room
    // had an upgrade.
    if (!found)
        local = 0;
    if (_allItemBoost && _allItemBoost->GetCounter() != 0)
        local += _allItemBoost->GetConfig().K * static_cast<float>(_allItemBoost->GetCounter());
    const float card = SumOf(_softBoosts, [&](const BoostConfig& boost) {
        return boost.BoostSourceType == BoostSourceType::ItemCardBoost && boost.SourceId == itemId;
    });
    // Upgrades of 2 and 3 make 6, two all-rooms stacks of 0.5 add 1, and a card of 1.5 brings it
    // to 8.5. Cards are kept out of the product above so that they count once.
    return local + card;
}

// The shares of boosts 1 and 2 and of the cards add up.
float Event1MathSystem::GetOverallMultiplier() const {
    const float characters = SumOf(_softBoosts, [](const BoostConfig& boost) {
        return boost.BoostSourceType == BoostSourceType::CharacterCardBoost;
    });
    const float percent =
        ValueOrZero(_inventBoost) * Percent + ValueOrZero(_secondaryBoost) * Percent + characters * Percent;
    // Shares of 0.1, 0.2 and 0.05 make 35 percent and a factor of 1.35; with none it is 1. The two
    // uses of Percent cancel out except for float rounding, yet dropping them may shift a result
    // across the floor in GetItemIncome.
    return percent / Percent + 1;
}

// The store's global boosts multiply each other.
float Event1MathSystem::GetStoreMultiplier() const {
    // Starts at 1 so that a player without store boosts keeps the income as it is. Boosts of 2 and
    // 1.5 give 3, unlike in GetSoft, where global boosts are summed.
    float store = 1;
    ForEachStacked(
        _softBoosts,
        [](const BoostConfig& boost) { return boost.BoostSourceType == BoostSourceType::Store && boost.Global; },
        [&](const Boost& boost) { store *= boost.GetBoostValue(); });
    return store;
}

} // namespace tillside
