#pragma once

#include "engine/graphics/image.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// Sizes the image of its node to its parent, once: at Init, or when it is first shown with a sprite.
class ImageFillToScreen final : public UiView {
public:
    void Init() override;

private:
    void OnEnable() override { Init(); }

    Ref<Image> _image{this, "."};
    bool _isAlreadySet = false;
};

} // namespace tillside
