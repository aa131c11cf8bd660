/*
 * Rolls the contents of a reward box. The base class fixes the order, which is tokens, then the
 * level's extras, then character cards, while RewardGenerateSystem supplies the extras and picks
 * the card ids. The later steps append to one shared vector, and the last of them reads it back to
 * see whether a character card is already there. Ids are picked from rows that fit the quality,
 * the box or the current location. Player state is read but not changed, so handing out the
 * rewards is left to the caller.
 */
#include "economy/boxes/reward_generate_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/tools/find.h"
#include "core/tools/random.h"
#include "economy/boxes/box_types.h"
#include "economy/cards/character_cards_factory.h"

#include <algorithm>
#include <numeric>

namespace tillside {

namespace {

// Chances are percentages: no roll goes above 100, so a chance of 100 always wins.
constexpr float Certain = 100;
// Above 0, so that equipment with no chance never drops.
constexpr float LowestEquipmentRoll = 0.1f;

constexpr int TutorialCardId = 2;
constexpr int TutorialCardsMin = 2;
// The int draw leaves its maximum out, so 2 and 4 give 2 or 3 copies.
constexpr int TutorialCardsMax = 4;

// A box's odds for the character cards of one quality.
struct CardRoll {
    tillside::Quality Quality;
    float Chance;
    int Min;
    int Max;
};

Reward Draw(GameParamType type, int id, int min, int max) {
    return {type, id, static_cast<float>(Random::Range(min, max))};
}

} // namespace

BaseRewardGenerateSystem::BaseRewardGenerateSystem() = default;

std::vector<Reward> BaseRewardGenerateSystem::GetRewardsForBox(const BoxConfig& config) const {
    std::vector<Reward> rewards{DrawTokens(config)};
    AddExtras(config, rewards);
    // Comes last because it searches everything added so far for a character card; one put in by
    // AddExtras would switch off the fallback.
    AddCharacterCards(config, rewards);
    return rewards;
}

Quality BaseRewardGenerateSystem::QualityOfRandomCard(GameParamType randomCard) {
    switch (randomCard) {
    case GameParamType::RareCards: return Quality::Rare;
    case GameParamType::EpicCards: return Quality::Epic;
    case GameParamType::LegendaryCards: return Quality::Legendary;
    default: return Quality::Common;
    }
}

Reward BaseRewardGenerateSystem::DrawTokens(const BoxConfig& config) {
    return Draw(GameParamType::Tokens, 0, config.CoinMin, config.CoinMax);
}

// Each quality is rolled by itself, and a box that wins none gets a common card.
void BaseRewardGenerateSystem::AddCharacterCards(const BoxConfig& config, std::vector<Reward>& rewards) const {
    const CardRoll common{Quality::Common, config.CommonCardsChance, config.CommonCardsMin, config.CommonCardsMax};
    const CardRoll rare{Quality::Rare, config.RareCardsChance, config.RareCardsMin, config.RareCardsMax};
    const CardRoll epic{Quality::Epic, config.EpicCardsChance, config.EpicCardsMin, config.EpicCardsMax};
    const auto addCard = [&](const CardRoll& roll) {
        // Id 0 stands for none, which also keeps the main character's card, whose id is 0, out of
        // this draw.
        if (const int id = GetCardId(config, roll.Quality); id > 0)
            rewards.push_back(Draw(GameParamType::CharacterCards, id, roll.Min, roll.Max));
    };

    for (const CardRoll& roll : {common, rare, epic}) {
        if (Random::Range(0.0f, Certain) <= roll.Chance)
            addCard(roll);
    }
    // Looks at the rewards rather than at the rolls, since a rare roll can win and still add
    // nothing when no rare card is eligible. The common card then comes whatever its chance, if
    // there is one.
    if (!FindBy(rewards, &Reward::Type, GameParamType::CharacterCards))
        addCard(common);
}

RewardGenerateSystem::RewardGenerateSystem() = default;

std::optional<Reward> RewardGenerateSystem::GetRandomCards(GameParamType type) const {
    std::vector<int> candidates;
    for (const CharacterCardConfig& row : _tables->CharacterCards) {
        // Unlike a box, this doesn't ask whether the player owns the card. RandomWeight is only
        // compared with 0, so rows with weights 1 and 50 both simply join the list.
        if (row.Quality == QualityOfRandomCard(type) && row.RandomWeight > 0 &&
            row.RegionUnlocked <= _levels->GetLevelId())
            candidates.push_back(row.CardId);
    }
    if (candidates.empty())
        return std::nullopt;
    return Reward{.Type = GameParamType::CharacterCards, .Id = Random::RandomValue(candidates)};
}

std::vector<Reward> RewardGenerateSystem::GetRewardsForTutorial(const BoxConfig& config) const {
    std::vector<Reward> rewards{DrawTokens(config)};
    // Called directly, so equipment comes even before the inventory button is unlocked.
    AddItems(config, rewards);
    // The scripted card skips the ownership and location checks of a normal draw; it only has to
    // be in this level's table.
    if (FindBy(_tables->CharacterCards, &CharacterCardConfig::CardId, TutorialCardId))
        rewards.push_back(Draw(GameParamType::CharacterCards, TutorialCardId, TutorialCardsMin, TutorialCardsMax));
    return rewards;
}

int RewardGenerateSystem::GetRandomCard(int boxId, const std::vector<CharacterCardConfig>& items) {
    if (items.empty())
        return -1;
    // Box ids count from 1. An unknown one returns a value past the last index, so the caller has
    // to check it before using it.
    if (boxId < 1 || boxId > std::ssize(StoreBoxTypes))
        return static_cast<int>(items.size());

    std::vector<int> weights;
    for (const CharacterCardConfig& item : items)
        weights.push_back(BoxWeightOf(item, StoreBoxTypes[boxId - 1]));
    // With weights 5, 3 and 2 the draw runs from 2 to 9. A 7 is more than 5, which leaves 2; that
    // is within 3, so index 1 is returned.
    int drawn = Random::Range(std::ranges::min(weights), std::reduce(weights.begin(), weights.end()));
    int index = 0;
    for (; index < std::ssize(weights) && drawn > weights[index]; ++index)
        drawn -= weights[index];
    return index;
}

void RewardGenerateSystem::AddExtras(const BoxConfig& config, std::vector<Reward>& rewards) const {
    if (_flags->Has(GameFlag::InventoryButtonUnlocked))
        AddItems(config, rewards);
    AddItemCards(config, rewards);
}

void RewardGenerateSystem::AddItems(const BoxConfig& config, std::vector<Reward>& rewards) const {
    using enum InventoryItemQuality;
    for (const auto& [quality, chance] : {std::pair{Common, config.CommonItemChance},
                                          {Rare, config.RareItemChance},
                                          {Epic, config.EpicItemChance},
                                          {Legendary, config.LegendaryItemChance}}) {
        // Each quality has its own roll, so a box can bring several pieces or none. A chance of 30
        // wins on rolls up to and including 30.
        if (Random::Range(LowestEquipmentRoll, Certain) > chance)
            continue;
        if (const int id = GetItemId(config, quality); id > 0)
            rewards.push_back({GameParamType::InventoryItem, id, 1});
    }
}

// 0 for none. The weights say only whether a piece can drop, not how often.
int RewardGenerateSystem::GetItemId(const BoxConfig& config, InventoryItemQuality quality) const {
    const std::vector<InventoryItemConfig>& rows = _balance->MainGame().InventoryItems;
    // The fallback to common needs a table with no row of the quality at all. Where such rows
    // exist but weigh nothing in this box, the list stays empty and the result is 0.
    if (!FindBy(rows, &InventoryItemConfig::Quality, quality))
        quality = InventoryItemQuality::Common;

    std::vector<int> candidates;
    for (const InventoryItemConfig& row : rows) {
        if (row.Quality == quality && BoxWeightOf(row, config.Type) > 0)
            candidates.push_back(row.Id);
    }
    return Random::RandomValue(candidates);
}

// For a room of this location: by their cards' chances, or the first if none has a card.
void RewardGenerateSystem::AddItemCards(const BoxConfig& config, std::vector<Reward>& rewards) const {
    const int region = _levels->GetLevelId();
    const ItemConfig* firstRoom = FindBy(_tables->Items, &ItemConfig::Region, region);
    if (!firstRoom)
        return;

    std::vector<ItemCardConfig> candidates;
    for (const ItemConfig& room : _tables->Items) {
        const auto* card = FindBy(_balance->MainGame().ItemsCardsConfig, &ItemCardConfig::ItemId, room.ItemId);
        if (card && room.Region == region)
            candidates.push_back(*card);
    }
    const ItemCardConfig* drawn = Random::GetRandomItem(candidates, &ItemCardConfig::DropChance);
    rewards.push_back(Draw(GameParamType::ItemCards, drawn ? drawn->ItemId : firstRoom->ItemId, config.ItemCardsMin,
                           config.ItemCardsMax));
}

// 0 for none. Characters who still have a chat to unlock come before all others.
int RewardGenerateSystem::GetCardId(const BoxConfig& config, Quality quality) const {
    const std::vector<int> eligible = GetCardItems(config, quality);
    std::vector<int> preferred;
    std::ranges::copy_if(eligible, std::back_inserter(preferred), [&](int id) { return IsCharacterHaveChats(id); });
    return Random::RandomValue(preferred.empty() ? eligible : preferred);
}

// Only a manager can come from a box before the player has the card.
std::vector<int> RewardGenerateSystem::GetCardItems(const BoxConfig& config, Quality quality) const {
    std::vector<int> eligible;
    for (const auto& card : _cards->GetCards()) {
        const CharacterCardConfig& row = card->GetConfig();
        const bool isInBox = row.Quality == quality && BoxWeightOf(row, config.Type) > 0;
        const bool isKnown = card->IsOwned() || row.Type == CharacterCardType::ManagerGirl;
        if (isInBox && isKnown && row.RegionUnlocked <= _levels->GetLevelId())
            eligible.push_back(row.CardId);
    }
    return eligible;
}

bool RewardGenerateSystem::IsCharacterHaveChats(int cardId) const {
    // Not checked for null, because the ids passed in come from the cards of this same factory.
    const int level = _cards->GetById(cardId)->GetLevel();
    return std::ranges::any_of(_balance->MainGame().Chats, [&](const ChatConfig& chat) {
        // At level 3, chats that need levels 2 and 4 give true because of the 4; at level 4 they
        // no longer do.
        return chat.CharacterId == cardId && chat.RequiredLevel > level;
    });
}

} // namespace tillside
