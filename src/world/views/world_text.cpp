#include "world/views/world_text.h"

#include "world/views/anchors.h"

namespace tillside {

REGISTER_COMPONENT(WorldTextView);

void WorldTextView::Init(std::string_view text, const Node& target, Callback<> onFinished) {
    Node& node = GetNode();
    ViewAnchor::PlaceAfresh(node, target, target.Get<CustomWorldTextAnchor>());
    _text->SetAlpha(1);
    Show(text);

    _tween.Kill();
    // Both at an even pace: the text drifts up and thins out rather than darting off.
    _tween = Sequence(this)
                 .Append(Tweens::Move(node, node.GetPosition() + Vec3(0, _offsetY), _time).SetEase(Ease::Linear))
                 .Insert(_time / 2, Tweens::Fade(*_text, 0, _time / 2).SetEase(Ease::Linear))
                 .OnComplete(std::move(onFinished));
}

void WorldTextFactory::SpawnText(std::string_view text, const Node& target) {
    WorldTextView& view = Take();
    view.Init(text, target, Remover(view));
}

} // namespace tillside
