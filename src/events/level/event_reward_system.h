#pragma once

#include "economy/rewards/reward_system.h"

namespace tillside {

// What each type of reward does in a live event: it goes to the event's own purse, boxes, cards and boosts, and to the
// level's offline time. Nothing reaches the main game, and the rest gives nothing.
class EventRewardSystem final : public RewardDispatcher {
public:
    EventRewardSystem();

    void ClaimReward(const Reward& reward, GetRewardPlace place) override;
    void ClaimReward(GameParamType type, float count, GetRewardPlace place) override;

    // A list always opens as the first box would, whatever box the caller names.
    void ClaimRewards(const std::vector<Reward>& rewards, GetRewardPlace place, bool box = false,
                      GameParamType boxType = GameParamType::Box1) override;
    void ClaimRewards(const BoxConfig& boxConfig, GetRewardPlace place, bool box) override;

private:
    Inject<ICurrencySystem> _currencies{this};
    Inject<GameParamFactory> _params{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<ICharacterCardFactory> _cards{this};
};

} // namespace tillside
