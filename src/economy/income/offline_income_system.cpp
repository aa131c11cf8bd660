/*
 * Turns an absence into an offer of soft currency, held in a param until it is paid. MakeOffer
 * adds to that param, and Pay empties it into the wallet and saves. BuyDoubling spends hard
 * currency first, adds the offered amount once more and then goes through Pay.
 */
#include "economy/income/offline_income_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/income/calculation_system.h"
#include "economy/income/level_offline_system.h"
#include "online/saves/save_system.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr double LeastIncome = 100;

} // namespace

OfflineIncomeSystem::OfflineIncomeSystem() = default;

bool OfflineIncomeSystem::MakeOffer() {
    if (!_flags->Has(GameFlag::TutorialFinished) || _flags->Has(GameFlag::TutorialRunning) ||
        _flags->Has(GameFlag::ReturnWindowClose)) {
        // Removed whichever of the three conditions held, so the flag blocks one return and not
        // the next.
        _flags->Remove(GameFlag::ReturnWindowClose, FlagScope::Global);
        return false;
    }
    // A short absence adds nothing, but an older amount that is still unpaid is offered again.
    if (!WasAwayLongEnough())
        return Unpaid().GetValue() != 0;
    Unpaid().Change(CalculateIncome());
    return true;
}

double OfflineIncomeSystem::GetUnpaid() {
    return Unpaid().GetValue();
}

GameParam& OfflineIncomeSystem::Unpaid() {
    // Runs on every access, so the amount lasts only as long as CreateParam hands back the
    // existing param with its value.
    return _params->CreateParam(GameParamOwnerType::LevelOffline, GameParamType::Soft);
}

float OfflineIncomeSystem::GetTimeAway() const {
    return _offline->GetOfflineTime();
}

bool OfflineIncomeSystem::WasAwayLongEnough() const {
    const float away = GetTimeAway();
    return away != 0 && away > _balance->MainGame().ReturnWindowShowOfflineTime;
}

double OfflineIncomeSystem::GetMaxOfflineTime() const {
    return _params->GetParamValue(GameParamOwnerType::GameSystem, GameParamType::MaxOfflineTime) +
           _math->GetValue(GameParamType::MaxOfflineTime, 1);
}

double OfflineIncomeSystem::CalculateIncome() const {
    // Away for 10000 seconds with a maximum of 7200 and a factor of 0.5, the level is paid for
    // 3600 seconds of work.
    const double paidTime = std::min<double>(GetMaxOfflineTime(), GetTimeAway());
    const auto workedTime = static_cast<float>(paidTime * _balance->MainGame().OfflineIncomeReduceK);
    return std::max(LeastIncome, _calculation->GetIncomeByTime(workedTime));
}

int OfflineIncomeSystem::GetDoublingPrice() const {
    return _balance->MainGame().ReturnWindowHardPrice;
}

Task<std::optional<double>> OfflineIncomeSystem::BuyDoubling() {
    // Noted now, since the offer may have been paid by the time the server answers.
    const double otherHalf = GetUnpaid();
    // Offline the wallet spends whatever it is asked to.
    if (!_currencies->IsEnoughCurrency(GameParamType::Hard, GetDoublingPrice()))
        co_return std::nullopt;
    if (!co_await _currencies->SpendHardCurrencyValue(GetDoublingPrice(), SpendCurrencyPlace::ReturnToGameWindow))
        co_return std::nullopt;
    // With 500 offered, an open offer grows to 1000. If it was paid during the wait, 0 grows to
    // 500, which is the half still owed.
    Unpaid().Change(otherHalf);
    const double paid = Pay();
    // The server has the price already.
    _saves->SaveToCloud();
    co_return paid;
}

double OfflineIncomeSystem::Pay() {
    const double amount = GetUnpaid();
    if (amount == 0)
        return 0;
    // Emptied before the wallet is filled, so a Pay that starts from there finds 0 and can't pay
    // twice.
    Unpaid().SetValue(0);
    _currencies->AddCurrency(GameParamType::Soft, amount, GetRewardPlace::Offline);
    _saves->Save();
    return amount;
}

} // namespace tillside
