#include "store/purchases/store_goods_system.h"

#include "core/state/game_flags.h"
#include "economy/currency/currency_system.h"
#include "economy/income/calculation_system.h"
#include "economy/ports/level_rooms.h"
#include "economy/rewards/reward_system.h"
#include "online/saves/save_system.h"
#include "store/purchases/in_app.h"
#include "store/purchases/in_app_reward_system.h"

namespace tillside {

namespace {

constexpr float OfflineDaySeconds = 86400;

} // namespace

StoreGoodsSystem::StoreGoodsSystem() = default;

bool StoreGoodsSystem::ClaimFreeGift(InApp& gift) {
    const InAppsConfig& row = gift.GetConfig();
    if (gift.IsRunning() || row.Rewards.empty())
        return false;
    // As with paid gems, those that the server refuses are owed, rather than lost with the countdown restarted.
    _paidRewards->GrantPaidRewards(row.Rewards, GetRewardPlace::Store);
    gift.Change();
    // The server keeps the gems at once, so the countdown must not be lost with the next crash.
    _saves->Save();
    _saves->SaveToCloud();
    return true;
}

double StoreGoodsSystem::GetTimeSkipIncome(const InApp& offer) const {
    return _rooms->GetItemsData().empty() ? 0 : _calculation->GetIncomeByTime(offer.GetConfig().Amount);
}

bool StoreGoodsSystem::GrantTimeSkip(double income) {
    if (income <= 0)
        return false;
    _currencies->AddCurrency(GameParamType::Soft, income, GetRewardPlace::StoreWindowTimeSkip);
    return true;
}

void StoreGoodsSystem::GrantPack(InApp& bought, bool openBoxes, InApp* countedWith) {
    _paidRewards->GrantPaidRewards(bought.GetConfig().Rewards, GetRewardPlace::Store, openBoxes);
    if (countedWith && countedWith != &bought)
        countedWith->Change();
    bought.Change();
}

void StoreGoodsSystem::GrantOfflineDay() {
    // Not the maximum itself, which is added up anew at every level start.
    _rewards->ClaimReward({.Type = GameParamType::MaxOfflineTime, .Amount = OfflineDaySeconds}, GetRewardPlace::Store);
    _flags->Set(GameFlag::OfflineLimitOfferIsBought, FlagScope::Global);
}

} // namespace tillside
