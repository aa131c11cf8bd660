#pragma once

#include "engine/effects/clip_player.h"
#include "engine/graphics/image.h"
#include "ui/views/base_ui_view.h"
#include "world/views/view_factory.h"

namespace tillside {

class GameResources;

// A picture that pops up over a character, and stays until its owner removes it.
class EmotionBubbleView final : public BaseUIView {
public:
    // Raised by the event "SpawnFinished" of its clip.
    Event<> OnSpawnAnimationFinish;

    void Init(const Sprite& sprite, Node& target);
    // An empty sprite changes nothing.
    void SetSprite(const Sprite& sprite);
    // Follows the character sideways.
    void Tick();

    // Hide only calls what its owner has set.
    void SetCallback(Callback<EmotionBubbleView&> onHide) { _callback = std::move(onHide); }
    void Hide() { _callback(*this); }
    void OnSpawnAnimationFinished() { OnSpawnAnimationFinish(); }

private:
    void OnCreated() override;
    void OnAnimationEvent(const std::string& name);

    Ref<Image> _icon{this, "Icon"};
    OptionalRef<ClipPlayer> _animation{this, "Body"};
    Callback<EmotionBubbleView&> _callback;
    Handle<Node> _target;
};

class EmotionsBubbleFactory final : public WorldViewFactory<EmotionBubbleView> {
public:
    EmotionsBubbleFactory();

    EmotionBubbleView& Spawn(std::string_view spriteName, Node& target);
    EmotionBubbleView& Spawn(const Sprite& sprite, Node& target);

private:
    Inject<GameResources> _gameResources{this};
};

} // namespace tillside
