/*
 * Declares a window whose progress lives in three fields that work together: _openingState says
 * what a tap does, _rewards holds what is to be shown, and _currentReward is the index into both
 * the rewards and the slots in _items. Open fills them, the private steps advance them, and
 * ResetShow returns the index to 0 and clears the slots. Slots are kept from one opening to the
 * next, so there may be more of them than rewards.
 */
#pragma once

#include "engine/canvas/scroll_view.h"
#include "screens/boxes/box_opening_window_item_new.h"
#include "screens/boxes/box_view.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameFlags;
class ISaveSystem;
struct LevelPolicy;

// Presents rewards that are already granted, card by card out of a box and then all together.
class BoxOpeningWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    enum class OpeningState { None, Idle, Opening, AnimatingRewards, Presenting, End };

    BoxOpeningWindow();

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;
    // One button takes the player through the whole show, so the number is ignored.
    BaseButton* GetTutorialButton(int) override { return _tapButton; }

    OpeningState GetOpeningState() const { return _openingState; }

private:
    void OnDisable() override;
    void OnClosed() override;

    void OnPressedTap();
    void OnPressedSkip();

    // The show, in its order. From SpawnReward to OnRewardCardInStack it repeats for each card.
    void OnBoxOpenClick();
    void OnBoxOpening();
    void OnOpenBoxFinished();
    void SpawnReward();
    void OnRewardPresentation();
    void OnCardPresentationFinished();
    void OnRewardPresentFinished();
    void OnRewardCardInStack();
    void ShowAllRewards();
    void ShowTapButton();

    void ResetShow();
    void CancelPendingSteps();
    void CalculateFrameFxSize();
    void CheckForFrameEffectActivation();
    void FitListToRewards();
    // Adds slots as they are needed.
    BoxOpeningWindowItemNew& DrawReward(size_t index);
    // It checks no bounds, so the slot must exist: DrawReward comes first, or the caller compares
    // the index with the size.
    BoxOpeningWindowItemNew& GetCurrentItem() const { return *_items[_currentReward]; }
    // It must not be called after the last card, when there is no reward at the index.
    bool IsPreciousCharacterShown() const;

    Inject<GameResources> _resources{this};
    Inject<GameFlags> _flags{this};
    Inject<LevelPolicy> _policy{this};
    Inject<ISaveSystem> _saves{this};

    Ref<Node> _title{this, "Heading"};
    Ref<BaseButton> _tapButton{this, "Tap"};
    Ref<Node> _tapLabel{this, "Tap/Label"};
    Ref<BaseButton> _skipButton{this, "Skip"};
    Ref<BoxView> _box{this, "Box"};
    Ref<Node> _spawnPoint{this, "SpawnPoint"};
    Ref<Node> _presentPoint{this, "PresentPoint"};
    Ref<Node> _frameEffect{this, "FrameEffect"};
    Refs<Particles> _frameParticles{this, "FrameEffect"};
    Ref<ScrollView> _list{this, "Rewards"};
    Ref<Graphic> _listTouchArea{this, "Rewards"};
    Refs<BoxOpeningWindowItemNew> _items{this, "Rewards"};

    OpeningState _openingState = OpeningState::None;
    std::vector<Reward> _rewards;
    size_t _currentReward = 0;
};

} // namespace tillside
