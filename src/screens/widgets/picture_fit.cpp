/*
 * Scales a picture by one axis so that it keeps its shape, and applies the result to an image.
 */
#include "screens/widgets/picture_fit.h"

#include "engine/graphics/image.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace tillside {

Vec2 FitPicture(Vec2 picture, Vec2 frame, Axis leading, Overflow overflow) {
    // A picture without an area would lead to a division by zero below.
    if (picture.X <= 0 || picture.Y <= 0)
        return frame;
    const Axis other = leading == Axis::X ? Axis::Y : Axis::X;
    const auto scaledTo = [&](float length) { return picture * (length / Along(leading, picture)); };

    const Vec2 spanning = scaledTo(Along(leading, frame));
    if (overflow == Overflow::Prevent)
        return spanning;
    const float shortfall = std::max(0.0f, Along(other, frame) - Along(other, spanning));
    // A 200 by 100 picture led by its height in a 500 by 200 frame first spans 400 by 200. It
    // lacks 100 in width, so the height becomes 200 + 100 / 2 = 250 and the picture 500 by 250.
    return scaledTo(Along(leading, frame) + shortfall / (picture.X / picture.Y));
}

void FitImage(Image& image, Vec2 frame, bool forceHeightControl, Overflow overflow) {
    if (!image.GetSprite())
        return;
    const Vec2 picture = image.GetSprite().GetSize();
    const Axis leading = picture.X < picture.Y && !forceHeightControl ? Axis::X : Axis::Y;
    image.GetNode().SetAnchoredPosition({});
    image.GetNode().SetSize(FitPicture(picture, frame, leading, overflow));
}

} // namespace tillside
