/*
 * Pops a picture up over a target and plays its clip, if it has one. The factory only spawns and
 * places the bubble; following the target is left to whoever calls Tick, and removal to the
 * callback behind Hide.
 */
#include "world/views/bubbles/emotion_bubble.h"

#include "core/resources/game_resources.h"
#include "world/views/anchors.h"

namespace tillside {

REGISTER_COMPONENT(EmotionBubbleView);

void EmotionBubbleView::OnCreated() {
    // Subscribed on creation rather than in Init, which runs for each spawn and would add the
    // handler again.
    if (_animation)
        _animation->OnEvent.Add(this, &EmotionBubbleView::OnAnimationEvent);
}

void EmotionBubbleView::Init(const Sprite& sprite, Node& target) {
    _target = &target;
    ViewAnchor::PlaceAfresh(GetNode(), target, target.Get<CustomEmotionBubbleAnchor>());
    SetSprite(sprite);
    if (_animation)
        _animation->Play();
}

void EmotionBubbleView::SetSprite(const Sprite& sprite) {
    if (sprite)
        _icon->SetSprite(sprite);
}

void EmotionBubbleView::Tick() {
    if (!_target || !IsActive())
        return;
    Vec3 position = _target->GetPosition();
    // The height stays as it was placed, so a target that bobs up and down does not shake the
    // bubble.
    position.Y = GetNode().GetPosition().Y;
    GetNode().SetPosition(position);
}

void EmotionBubbleView::OnAnimationEvent(const std::string& name) {
    if (name == "SpawnFinished")
        OnSpawnAnimationFinished();
}

EmotionsBubbleFactory::EmotionsBubbleFactory() = default;

EmotionBubbleView& EmotionsBubbleFactory::Spawn(std::string_view spriteName, Node& target) {
    return Spawn(_gameResources->GetSprite(spriteName), target);
}

EmotionBubbleView& EmotionsBubbleFactory::Spawn(const Sprite& sprite, Node& target) {
    EmotionBubbleView& bubble = Take();
    bubble.Init(sprite, target);
    return bubble;
}

} // namespace tillside
