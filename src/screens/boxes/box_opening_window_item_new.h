#pragma once

#include "engine/effects/particles.h"
#include "engine/tween/tween.h"
#include "screens/boxes/box_small_rewards.h"

namespace tillside {

// A place in the list of a box's rewards. Its card leaves it to be presented, and comes home at the end.
class BoxOpeningWindowItemNew final : public BaseUIView {
public:
    BoxOpeningWindowItemNew();

    // A type of reward that no face is for leaves the card blank.
    void Draw(const Reward& reward);
    void Clear();
    Quality GetQuality() const { return _quality; }

    // The card's journey. Each leg ends the one before, without that one's `onDone`.
    void FlyOut(const Node& from, Node& to, Callback<> onDone);
    void Shake(Callback<> onDone);
    void Shrink(Callback<> onDone);
    void ShowSmallInList();
    void Stop() { _tween.Kill(); }

    // Rays in the colour of its quality, behind a card that deserves them.
    void ShowQualityParticle();
    void HideQualityParticle() { _particle->SetActive(false); }

private:
    BoxSmallRewardBaseItem* GetVisual(GameParamType type);
    void PlaceCard(Node& parent);
    void Animate(Tween tween, Callback<> onDone = {});

    Inject<GameResources> _resources{this};
    Ref<Node> _card{this, "RewardCard"};
    Ref<Particles> _particle{this, "Rays"};
    Refs<BoxSmallRewardBaseItem> _visuals{this, "RewardCard"};
    Quality _quality = Quality::None;
    Tween _tween;
};

} // namespace tillside
