/*
 * Turns soft currency into seconds of earning, seconds into hard currency, and hard currency into
 * the portal's, at configured rates. Both rates round up, so a fraction of a unit costs a whole
 * one. Prices for a card's upgrade bypass those rates and use two constants.
 */
#include "economy/currency/currency_conversion_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "economy/income/calculation_system.h"
#include "engine/base/numbers.h"

#include <cmath>

namespace tillside {

namespace {

constexpr float SecondsPerMinute = 60;
constexpr double HardPerCardCopy = 7;
constexpr double HardPerOtherUnit = 2.5;

} // namespace

CurrencyConversionSystem::CurrencyConversionSystem() = default;

int CurrencyConversionSystem::SoftToHard(double softValue) const {
    const double incomePerSecond = _calculation->GetIncomeByTime(1);
    // Below every minimum price, so that nothing is offered.
    if (incomePerSecond == 0)
        return std::numeric_limits<int>::min();
    return TimeToHard(softValue / incomePerSecond);
}

int CurrencyConversionSystem::TimeToHard(double seconds) const {
    // Anything under a second, negative amounts included, is free.
    if (seconds < 1)
        return 0;
    // Minutes stay fractional until the final rounding: at a rate of 2, 75 seconds are 1.25
    // minutes and cost 3.
    const float minutes = static_cast<float>(seconds) / SecondsPerMinute;
    return ToInt(std::ceil(minutes * _balance->MainGame().TimeToHardConversionRate));
}

int CurrencyConversionSystem::HardToReal(double hardValue) const {
    return ToInt(std::ceil(_balance->MainGame().HardToTavokiCoinConversionRate * static_cast<float>(hardValue)));
}

int CalculateHardCurrency::GetHardPriceFromResources(GameParamType type, int value) const {
    return ToInt(value * (type == GameParamType::CharacterCards ? HardPerCardCopy : HardPerOtherUnit));
}

} // namespace tillside
