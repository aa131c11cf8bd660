/*
 * Fills the tiles that show milestones, rewards and leaderboard places. A milestone tile copies
 * its config, so it can redraw or translate itself later without its owner; a leaderboard row
 * keeps only its place and asks the leaderboard system for the prize at each redraw. The lists of
 * child tiles are gathered once and reused.
 */
#include "events/ui/event_reward_views.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(EventMileStoneItem);
REGISTER_COMPONENT(EventRewardsBlockView);
REGISTER_COMPONENT(LeaderboardRewardItem);
REGISTER_COMPONENT(LeaderboardItem);

std::string AmountText(float amount) {
    return "x" + PrettyPrint::ToFormattedString(amount, "0.##");
}

EventMileStoneItem::EventMileStoneItem() = default;

void EventMileStoneItem::Init(const EventRewardConfig& config) {
    // Stored before Redraw, which returns early without a config.
    _config = config;
    // A tile starts as not reached, whatever it showed before; its owner marks it reached
    // afterwards.
    Redraw(false);
    _rewardImage->SetSprite(_resources->GetSprite(config.SpriteName));
}

void EventMileStoneItem::Redraw(bool isReached) {
    if (!_config)
        return;
    IsItemReached = isReached;
    UpdateLocale();
    _rewardsAmountCount->SetText(AmountText(_config->RewardData.Amount));
    _reachedImage->SetActive(isReached);
    _rewardImage->SetGrey(!isReached);
    if (_backImage)
        _backImage->SetGrey(!isReached);
}

void EventMileStoneItem::UpdateLocale() {
    if (!_config)
        return;
    _mailStoneTitle->SetText(
        ReplaceAll(PrettyPrint::ToLocalized("EVENT_MILESTONE_TITLE"), "%1", std::to_string(_config->Id)));
    _rewardText->SetText(PrettyPrint::ToLocalized(_config->TitleToken));
}

void EventRewardsBlockView::Init() {
    _mileStones = GetNode().FindAllBelow<EventMileStoneItem>();
}

bool EventRewardsBlockView::IsExistActiveMileStone() const {
    // An empty group gives false as well.
    return std::ranges::any_of(_mileStones, &EventMileStoneItem::IsConfigAssigned);
}

LeaderboardRewardItem::LeaderboardRewardItem() = default;

void LeaderboardRewardItem::Init(const Reward& reward, bool grayScale) {
    // The sprite's name is the lower-cased name of the reward's type, so a new type needs a sprite
    // named to match.
    _icon->SetSprite(_resources->GetSprite(ToLower(EnumName(reward.Type))));
    _icon->SetGrey(grayScale);
    _amountText->SetText(AmountText(reward.Amount));
}

LeaderboardItem::LeaderboardItem() = default;

void LeaderboardItem::OnCreated() {
    _rewardItems = GetNode().FindAllBelow<LeaderboardRewardItem>();
}

void LeaderboardItem::Redraw(const LeaderboardItemData& data) {
    // Kept so that RedrawRewards can run again without the row's data.
    _position = data.Position;
    _positionText->SetText(std::to_string(data.Position));
    _nicknameText->SetText(data.Nickname);
    _pointsText->SetText(PrettyPrint::ToFormattedString(data.Points, "0.##"));
    RedrawRewards();
}

void LeaderboardItem::RedrawRewards() {
    const std::vector<Reward> prize = _leaderboard->GetRewardsFor(_position);
    for (size_t index = 0; index < _rewardItems.size(); ++index) {
        LeaderboardRewardItem& tile = *_rewardItems[index];
        // Surplus tiles are hidden, and shown again when a longer prize comes. With 3 tiles, a
        // prize of 5 rewards shows its first 3.
        tile.GetNode().SetActive(index < prize.size());
        if (index < prize.size())
            tile.Init(prize[index], false);
    }
}

} // namespace tillside
