/*
 * Pays an event's rewards in one call to the reward system, then starts a bubble for each of them.
 * The bubbles are for show and follow the grant. Character cards get their own flight from the
 * pointer, with the character's avatar as the icon.
 */
#include "events/framework/event_collect_reward_system.h"

#include "core/resources/game_resources.h"
#include "economy/ports/resource_flights.h"
#include "economy/rewards/reward_system.h"
#include "engine/input/input.h"

#include <algorithm>
#include <array>

namespace tillside {
namespace {

// CharacterCards is not among them, so on its own it doesn't send a list to the box storage.
constexpr std::array BoxLikeTypes{GameParamType::Box1,        GameParamType::Box2,      GameParamType::Box3,
                                  GameParamType::CommonCards, GameParamType::RareCards, GameParamType::EpicCards};
constexpr int BubbleSpread = 20;
// How far above the pointer a won character shows itself.
constexpr float CardRise = 250;

} // namespace

EventCollectRewardSystem::EventCollectRewardSystem() = default;

void EventCollectRewardSystem::CollectRewards(const std::vector<Reward>& rewards) {
    if (rewards.empty())
        return;
    // One match decides for the whole list: Hard together with Box2 gives true, Hard alone gives
    // false.
    const bool asBoxes = std::ranges::any_of(rewards, [](const Reward& reward) {
        return std::ranges::find(BoxLikeTypes, reward.Type) != BoxLikeTypes.end();
    });
    _rewards->ClaimRewards(rewards, GetRewardPlace::GameEvent, asBoxes, GameParamType::Box1);
    for (const Reward& reward : rewards) {
        if (reward.Type != GameParamType::CharacterCards) {
            _bubbles->SpawnResourceBubble(reward.Type, reward.Amount, {.RandomOffset = BubbleSpread});
            continue;
        }
        // With the pointer at (300, 200) the card flies to (300, 450).
        const Vec2 pointer = Input::Current().GetPointer();
        _bubbles->SpawnResourceBubble(reward.Type, reward.Amount,
                                      {.Position = pointer,
                                       .Target = pointer + Vec2(0, CardRise),
                                       .Icon = _resources->GetAvatarIconSprite(reward.Id)});
    }
}

} // namespace tillside
