#pragma once

#include "core/balance/rows/event_rows.h"
#include "engine/container/inject.h"
#include "events/framework/leaderboard_system.h"
#include "ui/lists/scroll_item.h"
#include "ui/views/base_ui_view.h"

#include <optional>

namespace tillside {

class GameResources;
class Image;
class Text;

// One milestone of an event: its number, its reward and whether it is reached. A tile keeps the milestone that it was
// last given.
class EventMileStoneItem final : public BaseUIView {
public:
    EventMileStoneItem();

    bool IsItemReached = false;
    bool IsConfigAssigned() const { return _config.has_value(); }

    void Init(const EventRewardConfig& config);
    // Grey until reached; nothing before a milestone is given.
    void Redraw(bool isReached);
    void UpdateLocale();

private:
    Inject<GameResources> _resources{this};
    Ref<Text> _mailStoneTitle{this, "Title"};
    Ref<Text> _rewardText{this, "Reward"};
    Ref<Text> _rewardsAmountCount{this, "Amount"};
    OptionalRef<Image> _backImage{this, "Back"};
    Ref<Image> _rewardImage{this, "Back/Picture"};
    Ref<Node> _reachedImage{this, "Back/Reached"};
    std::optional<EventRewardConfig> _config;
};

// Milestone tiles that stand together in the event window. A group is in use once any of its tiles has been given a
// milestone, and stays so.
class EventRewardsBlockView final : public BaseUIView {
public:
    void Init();
    bool IsExistActiveMileStone() const;

private:
    std::vector<EventMileStoneItem*> _mileStones;
};

// One reward of a leaderboard place: its icon, by the reward's type, and its amount. Grey when the place isn't the
// player's own.
class LeaderboardRewardItem final : public BaseUIView {
public:
    LeaderboardRewardItem();

    void Init(const Reward& reward, bool grayScale);

private:
    Inject<GameResources> _resources{this};
    Ref<Image> _icon{this, "Icon"};
    Ref<Text> _amountText{this, "Amount"};
};

// A player of an event's leaderboard: place, name, points and what that place earns.
class LeaderboardItem final : public ScrollItemOf<LeaderboardItemData> {
public:
    LeaderboardItem();

    void Redraw(const LeaderboardItemData& data);
    void RedrawRewards();

private:
    void InitItemData(const LeaderboardItemData& data) override { Redraw(data); }
    void OnCreated() override;

    Inject<ILeaderboardSystem> _leaderboard{this};
    Ref<Text> _positionText{this, "Position"};
    Ref<Text> _nicknameText{this, "Nickname"};
    Ref<Text> _pointsText{this, "Points"};
    std::vector<LeaderboardRewardItem*> _rewardItems;
    int _position = 0;
};

// Amounts on a reward read "x5".
std::string AmountText(float amount);

} // namespace tillside
