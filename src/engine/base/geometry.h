#pragma once

namespace tillside {

struct Vec2 {
    float X = 0;
    float Y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;

    constexpr float SqrLength() const { return X * X + Y * Y; }
    float Length() const;
    // The zero vector stays zero.
    Vec2 Normalized() const;
};

// The world is flat: Z is carried along but never drawn.
struct Vec3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
    constexpr Vec3(Vec2 flat, float z = 0) : X(flat.X), Y(flat.Y), Z(z) {}
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr Vec2 XY() const { return {X, Y}; }

    constexpr Vec3 operator+(Vec3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vec3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    constexpr Vec3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    bool operator==(const Vec3&) const = default;

    constexpr float SqrLength() const { return X * X + Y * Y + Z * Z; }
    float Length() const;
    Vec3 Normalized() const;
};

float Distance(Vec3 a, Vec3 b);
// A step of at most `maxStep` that lands exactly on `to` when it can reach it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// An upright rectangle. Y points up everywhere, on the screen too.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Center() const { return (Min + Max) / 2; }
    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    // The point at these fractions of the width and the height.
    constexpr Vec2 At(Vec2 fractions) const { return Min + Size() * fractions; }

    constexpr bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }
    constexpr bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return Min.X < other.Max.X && other.Min.X < Max.X && Min.Y < other.Max.Y && other.Min.Y < Max.Y;
    }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Distances from the four sides of a rectangle, inwards.
struct Margins {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const Margins&) const = default;
};

// Maps the points of one plane to another: scale, rotation and shift.
struct Affine {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    bool operator==(const Affine&) const = default;

    // Scales, then turns counter-clockwise, then shifts.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 ApplyToVector(Vec2 vector) const { return XAxis * vector.X + YAxis * vector.Y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + Origin; }
    // The smallest upright rectangle around the mapped one.
    Rect Apply(const Rect& rect) const;

    // `inner` is applied first.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.XAxis), ApplyToVector(inner.YAxis), Apply(inner.Origin)};
    }
    constexpr float Determinant() const { return XAxis.X * YAxis.Y - XAxis.Y * YAxis.X; }
    // A map that flattens the plane has no inverse; it gives one that sends everything to the origin.
    Affine Inverse() const;
};

} // namespace tillside
