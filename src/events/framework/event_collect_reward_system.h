#pragma once

#include "core/vocabulary/reward.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class GameResources;
class IResourceBubbles;
class IRewardSystem;

// Grants an event's rewards in the level that claims them, and flies their icons to the HUD.
class EventCollectRewardSystem final : public Object {
public:
    EventCollectRewardSystem();

    // Boxes and card packs among them make the whole list go to the box storage.
    void CollectRewards(const std::vector<Reward>& rewards);

private:
    Inject<IRewardSystem> _rewards{this};
    Inject<GameResources> _resources{this};
    Inject<IResourceBubbles> _bubbles{this};
};

} // namespace tillside
