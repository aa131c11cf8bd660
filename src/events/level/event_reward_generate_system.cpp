/*
 * Fills an event's boxes and picks single random cards from the event's own card table.
 * GetRewardsForBox takes the base class's rewards and, when there is at most one, appends the card
 * that PromisedCard names for the box type, with GetCardId choosing which. Both pickers first
 * collect the eligible ids and then draw one, so an empty list has to be caught before the draw.
 */
#include "events/level/event_reward_generate_system.h"

#include "core/balance/level_tables.h"
#include "core/balance/rows/box_rows.h"
#include "core/tools/random.h"
#include "economy/boxes/box_types.h"
#include "economy/cards/character_cards_factory.h"

namespace tillside {

namespace {

struct CardCopies {
    // The type is qualified because the field takes the same name, which would otherwise change
    // its meaning within the struct.
    tillside::Quality Quality;
    int Min;
    int Max;
};

// The card that a box of this type holds when chance gave it none.
std::optional<CardCopies> PromisedCard(const BoxConfig& config) {
    switch (config.Type) {
    case GameParamType::Box1: return CardCopies{Quality::Common, config.CommonCardsMin, config.CommonCardsMax};
    case GameParamType::Box2: return CardCopies{Quality::Rare, config.RareCardsMin, config.RareCardsMax};
    case GameParamType::Box3: return CardCopies{Quality::Epic, config.EpicCardsMin, config.EpicCardsMax};
    default: return std::nullopt;
    }
}

} // namespace

EventRewardGenerateSystem::EventRewardGenerateSystem() = default;

std::vector<Reward> EventRewardGenerateSystem::GetRewardsForBox(const BoxConfig& config) const {
    std::vector<Reward> rewards = BaseRewardGenerateSystem::GetRewardsForBox(config);
    if (rewards.size() > 1)
        return rewards;
    const std::optional<CardCopies> promised = PromisedCard(config);
    // An id of 0 covers both a box type without a promise and a table without a fitting card; the
    // rewards then stay as they are. A Box2 draws its copies between RareCardsMin and
    // RareCardsMax.
    if (const int id = promised ? GetCardId(config, promised->Quality) : 0; id > 0)
        rewards.push_back(
            {GameParamType::CharacterCards, id, static_cast<float>(Random::Range(promised->Min, promised->Max))});
    return rewards;
}

std::optional<Reward> EventRewardGenerateSystem::GetRandomCards(GameParamType type) const {
    std::vector<int> candidates;
    for (const CharacterCardConfig& row : _tables->CharacterCards) {
        // The weight only admits a row: 1 and 50 both add a single entry to the draw.
        if (row.Quality == QualityOfRandomCard(type) && row.RandomWeight > 0)
            candidates.push_back(row.CardId);
    }
    if (candidates.empty())
        return std::nullopt;
    return Reward{.Type = GameParamType::CharacterCards, .Id = Random::RandomValue(candidates)};
}

// 0 for none. Whether the player has the card plays no part.
int EventRewardGenerateSystem::GetCardId(const BoxConfig& config, Quality quality) const {
    std::vector<int> candidates;
    for (const CharacterCardConfig& row : _tables->CharacterCards) {
        // The factory has to know the card too, so that a row without a card object can't become a
        // reward.
        if (row.Quality == quality && BoxWeightOf(row, config.Type) > 0 && _cards->GetById(row.CardId))
            candidates.push_back(row.CardId);
    }
    return candidates.empty() ? 0 : Random::RandomValue(candidates);
}

} // namespace tillside
