#pragma once

#include "engine/graphics/image.h"
#include "engine/tween/tween.h"
#include "world/map/input/button_collider.h"
#include "world/views/view_factory.h"

namespace tillside {

class GameProgress;
struct LevelPolicy;

// Shows a progress over something in the world. It stays where it was put.
class ProgressBarView final : public BaseView {
public:
    ProgressBarView();

    // Never raised in a live event.
    Event<> OnPressed;

    void Bind(GameProgress& progress, const Node& target);
    void Clear();

    void SetIcon(const Sprite& sprite);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    void OnUpdate();
    void OnClick();

    Inject<LevelPolicy> _policy{this};
    Ref<Image> _icon{this, "Icon"};
    Ref<Image> _bar{this, "Fill"};
    Ref<ButtonCollider> _button{this, "Button"};
    GameProgress* _progress = nullptr;
    Tween _tween;
};

class ProgressBarFactory final : public WorldViewFactory<ProgressBarView> {
public:
    ProgressBarView& SpawnProgressBar(GameProgress& progress, const Node& target);
};

} // namespace tillside
