#pragma once

#include "engine/effects/particles.h"
#include "engine/tween/tween.h"
#include "ui/elements/base_game_play_element.h"

namespace tillside {

// The place to which a currency's icons fly. Its `animatingRect`, `blind` and `particle` are paths, and all optional.
class CurrencyGamePlayElement final : public BaseGamePlayElement {
public:
    void AnimateGetResource() override;

    FIELDS(BaseGamePlayElement, _animatingRect, _blind, _particle)

private:
    void Flash(Image& blind);
    void Squeeze(Node& rect);

    Handle<Node> _animatingRect;
    Handle<Image> _blind;
    Handle<Particles> _particle;
    Tween _tweenColor;
    Tween _tweenScale;
};

} // namespace tillside
