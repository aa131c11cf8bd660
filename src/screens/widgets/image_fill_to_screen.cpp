/*
 * Fits an image to its parent, letting the picture's longer side lead and the other overflow.
 */
#include "screens/widgets/image_fill_to_screen.h"

#include "screens/widgets/picture_fit.h"

namespace tillside {

REGISTER_COMPONENT(ImageFillToScreen);

void ImageFillToScreen::Init() {
    if (_isAlreadySet || !_image->GetSprite())
        return;
    // Set only once a sprite is there, so a call without one leaves the work to a later enable.
    _isAlreadySet = true;
    const Vec2 picture = _image->GetSprite().GetSize();
    const Axis leading = picture.X > picture.Y ? Axis::X : Axis::Y;
    GetNode().SetSize(FitPicture(picture, GetNode().GetParent()->GetSize(), leading, Overflow::Allow));
}

} // namespace tillside
