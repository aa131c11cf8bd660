/*
 * Answers each arriving icon with particles, a white flash and a squeeze, each only if its part is
 * set. Flash and squeeze start from the state that the last one has reached.
 */
#include "screens/hud/currency_game_play_element.h"

namespace tillside {

REGISTER_COMPONENT(CurrencyGamePlayElement);

namespace {

// Arrivals in quick succession add up.
constexpr float FlashStep = 0.1f;
constexpr float SqueezeFactor = 0.94f;
constexpr float FlashSeconds = 0.5f;
constexpr float SqueezeSeconds = 0.3f;

} // namespace

void CurrencyGamePlayElement::AnimateGetResource() {
    // Particles that are still playing aren't restarted.
    if (_particle && !_particle->IsPlaying())
        _particle->Play();
    if (_blind)
        Flash(*_blind);
    if (_animatingRect)
        Squeeze(*_animatingRect);
}

void CurrencyGamePlayElement::Flash(Image& blind) {
    _tweenColor.Kill();
    // Read before the colour is set, which would overwrite it. Two arrivals at once give 0.1 and
    // then 0.2, up to 1.
    const float alpha = Clamp01(blind.GetAlpha() + FlashStep);
    blind.SetColor(Color::White());
    blind.SetAlpha(alpha);
    _tweenColor = Tweens::Fade(blind, 0, FlashSeconds);
}

void CurrencyGamePlayElement::Squeeze(Node& rect) {
    _tweenScale.Kill();
    // The squeeze builds up as well: 1 becomes 0.94, and a second arrival at once makes it about
    // 0.88.
    rect.SetScale(rect.GetScale().X * SqueezeFactor);
    _tweenScale = Tweens::Scale(rect, 1, SqueezeSeconds);
}

} // namespace tillside
