#pragma once

#include "core/vocabulary/reward.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class BaseButton;
class BattlePassSystem;
class GameFlags;
class GameResources;
class GameTask;
class IInAppRewardSystem;
class IResourceBubbles;
class Image;
class Slider;
class Text;
struct BattlePassRewardData;

// One reward of a rank, on the free or on the golden track, which the player claims with a tap.
class BattlePassProgressRewardItemElement final : public BaseUIView {
public:
    BattlePassProgressRewardItemElement();

    void Init(const BattlePassRewardData& row, int rowId);
    void Redraw();
    void UpdateLocalization();
    // Does nothing unless the reward is there to be claimed.
    void ClaimReward();

    FIELDS(BaseUIView, _isExtra)

private:
    void FlyReward();

    Inject<GameResources> _resources{this};
    Inject<GameFlags> _flags{this};
    Inject<IInAppRewardSystem> _rewards{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<BattlePassSystem> _season{this};

    Ref<Image> _icon{this, "Picture"};
    Ref<Text> _amount{this, "Amount"};
    Ref<BaseButton> _claim{this, "Claim"};
    Ref<Node> _lock{this, "Lock"};
    Ref<Node> _badge{this, "Ready"};
    Ref<Node> _claimed{this, "Claimed"};
    Ref<Text> _badgeText{this, "Ready/Label"};
    bool _isExtra = false;

    Reward _reward;
    int _rowId = 0;
};

// A rank of the reward table: its number, and its free and golden rewards.
class BattlePassProgressRewardItem final : public BaseUIView {
public:
    void Init(const BattlePassRewardData& row);
    void Redraw();
    void UpdateLocalization();

private:
    Ref<BattlePassProgressRewardItemElement> _free{this, "Free"};
    Ref<BattlePassProgressRewardItemElement> _golden{this, "Golden"};
    Ref<Text> _number{this, "Number"};
};

// A battle-pass task: what it asks, its points and how far it has come. The play control asks for a hint while the
// task runs; the claim control finishes a task that was restored completed.
class BattlePassTaskItem final : public UiView {
public:
    BattlePassTaskItem();

    Event<BattlePassTaskItem&> OnPressedButtonPlay;
    Event<BattlePassTaskItem&> OnPressedButtonClaim;

    void Init() override;
    GameTask* GetTask() const { return _task; }
    void SetData(GameTask& task);
    void Redraw();
    BaseButton* GetPlayButton() const;

    void OnPressedPlay();
    void OnPressedClaim();

private:
    Ref<Text> _name{this, "Sentence"};
    Ref<Text> _points{this, "Points"};
    Ref<Slider> _progress{this, "Progress"};
    Ref<Text> _progressText{this, "Progress/Value"};
    Ref<BaseButton> _play{this, "Play"};
    Ref<BaseButton> _claim{this, "Claim"};
    Ref<Node> _done{this, "Done"};

    Handle<GameTask> _task;
};

} // namespace tillside
