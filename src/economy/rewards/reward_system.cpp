/*
 * Carries out one reward at a time: a switch over its type passes the amount or the id on to the
 * system that keeps such things. The lists that RewardDispatcher takes apart end here entry by
 * entry, and boxes go back to its StoreBoxes. Inventory, room cards and collections are optional
 * systems, so each is tested before use.
 */
#include "economy/rewards/reward_system.h"

#include "core/balance/level_tables.h"
#include "core/balance/rows/asset_rows.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "economy/boosts/boost_system.h"
#include "economy/boxes/box_types.h"
#include "economy/cards/card_badges.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/inventory/inventory_system.h"
#include "economy/ports/collections_system.h"
#include "economy/ports/gallery_system.h"
#include "economy/ports/room_cards.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "ui/ports/badge_factory.h"

namespace tillside {

RewardSystem::RewardSystem() = default;

void RewardSystem::ClaimReward(const Reward& reward, GetRewardPlace place) {
    using enum GameParamType;
    // Boosts and cards need a whole number, while currencies take the unrounded amount below.
    const int whole = ToInt(reward.Amount);
    switch (reward.Type) {
    case Soft:
    case Tokens:
    case Exp:
    case Tickets: _currencies->AddCurrency(reward.Type, reward.Amount, place); break;
    case Hard:
        // Boxes are bought with hard currency, and never pay it back.
        if (place != GetRewardPlace::StoreWindowBox)
            _currencies->AddHardCurrencyValue(reward.Amount, place);
        break;
    case MaxOfflineTime:
        _params->CreateParam(GameParamOwnerType::LevelOffline, MaxOfflineTime, 0, {.Global = true})
            .Change(reward.Amount);
        break;
    case Box1:
    case Box2:
    case Box3: StoreBoxes(reward); break;
    case CharacterCards: AddCharacterCards(reward.Id, whole); break;
    // The amount is the id here: an amount of 12 plays the boost with id 12.
    case Boost: _boosts->PlayBoost(_boosts->GetBoostById(whole)); break;
    case InventoryItem:
        // Equipment is counted with CountUnits, so half an item is still one item. Without an
        // inventory the reward is passed over.
        if (_inventory)
            _inventory->AddItems(reward.Id, CountUnits(reward));
        break;
    case ItemCards: AddItemCards(reward.Id, whole); break;
    case Collection: FinishCollection(reward.Id); break;
    case Photo: _gallery->UnlockGalleryItem(reward.Id); break;
    case BattlePass: _flags->Set(GameFlag::BattlePass, FlagScope::Global); break;
    // Random cards end here and give nothing, so they must go through ClaimRewards, which rolls
    // them first.
    default: break;
    }
}

void RewardSystem::ClaimReward(GameParamType type, float count, GetRewardPlace place) {
    using enum GameParamType;
    // Hard currency and store boxes take the way through the other overload, so the rule about
    // StoreWindowBox holds for them here too. Types not named in either test give nothing.
    if (type == Soft || type == Tokens || type == Tickets || type == AdTickets)
        _currencies->AddCurrency(type, count, place);
    else if (type == Hard || IsStoreBox(type))
        ClaimReward({.Type = type, .Amount = count}, place);
}

void RewardSystem::AddCharacterCards(int cardId, int amount) {
    if (CharacterCard* card = _cards->GetById(cardId))
        card->AddCards(amount);
    UpdateCardBadges(*_badges);
}

// Only the main level has room cards; a reward of them elsewhere has nowhere to go.
void RewardSystem::AddItemCards(int itemId, int amount) {
    if (_itemCards)
        _itemCards->AddItemCards(itemId, amount);
    else
        LogWarning("This level has no room cards, so {} of room {} are lost", amount, itemId);
}

void RewardSystem::FinishCollection(int collectionId) {
    for (const PhotoConfig& photo : _tables->Photos) {
        // The photos are unlocked straight from the table, so this part works even without a
        // collections system, which is told only afterwards.
        if (photo.CollectionId == collectionId)
            _gallery->UnlockGalleryItem(photo.ID);
    }
    if (_collections)
        _collections->FinishCollectionByInApp(collectionId);
}

} // namespace tillside
