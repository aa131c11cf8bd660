/*
 * Holds a card for each configured item, pays for its upgrades and saves its amount and level.
 * InitGameLogic creates the cards; Load and CheckCardsLevel only change cards that exist, so they
 * have to come after it. Lookups and saves use all cards, while the count of available upgrades
 * covers only the opened ones.
 */
#include "world/items/items_card_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/media/sound_events.h"
#include "core/tools/find.h"
#include "economy/boosts/boost_system.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/ports/tutorial.h"
#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "ui/ports/badge_factory.h"

#include <algorithm>
#include <limits>

namespace tillside {

namespace {

constexpr int Most = std::numeric_limits<int>::max();
// The cost reported for an unknown card or an empty upgrade table. It asks for the largest int in
// copies as well as in currency, so that a missing row reads as too expensive and not as free.
constexpr ItemCardUpgradeCost Unaffordable{Most, Most, GameParamType::Tokens};

struct ItemsCardSaveData {
    std::vector<ItemCardData> Items;

    RECORD(Items)
};

} // namespace

ItemsCardSystem::ItemsCardSystem() = default;

ItemCard* ItemsCardSystem::GetById(int itemId) const {
    return FindPointerBy(_allCards, &ItemCard::GetId, itemId);
}

void ItemsCardSystem::AddItemCards(int itemId, int amount) {
    // An unknown id adds nothing, but the badges are refreshed all the same.
    if (ItemCard* card = GetById(itemId))
        card->AddCards(amount);
    _badgeFactory->UpdateBadges(BadgeNotificationType::ItemCards);
}

// Past the last row, every level costs that row again.
ItemCardUpgradeCost ItemsCardSystem::GetUpgradeCost(const ItemCard& card) const {
    const auto& rows = _balance->MainGame().ItemsCardsUpgradeConfig;
    if (rows.empty())
        return Unaffordable;
    // The search stops one short of the end, so finding nothing yields the last row and not end().
    // With rows for levels 2, 3 and 4, a card at level 2 gets the row of 3, and one at level 7 the
    // row of 4. The first match wins, so the rows have to be in rising order of level.
    const auto row = std::find_if(rows.begin(), rows.end() - 1,
                                  [&](const ItemCardUpgradeConfig& next) { return next.Level > card.GetLevel(); });
    return {row->Cards, row->PriceCurrency, row->CurrencyType};
}

ItemCardUpgradeCost ItemsCardSystem::GetUpgradeCost(int itemId) const {
    const ItemCard* card = GetById(itemId);
    return card ? GetUpgradeCost(*card) : Unaffordable;
}

bool ItemsCardSystem::IsEnoughUpgradeResources(const ItemCard& card) const {
    const ItemCardUpgradeCost cost = GetUpgradeCost(card);
    return _currency->IsEnoughCurrency(cost.CurrencyType, cost.Currency) && card.GetAmount() >= cost.Cards;
}

int ItemsCardSystem::GetAvailableUpgradeItemsCount() const {
    return static_cast<int>(
        std::ranges::count_if(_openedCards, [this](const ItemCard* card) { return IsEnoughUpgradeResources(*card); }));
}

bool ItemsCardSystem::TryUpgradeItem(int itemId) {
    ItemCard* card = GetById(itemId);
    if (!card || !IsEnoughUpgradeResources(*card))
        return false;

    // The cost is read before the card changes, because a higher level can lead to another row.
    const ItemCardUpgradeCost cost = GetUpgradeCost(*card);
    _currency->SpendCurrency(cost.CurrencyType, cost.Currency, SpendCurrencyPlace::ItemCardsUpgrade);
    // AddCards would not do here, since it also lifts a card at level 0 to level 1. Listeners of
    // the card hear of the smaller amount first, still with the old level.
    card->ChangeAmount(-cost.Cards);
    // The boost is played before Upgrade raises the card's event, so listeners learn of the new
    // level after it. A card without a boost still gains its level.
    if (Boost* boost = _boosts->GetBoost(BoostSourceType::ItemCardBoost, itemId))
        boost->Play();
    card->Upgrade();

    OnCardUpgraded();
    SoundEvents::Play(GameSoundType::ItemCardUpgrade);
    _badgeFactory->UpdateBadges(BadgeNotificationType::ItemCards);
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::UpgradeItemCard, itemId);
    return true;
}

void ItemsCardSystem::TryStartTutorial() {
    const MainGameTables& balance = _balance->MainGame();
    _tutorialSystem->StartTutorial(balance.ItemsCardsTutorialId, balance.ItemsCardsTutorialStep);
}

void ItemsCardSystem::InitGameLogic() {
    for (const ItemCardConfig& row : _balance->MainGame().ItemsCardsConfig) {
        // GetById returns a single card for an id, so a second one with the same id could not be
        // told apart.
        if (GetById(row.ItemId))
            throw Error("ItemsCardsConfig has item {} twice", row.ItemId);
        ItemCard& card = _storage.emplace_back(row.ItemId, row.LocationId);
        // Both lists keep pointers into the storage, so its elements must stay where they are as
        // it grows.
        _allCards.push_back(&card);
        // At level id 3 the cards of regions 1 to 3 are opened and those of region 4 are not.
        if (_levelSystem->GetLevelId() >= card.GetRegion())
            _openedCards.push_back(&card);
    }
}

bool ItemsCardSystem::Load(bool /*clearData*/) {
    if (const auto saved = Saves::Read<ItemsCardSaveData>(_keys->CardItems)) {
        for (const ItemCardData& entry : saved->Items) {
            // Saved entries without a card in the table are dropped, and cards without an entry
            // keep their amount and level. SetData raises no event.
            if (ItemCard* card = GetById(entry.Id))
                card->SetData(entry);
        }
    }
    return true;
}

SaveData ItemsCardSystem::GetData() {
    ItemsCardSaveData record;
    for (const ItemCard* card : _allCards)
        record.Items.push_back(card->GetData());
    return Saves::Write(_keys->CardItems, record);
}

// Each upgrade stacks the card's boost once, so the stack repairs a level that was saved too early.
void ItemsCardSystem::CheckCardsLevel() {
    for (ItemCard* card : _allCards) {
        // The first copy gives level 1 without an upgrade, so 3 upgrades belong to level 4: a card
        // saved at level 2 is set to 4. Levels are only raised here, and SetLevel raises no event.
        const int upgrades = ToInt(_math->GetValue(GameParamType::ItemCardLevel, card->GetId()));
        if (card->GetLevel() < upgrades)
            card->SetLevel(upgrades + 1);
    }
}

} // namespace tillside
