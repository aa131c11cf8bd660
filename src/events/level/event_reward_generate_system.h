#pragma once

#include "economy/boxes/reward_generate_system.h"

namespace tillside {

// Fills a live event's boxes with its tokens and copies of its own cards, and nothing else. A box that would hold
// tokens alone takes a card of the quality that its type promises, when there is one to be had.
class EventRewardGenerateSystem final : public BaseRewardGenerateSystem {
public:
    EventRewardGenerateSystem();

    std::vector<Reward> GetRewardsForBox(const BoxConfig& config) const override;
    // Of the cards that may be drawn at random, whether or not the player has them.
    std::optional<Reward> GetRandomCards(GameParamType type) const override;

protected:
    void AddExtras(const BoxConfig& /*config*/, std::vector<Reward>& /*rewards*/) const override {}
    int GetCardId(const BoxConfig& config, Quality quality) const override;

private:
    Inject<LevelTables> _tables{this};
    Inject<ICharacterCardFactory> _cards{this};
};

// Declared for each template and bound by neither.
class Event1BoxRewardGenerateSystem {};
class Event2BoxRewardGenerateSystem {};

} // namespace tillside
