#pragma once

#include "engine/effects/particles.h"
#include "engine/graphics/image.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// On the image of a bar that fills: a flash, and sparks at its edge.
class ChangeProgressBlind final : public BaseUIView {
public:
    void Init();
    void Play();

private:
    Handle<Image> _image;
    Handle<Particles> _particle;
    Color _color;
    Tween _tween;
};

} // namespace tillside
