/*
 * Pays out a live event's rewards by their type. Lists and boxes both end in
 * RewardDispatcher::ClaimRewards, a box after the generator has turned its config into a list.
 * Single grants go through the two ClaimReward overloads: one takes a full Reward, whose Id can
 * pick a card, the other just a type and a count, so it cannot grant cards.
 */
#include "events/level/event_reward_system.h"

#include "core/balance/rows/box_rows.h"
#include "core/state/game_param_factory.h"
#include "economy/boosts/boost_system.h"
#include "economy/boxes/box_types.h"
#include "economy/boxes/reward_generate_system.h"
#include "economy/cards/card_badges.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "engine/base/numbers.h"
#include "ui/ports/badge_factory.h"

namespace tillside {

EventRewardSystem::EventRewardSystem() = default;

void EventRewardSystem::ClaimReward(const Reward& reward, GetRewardPlace place) {
    using enum GameParamType;
    // Two branches read this whole number differently: for cards it is the copies to add, for a
    // boost it is the boost's id. A Boost reward with an Amount of 12 plays boost 12 once.
    // Currencies take Amount with its fraction.
    const int whole = ToInt(reward.Amount);
    switch (reward.Type) {
    case Soft:
    case Tokens:
    case Exp:
    case Tickets: _currencies->AddCurrency(reward.Type, reward.Amount, place); break;
    // Event boxes never hold gems, so the box window's grant of them changes nothing in play.
    case Hard: _currencies->AddHardCurrencyValue(reward.Amount, place); break;
    case MaxOfflineTime:
        if (GameParam* offline = _params->GetParam(GameParamOwnerType::LevelOffline, MaxOfflineTime))
            offline->Change(reward.Amount);
        break;
    case Box1:
    case Box2:
    case Box3: StoreBoxes(reward); break;
    case CharacterCards:
        if (CharacterCard* card = _cards->GetById(reward.Id))
            card->AddCards(whole);
        // Runs even when no card has the reward's id.
        _badges->UpdateBadges(BadgeNotificationType::CharactersToUpgrade);
        break;
    case Boost: _boosts->PlayBoost(_boosts->GetBoostById(whole)); break;
    default: break;
    }
}

void EventRewardSystem::ClaimReward(GameParamType type, float count, GetRewardPlace place) {
    using enum GameParamType;
    // AdTickets are granted here but not by the Reward overload. Exp, offline time, cards and
    // boosts have no effect here.
    if (type == Soft || type == Tokens || type == Tickets || type == AdTickets)
        _currencies->AddCurrency(type, count, place);
    else if (type == Hard)
        _currencies->AddHardCurrencyValue(count, GetRewardPlace::None);
    else if (IsStoreBox(type))
        StoreBoxes({.Type = type, .Amount = count});
}

void EventRewardSystem::ClaimRewards(const std::vector<Reward>& rewards, GetRewardPlace place, bool box,
                                     GameParamType /*boxType*/) {
    RewardDispatcher::ClaimRewards(rewards, place, box, GameParamType::Box1);
}

void EventRewardSystem::ClaimRewards(const BoxConfig& boxConfig, GetRewardPlace place, bool box) {
    // The rewards are rolled anew on each call, and the box's own type goes with them.
    RewardDispatcher::ClaimRewards(_generator->GetRewardsForBox(boxConfig), place, box, boxConfig.Type);
}

} // namespace tillside
