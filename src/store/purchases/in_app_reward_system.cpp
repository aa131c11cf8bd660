/*
 * Grants paid goods along the route that HowGranted picks for the row's kind. Hard currency goes
 * through SendHard, which waits for the server and adds a refused amount to the debt.
 * InitGameLogic creates the parameter that holds this debt, so it must run before any hard
 * currency is sent and before InitSceneObjects, which sends a debt above 0 again.
 */
#include "store/purchases/in_app_reward_system.h"

#include "core/media/sound_events.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/rewards/reward_system.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "store/purchases/in_app_system.h"
#include "store/purchases/purchase_bubbles.h"
#include "ui/toasts/text_message_factory.h"

namespace tillside {

GrantedAs HowGranted(GameParamType kind) {
    using enum GameParamType;
    switch (kind) {
    case Hard: return GrantedAs::ServerCurrency;
    case Tokens:
    case Tickets:
    case AdTickets: return GrantedAs::LocalCurrency;
    case MaxOfflineTime:
    case Income:
    case BattlePass:
    case ChainOfferPack: return GrantedAs::RewardList;
    default: return GrantedAs::BySeller;
    }
}

InAppRewardSystem::InAppRewardSystem() = default;

void InAppRewardSystem::GrantByKind(InApp& bought) {
    const InAppsConfig& row = bought.GetConfig();
    switch (HowGranted(row.Type)) {
    // Returns instead of breaking: GrantHardPack calls FinishGrant itself once the server has
    // agreed, and a failed request must not play the purchase sound.
    case GrantedAs::ServerCurrency: GrantHardPack(row.Amount); return;
    case GrantedAs::LocalCurrency:
        _currencies->AddCurrency(row.Type, row.Amount, GetRewardPlace::Store);
        _bubbles->SpawnResourceBubble(row.Type, row.Amount, PurchaseFlight());
        break;
    // This comes back through GrantPaidRewards with the row's list, then counts the purchase.
    case GrantedAs::RewardList: _inApps->ClaimRewardNonConsumable(bought); break;
    case GrantedAs::BySeller: break;
    }
    FinishGrant();
}

void InAppRewardSystem::GrantPaidRewards(const std::vector<Reward>& rewards, GetRewardPlace place, bool openBoxes) {
    std::vector<Reward> others;
    for (const Reward& reward : rewards) {
        // Hard currency is taken out, as it needs the server and the debt. From 50 hard, 3 tickets
        // and 20 hard, two requests are made, for 50 and 20, and only the tickets reach
        // ClaimRewards.
        if (reward.Type == GameParamType::Hard)
            GrantPaidHard(reward.Amount, place);
        else
            others.push_back(reward);
    }
    if (!others.empty())
        _rewards->ClaimRewards(others, place, openBoxes);
}

void InAppRewardSystem::InitGameLogic() {
    _owedHard = &_params->CreateParam(GameParamOwnerType::InAppSystem, GameParamType::Hard, 0, {.Global = true});
}

void InAppRewardSystem::InitSceneObjects() {
    if (_owedHard->GetValue() > 0)
        SendOwedHard();
}

Task<> InAppRewardSystem::GrantHardPack(float amount) {
    if (!co_await GrantPaidHard(amount, GetRewardPlace::Store))
        co_return;
    _bubbles->SpawnResourceBubble(GameParamType::Hard, amount, PurchaseFlight());
    FinishGrant();
}

void InAppRewardSystem::FinishGrant() {
    SoundEvents::Play(GameSoundType::BuyItem);
    _saves->Save();
}

Task<bool> InAppRewardSystem::GrantPaidHard(double amount, GetRewardPlace place) {
    const bool added = co_await SendHard(amount, place);
    if (!added)
        _messages->SpawnMessage(PrettyPrint::ToLocalized("PURCHASE_FAILED"));
    co_return added;
}

Task<bool> InAppRewardSystem::SendHard(double amount, GetRewardPlace place) {
    // A counter and not a flag, as requests can overlap: with two under way, the first answer
    // leaves 1 and IsGranting stays true.
    ++_unanswered;
    const RemoteParamRequestResult answer = co_await _currencies->RequestHardCurrency(amount, place);
    --_unanswered;
    // A request whose reply was lost may have been applied, so only a refusal leaves a debt.
    if (answer.WasRefused())
        SetOwedHard(_owedHard->GetValue() + amount);
    co_return answer.Succeeded();
}

Task<> InAppRewardSystem::SendOwedHard() {
    // The wallet uploads its balance to a server that holds none; overtaking that check would count the debt twice.
    co_await _currencies->UpdateHardValue();
    // Nothing is saved during a tutorial, so quitting it would bring back a debt that has been paid.
    if (_flags->Has(GameFlag::TutorialRunning)) {
        _flags->OnFlagRemove.Add(this, &InAppRewardSystem::OnFlagRemove);
        co_return;
    }
    // Read after the wait, so it includes a debt added meanwhile. It is cleared and saved before
    // sending, since a game closed in mid-request could otherwise send it again. A refusal
    // restores it: of 150 owed, the value goes to 0 and SendHard puts 150 back.
    const double owed = _owedHard->GetValue();
    SetOwedHard(0);
    co_await SendHard(owed, GetRewardPlace::Store);
}

void InAppRewardSystem::OnFlagRemove(GameFlag flag) {
    if (flag != GameFlag::TutorialRunning)
        return;
    // Unsubscribed before sending, as SendOwedHard subscribes again if a tutorial is running by
    // then.
    _flags->OnFlagRemove.RemoveAll(this);
    SendOwedHard();
}

void InAppRewardSystem::SetOwedHard(double amount) {
    _owedHard->SetValue(amount);
    _saves->Save();
    _saves->SaveToCloud();
}

} // namespace tillside
