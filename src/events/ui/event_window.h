#pragma once

#include "core/vocabulary/reward.h"
#include "engine/base/color.h"
#include "engine/container/inject.h"
#include "screens/ports/event_window.h"
#include "ui/windows/base_window.h"

#include <optional>

namespace tillside {

class BaseButton;
class EventMileStoneItem;
class EventRewardsBlockView;
class GameEventSystem;
class GameEventWrapper;
class GameResources;
class IBadgeFactory;
class ICharacterCardFactory;
class ILeaderboardSystem;
class Image;
class LeaderboardRewardItem;
class ScrollView;
class Text;
class WindowsSystem;
struct LeaderboardCommonData;
struct LevelPolicy;

// One live event as the player sees it: its milestones and which are reached, the card at the end, the prize of the
// player's place, what is going on and for how long, and the one thing to do: enter it, collect what it earned, or
// leave its level.
class EventWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    EventWindow();

    void Init() override;
    void UpdateLocalization() override;
    // Refused for an event that the game doesn't know, and for one without milestones.
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void ForceClose() override;

    // What the button does now.
    enum class Action { None, Enter, Collect, Leave };
    Action GetAction() const { return _action; }

    FIELDS(BaseWindow, _availableScrollCol, _notAvailableScrollCol)

protected:
    void OnOpened() override;

private:
    GameEventWrapper* Choose(const WindowParams& params) const;
    void Follow(GameEventWrapper* event);
    void OnOpenRedraw();
    void RedrawCard();
    void RedrawRewardsState();
    // Each arrow is lit while the milestones go on that way.
    void RedrawArrows();
    void RedrawButton();
    void RedrawTime();
    void RedrawMsg();
    void RedrawLeaderboardRewards();
    void OnLeaderboard(const std::optional<LeaderboardCommonData>& data);
    void DrawResultEventRewards(const std::vector<Reward>& prize, bool own);
    void OnServerDataLoadingStart();
    void OnServerDataLoadingFinish();
    void Unsubscribe();

    void OnAction();
    void CollectRewards();
    void OnEventRewardsCollected(bool success);
    void LeaveEvent();

    Inject<GameEventSystem> _events{this};
    Inject<ILeaderboardSystem> _leaderboard{this};
    Inject<GameResources> _resources{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<LevelPolicy> _policy{this};
    Inject<WindowsSystem> _windows{this};

    Ref<Node> _leftTimeContainer{this, "Window/Timer"};
    Ref<Text> _untillEndText{this, "Window/Timer/Text"};
    Ref<Text> _titleText{this, "Window/Ribbon/Title"};
    Ref<Text> _rewardsBoxTile{this, "Window/MilestonesTitle"};
    Ref<Text> _eventWindowMsgText{this, "Window/Message"};
    Ref<Image> _bannerImage{this, "Window/Banner"};
    Ref<ScrollView> _mailStonesScroll{this, "Window/Milestones"};
    Ref<Image> _leftArrowImage{this, "Window/LeftArrow"};
    Ref<Image> _rightArrowImage{this, "Window/RightArrow"};
    Ref<Node> _characterCard{this, "Window/Prizes/Card"};
    Ref<Image> _characterIcon{this, "Window/Prizes/Card/Tile/Picture"};
    Ref<Node> _leaderboardRewardsContainer{this, "Window/Prizes/Place"};
    Ref<BaseButton> _windowActionButton{this, "Window/Action"};

    Color _availableScrollCol;
    Color _notAvailableScrollCol;

    std::vector<EventMileStoneItem*> _mileStonesItems;
    std::vector<EventRewardsBlockView*> _rewardBlocks;
    std::vector<LeaderboardRewardItem*> _leaderboardRewards;
    Handle<GameEventWrapper> _eventWrapper;
    Action _action = Action::None;
    bool _playerLeaderboardPositionIsRewarded = false;
};

} // namespace tillside
