/*
 * Fits a picture's node to the screen, then moves and scales it in answer to pointer and wheel
 * events. Init stores the parent node, against which pointer positions are measured and pans are
 * limited, so it has to run before the first press. A press records where the node lies relative
 * to the pointer, and later drags add that offset back. Setting a sprite runs the fitting again,
 * which drops any zoom or pan left from the previous picture.
 */
#include "phone/gallery/photo_view_control.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "ui/views/level_ui.h"
#include "ui/windows/windows_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tillside {

REGISTER_COMPONENT(PhotoViewControl);

namespace {

constexpr float PinchSensitivity = 0.003f;
constexpr float LeastScale = 0.1f;
constexpr float MostScale = 10;

// Pivot offsets are in the node's own axes, but its position is in its parent's, so they must be
// turned by the node's rotation first. At -90 degrees (10, 0) becomes (0, -10).
Vec2 Turned(Vec2 vector, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {vector.X * cos - vector.Y * sin, vector.X * sin + vector.Y * cos};
}

} // namespace

void PhotoViewControl::Init() {
    _windowRect = GetNode().GetParent();
}

void PhotoViewControl::SetSprite(Sprite sprite) {
    _image->SetSprite(std::move(sprite));
    Reset();
}

void PhotoViewControl::Clear() {
    _image->SetSprite({});
}

void PhotoViewControl::Reset() {
    Node& node = GetNode();
    // Without a sprite there is no size to take a ratio from, so the node keeps its last layout.
    if (!_image->GetSprite())
        return;
    const Vec2 screen = _levelUi->GetNode().GetSize();
    const float margins = 2 * _margin;
    const Vec2 picture = _image->GetSprite().GetSize();
    const float ratio = picture.X / picture.Y;
    // On a 1000 by 2000 screen with a margin of 100, a 400 by 200 picture has ratio 2 against 0.5,
    // so width decides and the node becomes 800 by 400.
    if (ratio > screen.X / screen.Y)
        node.SetSize({screen.X - margins, (screen.X - margins) / ratio});
    else
        node.SetSize({ratio * (screen.Y - margins), screen.Y - margins});
    node.SetRotation(picture.X > picture.Y && _windows->IsPortrait() ? -90.0f : 0.0f);
    node.SetScale(_minScale);
    node.SetLocalPosition({});
}

void PhotoViewControl::Zoom(float increment, Vec2 pivot) {
    Node& node = GetNode();
    // Must be read before the scale changes. With no rotation, a pivot at local X 50 and a scale
    // going from 1 to 2 shift the node by (1 - 2) * 50 = -50.
    const Vec2 local = Pointer::ToLocal(node, pivot);
    const Vec3 old = node.GetScale();
    Vec3 scale{std::clamp(old.X + increment, LeastScale, MostScale),
               std::clamp(old.Y + increment, LeastScale, MostScale),
               std::clamp(old.Z + increment, LeastScale, MostScale)};
    // Y alone is tested, and all three axes take the limit together. With the default limits, 3.9
    // plus 0.3 gives 4.2 and ends at 4.
    if (scale.Y < _minScale)
        scale = Vec3::All(_minScale);
    else if (scale.Y > _maxScale)
        scale = Vec3::All(_maxScale);
    node.SetScale(scale);
    // The point under the pivot stays where it was.
    const Vec2 shift = Turned({(old.X - scale.X) * local.X, (old.Y - scale.Y) * local.Y}, node.GetRotation());
    const Vec3 position = node.GetLocalPosition();
    node.SetLocalPosition({position.X + shift.X, position.Y + shift.Y, position.Z});
}

Vec2 PhotoViewControl::PointInWindowRect(Vec2 pixel) const {
    return _windowRect ? Pointer::ToLocal(*_windowRect, pixel) : pixel;
}

void PhotoViewControl::OnPointerDown(const PointerEvent& event) {
    const Vec3 position = GetNode().GetLocalPosition();
    // Keeps the photo from jumping to the pointer: a node at X 30 pressed at 50 stores -20, so a
    // drag to 60 puts it at 40.
    _panOffset = Vec2{position.X, position.Y} - PointInWindowRect(event.Position);
}

void PhotoViewControl::OnDrag(const PointerEvent& event) {
    // Two fingers zoom, and their first one moves the pointer too.
    if (Input::Current().IsPinching())
        return;
    Pan(event);
}

void PhotoViewControl::OnWheel(float pixels) {
    // 100 pixels of wheel movement change the scale by 0.3.
    Zoom(pixels * PinchSensitivity, Input::Current().GetPointer());
}

void PhotoViewControl::Pan(const PointerEvent& event) {
    const Vec2 position = ClampToParentBounds(PointInWindowRect(event.Position) + _panOffset);
    GetNode().SetLocalPosition({position.X, position.Y, 0});
}

Vec2 PhotoViewControl::ClampToParentBounds(Vec2 position) const {
    if (!_windowRect)
        return position;
    const Vec2 half = _windowRect->GetSize() / 2;
    return {std::clamp(position.X, -half.X, half.X), std::clamp(position.Y, -half.Y, half.Y)};
}

} // namespace tillside
