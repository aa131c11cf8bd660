/*
 * Draws one reward on a card and animates that card between its slot in the list and the place
 * where it is presented. Draw picks the face and keeps the quality it returns, which colours the
 * rays later. FlyOut hangs the card under another node, and ShowSmallInList or Clear brings it
 * back to the slot. The legs share the single _tween, so a new one replaces the one that runs.
 */
#include "screens/boxes/box_opening_window_item_new.h"

#include "core/resources/game_resources.h"

namespace tillside {

REGISTER_COMPONENT(BoxOpeningWindowItemNew);

namespace {

constexpr float SpawnScale = 0.2f;
constexpr float PresentedScale = 2;
constexpr float FlightSeconds = 0.3f;
constexpr float FlightFlipDegrees = 120;
constexpr float ShakeSeconds = 1;
constexpr float ShakeDegrees = 150;
constexpr int ShakeVibrato = 4;
constexpr float ShrinkSeconds = 0.3f;
constexpr float PopInSeconds = 0.2f;

// One face serves every currency.
GameParamType VisualTypeOf(GameParamType rewardType) {
    // This leans on the order of the enum: the values from Soft to Tickets must all be currencies.
    const bool isCurrency = rewardType >= GameParamType::Soft && rewardType <= GameParamType::Tickets;
    return isCurrency ? GameParamType::Soft : rewardType;
}

} // namespace

BoxOpeningWindowItemNew::BoxOpeningWindowItemNew() = default;

void BoxOpeningWindowItemNew::Draw(const Reward& reward) {
    BoxSmallRewardBaseItem* visual = GetVisual(VisualTypeOf(reward.Type));
    _quality = visual ? visual->Draw(reward) : Quality::None;
    SetActive(true);
}

BoxSmallRewardBaseItem* BoxOpeningWindowItemNew::GetVisual(GameParamType type) {
    BoxSmallRewardBaseItem* chosen = nullptr;
    for (BoxSmallRewardBaseItem* visual : _visuals) {
        // Only the first face that fits is shown, and the others are switched off. With no fit all
        // of them are off.
        if (!chosen && visual->GetType() == type)
            chosen = visual;
        visual->SetActive(visual == chosen);
    }
    return chosen;
}

void BoxOpeningWindowItemNew::Clear() {
    PlaceCard(GetNode());
    HideQualityParticle();
    SetActive(false);
}

void BoxOpeningWindowItemNew::FlyOut(const Node& from, Node& to, Callback<> onDone) {
    PlaceCard(to);
    // The card already hangs under the target, so its start is set in world space and the flight
    // ends at anchored zero.
    _card->SetPosition(from.GetPosition());
    _card->SetScale(SpawnScale);
    Animate(Sequence(this)
                .Append(Tweens::Scale(*_card, PresentedScale, FlightSeconds).SetEase(Ease::Linear))
                .Join(Tweens::MoveAnchored(*_card, {}, FlightSeconds).SetEase(Ease::Linear))
                .Join(Tweens::PunchFlip(*_card, FlightFlipDegrees, FlightSeconds)),
            std::move(onDone));
}

void BoxOpeningWindowItemNew::Shake(Callback<> onDone) {
    Animate(Tweens::PunchFlip(*_card, ShakeDegrees, ShakeSeconds, ShakeVibrato), std::move(onDone));
}

void BoxOpeningWindowItemNew::Shrink(Callback<> onDone) {
    Animate(Tweens::Scale(*_card, 0, ShrinkSeconds).SetEase(Ease::InSine), std::move(onDone));
}

void BoxOpeningWindowItemNew::ShowSmallInList() {
    PlaceCard(GetNode());
    _card->SetScale(0);
    Animate(Tweens::Scale(*_card, 1, PopInSeconds).SetEase(Ease::InOutBack));
}

void BoxOpeningWindowItemNew::ShowQualityParticle() {
    const BoxCardQualityConfig* config = _resources->GetRareQualityConfig(_quality);
    _particle->SetColor(config ? config->Color : Color::White());
    _particle->SetActive(IsPrecious(_quality));
}

void BoxOpeningWindowItemNew::PlaceCard(Node& parent) {
    // A tween still running would move the card again after it has been put in place.
    Stop();
    _card->SetParent(parent);
    _card->SetAnchoredPosition({});
    _card->SetFlip(0);
}

void BoxOpeningWindowItemNew::Animate(Tween tween, Callback<> onDone) {
    Stop();
    _tween = tween.SetClock(TweenClock::Manual).OnComplete(std::move(onDone));
}

} // namespace tillside
