#include "screens/widgets/picture_fit.h"

#include <algorithm>

namespace tillside {

Vec2 FitPicture(Vec2 picture, Vec2 frame, Axis leading, Overflow overflow) {
    if (picture.X <= 0 || picture.Y <= 0)
        return frame;
    const Axis other = leading == Axis::X ? Axis::Y : Axis::X;
    const auto scaledTo = [&](float length) { return picture * (length / Along(leading, picture)); };

    const Vec2 spanning = scaledTo(Along(leading, frame));
    if (overflow == Overflow::Prevent)
        return spanning;
    const float shortfall = std::max(0.0f, Along(other, frame) - Along(other, spanning));
    return scaledTo(Along(leading, frame) + shortfall / (picture.X / picture.Y));
}

} // namespace tillside
