#include "engine/base/geometry.h"

#include "engine/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace tillside {

float Vec2::Length() const {
    return std::sqrt(SqrLength());
}

Vec2 Vec2::Normalized() const {
    return Vec3(*this).Normalized().XY();
}

float Vec3::Length() const {
    return std::sqrt(SqrLength());
}

Vec3 Vec3::Normalized() const {
    constexpr float ShortestDirection = 1e-5f;
    const float length = Length();
    return length > ShortestDirection ? *this / length : Vec3();
}

float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
            {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.X, 0}, {0, scale.Y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.X, Vec2{-sin, cos} * scale.Y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 size{std::abs(XAxis.X) * rect.Width() + std::abs(YAxis.X) * rect.Height(),
                    std::abs(XAxis.Y) * rect.Width() + std::abs(YAxis.Y) * rect.Height()};
    return Rect::Around(Apply(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0)
        return {{}, {}, {}};
    Affine inverse{Vec2{YAxis.Y, -XAxis.Y} / determinant, Vec2{-YAxis.X, XAxis.X} / determinant, {}};
    inverse.Origin = -inverse.ApplyToVector(Origin);
    return inverse;
}

} // namespace tillside
