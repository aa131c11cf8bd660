#pragma once

#include "engine/graphics/image.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// A highlight on the image of its node, which takes the shape of `maskImage` or else of its parent's image.
class BlindEffect final : public BaseUIView {
public:
    // Null, and switched off, when there is no shape to take.
    BlindEffect* Init(bool activate);
    void UpdateRect();

    FIELDS(BaseUIView, _maskImage)

private:
    const Image* FindMask() const;

    Ref<Image> _image{this, "."};
    Handle<Image> _maskImage;
};

} // namespace tillside
