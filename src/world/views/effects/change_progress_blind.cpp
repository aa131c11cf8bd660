/*
 * Flashes a bar white, fades it back to the colour that Init remembered, and bursts sparks where
 * the fill ends.
 */
#include "world/views/effects/change_progress_blind.h"

namespace tillside {

namespace {

constexpr float FlashSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(ChangeProgressBlind);

void ChangeProgressBlind::Init() {
    _image = GetNode().Get<Image>();
    if (_image)
        _color = _image->GetColor();
    _particle = GetNode().FindBelow<Particles>();
}

void ChangeProgressBlind::Play() {
    if (!_image)
        return;
    _tween.Kill();
    _image->SetColor(Color::White());
    _tween = Tweens::Tint(*_image, _color, FlashSeconds);

    if (_particle) {
        // A fill of 0.3 gives the anchor (0.3, 0.5): at the fill's edge, halfway up.
        const Vec2 edge{_image->GetFill(), 0.5f};
        _particle->GetNode().SetAnchors(edge, edge);
        _particle->GetNode().SetAnchoredPosition({});
        _particle->Play();
    }
}

} // namespace tillside
