/*
 * Writes the content's anchored position from a drag, or from a velocity once the drag is over.
 * OnBeginDrag notes where pointer and content are, OnDrag places the content from those notes, and
 * LateUpdate meanwhile measures its speed, which becomes the fling. The wheel only adds to the
 * velocity, and Coast turns that into movement frame by frame. Restrict holds both ways to the
 * limits from GetRange, unless the movement is Unrestricted; Elastic may overstep them for a
 * while.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/base/numbers.h"
#include "engine/canvas/layout.h"
#include "engine/frame/time.h"
#include "engine/graphics/screen.h"

#include <algorithm>
#include <cmath>

namespace tillside {

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates of exponential decay, per second.
constexpr float FlingFriction = 2;
constexpr float WheelFriction = 12;
constexpr float OverrunFriction = 30;
constexpr float SpringRate = 14;
// How fast the measured speed of a drag forgets its past.
constexpr float SpeedSmoothing = 20;

// In canvas units, and canvas units a second.
constexpr float RestDistance = 0.5f;
constexpr float RestSpeed = 8;
constexpr float TopSpeed = 9000;

constexpr float WheelGain = 2;
constexpr float RubberStiffness = 0.55f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

// How far the content follows a pull past its end: ever less, and never a whole viewport.
float Rubber(float pull, float viewport) {
    // A pull of 100 in a viewport of 400 gives a stretch of 55 and moves the content by 55 * 400 /
    // 455, about 48.
    const float stretch = std::abs(pull) * RubberStiffness;
    return stretch > 0 ? std::copysign(stretch * viewport / (stretch + viewport), pull) : 0;
}

} // namespace

void ScrollView::SetDirections(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

Vec2 ScrollView::GetNormalizedPosition() const {
    const auto normalize = [this](Axis axis) {
        const auto [min, max] = GetRange(axis);
        const float position = Along(axis, _content->GetAnchoredPosition());
        // The content's lower end shows at the greatest position, hence the reversal: in a range
        // of -200 to 0, a position of -50 gives 50 / 200 = 0.25.
        return max > min ? (max - position) / (max - min) : Along(axis, _content->GetPivot());
    };
    return {normalize(Axis::X), normalize(Axis::Y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The range comes from the rects, so a pending layout has to be settled first.
    Layout::RebuildNow(GetNode());
    for (const Axis axis : BothAxes) {
        if (!Scrolls(axis))
            continue;
        const auto [min, max] = GetRange(axis);
        const float place = Lerp(max, min, Along(axis, position));
        _content->SetAnchoredPosition(With(axis, _content->GetAnchoredPosition(), place));
    }
    StopMovement();
}

void ScrollView::SetVelocity(Vec2 velocity) {
    const float speed = velocity.Length();
    _velocity = speed > TopSpeed ? velocity * (TopSpeed / speed) : velocity;
}

void ScrollView::StopMovement() {
    _velocity = {};
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return Scrolls(std::abs(direction.X) > std::abs(direction.Y) ? Axis::X : Axis::Y);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _wheeling = false;
    _pointerAtDragStart = Pointer::ToLocal(*_viewport, event.Position);
    _contentAtDragStart = _content->GetAnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging)
        return;
    Vec2 position = FollowPointer(event);
    for (const Axis axis : BothAxes) {
        const float free = Along(axis, position);
        const float held = Restrict(axis, free);
        const float give =
            _movement == ScrollMovement::Elastic ? Rubber(free - held, Along(axis, _viewport->GetSize())) : 0;
        position = With(axis, position, held + give);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

// A turn is a short push, so that it glides and whoever watches the velocity sees it.
void ScrollView::OnWheel(float pixels) {
    if (_dragging)
        return;
    // At rate 12 a speed v glides about v / 12 units, so the friction cancels out: 10 pixels at
    // scale 1 give a speed of 240 and a way of nearly 20.
    const float push = pixels / Screen::GetCanvasScale() * WheelGain * WheelFriction;
    // Stays set until the next drag, and with it the stronger friction and the hard stop at the
    // ends.
    _wheeling = true;
    SetVelocity(_velocity + (_vertical ? Vec2{0, -push} : Vec2{push, 0}));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_dragging) {
        for (const Axis axis : BothAxes)
            Coast(axis, seconds);
    } else if (seconds > 0) {
        // At 60 frames a second the old speed keeps a weight of exp(-20 / 60), about 0.72. A
        // pointer held still lets the speed fade, so letting go then doesn't fling.
        const Vec2 measured = (_content->GetAnchoredPosition() - _lastPosition) / seconds;
        SetVelocity(Lerp(measured, _velocity, Decay(SpeedSmoothing, seconds)));
    }

    // Also notices moves made from outside. It has to follow the measurement above, which needs
    // the old position.
    if (_content->GetAnchoredPosition() != _lastPosition) {
        OnValueChanged(GetNormalizedPosition());
        _lastPosition = _content->GetAnchoredPosition();
    }
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

Vec2 ScrollView::FollowPointer(const PointerEvent& event) const {
    const Vec2 travel = Pointer::ToLocal(*_viewport, event.Position) - _pointerAtDragStart;
    return _contentAtDragStart + Vec2{_horizontal ? travel.X : 0, _vertical ? travel.Y : 0};
}

ScrollView::Range ScrollView::GetRange(Axis axis) const {
    const Rect view = _viewport->GetRect();
    const Rect content = _content->GetRect();
    const Vec2 scale = _content->GetScale().XY();
    const Vec2 anchor = view.At(_content->GetAnchorMin() +
                                (_content->GetAnchorMax() - _content->GetAnchorMin()) * _content->GetPivot());
    // With a viewport from 0 to 100, the anchor at 0 and content from 0 to 300, the positions run
    // from 100 - 300 = -200 to 0.
    const float min = Along(axis, view.Max - content.Max * scale - anchor);
    const float max = Along(axis, view.Min - content.Min * scale - anchor);
    if (min <= max)
        return {min, max};
    // Content that doesn't fill the viewport rests on the side of its pivot.
    const float rest = Lerp(max, min, Along(axis, _content->GetPivot()));
    return {rest, rest};
}

float ScrollView::Restrict(Axis axis, float position) const {
    if (_movement == ScrollMovement::Unrestricted || !Scrolls(axis))
        return position;
    const auto [min, max] = GetRange(axis);
    return std::clamp(position, min, max);
}

void ScrollView::Coast(Axis axis, float seconds) {
    if (!Scrolls(axis))
        return;
    const float start = Along(axis, _content->GetAnchoredPosition());
    float speed = Along(axis, _velocity) * Decay(_wheeling ? WheelFriction : FlingFriction, seconds);
    float position = start + speed * seconds;

    const float held = Restrict(axis, position);
    if (held != position) {
        const bool springs = _movement == ScrollMovement::Elastic && !_wheeling;
        // Past an end, 10 units shrink to about 7.9 in a sixtieth of a second. After a wheel turn,
        // or when Clamped, the content lands on the end and its speed is dropped.
        const float overrun = springs ? (position - held) * Decay(SpringRate, seconds) : 0;
        // Decay alone would never quite arrive, so the last half unit is skipped.
        position = std::abs(overrun) < RestDistance ? held : held + overrun;
        speed = position == held ? 0 : speed * Decay(OverrunFriction, seconds);
    }

    _velocity = With(axis, _velocity, std::abs(speed) < RestSpeed ? 0 : speed);
    if (position != start)
        _content->SetAnchoredPosition(With(axis, _content->GetAnchoredPosition(), position));
}

} // namespace tillside
