/*
 * Takes lists of rewards apart and hands each resulting reward to ClaimReward, which the derived
 * class defines. What the list holds decides between three routes: opening as boxes, rolling
 * random cards, or claiming the entries as they are. The first two build a new list of contents,
 * in which an opened box is replaced by what was drawn from it and a random card by a concrete
 * one. That list is granted first and then given to BoxOpeningWindow, so the window shows the very
 * draw that was paid out.
 */
#include "economy/rewards/reward_system.h"

#include "core/balance/level_tables.h"
#include "core/balance/rows/box_rows.h"
#include "core/tools/find.h"
#include "economy/boxes/box_types.h"
#include "economy/boxes/reward_generate_system.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/cards/card_badges.h"
#include "economy/ports/reward_windows.h"
#include "engine/base/numbers.h"
#include "ui/ports/badge_factory.h"
#include "ui/windows/windows_system.h"

#include <algorithm>
#include <cmath>

namespace tillside {

namespace {

bool Holds(const std::vector<Reward>& rewards, bool (*isWanted)(GameParamType)) {
    return std::ranges::any_of(rewards, isWanted, &Reward::Type);
}

bool IsBoxOrCard(GameParamType type) {
    return IsBox(type) || type == GameParamType::CharacterCards;
}

bool OpensBoxes(GetRewardPlace place) {
    return place == GetRewardPlace::Store || place == GetRewardPlace::StoreWindowBox;
}

// The amount of a boost is its id, and each piece of equipment is a thing of its own.
bool CanAddUp(GameParamType type) {
    return type != GameParamType::Boost && type != GameParamType::InventoryItem;
}

// Only the added reward is asked whether it can add up, since the held one must be of the same
// type anyway. Soft of 10 and Soft of 5 with the same Id become 15, while boosts 3 and 4 stay two
// entries, because their sum would name boost 7.
void MergeInto(std::vector<Reward>& rewards, const Reward& added) {
    const auto like = std::ranges::find_if(rewards, [&](const Reward& held) {
        return CanAddUp(added.Type) && held.Type == added.Type && held.Id == added.Id;
    });
    if (like == rewards.end())
        rewards.push_back(added);
    else
        like->Amount += added.Amount;
}

// In the order of first appearance, but with the equipment last.
std::vector<Reward> Grouped(const std::vector<Reward>& rewards) {
    std::vector<Reward> grouped;
    for (const Reward& reward : rewards)
        MergeInto(grouped, reward);
    // The partition has to be the stable one: a plain partition could shuffle the order of first
    // appearance on either side.
    std::ranges::stable_partition(grouped,
                                  [](const Reward& held) { return held.Type != GameParamType::InventoryItem; });
    return grouped;
}

} // namespace

RewardDispatcher::RewardDispatcher() = default;

void RewardDispatcher::ClaimRewards(const std::vector<Reward>& rewards, GetRewardPlace place, bool box,
                                    GameParamType boxType) {
    // This test comes first because ClaimAsBoxes also rolls random cards, so a mixed list is
    // handled there completely. Cards of a character are enough to choose this route, even without
    // a box.
    if (box && Holds(rewards, IsBoxOrCard)) {
        ClaimAsBoxes(rewards, place, boxType);
    } else if (Holds(rewards, IsRandomCard)) {
        ClaimWithRandomCards(rewards, place);
    } else if (!rewards.empty() && !Holds(rewards, IsBox)) {
        ClaimEach(rewards, place);
    } else {
        // What is left is an empty list, or one with boxes for which `box` is false. Such boxes
        // reach ClaimReward unopened.
        ClaimEach(rewards, place);
        if (box)
            _windows->OpenWindow<BoxOpeningWindow>({.Rewards = rewards});
        UpdateCardBadges(*_badges);
    }
}

void RewardDispatcher::ClaimRewards(const BoxConfig& boxConfig, GetRewardPlace place, bool box) {
    // The contents are drawn once and then treated like any other list. The type of the box goes
    // along for the window, as the contents may no longer tell it.
    ClaimRewards(_generator->GetRewardsForBox(boxConfig), place, box, boxConfig.Type);
}

std::vector<Reward> RewardDispatcher::GetRewardsForBox(GameParamType type) {
    const BoxConfig* row = FindBy(_tables->Boxes, &BoxConfig::Type, type);
    return row ? _generator->GetRewardsForBox(*row) : std::vector<Reward>{};
}

void RewardDispatcher::StoreBoxes(const Reward& boxes) {
    _boxStorage->Change(boxes.Type, ToInt(boxes.Amount));
    _badges->UpdateBadges(BadgeNotificationType::Store);
}

void RewardDispatcher::ClaimAsBoxes(const std::vector<Reward>& rewards, GetRewardPlace place, GameParamType boxType) {
    std::vector<Reward> contents;
    for (const Reward& reward : rewards) {
        // The last box in the list decides which box the window is given. The argument counts only
        // when the list has none.
        if (IsBox(reward.Type))
            boxType = reward.Type;

        // A store box claimed outside the store goes to storage and adds nothing to the contents.
        // Boxes that fail this test are opened at once, whatever the place.
        if (IsStoreBox(reward.Type) && !OpensBoxes(place))
            StoreBoxes(reward);
        else if (IsBox(reward.Type))
            OpenBoxes(reward, contents);
        else if (IsRandomCard(reward.Type))
            RollCard(reward, contents);
        else
            contents.push_back(reward);
    }
    // Several boxes can yield the same card: 3 and 4 of it become one entry of 7. Grouping before
    // the claim keeps the granted list and the shown one identical.
    contents = Grouped(contents);
    ClaimEach(contents, place);

    if (OpensBoxes(place)) {
        _windows->OpenWindow<BoxOpeningWindow>({.Rewards = contents, .Box = boxType});
        UpdateCardBadges(*_badges);
        _badges->UpdateBadges(BadgeNotificationType::ManagerSlots);
    }
}

void RewardDispatcher::ClaimWithRandomCards(const std::vector<Reward>& rewards, GetRewardPlace place) {
    std::vector<Reward> contents;
    for (const Reward& reward : rewards) {
        // Cards are appended as they come, so two rolls of the same card stay two entries, while
        // other rewards are added up by MergeInto.
        if (IsRandomCard(reward.Type))
            RollCard(reward, contents);
        else if (reward.Type == GameParamType::CharacterCards)
            contents.push_back(reward);
        else
            MergeInto(contents, reward);
    }
    ClaimEach(contents, place);
    _windows->OpenWindow<BoxOpeningWindow>({.Rewards = contents});
    UpdateCardBadges(*_badges);
}

void RewardDispatcher::ClaimEach(const std::vector<Reward>& rewards, GetRewardPlace place) {
    for (const Reward& reward : rewards)
        ClaimReward(reward, place);
}

void RewardDispatcher::OpenBoxes(const Reward& boxes, std::vector<Reward>& contents) {
    // Each box is a draw of its own, so an amount of 2.5 counts as three boxes and three separate
    // draws. Zero or less draws nothing.
    for (int left = CountUnits(boxes); left > 0; --left)
        std::ranges::copy(GetRewardsForBox(boxes.Type), std::back_inserter(contents));
}

void RewardDispatcher::RollCard(const Reward& randomCard, std::vector<Reward>& contents) {
    // The roll picks only the card, and the amount comes from the random reward: 5 of it give 5 of
    // a single card, not five rolls. If nothing can be rolled, the reward drops out of the
    // contents.
    if (const std::optional<Reward> card = _generator->GetRandomCards(randomCard.Type))
        contents.push_back({card->Type, card->Id, randomCard.Amount});
}

int RewardDispatcher::CountUnits(const Reward& reward) {
    return ToInt(std::ceil(reward.Amount));
}

} // namespace tillside
