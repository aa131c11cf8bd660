/*
 * Keeps the enabled boxes in one list and searches it for the box at a point, the first box along
 * a ray and the visitors of a trigger. A trigger is a collider too and stands in the same list.
 * Its LateUpdate reports those that left before those that came, and _inside remembers the
 * visitors between frames.
 */
#include "engine/stage/box_collider.h"

#include "engine/scene/active_list.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(BoxTrigger);

namespace {

using Colliders = ActiveList<BoxCollider>;

bool IsNearerToViewer(const BoxCollider& one, const BoxCollider& other) {
    const Vec3 a = one.GetNode().GetPosition();
    const Vec3 b = other.GetNode().GetPosition();
    return a.Z != b.Z ? a.Z < b.Z : a.Y < b.Y;
}

// How far along a unit direction the ray enters the box, if it does within its length.
std::optional<float> DistanceInto(const Rect& box, Vec2 origin, Vec2 direction, float length) {
    if (box.Contains(origin))
        return std::nullopt;
    // The ray is in the box from its last entry over both axes to its first exit. From (0, 0)
    // along (1, 0), a box from (2, -1) to (4, 1) gives 2 and 4, a hit at 2; with a length of 1 it
    // leaves at 1 and misses.
    float enters = 0;
    float leaves = length;
    for (const auto axis : {&Vec2::X, &Vec2::Y}) {
        const float toMin = box.Min.*axis - origin.*axis;
        const float toMax = box.Max.*axis - origin.*axis;
        const float pace = direction.*axis;
        if (pace != 0) {
            enters = std::max(enters, std::min(toMin / pace, toMax / pace));
            leaves = std::min(leaves, std::max(toMin / pace, toMax / pace));
        } else if (toMin > 0 || toMax < 0) {
            // Without motion on this axis, a ray that starts outside the two sides never comes
            // between them.
            return std::nullopt;
        }
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

} // namespace

BoxCollider* BoxCollider::FindAt(Vec2 point, std::string_view layer) {
    BoxCollider* nearest = nullptr;
    Colliders::Current().ForEach([&](BoxCollider& collider) {
        if (collider._layer != layer)
            return;
        const Rect box = collider.GetWorldBox();
        if (!box.IsEmpty() && box.Contains(point) && (!nearest || IsNearerToViewer(collider, *nearest)))
            nearest = &collider;
    });
    return nearest;
}

BoxCollider* BoxCollider::CastRay(Vec2 origin, Vec2 direction, float length, std::string_view layer) {
    direction = direction.Normalized();
    BoxCollider* first = nullptr;
    Colliders::Current().ForEach([&](BoxCollider& collider) {
        if (collider._layer != layer)
            return;
        if (const std::optional<float> distance = DistanceInto(collider.GetWorldBox(), origin, direction, length)) {
            first = &collider;
            // Each hit shortens the ray: after one at 5, a box entered at 7 is missed. At equal
            // distances the later in the list wins.
            length = *distance;
        }
    });
    return first;
}

void BoxCollider::OnEnable() {
    Colliders::Current().Add(*this);
}

void BoxCollider::OnDisable() {
    Colliders::Current().Remove(*this);
}

void BoxTrigger::LateUpdate() {
    ReportExits();
    Colliders::Current().ForEach([this](BoxCollider& other) {
        if (Holds(other) && std::ranges::find(_inside, &other, &Handle<BoxCollider>::Get) == _inside.end()) {
            // Listed before the listener is told, so that if OnEnter switches the trigger off,
            // this visitor still gets its exit.
            _inside.emplace_back(&other);
            OnEnter(other);
        }
    });
}

void BoxTrigger::OnDisable() {
    // The exits that follow rely on IsRunning being false by now, which makes Holds fail for every
    // visitor.
    BoxCollider::OnDisable();
    ReportExits();
}

bool BoxTrigger::Holds(const BoxCollider& other) const {
    return IsRunning() && other.IsRunning() && &other != this && other.GetLayer() == _watches &&
           GetWorldBox().Overlaps(other.GetWorldBox());
}

void BoxTrigger::ReportExits() {
    // By index: a listener may switch the trigger off, which empties the list.
    for (size_t index = 0; index < _inside.size();) {
        BoxCollider* other = _inside[index];
        if (other && Holds(*other)) {
            ++index;
        } else {
            // Erased before the listener is told, so a nested call can't report it twice. The next
            // visitor moves into this index, which therefore stays.
            _inside.erase(_inside.begin() + static_cast<ptrdiff_t>(index));
            OnExit(other);
        }
    }
}

} // namespace tillside
